#pragma once
#include <QString>

#include "shell/BaseViewController.h"

// A system-messages page of the settings family that no screen opens.
class MsgUpdateAccountViewController : public BaseViewController {
    Q_OBJECT
public:
    explicit MsgUpdateAccountViewController(QObject* parent = nullptr);
    ~MsgUpdateAccountViewController() override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    static QString helpText();
};

#pragma once
#include <QString>

#include "shell/FeatureViewController.h"

class Button;
class TextField;

// The first step of cancelling a cardless-withdrawal order: the 16-digit
// order number from the order's receipt, sent as request 84. The bank's
// answer (85) is held and confirmed from the menu. A wrong number keeps the
// field for the return from its message.
class WithDrawalTransferCancelViewController : public FeatureViewController {
    Q_OBJECT
public:
    explicit WithDrawalTransferCancelViewController(QObject* parent = nullptr);
    ~WithDrawalTransferCancelViewController() override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void btnClicked(Button* sender) override;
    void back() override;

    void getCardlessCancelRequest();

    TextField* txtTransferNo() const { return txtTransferNo_; }

    static constexpr int kOrderNumberLength = 16;

private:
    void createButtons();
    void createTextField();

    TextField* txtTransferNo_ = nullptr;
};

#pragma once
#include "shell/FeatureViewController.h"

class Label;

// Paya cancellation, step 1 (74): the account whose cancellable transfers
// the bank is asked for.
class PayaCancelViewController : public FeatureViewController {
    Q_OBJECT
public:
    explicit PayaCancelViewController(QObject* parent = nullptr);
    ~PayaCancelViewController() override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void btnClicked(Button* sender) override;
    void back() override;

    void getPayaCancel();
    Label* lblAccountNumber() const { return lblAccountNumber_; }

private:
    Label* lblAccountNumber_ = nullptr;
};

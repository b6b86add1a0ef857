#pragma once
#include <QPointer>

#include "shell/FeatureMenuPanelViewController.h"

// The cardless-withdrawal menu: issuing an order (drawn from one of the
// user's centralised cards, taken at a cash machine with a PIN and the
// mobile number that get the details by SMS), cancelling one, and back. It
// takes over the held replies 81 (the order to confirm) and 85 (the order to
// cancel).
class WithDrawalTransferPanelViewController : public FeatureMenuPanelViewController {
    Q_OBJECT
public:
    explicit WithDrawalTransferPanelViewController(QObject* parent = nullptr);
    ~WithDrawalTransferPanelViewController() override;

    void viewDidLoad() override;
    void btnClicked(Button* sender) override;
    QList<int> firstStepCodes() const override { return {81, 85}; }

    void withDrawalTransferRequest();
    void withDrawalTransferCancel();

    ViewController* withDrawalTransferViewController() const {
        return withDrawalTransferViewController_.data();
    }
    ViewController* withDrawalTransferCancelViewController() const {
        return withDrawalTransferCancelViewController_.data();
    }

private:
    QPointer<ViewController> withDrawalTransferViewController_;
    QPointer<ViewController> withDrawalTransferCancelViewController_;
};

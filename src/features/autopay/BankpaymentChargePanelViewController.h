#pragma once
#include <QPointer>

#include "shell/FeatureMenuPanelViewController.h"

// The automatic mobile-charge panel: activation, cancellation, edition and
// the report of an order. Cancellation and edition take three requests; the
// panel takes over each held reply between them and opens the next step:
// the order list (99, 105) opens the shared tracking-number step, the
// chosen order (101, 107) the cancellation or edition step.
class BankpaymentChargePanelViewController : public FeatureMenuPanelViewController {
    Q_OBJECT
public:
    explicit BankpaymentChargePanelViewController(QObject* parent = nullptr);
    ~BankpaymentChargePanelViewController() override;

    void viewDidLoad() override;
    void btnClicked(Button* sender) override;
    QList<int> firstStepCodes() const override { return {99, 101, 105, 107}; }

    void bankpaymentActivation();
    void bankpaymentDiactivation();
    void bankpaymentEdition();
    void bankpaymentReport();

    static QString helpText();

private:
    QPointer<ViewController> bankPaymentActivationViewController_;
    QPointer<ViewController> bankpaymentChargeDeactivationInitialaizeViewController_;
    QPointer<ViewController> bankpaymentChargeEditionInitializeViewController_;
    QPointer<ViewController> bankpaymentChargeReportViewController_;
};

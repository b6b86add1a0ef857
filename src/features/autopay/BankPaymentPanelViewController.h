#pragma once
#include <QPointer>

#include "shell/FeatureMenuPanelViewController.h"

// The automatic-payment menu of the main menu: the automatic mobile-charge
// panel; the bill entry only says that the service comes in a later version.
class BankPaymentPanelViewController : public FeatureMenuPanelViewController {
    Q_OBJECT
public:
    explicit BankPaymentPanelViewController(QObject* parent = nullptr);
    ~BankPaymentPanelViewController() override;

    void viewDidLoad() override;
    void btnClicked(Button* sender) override;

    void bankpaymentChargePanel();
    // Reachable from code only: no button of this menu opens them.
    void bankpaymentBillPanel();
    void bankpaymentReport();

    ViewController* bankpaymentChargeViewController() const {
        return bankpaymentChargeViewController_.data();
    }
    ViewController* bankpaymentBillViewController() const { return bankpaymentBillViewController_.data(); }

    static QString helpText();

private:
    QPointer<ViewController> bankpaymentChargeViewController_;
    QPointer<ViewController> bankpaymentChargeReportViewController_;
    QPointer<ViewController> bankpaymentBillViewController_;
};

#pragma once
#include <QPointer>

#include "shell/FeatureMenuPanelViewController.h"

// The automatic bill-payment menu: activation (a form, then the confirmation
// of the held reply 125, which this panel opens when it appears), two buttons
// that do nothing yet (deactivation, edition), and the report form.
class BankpaymentBillPanelViewController : public FeatureMenuPanelViewController {
    Q_OBJECT
public:
    explicit BankpaymentBillPanelViewController(QObject* parent = nullptr);
    ~BankpaymentBillPanelViewController() override;

    void viewDidLoad() override;
    QList<int> firstStepCodes() const override { return {125}; }
    void btnClicked(Button* sender) override;

    void bankpaymentBillActivation();
    void bankpaymentBillDiactivation() {}
    void bankpaymentBillEdition() {}
    void bankpaymentBillReport();

    ViewController* bankpaymentBillActivationViewController() const {
        return bankpaymentBillActivationViewController_.data();
    }
    ViewController* bankpaymentBillReportViewController() const {
        return bankpaymentBillReportViewController_.data();
    }

    static QString helpText();

private:
    void createButtons();
    QPointer<ViewController> bankpaymentBillActivationViewController_;
    QPointer<ViewController> bankpaymentBillReportViewController_;
};

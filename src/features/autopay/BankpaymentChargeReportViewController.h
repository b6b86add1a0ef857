#pragma once
#include "shell/FeatureViewController.h"
#include "uikit/RadioButton.h"

class TextField;

// The report of one automatic-charge order by its tracking number
// (operation 122). The request names no account. Of the two kinds of report
// only the mobile charge can be chosen.
class BankpaymentChargeReportViewController : public FeatureViewController, public RadioButtonDelegate {
    Q_OBJECT
public:
    explicit BankpaymentChargeReportViewController(QObject* parent = nullptr);
    ~BankpaymentChargeReportViewController() override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void btnClicked(Button* sender) override;
    void dismissKeyboard() override;
    void radioButtonSelectedAtIndex(quint64 index, const QString& groupId) override;

    void setData();
    // "" when the report may be asked for, else the message; sets ValidationError.
    QString isValiData();
    QString formCheck() override { return isValiData(); }
    QByteArray buildRequest() const;
    void getBankPaymentChargeReport();

    TextField* txtTransNo() const { return txtTransNo_; }
    RadioButton* rbCharge() const { return rbCharge_; }
    RadioButton* rbBill() const { return rbBill_; }

    static QString helpText();
    static constexpr const char* kGroup = "first group";
    static constexpr int kTrackingDigits = 12;

private:
    void createTextField();
    void createButtons();

    TextField* txtTransNo_ = nullptr;
    RadioButton* rbCharge_ = nullptr;
    RadioButton* rbBill_ = nullptr;
};

#pragma once
#include <QString>

#include "shell/FeatureViewController.h"
#include "uikit/RadioButton.h"

class Label;

// The report of one automatic bill payment (130): the order is named by its
// tracking number, by its bill id, or not at all (the latest data), chosen
// with three radio buttons of "first group". No account is involved.
class BankpaymentBillReportViewController : public FeatureViewController, public RadioButtonDelegate {
    Q_OBJECT
public:
    explicit BankpaymentBillReportViewController(QObject* parent = nullptr);
    ~BankpaymentBillReportViewController() override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void btnClicked(Button* sender) override;
    void dismissKeyboard() override;
    void back() override;
    void radioButtonSelectedAtIndex(quint64 index, const QString& groupId) override;

    void setData();
    // "" when the report may be asked for, else the first failing check's
    // message; sets ValidationError accordingly.
    QString isValiData();
    QString formCheck() override { return isValiData(); }
    void getBankpaymentBillReportSend();

    TextField* txtReqNo() const { return txtReqNo_; }
    TextField* txtBillNo() const { return txtBillNo_; }
    RadioButton* rbReqNo() const { return rbReqNo_; }
    RadioButton* rbBill() const { return rbBill_; }
    RadioButton* rbLastData() const { return rbLastData_; }

    static QString radioGroup() { return QStringLiteral("first group"); }

private:
    void createTextField();
    void createButtons();
    void makeNull();

    TextField* txtReqNo_ = nullptr;
    TextField* txtBillNo_ = nullptr;
    RadioButton* rbReqNo_ = nullptr;
    RadioButton* rbBill_ = nullptr;
    RadioButton* rbLastData_ = nullptr;
};

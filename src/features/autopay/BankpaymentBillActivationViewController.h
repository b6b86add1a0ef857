#pragma once
#include <QPointer>
#include <QString>

#include "shell/FeatureViewController.h"

class ImageView;
class Label;

// Automatic bill payment, first step (124): the paying account, the bill id
// (its type picture shows once the user leaves the field), when the bank is
// to pay, and an optional expiry date and maximum per payment. The bank's
// answer 125 is held and the bill panel opens its confirmation.
//
// The form keeps what it holds across every return to it (picker, chooser,
// help, a check's message); only `back`, which also follows every send,
// empties it.
class BankpaymentBillActivationViewController : public FeatureViewController {
    Q_OBJECT
public:
    explicit BankpaymentBillActivationViewController(QObject* parent = nullptr);
    ~BankpaymentBillActivationViewController() override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void btnClicked(Button* sender) override;
    void dismissKeyboard() override;
    void back() override;
    // Leaving the bill id by Tab, Enter or a click elsewhere shows its type.
    void textFieldDidEndEditing(TextField* field) override;

    void setBillTypeImageLabel();
    void getPaymentTime();
    // "" when the form may be sent, else the first failing check's message
    // (which also sets ValidationError).
    QString isValiData();
    QString formCheck() override { return isValiData(); }
    void bankPaymentBillActivationSend();

    // ---- The checks, apart from the screen (Latin digits in) ---------------------
    // `today` is yyMMdd; an expiry of today passes.
    static QString checkFields(const QString& account, const QString& billId, const QString& paymentTimeText,
                               const QString& expireDate, const QString& amountLimitted,
                               const QString& today);

    Label* lblAccountNumber() const { return lblAccountNumber_; }
    TextField* txtBillId() const { return txtBillId_; }
    Label* lblPaymentTime() const { return lblPaymentTime_; }
    TextField* txtExpireDate() const { return txtExpireDate_; }
    TextField* txtAmountLimitted() const { return txtAmountLimitted_; }
    ImageView* imgBillType() const { return imgBillType_; }
    Label* lblBillType() const { return lblBillType_; }
    QString billPaymentTime() const { return billPaymentTime_; }
    int BillId() const { return BillId_; }
    ViewController* bankpaymentBillPaymentTimeViewController() const {
        return bankpaymentBillPaymentTimeViewController_.data();
    }

private:
    void createTextFields();
    void createSearchButtons();
    void createVerticakButtons();
    void makeNull();

    Label* lblAccountNumber_ = nullptr;
    TextField* txtBillId_ = nullptr;
    Label* lblPaymentTime_ = nullptr;
    TextField* txtExpireDate_ = nullptr;
    TextField* txtAmountLimitted_ = nullptr;
    ImageView* imgBillType_ = nullptr;
    Label* lblBillType_ = nullptr;
    QString billPaymentTime_;
    int BillId_ = 0;
    QPointer<ViewController> bankpaymentBillPaymentTimeViewController_;
};

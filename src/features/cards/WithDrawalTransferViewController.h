#pragma once
#include <QString>

#include "shell/FeatureViewController.h"

class Button;
class TextField;

// The first step of a cardless-withdrawal order (request 80): the source
// card (typed, or picked among the centralised cards), the amount, the
// card's internet password, a four-digit withdrawal PIN typed twice and the
// mobile number that receives the order by SMS (the registered one unless
// changed). The bank's answer (81) is held and confirmed from the menu.
// A failed check keeps the fields for the return from its message.
class WithDrawalTransferViewController : public FeatureViewController {
    Q_OBJECT
public:
    explicit WithDrawalTransferViewController(QObject* parent = nullptr);
    ~WithDrawalTransferViewController() override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void btnClicked(Button* sender) override;
    void back() override;
    // The amount is held to the most an order may carry as it is typed.
    bool acceptsEntry(TextField* field, const QString& composed) const override;

    TextField* txtCardNo() const { return txtCardNo_; }
    TextField* txtAmount() const { return txtAmount_; }
    TextField* txtCardPass() const { return txtCardPass_; }
    TextField* txtOTP() const { return txtOTP_; }
    TextField* txtIterateOTP() const { return txtIterateOTP_; }
    TextField* txtMobileNo() const { return txtMobileNo_; }
    Button* btnSearchFrom() const { return btnSearchFrom_; }

    // The first failing check's message, "" when the order may be sent; sets
    // ValidationError exactly when a message results.
    QString isValiData();
    QString formCheck() override { return isValiData(); }
    // Checks, then shows the message or sends with the card's type decided now.
    void withdrawalTransferSend();

    // The checks on plain values (Latin digits, the amount without ",").
    struct Input {
        QString card;
        QString amount;
        QString cardPass;
        QString otp;
        QString iterateOtp;
        QString mobile;
    };
    static QString check(const Input& in);
    // The card's account type by its prefix; `current` when no rule applies.
    static int prefixTag(const QString& card, int current);
    // The card as handed to the request's head: whole for a centralised card
    // (type 5) with the bank's prefix, whose head drops the prefix itself; else
    // without its first six digits.
    static QString sourceToSend(const QString& card, int type);
    // The mobile number as the request carries it: ten digits, without a leading "0".
    static QString mobileToSend(const QString& mobile);

    static constexpr qint64 kMinAmount = 100000;
    static constexpr qint64 kMaxAmount = 2000000;
    static constexpr int kAmountDigits = 7;     // the digits of kMaxAmount
    static constexpr int kCardPassLength = 12;  // the most the password field takes
    static constexpr int kPinLength = 4;
    static constexpr int kMobileLength = 11;    // with its leading "0"

private:
    void createTextFields();
    void createSearchButtons();
    void createVerticakButtons();
    void makeNull();

    TextField* txtCardNo_ = nullptr;
    TextField* txtAmount_ = nullptr;
    TextField* txtCardPass_ = nullptr;
    TextField* txtOTP_ = nullptr;
    TextField* txtIterateOTP_ = nullptr;
    TextField* txtMobileNo_ = nullptr;
    Button* btnSearchFrom_ = nullptr;
};

#pragma once
#include <QString>

#include "shell/FeatureReceiptViewController.h"

class Label;

// What the automatic-charge receipts share: the background with the help
// text and the back button, a column of value labels laid top-down at a
// fixed step, the labels every one of them shows, and the way an account,
// an order's SIM and its numbers are written (Persian digits).
class BankpaymentChargeReceiptViewController : public FeatureReceiptViewController {
    Q_OBJECT
public:
    explicit BankpaymentChargeReceiptViewController(QObject* parent = nullptr);
    ~BankpaymentChargeReceiptViewController() override;

    Label* lblAccountNo() const { return lblAccountNo_; }
    Label* lblTransactionNo() const { return lblTransactionNo_; }
    Label* lblMobileNo() const { return lblMobileNo_; }
    Label* lblChargeAmount() const { return lblChargeAmount_; }
    Label* lblReceiveTime() const { return lblReceiveTime_; }

protected:
    // Where the value labels go: left edge, first top, label height and the
    // step from one top to the next.
    struct Column {
        int left;
        int top;
        int height;
        int step;
    };

    // Adds the background `image` (`width` x `height`, `paddingTop` down),
    // sets the help text, puts the back button at `backTop` and starts the
    // column of values.
    void layReceipt(int width, int height, double paddingTop, const QString& image, const QString& help,
                    int backTop, Column column);
    // The next value label down the column: alignment 1 for names, 0 for numbers.
    Label* nextRow(qint64 alignment, int width = 125);

    // A number without its leading zeros, in Persian digits.
    static QString numberText(const QString& digits);
    // A mobile number stored without its leading "0".
    static QString mobileText(const QString& mobileNum);
    // The account type's name and the account number.
    static void showAccount(Label* type, Label* number, int accountType, const QString& accountNumber);
    // The SIM type, the charge type and the amount of an order; a permanent
    // SIM (type "1") shows no amount.
    static void showOrderKind(Label* sim, Label* charge, Label* amount, const QString& simType,
                              const QString& chargeType, const QString& chargeAmount);

    Label* lblAccountNo_ = nullptr;
    Label* lblTransactionNo_ = nullptr;
    Label* lblMobileNo_ = nullptr;
    Label* lblChargeAmount_ = nullptr;
    Label* lblReceiveTime_ = nullptr;

private:
    Column column_{0, 0, 0, 0};
};

/*
 * Implements the layout and formatting helpers that the automatic-charge receipts share.
 * layReceipt stores the column; each nextRow places one label at the column's current top and then
 * moves that top down by the step. layReceipt must therefore come before the rows, and the order
 * of the nextRow calls sets the rows' order on screen. The static helpers write the account,
 * numbers, mobile and order texts in Persian digits.
 */
#include "features/autopay/BankpaymentChargeReceiptViewController.h"

#include "features/autopay/BankpaymentChargeEntry.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "uikit/ImageUtil.h"
#include "util/Utility.h"

BankpaymentChargeReceiptViewController::BankpaymentChargeReceiptViewController(QObject* parent)
    : FeatureReceiptViewController(parent) {}

BankpaymentChargeReceiptViewController::~BankpaymentChargeReceiptViewController() = default;

void BankpaymentChargeReceiptViewController::layReceipt(int width, int height, double paddingTop,
                                                        const QString& image, const QString& help,
                                                        int backTop, Column column) {
    view()->addSubview(ImageUtil::createBackground(width, height, paddingTop, image));
    setStrHelpMessage(help);
    createReceiptBackButton(backTop, 1);
    // A later layReceipt call would restart the column at its given top.
    column_ = column;
}

Label* BankpaymentChargeReceiptViewController::nextRow(qint64 alignment, int width) {
    Label* label = createFrameLabel(column_.left, column_.top, width, column_.height, 17, Qt::white, alignment);
    // With {19, 56, 18, 20} the first row goes at top 56 and the next ones at 76 and 96.
    column_.top += column_.step;
    return label;
}

QString BankpaymentChargeReceiptViewController::numberText(const QString& digits) {
    return Utility::englishToPersianDigit(Utility::removeLeftZero(digits));
}

QString BankpaymentChargeReceiptViewController::mobileText(const QString& mobileNum) {
    // The stored number lacks its leading 0, so the 0 is prefixed before the digits are converted:
    // a 10-digit value is shown as 11 digits.
    return Utility::englishToPersianDigit(QStringLiteral("0") + mobileNum);
}

void BankpaymentChargeReceiptViewController::showAccount(Label* type, Label* number, int accountType,
                                                         const QString& accountNumber) {
    // An account type with no name leaves the label empty through value_or.
    type->setText(Utility::getAccountName(accountType).value_or(QString()));
    number->setText(numberText(accountNumber));
}

void BankpaymentChargeReceiptViewController::showOrderKind(Label* sim, Label* charge, Label* amount,
                                                           const QString& simType, const QString& chargeType,
                                                           const QString& chargeAmount) {
    const bool permanent = simType == QLatin1String("1");
    sim->setText(BankpaymentChargeEntry::simTypeName(simType));
    charge->setText(BankpaymentChargeEntry::chargeTypeName(simType, chargeType));
    // A permanent SIM gets an empty amount whatever chargeAmount holds.
    amount->setText(permanent ? QString() : BankpaymentChargeEntry::groupedAmount(chargeAmount));
}

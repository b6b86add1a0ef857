/*
 * Collects a new automatic bill payment and sends request 124. `checkFields` holds the rules as a
 * static function of plain strings. `isValiData` turns the screen's Persian text into Latin digits
 * before calling it. `viewWillAppear` takes back what the account picker or the payment-time
 * chooser left behind. `btnClicked` routes the back, send and picker buttons by tag.
 * `bankPaymentBillActivationSend` fills defaults for the optional fields and builds the message.
 */
#include "features/autopay/BankpaymentBillActivationViewController.h"

#include "features/autopay/AutopayTexts.h"
#include "features/autopay/BankpaymentBillPaymentTimeViewController.h"
#include "features/autopay/BankpaymentChargeEntry.h"
#include "messaging/GenerateMessage.h"
#include "messaging/RequestLayout.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"
#include "platform/ui/View.h"
#include "shell/SharedTexts.h"
#include "uikit/ImageUtil.h"
#include "util/Utility.h"

namespace {

// The panel lies 224 x 262 on the grid, centred and 15 points lower; its
// rows are placed from this top.
constexpr int kTop = 38;
// Left edge of the input column; labels and pickers are placed by offsets from it and from `kTop`.
constexpr int kLeft = 18;

}  // namespace

BankpaymentBillActivationViewController::BankpaymentBillActivationViewController(QObject* parent)
    : FeatureViewController(parent) {}

BankpaymentBillActivationViewController::~BankpaymentBillActivationViewController() = default;

// ---- The checks -------------------------------------------------------------------------

QString BankpaymentBillActivationViewController::checkFields(const QString& account, const QString& billId,
                                                             const QString& paymentTimeText,
                                                             const QString& expireDate,
                                                             const QString& amountLimitted,
                                                             const QString& today) {
    // Checks run in a fixed order, and only the first failing one's message is returned.
    if (account.isEmpty()) return SharedTexts::noAccount();
    if (billId.isEmpty()) return AutopayTexts::noBillId();
    // A bill id must have 6 to 13 digits: "12345" fails, and 13 matches the entry rule's limit.
    if (billId.size() < 6 || billId.size() > 13) return SharedTexts::billIdLength();
    if (paymentTimeText.isEmpty()) return AutopayTexts::noPaymentTime();
    // Full Persian dates: 990101 is in 1399, long before today.
    if (!expireDate.isEmpty() &&
        (!Utility::validDate(expireDate) || Utility::isfDateLessThanSDate(expireDate, today)))
        return SharedTexts::badDate();
    // A maximum that parses to zero ("000") fails, and so does one of 13 digits or more, even
    // though the field accepts up to 15.
    if (!amountLimitted.isEmpty() &&
        (Utility::stringToLong(amountLimitted) == 0 || amountLimitted.size() >= 13))
        return AutopayTexts::badMaximum();
    // An empty string means every check passed.
    return QString();
}

// ---- Screen ----------------------------------------------------------------------------

void BankpaymentBillActivationViewController::viewDidLoad() {
    FeatureViewController::viewDidLoad();
    view()->addSubview(
        ImageUtil::createBackground(224, 262, 15, QStringLiteral("bankpayment_bill_activation.png")));
    setStrHelpMessage(AutopayTexts::bankpaymentBillActivationHelp());
    createTextFields();
    createSearchButtons();
    createVerticakButtons();
}

void BankpaymentBillActivationViewController::createTextFields() {
    const QColor black(Qt::black);
    // Values stand a little inside their wells.
    lblAccountNumber_ = createFrameLabel(kLeft + 3, kTop + 30, 99, 20, 16, black, 0);
    // The tag carries the chosen account type; 0 means none has been picked, and the send reads it
    // as the type.
    lblAccountNumber_->setTag(0);
    txtBillId_ = createDigitField(kLeft, kTop + 56, 124, 20);
    // The type picture sits just right of the 95-wide type label, at about the same height.
    imgBillType_ = ImageUtil::createImageViewWithRect(kLeft + 99, kTop + 80, 25, 25);
    view()->addSubview(imgBillType_);
    lblBillType_ = createFrameLabel(kLeft, kTop + 82, 95, 20, 16, black, 2);
    // The longest payment time needs the panel's width: its caption stands above it.
    lblPaymentTime_ = createFrameLabel(kLeft + 3, kTop + 124, 162, 20, 14, black, 2);
    txtExpireDate_ = createDigitField(kLeft, kTop + 152, 124, 20);
    txtAmountLimitted_ = createDigitField(kLeft, kTop + 178, 124, 20);
    // Enter moves on down the form: bill id, expiry, maximum.
    txtBillId_->setTag(20);
    txtExpireDate_->setTag(21);
    txtAmountLimitted_->setTag(22);
    setEntryRule(txtBillId_, {EntryRule::Kind::Digits, 13});
    setDateEntry(txtExpireDate_, txtAmountLimitted_);
    setEntryRule(txtAmountLimitted_, {EntryRule::Kind::Amount, 15});
}

void BankpaymentBillActivationViewController::createSearchButtons() {
    // Tag 2 opens the account list and tag 3 the payment-time chooser; `btnClicked` dispatches on
    // these tags.
    createPickerButton(kLeft + 104, kTop + 31, 2);
    createPickerButton(kLeft + 184, kTop + 125, 3);
}

void BankpaymentBillActivationViewController::createVerticakButtons() {
    // Tags 0 and 1 become back and send in `btnClicked`.
    createBackSendRow(33, kTop + 224, 0, 1);
}

void BankpaymentBillActivationViewController::viewWillAppear(bool animated) {
    FeatureViewController::viewWillAppear(animated);
    auto* chooser = qobject_cast<BankpaymentBillPaymentTimeViewController*>(
        bankpaymentBillPaymentTimeViewController_.data());
    // An account pick wins. When one is present, the chooser's result is not read on this showing
    // and stays in the chooser for a later one.
    if (const auto pick = takeClosedAccountPick({.resetAccType = 0, .resetDestination = true})) {
        if (!pick->number.isEmpty()) {
            // The number goes to Latin digits, loses its leading zeros, then returns to Persian:
            // "000456" shows as "456".
            lblAccountNumber_->setText(Utility::englishToPersianDigit(
                Utility::removeLeftZero(Utility::persianToEnglishDigit(pick->number))));
            lblAccountNumber_->setTag(pick->accType);
        }
    } else if (chooser && !chooser->billPaymentTime().isEmpty()) {
        // The chooser's code and title are copied, then cleared along with its flag, so a later
        // return does not apply them again.
        billPaymentTime_ = chooser->billPaymentTime();
        lblPaymentTime_->setText(chooser->billPaymentTimeDesc());
        chooser->setBillPaymentTime(QString());
        chooser->setBillPaymentTimeDesc(QString());
        chooser->setBackFromBillPaymentTime(false);
    }
    // The form never empties itself here and leaves keepFormOnReturn as it is.
}

void BankpaymentBillActivationViewController::btnClicked(Button* sender) {
    if (!sender) return;
    switch (sender->tag()) {
        case 0:
            back();
            break;
        case 1:
            dismissKeyboard();
            bankPaymentBillActivationSend();
            break;
        case 2: {
            // The shown account goes back to Latin digits and is padded to the account width as
            // the current selection; an empty label is passed empty, unpadded.
            QString shown = Utility::persianToEnglishDigit(lblAccountNumber_->text());
            if (!shown.isEmpty()) shown = padField(FieldWidth::Account, shown);
            getAccountList(96, false, shown);
            break;
        }
        case 3:
            getPaymentTime();
            break;
        default:
            break;
    }
}

void BankpaymentBillActivationViewController::getPaymentTime() {
    openChild(bankpaymentBillPaymentTimeViewController_,
              [](QObject* p) { return new BankpaymentBillPaymentTimeViewController(p); });
}

void BankpaymentBillActivationViewController::dismissKeyboard() {
    txtBillId_->resignFirstResponder();
    txtExpireDate_->resignFirstResponder();
    txtAmountLimitted_->resignFirstResponder();
    // Dismissing the keyboard also refreshes the bill type, so sending straight from the bill id
    // field still updates the picture.
    setBillTypeImageLabel();
}

void BankpaymentBillActivationViewController::textFieldDidEndEditing(TextField* field) {
    FeatureViewController::textFieldDidEndEditing(field);
    if (field == txtBillId_) setBillTypeImageLabel();
}

void BankpaymentBillActivationViewController::setBillTypeImageLabel() {
    // A bill id shorter than 13 digits after padding, or one whose type is negative, returns
    // early. The label and picture then keep what they showed before.
    const QString padded = Utility::paddedBillId(Utility::persianToEnglishDigit(txtBillId_->text()));
    if (padded.size() < 13) return;
    const int type = Utility::billType(padded);
    if (type < 0) return;
    // `BillId_` holds the bill's type number, not the id itself.
    BillId_ = type;
    const QStringList nameAndPicture = Utility::getBillTypeName(type, true);
    lblBillType_->setText(nameAndPicture.value(0));
    const QString picture = nameAndPicture.value(1);
    // An empty picture name clears the image rather than loading a named one.
    imgBillType_->setImage(picture.isEmpty() ? Image() : Image::named(picture));
}

void BankpaymentBillActivationViewController::makeNull() {
    // Empties the shown fields, labels and tags and resets `BillId_`; `billPaymentTime_` is not
    // touched here.
    lblAccountNumber_->setText(QString());
    lblAccountNumber_->setTag(0);
    lblPaymentTime_->setText(QString());
    lblPaymentTime_->setTag(0);
    lblBillType_->setText(QString());
    lblBillType_->setTag(0);
    txtBillId_->setText(QString());
    txtExpireDate_->setText(QString());
    txtAmountLimitted_->setText(QString());
    imgBillType_->setImage(Image());
    BillId_ = 0;
}

void BankpaymentBillActivationViewController::back() {
    // The form is emptied before the base class leaves the screen.
    makeNull();
    FeatureViewController::back();
}

// ---- Typing ----------------------------------------------------------------------------

// ---- Send ------------------------------------------------------------------------------

QString BankpaymentBillActivationViewController::isValiData() {
    const QString problem =
        checkFields(lblAccountNumber_->text(), Utility::persianToEnglishDigit(txtBillId_->text()),
                    lblPaymentTime_->text(), Utility::dateDigits(txtExpireDate_->text()),
                    Utility::amountDigits(txtAmountLimitted_->text()), Utility::getPersianDate());
    // A failure raises the validation-error state; success does not lower it here.
    if (!problem.isEmpty()) setValidationError(true);
    return problem;
}

void BankpaymentBillActivationViewController::bankPaymentBillActivationSend() {
    // Nothing is sent when the form check fails.
    if (!passesFormCheck()) return;
    // Any account tag below 1 is sent as type 0.
    const int type = lblAccountNumber_->tag() >= 1 ? lblAccountNumber_->tag() : 0;
    QString account = Utility::persianToEnglishDigit(lblAccountNumber_->text());
    account = padField(FieldWidth::Account, account);
    // With no stored payment-time code, "0" is sent.
    const QString time =
        billPaymentTime_.isEmpty() ? QStringLiteral("0") : Utility::persianToEnglishDigit(billPaymentTime_);
    // An empty expiry is sent as "000000", the same value the receipt shows as unlimited.
    const QString expiry = txtExpireDate_->text().isEmpty() ? QStringLiteral("000000")
                                                            : Utility::dateDigits(txtExpireDate_->text());
    // `checkFields` lets an empty maximum pass, and only that case is sent as "0".
    const QString maximum = txtAmountLimitted_->text().isEmpty()
                                ? QStringLiteral("0")
                                : Utility::amountDigits(txtAmountLimitted_->text());
    // Request code 124 carries the account type, padded account, user credentials, bill id, time,
    // expiry and maximum.
    Progress(Request{124,
                     {},
                     GenerateMessage::getBankpaymentBillActivationRequest(
                         type, account, userPass(), Utility::persianToEnglishDigit(txtBillId_->text()), time,
                         expiry, maximum)});
}

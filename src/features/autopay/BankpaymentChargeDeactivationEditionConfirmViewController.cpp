/*
 * Shows the account's automatic charge orders, up to five, each with a radio button; choosing one
 * copies its tracking number into an editable field, and sending asks the bank for that order.
 * setData fills the rows from the held reply named by inputCommand. shownCount bounds both the
 * rows shown and the radio taps accepted. A failed send sets ValidationError so that
 * viewWillAppear keeps what was chosen.
 */
#include "features/autopay/BankpaymentChargeDeactivationEditionConfirmViewController.h"

#include <algorithm>

#include "features/autopay/AutopayTexts.h"
#include "messaging/GenerateMessage.h"
#include "messaging/Globals.h"
#include "messaging/RequestLayout.h"
#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"
#include "replies/BankpaymentChargeDeactivationInitialaizeDAO.h"
#include "uikit/ImageUtil.h"
#include "util/Utility.h"

BankpaymentChargeDeactivationEditionConfirmViewController::
    BankpaymentChargeDeactivationEditionConfirmViewController(QObject* parent)
    : FeatureConfirmViewController(parent) {}

BankpaymentChargeDeactivationEditionConfirmViewController::
    ~BankpaymentChargeDeactivationEditionConfirmViewController() = default;

QString BankpaymentChargeDeactivationEditionConfirmViewController::helpText() {
    return AutopayTexts::bankpaymentChargeDeactivationEditionConfirmHelp();
}

void BankpaymentChargeDeactivationEditionConfirmViewController::viewDidLoad() {
    FeatureConfirmViewController::viewDidLoad();
    view()->addSubview(ImageUtil::createBackground(
        214, 260, 20, QStringLiteral("back_bankpayment_charge_deactivation_confirm.png")));
    setStrHelpMessage(helpText());
    createBackSendRow(33, 275, 0, 1);
    createLabels();
}

void BankpaymentChargeDeactivationEditionConfirmViewController::createLabels() {
    accountNo_ = createFrameLabel(34, 80, 110, 17, 17, Qt::black, 1);
    transactionNo_ = createDigitField(34, 107, 110, 17);
    transactionNo_->setTextAlignment(0);
    transactionNo_->setFont(Font::fontWithName(QStringLiteral("ArialHebrew-Bold"), 17));
    // At most twelve digits, the same limit sendDelete enforces.
    setEntryRule(transactionNo_, {EntryRule::Kind::Digits, kTrackingDigits});
    const int labelTops[] = {157, 178, 199, 220, 241};
    const int radioTops[] = {159, 179, 201, 222, 245};
    for (int i = 0; i < 5; ++i) {
        transNo_.append(createFrameLabel(62, labelTops[i], 118, 18, 17, Qt::black, 1));
        auto* radio = new RadioButton(QString::fromLatin1(kGroup), quint64(i));
        const QRectF cell = ImageUtil::grid().scaledRect(180, radioTops[i], 22, 20);
        // The radio keeps its own size and only takes the grid cell's position.
        radio->setFrame(QRectF(cell.x(), cell.y(), radio->frame().width(), radio->frame().height()));
        view()->addSubview(radio);
        radios_.append(radio);
    }
    RadioButton::addObserverForGroupId(QString::fromLatin1(kGroup), this);
}

void BankpaymentChargeDeactivationEditionConfirmViewController::viewWillAppear(bool animated) {
    // The form is cleared and every radio shown again unless the caller asked to keep it or the
    // last send failed.
    if (!Globals::keepFormOnReturn() && !ValidationError()) {
        for (Label* label : transNo_) {
            label->setText(QString());
            label->setTag(0);
        }
        transactionNo_->setText(QString());
        transactionNo_->setTag(0);
        for (RadioButton* radio : radios_) {
            radio->clearSelection();
            radio->setHidden(false);
        }
    }
    // The report forms use the same group: this screen takes it back each time it shows.
    RadioButton::addObserverForGroupId(QString::fromLatin1(kGroup), this);
    FeatureConfirmViewController::viewWillAppear(animated);
    // The flag is cleared on each appearance, so a failed send keeps the form only for the one
    // return that follows.
    setValidationError(false);
}

int BankpaymentChargeDeactivationEditionConfirmViewController::shownCount() const {
    // The reply's count, capped by the numbers actually read and by the five rows: a count of 7
    // with 3 numbers gives 3, and a negative count gives 0.
    return std::clamp(std::min(dto_.countTransactionNum, int(dto_.transNO.size())), 0, int(transNo_.size()));
}

bool BankpaymentChargeDeactivationEditionConfirmViewController::setData() {
    // Rows are blanked first so that a shorter list leaves no numbers from an earlier reply.
    for (Label* label : transNo_) label->setText(QString());
    dto_ = BankpaymentChargeDeactivationInitialaizeDAO::getBankpaymentChargeDeactivationInitialaize(
        inputCommand());
    accountNo_->setText(Utility::englishToPersianDigit(dto_.accountNumber));
    const int shown = shownCount();
    for (int i = 0; i < shown; ++i)
        transNo_.at(i)->setText(Utility::englishToPersianDigit(dto_.transNO.at(i)));
    // Radios past the shown rows are hidden so that an empty row cannot be chosen.
    for (int i = 0; i < radios_.size(); ++i) radios_.at(i)->setHidden(i >= shown);
    return dto_.readWhole;
}

void BankpaymentChargeDeactivationEditionConfirmViewController::radioButtonSelectedAtIndex(
    quint64 index, const QString& groupId) {
    Q_UNUSED(groupId);
    // Taps beyond the shown rows are ignored, which also keeps the list index in range.
    if (index < quint64(shownCount()))
        transactionNo_->setText(Utility::englishToPersianDigit(dto_.transNO.at(int(index))));
}

void BankpaymentChargeDeactivationEditionConfirmViewController::dismissKeyboard() {
    if (transactionNo_) transactionNo_->resignFirstResponder();
}

void BankpaymentChargeDeactivationEditionConfirmViewController::btnClicked(Button* sender) {
    if (!sender) return;
    if (sender->tag() == 0) {
        back();
    } else if (sender->tag() == 1) {
        dismissKeyboard();
        sendDelete();
    }
}

void BankpaymentChargeDeactivationEditionConfirmViewController::sendDelete() {
    const QString typed = Utility::persianToEnglishDigit(transactionNo_->text());
    // A number longer than the request's twelve digits is refused like none.
    if (transactionNo_->text().isEmpty() || typed.size() > kTrackingDigits) {
        setValidationError(true);
        message(AutopayTexts::chooseTrackingNumber());
        return;
    }
    if (!checkRecordReadWhole()) return;
    // Padded to the request's tracking-number width only after the length check.
    const QString number = padField(FieldWidth::TrackingNumber, typed);
    Request request;
    // A command of 105 sends 106; any other value, 99 by default, sends 100.
    if (command_ == 105) {
        request.cmd = 106;
        request.bytes = GenerateMessage::getBankpaymentChargeEditionConfirm(
            dto_.accountType, dto_.accountNumber, userPass(), number);
    } else {
        request.cmd = 100;
        request.bytes = GenerateMessage::getBankpaymentChargeDeactivationConfirm(
            dto_.accountType, dto_.accountNumber, userPass(), number);
    }
    Progress(request);
}

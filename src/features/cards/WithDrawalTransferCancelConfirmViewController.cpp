/*
 * Parses the held reply 85 from inputCommand() into dto_, shows the order's number, amount,
 * creation and expiry in four labels, and on confirm sends request 86 built from that parsed
 * record. setData fills the labels and returns whether the record was read whole.
 * withDrawalTransferConfirm checks that again through checkRecordReadWhole before building
 * anything. Button tag 0 goes back and tag 1 sends.
 */
#include "features/cards/WithDrawalTransferCancelConfirmViewController.h"

#include "features/cards/CardsTexts.h"
#include "features/cards/WithDrawalTransferViewController.h"
#include "messaging/GenerateMessage.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "replies/WithDrawalTransferCancelConfirmDAO.h"
#include "store/UserInfoDTO.h"
#include "uikit/ImageUtil.h"
#include "util/Utility.h"

namespace {

// Joins the formatted date and the formatted time with a dash, giving one "date-time" text for
// each label.
QString dateTime(const QString& date, const QString& time) {
    return Utility::dateStringAddDash(date, true) + QLatin1Char('-') +
           Utility::timeStringAddPoint(time, true);
}

}  // namespace

WithDrawalTransferCancelConfirmViewController::WithDrawalTransferCancelConfirmViewController(QObject* parent)
    : FeatureConfirmViewController(parent) {}

WithDrawalTransferCancelConfirmViewController::~WithDrawalTransferCancelConfirmViewController() = default;

void WithDrawalTransferCancelConfirmViewController::viewDidLoad() {
    FeatureConfirmViewController::viewDidLoad();
    view()->addSubview(ImageUtil::createBackground(224, 180, 15, QStringLiteral("del_otp_confrim.png")));
    setStrHelpMessage(CardsTexts::cancelConfirmHelp());
    createFields();
    createVerticakButtons();
}

void WithDrawalTransferCancelConfirmViewController::createFields() {
    const QColor black(Qt::black);
    // Sixteen digits of an order number fit the box one size down.
    lblTranferNo_ = createFrameLabel(15, 114, 128, 22, 16, black, 0);
    // Amount, creation and expiry use size 17; only the order number is one size down.
    lblAmount_ = createFrameLabel(15, 142, 128, 22, 17, black, 0);
    lblCreationDate_ = createFrameLabel(15, 170, 128, 22, 17, black, 0);
    lblExpirationDate_ = createFrameLabel(15, 200, 128, 22, 17, black, 0);
}

void WithDrawalTransferCancelConfirmViewController::createVerticakButtons() {
    // Tags 0 and 1 are the values btnClicked maps to back and send.
    createBackSendRow(33, 233, 0, 1);
}

QList<Label*> WithDrawalTransferCancelConfirmViewController::labels() const {
    return {lblTranferNo_, lblAmount_, lblCreationDate_, lblExpirationDate_};
}

bool WithDrawalTransferCancelConfirmViewController::setData() {
    // dto_ is replaced on each call, so the labels and a later send both read the latest held
    // reply.
    dto_ = WithDrawalTransferCancelConfirmDAO::getWithDrawalTransferCancelConfirm(inputCommand());
    const WithDrawalTransferCancelConfirmDTO& r = dto_;
    // Leading zeros are removed before the digits are turned to Persian, so "0000001234567890"
    // shows as the Persian form of "1234567890".
    lblTranferNo_->setText(Utility::englishToPersianDigit(Utility::removeLeftZero(r.coreReqId)));
    lblAmount_->setText(Utility::commaSeparaetdCurrency(r.amount, true));
    lblCreationDate_->setText(dateTime(r.activationDate, r.activationTime));
    lblExpirationDate_->setText(dateTime(r.expirationDate, r.expirationTime));
    // The caller learns from this whether the whole record was read; the labels are filled either
    // way.
    return r.readWhole;
}

void WithDrawalTransferCancelConfirmViewController::btnClicked(Button* sender) {
    if (!sender) return;
    switch (sender->tag()) {
        case 0:
            back();
            break;
        case 1:
            withDrawalTransferConfirm();
            break;
        default:
            break;
    }
}

void WithDrawalTransferCancelConfirmViewController::withDrawalTransferConfirm() {
    // Nothing is built or sent unless the record passed checkRecordReadWhole.
    if (!checkRecordReadWhole()) return;
    const WithDrawalTransferCancelConfirmDTO& r = dto_;
    Request request;
    request.cmd = 86;
    // The registered mobile number, not the reply's: the cancellation is the
    // account holder's. The request carries its ten digits, without the leading
    // "0" a number kept as typed would have.
    request.bytes = GenerateMessage::getCardlessWithdrawCancelConfirm(
        r.accType, r.accNum, userPass(), r.coreReqId, r.amount, r.activationTime, r.activationDate,
        r.expirationTime, r.expirationDate, r.logID, r.serviceID,
        WithDrawalTransferViewController::mobileToSend(
            Utility::persianToEnglishDigit(UserInfoDTO::getmobileNo().value_or(QString()))));
    // The request goes out through Progress with command 86.
    Progress(request);
}

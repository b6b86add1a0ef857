/*
 * Parses the held reply 81 into dto_, shows card, account, owner, amount, commission and mobile in
 * six labels, and on confirm builds request 82 from the record's values and sends it on a worker.
 * The held input text is emptied right after parsing. The record's ePaas and otp are overwritten
 * and cleared by forgetSecrets, which runs after a successful build and on back. Tags are 0 for
 * back and 1 for send.
 */
#include "features/cards/WithDrawalTransferConfirmViewController.h"

#include "features/cards/CardsTexts.h"
#include "messaging/GenerateMessage.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "replies/WithDrawalTransferConfirmDAO.h"
#include "uikit/ImageUtil.h"
#include "util/Utility.h"

WithDrawalTransferConfirmViewController::WithDrawalTransferConfirmViewController(QObject* parent)
    : FeatureConfirmViewController(parent) {}

WithDrawalTransferConfirmViewController::~WithDrawalTransferConfirmViewController() = default;

void WithDrawalTransferConfirmViewController::viewDidLoad() {
    FeatureConfirmViewController::viewDidLoad();
    view()->addSubview(ImageUtil::createBackground(224, 240, 15, QStringLiteral("otp_card_resp.png")));
    setStrHelpMessage(CardsTexts::orderConfirmHelp());
    createFields();
    createVerticakButtons();
}

void WithDrawalTransferConfirmViewController::createFields() {
    const QColor black(Qt::black);
    lblPan_ = createFrameLabel(16, 88, 135, 23, 17, black, 0);
    lblAccountNo_ = createFrameLabel(16, 116, 135, 23, 17, black, 0);
    lblName_ = createFrameLabel(16, 144, 207, 23, 17, black, 1);
    lblAmount_ = createFrameLabel(16, 172, 135, 23, 17, black, 0);
    lblComissionFee_ = createFrameLabel(16, 200, 135, 23, 17, black, 0);
    lblMobile_ = createFrameLabel(16, 230, 135, 23, 17, black, 0);
}

void WithDrawalTransferConfirmViewController::createVerticakButtons() {
    createBackSendRow(33, 260, 0, 1);
}

QList<Label*> WithDrawalTransferConfirmViewController::labels() const {
    return {lblPan_, lblAccountNo_, lblName_, lblAmount_, lblComissionFee_, lblMobile_};
}

bool WithDrawalTransferConfirmViewController::setData() {
    dto_ = WithDrawalTransferConfirmDAO::getWithDrawalTransferConfirm(inputCommand());
    // The held text carries the secrets too; the record keeps what the send needs.
    setInputCommand(QString());
    const WithDrawalTransferConfirmDTO& r = dto_;
    // The reply's pan follows the prefix, so the label shows the full card number.
    lblPan_->setText(Utility::englishToPersianDigit(QStringLiteral("601947") + r.pan));
    lblAccountNo_->setText(Utility::englishToPersianDigit(r.accountNumber));
    lblName_->setText(Utility::getUnicodeConvertName(r.name));
    lblAmount_->setText(Utility::commaSeparaetdCurrency(r.amount, true));
    // The commission's leading zeros are removed before the comma grouping.
    lblComissionFee_->setText(Utility::commaSeparaetdCurrency(Utility::removeLeftZero(r.comissionFee), true));
    // The reply's mobile number has no leading "0"; it is shown with one.
    lblMobile_->setText(Utility::englishToPersianDigit(QStringLiteral("0") + r.mobile));
    return r.readWhole;
}

void WithDrawalTransferConfirmViewController::btnClicked(Button* sender) {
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

void WithDrawalTransferConfirmViewController::forgetSecrets() {
    // Each secret's characters are overwritten in place before the string is emptied.
    dto_.ePaas.fill(QLatin1Char('0'));
    dto_.ePaas.clear();
    dto_.otp.fill(QLatin1Char('0'));
    dto_.otp.clear();
    // Emptied again here, so back also leaves no held text behind.
    setInputCommand(QString());
}

void WithDrawalTransferConfirmViewController::withDrawalTransferConfirm() {
    // A record cut short would send the bank another order than the one shown.
    if (!checkRecordReadWhole()) return;
    const WithDrawalTransferConfirmDTO& r = dto_;
    Request request;
    request.cmd = 82;
    // The card's ten digits of the reply go in the PIN's place, as the bank reads them back.
    request.bytes = GenerateMessage::getCardlessWithdrawConfirmRequest(
        r.accountType, r.accountNumber, userPass(), r.amount, r.pan, r.ePaas, r.otp, r.mobile);
    // A reply whose values do not fit the request is not sent; the screen stays with its notice.
    if (!checkBuilt(request)) return;
    // The request bytes already hold the values, so the record's copies can be dropped before the
    // worker runs.
    forgetSecrets();
    // The lambda owns the request by move; mutable lets it zero the bytes after sending.
    ProgressWork([this, request = std::move(request)]() mutable {
        sendOnWorker(request);
        // The bytes are overwritten once sent, so the sent copy does not outlive the send.
        request.bytes.fill('\0');
        closeOnMain();
    });
}

void WithDrawalTransferConfirmViewController::back() {
    // Secrets are dropped before the base class's back runs.
    forgetSecrets();
    FeatureConfirmViewController::back();
}

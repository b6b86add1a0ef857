/*
 * Takes a 16-digit order number and sends it as request 84 with the user's password. The entry
 * rule holds the field to exactly kOrderNumberLength digits while typing. getCardlessCancelRequest
 * checks the length again after converting Persian digits. On a mismatch it sets the
 * validation-error flag, and viewWillAppear reads that flag to keep the field when the screen
 * returns from the message.
 */
#include "features/cards/WithDrawalTransferCancelViewController.h"

#include "features/cards/CardsTexts.h"
#include "messaging/GenerateMessage.h"
#include "messaging/Globals.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/TextField.h"
#include "uikit/ImageUtil.h"
#include "util/Utility.h"

WithDrawalTransferCancelViewController::WithDrawalTransferCancelViewController(QObject* parent)
    : FeatureViewController(parent) {}

WithDrawalTransferCancelViewController::~WithDrawalTransferCancelViewController() = default;

void WithDrawalTransferCancelViewController::viewDidLoad() {
    FeatureViewController::viewDidLoad();
    view()->addSubview(ImageUtil::createBackground(205, 120, QStringLiteral("back_del_otp.jpg")));
    setStrHelpMessage(CardsTexts::cancelHelp());
    createButtons();
    createTextField();
}

void WithDrawalTransferCancelViewController::createButtons() {
    createBackSendRow(32, 190, 1, 2);
}

void WithDrawalTransferCancelViewController::createTextField() {
    txtTransferNo_ = createDigitField(28, 149, 130, 22);
    // Least and most length are both 16, so the field takes no more than sixteen digits.
    setEntryRule(txtTransferNo_, {EntryRule::Kind::Digits, kOrderNumberLength, kOrderNumberLength});
}

void WithDrawalTransferCancelViewController::viewWillAppear(bool animated) {
    FeatureViewController::viewWillAppear(animated);
    // The field is cleared on appearing unless keepFormOnReturn or a validation error is set; both
    // are then reset, so only the next return keeps it.
    if (!Globals::keepFormOnReturn() && !ValidationError()) txtTransferNo_->setText(QString());
    Globals::setKeepFormOnReturn(false);
    setValidationError(false);
}

void WithDrawalTransferCancelViewController::btnClicked(Button* sender) {
    if (!sender) return;
    switch (sender->tag()) {
        case 1:
            back();
            break;
        case 2:
            dismissKeyboard();
            getCardlessCancelRequest();
            break;
        default:
            break;
    }
}

void WithDrawalTransferCancelViewController::getCardlessCancelRequest() {
    const QString number = Utility::persianToEnglishDigit(txtTransferNo_->text());
    // E.g. 15 digits: the error flag is set, the rule message shows and no request is built.
    if (number.size() != kOrderNumberLength) {
        setValidationError(true);
        message(CardsTexts::orderNumberRule());
        return;
    }
    Request request;
    request.cmd = 84;
    request.bytes = GenerateMessage::getCardlessWithdrawCancelRequest(number, userPass());
    Progress(request);
}

void WithDrawalTransferCancelViewController::back() {
    // Leaving by back always empties the field, whatever the flags say on the next appearance.
    txtTransferNo_->setText(QString());
    FeatureViewController::back();
}

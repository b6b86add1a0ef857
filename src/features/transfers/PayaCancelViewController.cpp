/*
 * Asks the bank for the Paya transfers of one account that can be cancelled. The picker button
 * (tag 3) calls getAccountList. When the view reappears, takeAccountPick writes the chosen account
 * into lblAccountNumber_, and that label's tag becomes the first argument of the request. Send
 * (tag 2) builds command 74 from the label. Back (tag 1) clears the label's text and tag.
 */
#include "features/transfers/PayaCancelViewController.h"

#include "features/transfers/TransfersSupport.h"
#include "features/transfers/TransfersTexts.h"
#include "messaging/GenerateMessage.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "shell/SharedTexts.h"
#include "util/Utility.h"

PayaCancelViewController::PayaCancelViewController(QObject* parent) : FeatureViewController(parent) {}

PayaCancelViewController::~PayaCancelViewController() = default;

void PayaCancelViewController::viewDidLoad() {
    FeatureViewController::viewDidLoad();
    addBackground(205, 120, QStringLiteral("back_paya_cancel.png"));
    setStrHelpMessage(TransfersTexts::payaCancelHelp());
    createBackSendRow(32, 190, 1, 2);
    createPickerButton(165, 150, 3);
    lblAccountNumber_ = createFrameLabel(28, 149, 130, 22, 17, Qt::black, 0);
    TransfersSupport::showAsWell(lblAccountNumber_);
}

void PayaCancelViewController::viewWillAppear(bool animated) {
    FeatureViewController::viewWillAppear(animated);
    takeAccountPick(lblAccountNumber_);
}

void PayaCancelViewController::btnClicked(Button* sender) {
    if (!sender) return;
    switch (sender->tag()) {
        case 1:
            back();
            break;
        case 2:
            getPayaCancel();
            break;
        case 3:
            getAccountList(70, false, QString());
            break;
        default:
            break;
    }
}

void PayaCancelViewController::getPayaCancel() {
    // passesCheck gets an empty string when an account is shown and the choose-account text when
    // the label is blank, so a blank label stops the request here.
    if (!passesCheck(lblAccountNumber_->text().isEmpty() ? SharedTexts::chooseAccount() : QString())) return;
    // The label shows Persian digits, but the message is built from English ones.
    const QString account = Utility::persianToEnglishDigit(lblAccountNumber_->text());
    Request request;
    request.cmd = 74;
    // std::max clamps a negative tag to 0; for example, a tag of -1 is sent as 0.
    request.bytes =
        GenerateMessage::getPayaCancel(std::max(0, lblAccountNumber_->tag()), account, userPass());
    Progress(request);
}

void PayaCancelViewController::back() {
    lblAccountNumber_->setText(QString());
    // The tag is reset along with the text, so a value left from this visit cannot reach the next
    // request.
    lblAccountNumber_->setTag(0);
    FeatureViewController::back();
}

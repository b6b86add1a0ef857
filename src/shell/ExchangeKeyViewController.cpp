/*
 * Edits the stored exchange key in one field and saves it. viewWillAppear reloads the stored key
 * at every appearance and resets keepFormOnReturn. Typing is limited by the registration's key
 * rules through FirstLoginMobileViewController. On save, CheckData requires exactly 16 characters
 * and changeDesKey normalises the text and hands it to UserInfoDAO. btnClicked then leaves either
 * the saved notice or the -4 notice in pendingMessage and goes back in both cases.
 */
#include "shell/ExchangeKeyViewController.h"

#include "messaging/Globals.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/TextField.h"
#include "platform/ui/View.h"
#include "shell/BackSaveButtons.h"
#include "shell/FirstLoginMobileViewController.h"
#include "shell/ShellTexts.h"
#include "store/UserInfoDAO.h"
#include "uikit/ImageUtil.h"
#include "util/Utility.h"

ExchangeKeyViewController::ExchangeKeyViewController(QObject* parent) : BaseViewController(parent) {}

ExchangeKeyViewController::~ExchangeKeyViewController() = default;

QString ExchangeKeyViewController::helpText() {
    return ShellTexts::exchangeKeyHelp();
}

QString ExchangeKeyViewController::savedNotice() {
    return ShellTexts::saved();
}

void ExchangeKeyViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    view()->addSubview(ImageUtil::createBackground(216, 130, QStringLiteral("back_exchangekey.png")));
    setStrHelpMessage(helpText());
    createTextField();
    createButtons();
}

void ExchangeKeyViewController::createTextField() {
    txtDESKey_ = FirstLoginMobileViewController::createExchangeKeyField(19, 148, 201, 22);
    txtDESKey_->setDelegate(this);
    setEntryRule(txtDESKey_, FirstLoginMobileViewController::exchangeKeyRule());
    // The keyboard's return key ends editing through exitDoneEditing instead of leaving the
    // keyboard up.
    txtDESKey_->addTarget(this, &BaseViewController::exitDoneEditing,
                          ControlEvent::EditingDidEndOnExit);
    view()->addSubview(txtDESKey_);
}

void ExchangeKeyViewController::createButtons() {
    const QList<Button*> row = addBackSaveButtons(this, 199, &ExchangeKeyViewController::btnClicked);
    btnExit_ = row.at(0);
    btnSave_ = row.at(1);
}

void ExchangeKeyViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    // Unlike the password screen, keepFormOnReturn is not consulted: an unsaved edit is replaced
    // by the stored key whenever the screen reappears.
    txtDESKey_->setText(UserInfoDAO::getDesKey());
    Globals::setKeepFormOnReturn(false);
}

void ExchangeKeyViewController::dismissKeyboard() {
    if (txtDESKey_) txtDESKey_->resignFirstResponder();
}

void ExchangeKeyViewController::clear() {
    txtDESKey_->setText(QString());
}

int ExchangeKeyViewController::CheckData() const {
    // The size is taken from the raw text, before digit conversion; 15 characters give -4, 16 give
    // 1.
    const int length = int(txtDESKey_->text().size());
    return length != 16 ? -4 : 1;
}

bool ExchangeKeyViewController::changeDesKey() {
    // The length is checked here as well as by the caller, so a direct call with a wrong length
    // stores nothing.
    if (CheckData() < 1) return false;
    // Lower case, as at registration: the same typed key gives the same working key.
    return UserInfoDAO::changeDesKey(
        FirstLoginMobileViewController::exchangeKeyForm(Utility::persianToEnglishDigit(txtDESKey_->text())));
}

void ExchangeKeyViewController::btnClicked(Button* sender) {
    switch (sender->tag()) {
        case 2:
            if (changeDesKey()) {
                Globals::setPendingMessage(savedNotice());
                // The field is emptied only after a successful save.
                clear();
            } else {
                // A refusal from UserInfoDAO::changeDesKey ends in the same -4 notice as a wrong
                // length.
                Globals::setPendingMessage(FirstLoginMobileViewController::checkDataNotice(-4));
            }
            back();
            break;
        case 1:
            back();
            break;
        default:
            break;
    }
}

bool ExchangeKeyViewController::shouldChangeCharactersInRange(TextField* field, TextRange range,
                                                              const QString& replacement) {
    return FirstLoginMobileViewController::exchangeKeyShouldChange(this, field, range, replacement);
}

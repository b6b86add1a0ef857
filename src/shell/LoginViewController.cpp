/*
 * Checks the typed password against the one stored in the user record. On a match it moves on: to
 * the activation screen when no verification code is stored yet, otherwise to a newly made main
 * menu shown modally. The view is built once in viewDidLoad, and viewWillAppear empties the field
 * each time the page shows, so a refused password does not stay on screen.
 */
#include "shell/LoginViewController.h"

#include "messaging/Globals.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/TextField.h"
#include "platform/ui/View.h"
#include "shell/ActivationViewController.h"
#include "shell/MainViewController.h"
#include "shell/ShellTexts.h"
#include "store/UserInfoDTO.h"
#include "uikit/ImageUtil.h"
#include "util/Utility.h"

LoginViewController::LoginViewController(QObject* parent) : BaseViewController(parent) {}

QString LoginViewController::wrongPasswordNotice() {
    return ShellTexts::wrongPassword();
}

void LoginViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    view()->addSubview(ImageUtil::createBackground(200, 119, QStringLiteral("back_enter.jpg")));
    setStrHelpMessage(ShellTexts::loginHelp());
    createTextField();
    createButtons();
}

void LoginViewController::createTextField() {
    txtPass_ = ImageUtil::createSecureTextField(35, 144, 113, 22);
    txtPass_->setDelegate(this);
    // Typing is capped at kMaxPasswordLength (8), the same limit the registration form's password
    // rule uses.
    setEntryRule(txtPass_, {EntryRule::Kind::Text, kMaxPasswordLength});
    view()->addSubview(txtPass_);
}

void LoginViewController::createButtons() {
    const QList<Button*> row =
        ImageUtil::createVerticalButtons(78, 188, 1, 82, 23, {QStringLiteral("button_enter_up.png")},
                                         {QStringLiteral("button_enter_down.png")});
    btnEnter_ = row.at(0);
    btnEnter_->setTag(2);
    btnEnter_->addTarget(this, &LoginViewController::btnClicked);
    view()->addSubview(btnEnter_);
}

void LoginViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    txtPass_->setText(QString());
    Globals::setKeepFormOnReturn(false);
}

void LoginViewController::dismissKeyboard() {
    if (txtPass_) txtPass_->resignFirstResponder();
}

void LoginViewController::btnClicked(Button* sender) {
    // Any other tag does nothing; a wrong password keeps the user on this page with the notice.
    if (sender->tag() != 2) return;
    if (checkUser())
        MainView();
    else
        message(wrongPasswordNotice());
}

bool LoginViewController::checkUser() const {
    // With no stored password every entry is refused, an empty field included.
    const std::optional<QString> stored = UserInfoDTO::getUserPass();
    // The password is kept in Latin digits, however it was typed at registration:
    // the typed text is read the same way.
    return stored.has_value() && Utility::persianToEnglishDigit(txtPass_->text()) == *stored;
}

void LoginViewController::MainView() {
    // Without a stored verification code a right password leads to activation first, never to the
    // menu.
    if (!UserInfoDTO::getVerificationCode().has_value()) {
        pushForm(new ActivationViewController());
        return;
    }
    // A new menu each time; the stack owns it and lets it go when it leaves.
    auto* menu = new MainViewController();
    // Held in a QPointer, so it reads null once the presented menu is destroyed.
    mainViewController_ = menu;
    menu->view()->setFrame(view()->bounds());
    presentModalViewController(menu, true);
}

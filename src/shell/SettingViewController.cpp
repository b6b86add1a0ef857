/*
 * A settings menu of five list buttons. The first four carry tags 1 to 4 and go through
 * btnClicked; the fifth pops the menu through exit. The password, key and version screens are made
 * on first use with this menu as their QObject parent, then kept and shown again. The account
 * update reads the stored password and customer data on the UI thread and hands them to a progress
 * overlay's thread. That thread sends the request over GPRS only when that transfer type is set,
 * then always returns to the main thread to pop the menu.
 */
#include "shell/SettingViewController.h"

#include "messaging/GPRS.h"
#include "messaging/GenerateMessage.h"
#include "messaging/Globals.h"
#include "platform/ui/Button.h"
#include "platform/ui/View.h"
#include "shell/ChangePassViewController.h"
#include "shell/ExchangeKeyViewController.h"
#include "shell/ShellTexts.h"
#include "shell/VersionViewController.h"
#include "store/UserInfoDTO.h"
#include "uikit/ImageUtil.h"
#include "uikit/MBProgressHUD.h"
#include "util/Utility.h"

SettingViewController::SettingViewController(QObject* parent) : BaseViewController(parent) {}

SettingViewController::~SettingViewController() = default;

QString SettingViewController::helpText() {
    return ShellTexts::settingHelp();
}

ChangePassViewController* SettingViewController::changePassViewController() const {
    // Null while the screen has not been opened yet, or after it was destroyed, since the QPointer
    // then holds nothing to cast.
    return qobject_cast<ChangePassViewController*>(changePassViewController_.data());
}
ExchangeKeyViewController* SettingViewController::exchangeKeyViewController() const {
    return qobject_cast<ExchangeKeyViewController*>(exchangeKeyViewController_.data());
}
VersionViewController* SettingViewController::versionViewController() const {
    return qobject_cast<VersionViewController*>(versionViewController_.data());
}

void SettingViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setStrHelpMessage(helpText());
    createButtons();
}

void SettingViewController::createButtons() {
    const QStringList up = {QStringLiteral("list_update_up.png"), QStringLiteral("list_passchange_up.png"),
                            QStringLiteral("list_deskey_up.png"), QStringLiteral("list_version_up.png"),
                            QStringLiteral("list_back_up.png")};
    const QStringList down = {QStringLiteral("list_update_down.png"),
                              QStringLiteral("list_passchange_down.png"),
                              QStringLiteral("list_deskey_down.png"), QStringLiteral("list_version_down.png"),
                              QStringLiteral("list_back_down.png")};
    // Buttons come back in the order of the image lists, so index 0 is the account update and
    // index 4 the back button.
    const QList<Button*> column = ImageUtil::createHorizontalButtons(5, 170, 25, up, down);
    for (int i = 0; i < 4; ++i) {
        column[i]->setTag(i + 1);
        column[i]->addTarget(this, &SettingViewController::btnClicked);
    }
    // The back button goes to exit rather than btnClicked; btnClicked's case 0 pops too, so a
    // tag-0 button on either route ends in back().
    column[4]->setTag(0);
    column[4]->addTarget(this, &SettingViewController::exit);
    for (Button* b : column) view()->addSubview(b);
}

void SettingViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    const QString pending = Globals::pendingMessage();
    if (!pending.isEmpty()) message(pending);
    Globals::setKeepFormOnReturn(false);
}

void SettingViewController::btnClicked(Button* sender) {
    switch (sender->tag()) {
        case 0:
            back();
            break;
        case 1:
            Progress();
            break;
        case 2:
            ChangePass();
            break;
        case 3:
            SetKey();
            break;
        case 4:
            Version();
            break;
        default:
            break;
    }
}

void SettingViewController::exit() {
    back();
}

template <class T>
void SettingViewController::openChild(QPointer<ViewController>& field) {
    if (!field) {
        // Parented to this menu, so the child is destroyed with it and the QPointer then reads
        // null. It is sized only here, at creation; later opens reuse the first frame.
        field = new T(this);
        field->view()->setFrame(view()->bounds());
    }
    presentModalViewController(field.data(), true);
}

void SettingViewController::ChangePass() {
    openChild<ChangePassViewController>(changePassViewController_);
}
void SettingViewController::SetKey() {
    openChild<ExchangeKeyViewController>(exchangeKeyViewController_);
}
void SettingViewController::Version() {
    openChild<VersionViewController>(versionViewController_);
}

void SettingViewController::Progress() {
    // With no stored password the request is built with an empty one. Both values are copied into
    // the lambda, so the overlay's thread does not touch UserInfoDTO or Utility for them.
    const QString pass = UserInfoDTO::getUserPass().value_or(QString());
    const CustomerInfosDTO infos = Utility::fillCustomerInfos();
    HUD_ = showProgress([this, pass, infos] { getAccountList(pass, infos); });
}

void SettingViewController::getAccountList(const QString& pass, const CustomerInfosDTO& infos) {
    const QString request = GenerateMessage::getUserAccounts(pass, infos);
    // An exact, case-sensitive match; with any other transfer type nothing is sent, yet the menu
    // is still popped below.
    if (UserInfoDTO::getServerTransferType() == QStringLiteral("GPRS")) {
        // The reply (code 1) replaces the stored account rows as it arrives.
        if (GPRS().Req(request, 0)) showMessageButton();
    }
    // Back to the main menu, which shows a failure text left in pendingMessage.
    onMain([this] { back(); });
}

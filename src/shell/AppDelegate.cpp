#include "shell/AppDelegate.h"

#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"

#include "platform/ui/PlatformClock.h"
#include "platform/ui/Window.h"
#include "shell/AppNavigationController.h"
#include "shell/FirstLoginMobileViewController.h"
#include "shell/LoginViewController.h"
#include "shell/MessageViewController.h"
#include "store/DatabaseSqlHelper.h"
#include "store/UserInfoDAO.h"
#include "store/UserInfoDTO.h"
#include "uikit/ImageUtil.h"
#include "util/Utility.h"

AppDelegate::AppDelegate(Window* window, QObject* parent) : QObject(parent), window_(window) {}

AppDelegate::~AppDelegate() {
    if (ownsWindow_) delete window_.data();
}

LoginViewController* AppDelegate::loginViewController() const {
    return qobject_cast<LoginViewController*>(loginViewController_.data());
}

FirstLoginMobileViewController* AppDelegate::firstLoginMobileViewController() const {
    return qobject_cast<FirstLoginMobileViewController*>(firstLoginMobileViewController_.data());
}

AppDelegate::EntranceForm AppDelegate::entranceForm() {
    if (!DatabaseSqlHelper::databaseExist()) return EntranceForm::Registration;
    if (DatabaseSqlHelper::isDatabaseCorrupted()) return EntranceForm::Registration;
    if (!UserInfoDAO::getUserInfoSec()) return EntranceForm::Registration;
    if (UserInfoDTO::getUserLock() == QStringLiteral("true")) return EntranceForm::Lock;
    if (UserInfoDTO::getVerificationCode().has_value()) return EntranceForm::Login;
    if (UserInfoDTO::getVerifyStatus() == verifyStatus()) return EntranceForm::Login;
    return EntranceForm::Registration;
}

bool AppDelegate::applicationDidFinishLaunching() {
    if (!window_) {
        window_ = new Window();
        ownsWindow_ = true;
    }
    if (!navigationController_) navigationController_ = new AppNavigationController(this);
    navigationController_->setNavigationBarHidden(true);
    // The window has no status bar.
    ImageUtil::statusHeight(0);

    // The window shows at once; the first screen follows after the wait,
    // which runs on the clock instead of holding the main thread.
    window_->setRootViewController(navigationController_);
    window_->makeKeyAndVisible();
    // The launch image stays on screen until the first screen comes.
    auto* launch = new ImageView(Image::named(QStringLiteral("LaunchImage.png")));
    launch->setFrame(Window::screenBounds());
    window_->addSubview(launch);
    launchImage_ = launch;
    connect(window_.data(), &Window::willEnterForeground, this, &AppDelegate::applicationWillEnterForeground,
            Qt::UniqueConnection);
    PlatformClock::schedule(
        kLaunchWait,
        [this] {
            Utility::cleanUserDefault();
            if (launchImage_) launchImage_->dispose();
            showFirstScreen(false);
            launched_ = true;
        },
        this);
    return true;
}

void AppDelegate::applicationWillEnterForeground() {
    // A restore during the launch wait changes nothing: the launch chooses then.
    if (!launched_) return;
    chooseEnteranceForm();
}

void AppDelegate::chooseEnteranceForm() {
    if (!navigationController_ || !window_) return;
    navigationController_->setViewControllers({});
    Utility::cleanUserDefault();
    showFirstScreen(true);
}

void AppDelegate::showFirstScreen(bool reuse) {
    ViewController* screen = makeFirstScreen(entranceForm(), reuse);
    if (screen) navigationController_->pushViewController(screen, true);
    window_->setRootViewController(navigationController_);
}

ViewController* AppDelegate::makeFirstScreen(EntranceForm form, bool reuse) {
    switch (form) {
        case EntranceForm::Lock: {
            // Never held: the stack owns it.
            auto* page = new MessageViewController();
            page->setMessage(MessageViewController::lockMessage());
            return page;
        }
        case EntranceForm::Login:
            if (!reuse || !loginViewController_) {
                if (loginViewController_) loginViewController_->deleteLater();
                loginViewController_ = new LoginViewController(this);
            }
            return loginViewController();
        case EntranceForm::Registration:
            if (!reuse || !firstLoginMobileViewController_) {
                if (firstLoginMobileViewController_) firstLoginMobileViewController_->deleteLater();
                firstLoginMobileViewController_ = new FirstLoginMobileViewController(this);
            }
            return firstLoginMobileViewController();
    }
    return nullptr;
}

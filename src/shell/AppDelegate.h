#pragma once
#include <QObject>
#include <QPointer>
#include <QString>

#include "platform/core/Paths.h"
#include "platform/ui/Window.h"
#include "shell/AppNavigationController.h"

class FirstLoginMobileViewController;
class LoginViewController;
class ViewController;

// The application's delegate: makes the window and the one stack of screens,
// and chooses the first screen at launch and again whenever the window is
// restored from minimised (the phone's return to the foreground). The user
// defaults are wiped both times; the settings store is not touched.
class View;

class AppDelegate : public QObject {
    Q_OBJECT
public:
    // `window` nullptr: the delegate makes the app's window (and owns it).
    explicit AppDelegate(Window* window = nullptr, QObject* parent = nullptr);
    ~AppDelegate() override;

    // What the first-screen choice decides, first match wins: no database
    // file, a damaged file or no user record → registration; lock "true" →
    // the lock notice; a stored verification code, or verify status "VERIFY"
    // → login; otherwise registration. Loads the user record.
    enum class EntranceForm { Registration, Lock, Login };
    static EntranceForm entranceForm();

    // Launch: the window and the stack, then after kLaunchWait seconds (a
    // timer; the window shows meanwhile) the user defaults are wiped and the
    // chosen first screen, always made new, is pushed. Answers true.
    // A data folder that is not the user's own alone, one another app runs
    // on, or one that cannot be made or written in (see Paths) is refused
    // first: one alert names it, why, and the commands that put it right, and
    // its button ends the app with kRefusedDataFolderExit; nothing there is
    // read or written and no screen follows. Answers false then.
    bool applicationDidFinishLaunching();
    bool dataFolderRefused() const { return dataFolderRefused_; }
    static constexpr int kRefusedDataFolderExit = 1;
    // Empties the stack, wipes the user defaults, pushes the chosen screen
    // (login and registration screens reused when held; the lock page new).
    void chooseEnteranceForm();
    void applicationWillEnterForeground();  // chooseEnteranceForm
    void applicationWillResignActive() {}
    void applicationDidEnterBackground() {}
    void applicationDidBecomeActive() {}
    void applicationWillTerminate() {}

    Window* window() const { return window_.data(); }
    AppNavigationController* navigationController() const { return navigationController_.data(); }
    // The held login and registration screens (nullptr until first chosen).
    LoginViewController* loginViewController() const;
    FirstLoginMobileViewController* firstLoginMobileViewController() const;
    // True once the launch wait has ended and the first screen was pushed.
    bool isLaunched() const { return launched_; }

    // The value the registration stores and the choice compares with.
    static QString verifyStatus() { return QStringLiteral("VERIFY"); }
    static constexpr double kLaunchWait = 2.0;

private:
    void refuseDataFolder(const Paths::Refusal& refusal);
    void showFirstScreen(bool reuse);
    ViewController* makeFirstScreen(EntranceForm form, bool reuse);
    QPointer<Window> window_;
    bool ownsWindow_ = false;
    QPointer<AppNavigationController> navigationController_;
    // Owned by the delegate (their QObject parent), so emptying the stack keeps them.
    QPointer<QObject> loginViewController_;
    QPointer<QObject> firstLoginMobileViewController_;
    bool launched_ = false;
    bool dataFolderRefused_ = false;
    QPointer<View> launchImage_;  // on screen during the launch wait
};

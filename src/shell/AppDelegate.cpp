#include "shell/AppDelegate.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

#include "platform/core/Paths.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/Application.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"

#include "platform/ui/PlatformClock.h"
#include "platform/ui/Window.h"
#include "shell/AppNavigationController.h"
#include "shell/FirstLoginMobileViewController.h"
#include "shell/LoginViewController.h"
#include "shell/MessageViewController.h"
#include "shell/ShellTexts.h"
#include "store/DatabaseSqlHelper.h"
#include "store/UserInfoDAO.h"
#include "store/UserInfoDTO.h"
#include "uikit/ImageUtil.h"
#include "util/Utility.h"

namespace {

// A path as the shell takes it: quoted when it holds anything but plain characters.
QString shellWord(const QString& path) {
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_./+:@%=,-]+$"));
    if (plain.match(path).hasMatch()) return path;
    QString quoted = path;
    quoted.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

// The part of `path` below the home ("" for the home itself), when it lies
// in the home.
std::optional<QString> belowHome(const QString& path) {
    const QString clean = QDir::cleanPath(path);
    for (const QString& home : {QDir::cleanPath(QDir::homePath()), QDir::home().canonicalPath()}) {
        if (home.isEmpty() || home == QLatin1String("/")) continue;
        if (clean == home) return QString();
        if (clean.startsWith(home + QLatin1Char('/'))) return clean.mid(home.size() + 1);
    }
    return std::nullopt;
}

// A path as a command line of the alert gives it: from "~/" when it lies in
// the home (the shell puts the home back), so that the line stays short
// enough to be read whole in the alert's own font. The home itself is "~/":
// a lone "~" reads as a stray mark, not as a folder.
QString shellPath(const QString& path) {
    if (const std::optional<QString> below = belowHome(path))
        return QStringLiteral("~/") + (below->isEmpty() ? QString() : shellWord(*below));
    return shellWord(path);
}

// A path the alert names (the folder, a file of it), written from "~/" when
// it lies in the home, as the commands write it, for the same reasons.
QString namedPath(const QString& path) {
    if (const std::optional<QString> below = belowHome(path)) return QStringLiteral("~/") + *below;
    return path;
}

// A line of the alert written left to right (a path, a command): an isolate
// of its own, so the right-to-left text around it leaves its order alone and
// the label keeps it on one line, never broken at a slash, a space or a
// folder name's hyphen.
QString leftToRight(const QString& line) {
    return QChar(0x2066) + line + QChar(0x2069);
}

// Whether the app could make the folder, or use it as it is, as this user:
// the folder itself when it is there (a folder, not a link), else the nearest
// folder above it that is there, must let the user write in it and pass
// through it. Nothing is made; a disk mounted read-only fails the check.
bool couldMake(const QString& folder) {
    QByteArray path = QFile::encodeName(QDir::cleanPath(folder));
    if (!path.startsWith('/')) return false;
    struct stat st {};
    if (::lstat(path.constData(), &st) == 0 && !S_ISDIR(st.st_mode)) return false;
    for (;;) {
        // Links above the folder are followed, as the app follows them.
        if (::stat(path.constData(), &st) == 0)
            return S_ISDIR(st.st_mode) &&
                   ::faccessat(AT_FDCWD, path.constData(), W_OK | X_OK, AT_EACCESS) == 0;
        if (errno != ENOENT || path == "/") return false;
        const qsizetype slash = path.lastIndexOf('/');
        path = slash > 0 ? path.left(slash) : QByteArray("/");
    }
}

// A folder of the user's own to give instead of a refused one: the app's own
// folder in the home, else a new one in the home (when the app's own is the
// one refused, lies in it, or cannot be made); only one the app has checked
// it could make. None when neither can be: a suggestion that cannot be made
// would only bring the same alert back, offering the other.
std::optional<QString> ownFolderFor(const QString& refused) {
    const QString folder = QDir::cleanPath(refused);
    const QString candidates[] = {
        QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)),
        QDir::cleanPath(QDir::home().filePath(QCoreApplication::applicationName())),
    };
    for (const QString& candidate : candidates) {
        if (candidate.isEmpty() || candidate == folder || candidate.startsWith(folder + QLatin1Char('/')))
            continue;
        if (couldMake(candidate)) return candidate;
    }
    return std::nullopt;
}

QString userName() {
    if (const passwd* pw = ::getpwuid(::geteuid()); pw && pw->pw_name)
        return QString::fromLocal8Bit(pw->pw_name);
    return QString::number(::geteuid());
}

// What the alert says of a refused data folder: what is wrong, where, and the
// commands that put it right.
QString refusalMessage(const Paths::Refusal& refusal) {
    using Reason = Paths::Refusal::Reason;
    const QString folder = shellPath(refusal.folder);
    const QString file = shellPath(refusal.file);
    const QString user = shellWord(userName());
    const auto lines = [](const QStringList& commands) {
        QStringList out;
        for (const QString& command : commands) out.append(leftToRight(command));
        return out.join(QLatin1Char('\n'));
    };
    const auto say = [&lines](const QString& text, const QString& where, const QStringList& commands) {
        return text.arg(leftToRight(namedPath(where)), lines(commands));
    };
    // With no folder to offer, the option as the README gives it: the
    // customer names a folder of their own.
    const std::optional<QString> ownFolder = ownFolderFor(refusal.folder);
    const QString dataDirOfOwn =
        QStringLiteral("--data-dir ") + (ownFolder ? shellPath(*ownFolder) : QStringLiteral("DIR"));
    switch (refusal.reason) {
        case Reason::FolderOpen:
            return say(ShellTexts::dataFolderOpen(), refusal.folder, {QStringLiteral("chmod 700 ") + folder});
        case Reason::FolderNotOwn:
            // Another user's folder is most often given by mistake: a folder
            // of one's own comes first, taking this one over second.
            return ShellTexts::dataFolderNotOwn().arg(
                leftToRight(namedPath(refusal.folder)), lines({dataDirOfOwn}),
                lines({QStringLiteral("sudo chown -R %1: %2").arg(user, folder),
                       QStringLiteral("chmod 700 ") + folder}));
        case Reason::NotAFolder:
            return say(ShellTexts::dataFolderNotAFolder(), refusal.folder, {dataDirOfOwn});
        case Reason::FolderIsLink: {
            const QString target = QFileInfo(refusal.folder).canonicalFilePath();
            return say(ShellTexts::dataFolderIsLink(), refusal.folder,
                       {QStringLiteral("--data-dir ") +
                        (target.isEmpty() ? QStringLiteral("DIR") : shellPath(target))});
        }
        case Reason::FileNotOwn:
            return say(ShellTexts::dataFileNotOwn(), refusal.file,
                       {QStringLiteral("sudo chown %1: %2").arg(user, file)});
        case Reason::FileIsLink:
            return say(ShellTexts::dataFileIsLink(), refusal.file, {QStringLiteral("rm ") + file});
        case Reason::InUse:
            return ShellTexts::dataFolderInUse().arg(leftToRight(namedPath(refusal.folder)));
        case Reason::LockNotAFile: {
            using Entry = Paths::Refusal::Entry;
            QString what;
            switch (refusal.entry) {
                case Entry::Fifo:
                    what = ShellTexts::lockIsFifo();
                    break;
                case Entry::Folder:
                    what = ShellTexts::lockIsFolder();
                    break;
                case Entry::Device:
                    what = ShellTexts::lockIsDevice();
                    break;
                case Entry::Socket:
                    what = ShellTexts::lockIsSocket();
                    break;
                case Entry::Link:
                    what = ShellTexts::lockIsLink();
                    break;
            }
            const QString remove =
                refusal.entry == Entry::Folder ? QStringLiteral("rm -r ") : QStringLiteral("rm ");
            return ShellTexts::dataLockNotAFile().arg(leftToRight(namedPath(refusal.file)), what,
                                                      lines({remove + file}));
        }
        case Reason::NotMade:
        case Reason::NotWritable: {
            const bool made = refusal.reason == Reason::NotMade;
            QString why;
            if (refusal.error == EROFS)
                why = ShellTexts::dataFolderReadOnlyDisk();
            else if (refusal.error == EACCES || refusal.error == EPERM)
                why = made ? ShellTexts::dataFolderParentNotWritable().arg(leftToRight(namedPath(refusal.parent)))
                           : ShellTexts::dataFolderNoWriteRight();
            else
                why = ShellTexts::dataFolderSystemSays().arg(leftToRight(qt_error_string(refusal.error)));
            const QString instead =
                (ownFolder ? ShellTexts::dataFolderOfYourOwn() : ShellTexts::dataFolderNoneToOffer())
                    .arg(lines({dataDirOfOwn}));
            return (made ? ShellTexts::dataFolderNotMade() : ShellTexts::dataFolderNotWritable())
                .arg(leftToRight(namedPath(refusal.folder)), why, instead);
        }
    }
    return QString();
}

}  // namespace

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
    // The data folder is looked at before anything there is read or written.
    if (const std::optional<Paths::Refusal> refusal = Paths::dataFolderRefusal()) {
        refuseDataFolder(*refusal);
        return false;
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

void AppDelegate::refuseDataFolder(const Paths::Refusal& refusal) {
    dataFolderRefused_ = true;
    window_->makeKeyAndVisible();
    auto* launch = new ImageView(Image::named(QStringLiteral("LaunchImage.png")));
    launch->setFrame(Window::screenBounds());
    window_->addSubview(launch);
    auto* alert =
        new AlertView(ShellTexts::warningTitle(), refusalMessage(refusal), nullptr, ShellTexts::exitTitle());
    alert->setClickHandler([](int) { Application::exit(kRefusedDataFolderExit); });
    alert->show();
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

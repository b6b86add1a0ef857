// A data folder that is not the user's own alone is refused at start: one
// alert names it and the commands that put it right, its button ends the app
// with a failure, and nothing in the folder is read or written. A folder the
// user shares for reading is used as always.
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/inotify.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QProcess>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>

#include "platform/core/Paths.h"
#include "platform/core/Settings.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ViewController.h"
#include "platform/ui/TextField.h"
#include "shell/ActivationViewController.h"
#include "shell/AppDelegate.h"
#include "shell/FirstLoginMobileViewController.h"
#include "shell/ShellTexts.h"
#include "store/UserInfoDAO.h"
#include "store/UserInfoDTO.h"
#include "support/AppState.h"
#include "support/DemoBankStarter.h"
#include "support/ScreenDriver.h"

namespace {

const QString kExit = QStringLiteral("خروج");

void setMode(const QString& path, int mode) {
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode_t(mode)), 0) << path.toStdString();
}

int modeOf(const QString& path) {
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0) return -1;
    return int(st.st_mode & 07777);
}

void write(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    f.write(bytes);
    f.close();
    setMode(path, 0600);
}

uid_t nobody() {
    const passwd* pw = ::getpwnam("nobody");
    return pw ? pw->pw_uid : 65534;
}

QString userName() {
    const passwd* pw = ::getpwuid(::geteuid());
    return pw ? QString::fromLocal8Bit(pw->pw_name) : QString::number(::geteuid());
}

// Every entry of the folder (and the folder itself) as it lies: mode, owner,
// size, modification time, inode and content.
QMap<QString, QString> snapshot(const QString& dir) {
    QMap<QString, QString> out;
    const QDir d(dir);
    QStringList names = d.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    names.prepend(QStringLiteral("."));
    for (const QString& name : names) {
        const QString path = name == QLatin1String(".") ? dir : d.filePath(name);
        struct stat st {};
        ::lstat(QFile::encodeName(path).constData(), &st);
        QByteArray content;
        if (S_ISREG(st.st_mode)) {
            QFile f(path);
            if (f.open(QIODevice::ReadOnly)) content = f.readAll();
        }
        out.insert(name, QStringLiteral("%1 %2 %3 %4.%5 %6 %7")
                             .arg(QString::number(st.st_mode, 8), QString::number(st.st_uid),
                                  QString::number(st.st_size), QString::number(st.st_mtim.tv_sec),
                                  QString::number(st.st_mtim.tv_nsec), QString::number(st.st_ino),
                                  QString::fromLatin1(
                                      QCryptographicHash::hash(content, QCryptographicHash::Sha1).toHex())));
    }
    return out;
}

// A case: a data folder made as the row says, then the app started on it.
struct Case {
    const char* name;
    bool defaultFolder;  // the app's own folder under a fresh home, not --data-dir
    int folderMode;
    // What else the row makes: the folder (".") or a file of it another
    // user's, or a link; nullptr for nothing.
    const char* nobodyOwns;
    const char* link;
    bool refused;
    // The commands the alert gives (a line each), from the folder's path.
    std::function<QString(const QString& folder)> fix;
    const char* png = nullptr;  // the alert's picture, saved under this name
};

// The app's names, which the default folder is named after, and a fresh
// home, for the length of one case.
class FreshHome {
public:
    explicit FreshHome(const QString& home)
        : appName_(QCoreApplication::applicationName()),
          orgName_(QCoreApplication::organizationName()),
          home_(qgetenv("HOME")),
          dataHome_(qEnvironmentVariableIsSet("XDG_DATA_HOME") ? std::optional(qgetenv("XDG_DATA_HOME"))
                                                               : std::nullopt) {
        QCoreApplication::setApplicationName(QStringLiteral("Tavesh"));
        QCoreApplication::setOrganizationName(QStringLiteral("Tavesh"));
        qputenv("HOME", QFile::encodeName(home));
        qunsetenv("XDG_DATA_HOME");
    }
    ~FreshHome() {
        qputenv("HOME", home_);
        if (dataHome_) qputenv("XDG_DATA_HOME", *dataHome_);
        QCoreApplication::setApplicationName(appName_);
        QCoreApplication::setOrganizationName(orgName_);
    }

private:
    QString appName_, orgName_;
    QByteArray home_;
    std::optional<QByteArray> dataHome_;
};

// A path as the alert's commands write it: from "~" when it lies in the home.
QString shown(const QString& path) {
    const QString home = QDir::homePath();
    return path.startsWith(home + QLatin1Char('/')) ? QLatin1Char('~') + path.mid(home.size()) : path;
}

// The folder of one's own the alert offers instead of a refused one, as it
// writes it: the app's own folder in the home, or a folder in the home when
// that is the one refused.
QString offeredFolder(const QString& refused) {
    const QString own = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return shown(own == refused ? QDir::home().filePath(QStringLiteral("Tavesh")) : own);
}

// The launch refused the folder: one alert names it and gives each command
// of `fix` (a line each, in that order) on a line of its own; nothing of the
// folder was read; its button ends the app with a failure.
void expectRefused(ScreenDriver& driver, const AppDelegate& app, const QString& folder, const QString& fix,
                   const char* png) {
    const QList<AlertView*> alerts = AlertView::visibleAlerts();
    ASSERT_EQ(alerts.size(), 1);
    const QString says = alerts.first()->message();
    EXPECT_TRUE(driver.visibleLabels().contains(says));
    EXPECT_TRUE(says.contains(shown(folder))) << says.toStdString();
    const QStringList lines = says.split(QLatin1Char('\n'));
    qsizetype previous = -1;
    for (const QString& command : fix.split(QLatin1Char('\n'))) {
        // A line of its own, kept whole as a left-to-right isolate.
        const qsizetype at = lines.indexOf(QChar(0x2066) + command + QChar(0x2069));
        EXPECT_GT(at, previous) << says.toStdString() << "\nwants, on its own line after the last: "
                                << command.toStdString();
        previous = std::max(previous, at);
    }
    EXPECT_TRUE(app.dataFolderRefused());
    EXPECT_FALSE(app.isLaunched());
    // Nothing of the folder was read, nor is while the alert shows.
    EXPECT_EQ(Settings::value(QStringLiteral("probe/value"), QStringLiteral("none")), QStringLiteral("none"));
    if (png) driver.savePng(QString::fromLatin1(png));
    EXPECT_TRUE(driver.exitCodes().isEmpty());
    EXPECT_TRUE(driver.tapText(kExit));
    driver.settle();
    EXPECT_EQ(driver.exitCodes(), QList<int>{AppDelegate::kRefusedDataFolderExit});
}

void runCase(const Case& c) {
    SCOPED_TRACE(c.name);
    resetAppState();
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    std::optional<FreshHome> home;
    QString folder;
    if (c.defaultFolder) {
        home.emplace(root.filePath(QStringLiteral("home")));
        folder = root.filePath(QStringLiteral("home/.local/share/Tavesh/Tavesh"));
        Paths::setDataDirectory(QString());
    } else {
        folder = root.filePath(QStringLiteral("data"));
        Paths::setDataDirectory(folder);
    }
    // What the folder holds: settings the app would read, user defaults the
    // launch would wipe; the links' targets lie beside it.
    const QString real = c.link && QByteArray(c.link) == "." ? root.filePath(QStringLiteral("real")) : folder;
    ASSERT_TRUE(QDir().mkpath(real));
    if (real != folder) {
        ASSERT_EQ(::symlink(QFile::encodeName(real).constData(), QFile::encodeName(folder).constData()), 0);
    }
    write(QDir(real).filePath(QStringLiteral("settings.ini")), "[probe]\nvalue=seen\n");
    write(QDir(real).filePath(QStringLiteral("userdefaults.ini")), "[General]\nsound=off\n");
    // As an older version left it; the app makes it owner-only when it reads it.
    setMode(QDir(real).filePath(QStringLiteral("settings.ini")), 0644);
    if (c.link && QByteArray(c.link) != ".") {
        const QString target = root.filePath(QStringLiteral("elsewhere"));
        write(target, "[probe]\nvalue=seen\n");
        const QString link = QDir(real).filePath(QString::fromLatin1(c.link));
        QFile::remove(link);
        ASSERT_EQ(::symlink(QFile::encodeName(target).constData(), QFile::encodeName(link).constData()), 0);
    }
    if (c.nobodyOwns) {
        const QString path =
            QByteArray(c.nobodyOwns) == "." ? real : QDir(real).filePath(QString::fromLatin1(c.nobodyOwns));
        if (!QFile::exists(path)) write(path, "another user's file");
        ASSERT_EQ(::chown(QFile::encodeName(path).constData(), nobody(), gid_t(-1)), 0) << path.toStdString();
    }
    setMode(real, c.folderMode);
    const QMap<QString, QString> before = snapshot(real);

    {
        ScreenDriver driver;
        AppDelegate app(driver.window());
        EXPECT_EQ(app.applicationDidFinishLaunching(), !c.refused);
        driver.advance(AppDelegate::kLaunchWait);
        driver.settle();
        const QList<AlertView*> alerts = AlertView::visibleAlerts();
        if (c.refused) {
            expectRefused(driver, app, folder, c.fix(folder), c.png);
            EXPECT_EQ(snapshot(real), before);
        } else {
            EXPECT_TRUE(alerts.isEmpty());
            EXPECT_FALSE(app.dataFolderRefused());
            ASSERT_TRUE(app.isLaunched());
            ViewController* top = app.navigationController()->topViewController();
            ASSERT_NE(top, nullptr);
            EXPECT_STREQ(top->metaObject()->className(), "FirstLoginMobileViewController");
            EXPECT_EQ(Settings::value(QStringLiteral("probe/value"), QStringLiteral("none")),
                      QStringLiteral("seen"));
            // The launch wiped the user defaults and the registration screen made the database.
            EXPECT_FALSE(QFile::exists(QDir(real).filePath(QStringLiteral("userdefaults.ini"))));
            EXPECT_EQ(modeOf(QDir(real).filePath(QStringLiteral("MB"))), 0600);
            EXPECT_EQ(modeOf(QDir(real).filePath(QStringLiteral("settings.ini"))), 0600);
            EXPECT_TRUE(driver.exitCodes().isEmpty());
            EXPECT_EQ(modeOf(real), c.defaultFolder ? 0700 : c.folderMode);
        }
    }
    resetAppState();
    Paths::setDataDirectory(QString());
    // Let the temporary folder go, whoever owns what is in it.
    setMode(real, 0700);
}

}  // namespace

TEST(DataFolderAtStart, AFolderOthersMayWriteToOrALinkIsRefusedOneTheyMayReadIsUsed) {
    const auto chmod700 = [](const QString& f) { return QStringLiteral("chmod 700 ") + f; };
    const Case cases[] = {
        {"open to all (0777)", false, 0777, nullptr, nullptr, true, chmod700, "shell_data_folder_open"},
        {"open to the group's writing (0770)", false, 0770, nullptr, nullptr, true, chmod700},
        {"open to others' writing (0757)", false, 0757, nullptr, nullptr, true, chmod700},
        {"the folder's name is a link", false, 0700, nullptr, ".", true,
         [](const QString& f) {
             return QStringLiteral("--data-dir ") +
                    QFileInfo(QFileInfo(f).dir().filePath(QStringLiteral("real"))).canonicalFilePath();
         },
         "shell_data_folder_is_link"},
        {"the database is a link", false, 0700, nullptr, "MB", true,
         [](const QString& f) { return QStringLiteral("rm ") + f + QStringLiteral("/MB"); },
         "shell_data_file_is_link"},
        {"the settings are a link", false, 0700, nullptr, "settings.ini", true,
         [](const QString& f) { return QStringLiteral("rm ") + f + QStringLiteral("/settings.ini"); }},
        {"the user's alone (0700)", false, 0700, nullptr, nullptr, false, nullptr},
        {"readable by the group (0750)", false, 0750, nullptr, nullptr, false, nullptr},
        {"readable by all (0755)", false, 0755, nullptr, nullptr, false, nullptr},
        // The app's own folder is made owner-only before it is looked at.
        {"the default folder, open to all (0777)", true, 0777, nullptr, nullptr, false, nullptr},
    };
    for (const Case& c : cases) runCase(c);
}

TEST(DataFolderAtStart, AnotherUsersFolderOrFileIsRefused) {
    if (::geteuid() != 0) GTEST_SKIP() << "making a folder or file another user's takes root (chown)";
    // A folder of one's own comes first, taking this one over second.
    const auto chownFolder = [](const QString& f) {
        return QStringLiteral("--data-dir %1\nsudo chown -R %2: %3\nchmod 700 %3")
            .arg(offeredFolder(f), userName(), shown(f));
    };
    const auto chownFile = [](const char* name) {
        return [name](const QString& f) {
            return QStringLiteral("sudo chown %1: %2/%3").arg(userName(), f, QString::fromLatin1(name));
        };
    };
    const Case cases[] = {
        {"another user's folder", false, 0700, ".", nullptr, true, chownFolder, "shell_data_folder_not_own"},
        {"another user's folder, the default one", true, 0700, ".", nullptr, true, chownFolder},
        {"another user's database", false, 0700, "MB", nullptr, true, chownFile("MB"),
         "shell_data_file_not_own"},
        {"another user's rollback journal", false, 0700, "MB-journal", nullptr, true,
         chownFile("MB-journal")},
        {"another user's write-ahead log", false, 0700, "MB-wal", nullptr, true, chownFile("MB-wal")},
        {"another user's shared-memory index", false, 0700, "MB-shm", nullptr, true, chownFile("MB-shm")},
        {"another user's settings", false, 0700, "settings.ini", nullptr, true, chownFile("settings.ini")},
        {"another user's user defaults", false, 0750, "userdefaults.ini", nullptr, true,
         chownFile("userdefaults.ini")},
    };
    for (const Case& c : cases) runCase(c);
}

// A name that leads to no folder gets the same alert as a folder that may not
// be used, offering a folder of one's own, and nothing is made on the way.
TEST(DataFolderAtStart, ANameThatIsNoFolderIsRefused) {
    struct NameCase {
        const char* name;
        const char* dataDir;  // below the test's folder, which holds "file" and "link-to-file"
        const char* png = nullptr;
    };
    const NameCase cases[] = {
        {"a file", "file", "shell_data_folder_is_file"},
        {"a path through a file", "file/data"},
        {"a link to a file", "link-to-file"},
    };
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.name);
        resetAppState();
        QTemporaryDir root;
        ASSERT_TRUE(root.isValid());
        write(root.filePath(QStringLiteral("file")), "not a folder");
        ASSERT_EQ(::symlink("file", QFile::encodeName(root.filePath(QStringLiteral("link-to-file"))).constData()),
                  0);
        const QString folder = root.filePath(QString::fromLatin1(c.dataDir));
        Paths::setDataDirectory(folder);
        const QMap<QString, QString> before = snapshot(root.path());
        {
            ScreenDriver driver;
            AppDelegate app(driver.window());
            EXPECT_FALSE(app.applicationDidFinishLaunching());
            driver.advance(AppDelegate::kLaunchWait);
            driver.settle();
            expectRefused(driver, app, folder, QStringLiteral("--data-dir ") + offeredFolder(folder), c.png);
        }
        EXPECT_EQ(snapshot(root.path()), before);
        resetAppState();
        Paths::setDataDirectory(QString());
    }
}

// Where the store cannot be opened in a folder that is accepted, the
// registration screen says so and no database is left behind.
TEST(DataFolderAtStart, AStoreThatCannotBeOpenedLeavesNoFileBehind) {
    const char* blockers[] = {"MB-wal", "MB-journal"};  // a folder where a journal goes
    for (const char* blocker : blockers) {
        SCOPED_TRACE(blocker);
        resetAppState();
        QTemporaryDir root;
        ASSERT_TRUE(root.isValid());
        const QString folder = root.filePath(QStringLiteral("data"));
        ASSERT_TRUE(QDir().mkpath(QDir(folder).filePath(QString::fromLatin1(blocker))));
        Paths::setDataDirectory(folder);
        {
            ScreenDriver driver;
            AppDelegate app(driver.window());
            ASSERT_TRUE(app.applicationDidFinishLaunching());
            driver.advance(AppDelegate::kLaunchWait);
            driver.settle();
            ASSERT_TRUE(app.isLaunched());
            EXPECT_STREQ(app.navigationController()->topViewController()->metaObject()->className(),
                         "FirstLoginMobileViewController");
            const QList<AlertView*> alerts = AlertView::visibleAlerts();
            ASSERT_EQ(alerts.size(), 1);
            EXPECT_EQ(alerts.first()->message(), QStringLiteral("Failed to open/create database"));
        }
        // The blocker and the lock of the app that ran there, nothing more.
        EXPECT_EQ(QDir(folder)
                      .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
                      .join(QLatin1Char(' '))
                      .toStdString(),
                  std::string(blocker) + " " + Paths::kLockFileName);
        resetAppState();
        Paths::setDataDirectory(QString());
    }
}

// A data folder reached through a link above it (a home that is a link, as
// on systems whose /home is one; --data-dir under a linked folder) is the
// user's own: the registration makes the store in it and keeps the user
// there. The folder's own name as a link stays refused (above).
TEST(DataFolderThroughALink, RegistrationReachesActivationAndTheStoreHoldsTheUser) {
    struct LinkCase {
        const char* name;
        bool defaultFolder;  // the app's own folder in a home that is a link, not --data-dir
        const char* png = nullptr;
    };
    const LinkCase cases[] = {
        {"HOME a link to the real home", true, "shell_registration_linked_home"},
        {"--data-dir under a linked folder", false},
    };
    QTemporaryDir bankDir;
    const std::unique_ptr<demobank::DemoBank> bank =
        startDemoBank(bankDir.filePath(QStringLiteral("bank-ca.pem")), PointClient::No);
    ASSERT_NE(bank, nullptr);
    for (const LinkCase& c : cases) {
        SCOPED_TRACE(c.name);
        resetAppState();
        QTemporaryDir root;
        ASSERT_TRUE(root.isValid());
        ASSERT_TRUE(QDir(root.path()).mkdir(QStringLiteral("real")));
        ASSERT_EQ(::symlink("real", QFile::encodeName(root.filePath(QStringLiteral("home"))).constData()), 0);
        std::optional<FreshHome> home;
        QString folder, real;
        if (c.defaultFolder) {
            home.emplace(root.filePath(QStringLiteral("home")));
            Paths::setDataDirectory(QString());
            folder = root.filePath(QStringLiteral("home/.local/share/Tavesh/Tavesh"));
            real = root.filePath(QStringLiteral("real/.local/share/Tavesh/Tavesh"));
        } else {
            folder = root.filePath(QStringLiteral("home/data"));
            real = root.filePath(QStringLiteral("real/data"));
            Paths::setDataDirectory(folder);
        }
        // Pointed at the bank as main() does it, writing nothing in the folder.
        Settings::overrideValue(QStringLiteral("gateway/baseUrl"), bank->baseUrl());
        Settings::overrideValue(QStringLiteral("gateway/caFile"), bank->caPath());
        {
            ScreenDriver driver;
            AppDelegate app(driver.window());
            ASSERT_TRUE(app.applicationDidFinishLaunching());
            driver.advance(AppDelegate::kLaunchWait);
            driver.settle();
            ASSERT_TRUE(app.isLaunched());
            // The folder is used by the name it was given, links and all.
            EXPECT_EQ(Paths::pathInDocuments(QStringLiteral("MB")), QDir(folder).filePath(QStringLiteral("MB")));
            EXPECT_TRUE(AlertView::visibleAlerts().isEmpty());
            auto* registration =
                qobject_cast<FirstLoginMobileViewController*>(app.navigationController()->topViewController());
            ASSERT_NE(registration, nullptr);
            ASSERT_TRUE(driver.type(registration->txtPass(), QStringLiteral("1234")));
            ASSERT_TRUE(driver.type(registration->txtPassConfirm(), QStringLiteral("1234")));
            ASSERT_TRUE(driver.type(registration->txtMobile(), QStringLiteral("09121234567")));
            ASSERT_TRUE(driver.type(registration->txtKey(), QStringLiteral("abcd1234efgh5678")));
            driver.settle();
            ASSERT_TRUE(driver.tapTag(2));
            const bool next = driver.waitFor(
                [&app] {
                    return qobject_cast<ActivationViewController*>(app.navigationController()->topViewController());
                },
                35000);
            driver.settle();
            ASSERT_TRUE(next) << driver.visibleLabels().join(QLatin1Char('\n')).toStdString();
            EXPECT_TRUE(AlertView::visibleAlerts().isEmpty());
            if (c.png) driver.savePng(QString::fromLatin1(c.png));
            // The store, in the real folder, holds the user.
            UserInfoDTO::clear();
            ASSERT_TRUE(UserInfoDAO::getUserInfoSec());
            EXPECT_EQ(UserInfoDTO::getmobileNo(), QStringLiteral("9121234567"));
            EXPECT_EQ(UserInfoDTO::getVerifyStatus(), AppDelegate::verifyStatus());
            EXPECT_EQ(modeOf(QDir(real).filePath(QStringLiteral("MB"))), 0600);
        }
        resetAppState();
        Paths::setDataDirectory(QString());
    }
}

// One app at a time on a data folder. The app runs here as its own process
// (the program main() builds), started on a folder beside an app running in
// this test, or the other way round.
namespace {

// The app's program run on `folder` offscreen, with a home of its own. With
// `leaveAt` "window" it leaves once its window (a refusal's alert) has been
// painted, with "first" once its first screen has; "" keeps it running.
void setUpProgram(QProcess& app, const QString& program, const QString& home, const QStringList& args,
                  const char* leaveAt) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    for (const char* name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR",
                             "TAVESH_STARTUP_PROBE"})
        env.remove(QString::fromLatin1(name));
    if (*leaveAt) env.insert(QStringLiteral("TAVESH_STARTUP_PROBE"), QString::fromLatin1(leaveAt));
    app.setProcessEnvironment(env);
    app.setProgram(program);
    app.setArguments(args);
}

void setUpApp(QProcess& app, const QString& home, const QString& folder, const char* leaveAt) {
    setUpProgram(app, QStringLiteral(TAVESH_APP_PROGRAM), home, {QStringLiteral("--data-dir"), folder},
                 leaveAt);
}

// The status, and the words on its standard error, of a process that could
// not become the other user: the one case a test run as another user skips.
constexpr int kCannotSwitchUser = 121;
const char kCannotSwitchUserSaid[] = "cannot switch user\n";

// The process runs as `user`, with no group of root's; it ends with status
// kCannotSwitchUser, saying so, where this process cannot switch. The
// program must be one that user can reach (see ProgramCopies): one it cannot
// fails to start, which the test sees.
void runAsUser(QProcess& app, uid_t user) {
    app.setChildProcessModifier([user] {
        // Between fork and exec: only async-signal-safe calls.
        if (::setgroups(0, nullptr) != 0 || ::setgid(user) != 0 || ::setuid(user) != 0) {
            (void)!::write(2, kCannotSwitchUserSaid, sizeof kCannotSwitchUserSaid - 1);
            ::_exit(kCannotSwitchUser);
        }
    });
}

bool couldNotSwitch(int status, const QString& said) {
    return status == kCannotSwitchUser && said.contains(QString::fromLatin1(kCannotSwitchUserSaid).trimmed());
}

// Copies of programs in a folder of their own that every user may enter and
// read (0755), for a process run as another user: the checkout that built
// them may lie in a folder only its owner may enter (as one made by mktemp -d
// does). The programs are linked to nothing of the build's own folder.
class ProgramCopies {
public:
    explicit ProgramCopies(std::initializer_list<QString> programs) {
        if (!dir_.isValid() || ::chmod(QFile::encodeName(dir_.path()).constData(), 0755) != 0) return;
        for (const QString& program : programs) {
            const QString copy = dir_.filePath(QFileInfo(program).fileName());
            if (!QFile::copy(program, copy) || ::chmod(QFile::encodeName(copy).constData(), 0755) != 0)
                return;
            copies_.insert(program, copy);
        }
        valid_ = true;
    }
    bool valid() const { return valid_; }
    QString of(const QString& program) const { return copies_.value(program); }

private:
    QTemporaryDir dir_;
    QMap<QString, QString> copies_;
    bool valid_ = false;
};

struct Ended {
    bool normally = false;
    int status = -1;
    QString said;       // its standard error
    QByteArray output;  // its standard output
};

// Runs the app to its end: a start and a launch on a machine that may be busy.
Ended runApp(QProcess& app) {
    Ended ended;
    app.start();
    if (!app.waitForStarted(30000) || !app.waitForFinished(180000)) {
        ended.said = app.errorString();
        app.kill();
        app.waitForFinished();
        return ended;
    }
    ended.normally = app.exitStatus() == QProcess::NormalExit;
    ended.status = app.exitCode();
    ended.said = QString::fromLocal8Bit(app.readAllStandardError());
    ended.output = app.readAllStandardOutput();
    return ended;
}

Ended runApp(const QString& home, const QString& folder, const char* leaveAt) {
    QProcess app;
    setUpApp(app, home, folder, leaveAt);
    return runApp(app);
}

// Whether some process holds the lock of the folder (this one's try, on a
// descriptor of its own, is refused). Opening the file changes nothing in it.
bool lockHeld(const QString& folder) {
    const QByteArray path = QFile::encodeName(QDir(folder).filePath(QString::fromLatin1(Paths::kLockFileName)));
    const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return false;
    const bool held = ::flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return held;
}

// A left-to-right line of an alert.
QString isolated(const QString& text) {
    return QChar(0x2066) + text + QChar(0x2069);
}

// The launch refused the folder with exactly `message`; nothing of it was
// read; the button ends the app with a failure.
void expectRefusedWith(ScreenDriver& driver, AppDelegate& app, const QString& message, const char* png) {
    EXPECT_FALSE(app.applicationDidFinishLaunching());
    driver.advance(AppDelegate::kLaunchWait);
    driver.settle();
    const QList<AlertView*> alerts = AlertView::visibleAlerts();
    ASSERT_EQ(alerts.size(), 1);
    EXPECT_EQ(alerts.first()->message(), message);
    EXPECT_TRUE(driver.visibleLabels().contains(message));
    EXPECT_FALSE(app.isLaunched());
    EXPECT_EQ(Paths::pathInDocuments(QStringLiteral("MB")), QString());
    EXPECT_EQ(Settings::value(QStringLiteral("probe/value"), QStringLiteral("none")), QStringLiteral("none"));
    if (png) driver.savePng(QString::fromLatin1(png));
    EXPECT_TRUE(driver.tapText(kExit));
    driver.settle();
    EXPECT_EQ(driver.exitCodes(), QList<int>{AppDelegate::kRefusedDataFolderExit});
}

// A folder as a user's runs leave it: settings the app reads, user defaults
// the launch wipes.
void fillFolder(const QString& folder) {
    ASSERT_TRUE(QDir().mkpath(folder));
    setMode(folder, 0700);
    write(QDir(folder).filePath(QStringLiteral("settings.ini")), "[probe]\nvalue=seen\n");
    write(QDir(folder).filePath(QStringLiteral("userdefaults.ini")), "[General]\nsound=off\n");
}

}  // namespace

// The app started second on a folder in use leaves it exactly as it was (not
// a byte read or written, not a time changed) and ends with a failure; on a
// folder of its own it runs, beside the first.
TEST(OneAppPerDataFolder, ASecondAppOnTheFolderChangesNothingThereAndFailsOnAnotherFolderItRuns) {
    resetAppState();
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString home = root.filePath(QStringLiteral("home"));
    const QString folder = root.filePath(QStringLiteral("data"));
    const QString other = root.filePath(QStringLiteral("other"));
    ASSERT_TRUE(QDir().mkpath(home));
    fillFolder(folder);
    fillFolder(other);
    Paths::setDataDirectory(folder);
    {
        ScreenDriver driver;
        AppDelegate first(driver.window());
        ASSERT_TRUE(first.applicationDidFinishLaunching());
        driver.advance(AppDelegate::kLaunchWait);
        driver.settle();
        ASSERT_TRUE(first.isLaunched());
        ASSERT_TRUE(QFile::exists(QDir(folder).filePath(QStringLiteral("MB"))));
        EXPECT_EQ(modeOf(QDir(folder).filePath(QString::fromLatin1(Paths::kLockFileName))), 0600);
        EXPECT_TRUE(lockHeld(folder));
        // This app waits on its registration screen while the second runs.
        const QMap<QString, QString> before = snapshot(folder);

        const Ended second = runApp(home, folder, "window");
        EXPECT_TRUE(second.normally) << second.said.toStdString();
        EXPECT_EQ(second.status, AppDelegate::kRefusedDataFolderExit) << second.said.toStdString();
        EXPECT_EQ(snapshot(folder), before);

        const QMap<QString, QString> otherBefore = snapshot(other);
        const Ended elsewhere = runApp(home, other, "first");
        EXPECT_TRUE(elsewhere.normally) << elsewhere.said.toStdString();
        EXPECT_EQ(elsewhere.status, 0) << elsewhere.said.toStdString();
        // It launched there: wiped the user defaults, made the store and its lock.
        EXPECT_NE(snapshot(other), otherBefore);
        EXPECT_FALSE(QFile::exists(QDir(other).filePath(QStringLiteral("userdefaults.ini"))));
        EXPECT_EQ(modeOf(QDir(other).filePath(QStringLiteral("MB"))), 0600);
        EXPECT_EQ(modeOf(QDir(other).filePath(QString::fromLatin1(Paths::kLockFileName))), 0600);
        // Its lock went with it.
        EXPECT_FALSE(lockHeld(other));
        EXPECT_TRUE(lockHeld(folder));
    }
    resetAppState();
    Paths::setDataDirectory(QString());
}

// The app started second is told which folder is in use; once the first app
// is killed (no chance to tidy anything), the next app takes the folder over.
TEST(OneAppPerDataFolder, TheSecondIsToldTheFolderIsInUseAndAKilledAppsFolderIsTakenOver) {
    resetAppState();
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString home = root.filePath(QStringLiteral("home"));
    const QString folder = root.filePath(QStringLiteral("data"));
    ASSERT_TRUE(QDir().mkpath(home));
    fillFolder(folder);

    QProcess first;
    setUpApp(first, home, folder, "");
    first.start();
    ASSERT_TRUE(first.waitForStarted(30000));
    // Until the first app holds the folder (or ends, which it should not).
    QDeadlineTimer starting(180000);
    while (!lockHeld(folder) && first.state() == QProcess::Running && !starting.hasExpired())
        first.waitForFinished(20);
    ASSERT_TRUE(lockHeld(folder)) << first.readAllStandardError().toStdString();

    Paths::setDataDirectory(folder);
    {
        ScreenDriver driver;
        AppDelegate second(driver.window());
        expectRefusedWith(driver, second, ShellTexts::dataFolderInUse().arg(isolated(folder)),
                          "shell_data_folder_in_use");
    }
    EXPECT_EQ(first.state(), QProcess::Running);

    ASSERT_EQ(::kill(pid_t(first.processId()), SIGKILL), 0);
    ASSERT_TRUE(first.waitForFinished(60000));
    EXPECT_EQ(first.exitStatus(), QProcess::CrashExit);
    // What it left: the lock file, held by nobody.
    ASSERT_TRUE(QFile::exists(QDir(folder).filePath(QString::fromLatin1(Paths::kLockFileName))));
    EXPECT_FALSE(lockHeld(folder));

    // A new run (this process lets the refused folder go and names it again).
    resetAppState();
    Paths::setDataDirectory(QString());
    Paths::setDataDirectory(folder);
    {
        ScreenDriver driver;
        AppDelegate next(driver.window());
        ASSERT_TRUE(next.applicationDidFinishLaunching());
        driver.advance(AppDelegate::kLaunchWait);
        driver.settle();
        EXPECT_TRUE(next.isLaunched());
        EXPECT_FALSE(next.dataFolderRefused());
        EXPECT_TRUE(AlertView::visibleAlerts().isEmpty());
        EXPECT_TRUE(lockHeld(folder));
        // The first app registered nobody: the registration screen.
        ASSERT_NE(next.navigationController()->topViewController(), nullptr);
        EXPECT_STREQ(next.navigationController()->topViewController()->metaObject()->className(),
                     "FirstLoginMobileViewController");
    }
    resetAppState();
    Paths::setDataDirectory(QString());
}

// A data folder that cannot be made is refused with what stood in the way,
// offering a folder of one's own, and nothing is made on the way to it. No
// user can make a folder under /proc, root neither.
TEST(DataFolderThatCannotBeMade, UnderProcItIsRefusedAndNothingIsMade) {
    const QString folder = QStringLiteral("/proc/tavesh-%1/data").arg(QCoreApplication::applicationPid());
    resetAppState();
    Paths::setDataDirectory(folder);
    {
        ScreenDriver driver;
        AppDelegate app(driver.window());
        expectRefusedWith(
            driver, app,
            ShellTexts::dataFolderNotMade().arg(
                isolated(folder), ShellTexts::dataFolderSystemSays().arg(isolated(qt_error_string(ENOENT))),
                ShellTexts::dataFolderOfYourOwn().arg(
                    isolated(QStringLiteral("--data-dir ") + offeredFolder(folder)))),
            "shell_data_folder_not_made");
    }
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(folder).path()));
    resetAppState();
    Paths::setDataDirectory(QString());

    // The program itself ends with a failure.
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const Ended run = runApp(root.path(), folder, "window");
    EXPECT_TRUE(run.normally) << run.said.toStdString();
    EXPECT_EQ(run.status, AppDelegate::kRefusedDataFolderExit) << run.said.toStdString();
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(folder).path()));
}

// A user other than root under a folder they may not write to: the program
// run as "nobody" ends with a failure and makes nothing there.
TEST(DataFolderThatCannotBeMade, UnderAFolderTheUserMayNotWriteToItIsRefusedAndNothingIsMade) {
    if (::geteuid() != 0) GTEST_SKIP() << "running the app as another user takes root (setuid)";
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    // Root's own folders, which the other user may pass through and read only.
    setMode(root.path(), 0755);
    const QString parent = root.filePath(QStringLiteral("parent"));
    ASSERT_TRUE(QDir().mkpath(parent));
    setMode(parent, 0755);
    const QString folder = QDir(parent).filePath(QStringLiteral("tavesh/data"));
    const QMap<QString, QString> before = snapshot(parent);
    const QString program = QStringLiteral(TAVESH_APP_PROGRAM);
    const ProgramCopies copies{program};
    ASSERT_TRUE(copies.valid());

    QProcess app;
    setUpProgram(app, copies.of(program), parent, {QStringLiteral("--data-dir"), folder}, "window");
    runAsUser(app, nobody());
    const Ended run = runApp(app);
    if (couldNotSwitch(run.status, run.said)) GTEST_SKIP() << "this process cannot switch to another user";
    EXPECT_TRUE(run.normally) << run.said.toStdString();
    EXPECT_EQ(run.status, AppDelegate::kRefusedDataFolderExit) << run.said.toStdString();
    EXPECT_EQ(snapshot(parent), before);
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(folder).path()));
}

// A user whose home they may not write to (a home root owns, a read-only
// one) is never offered a folder that cannot be made: the alert offers the
// app's own folder or a new one in the home only where the app checked it
// could make it, and with neither it says so and asks for a folder of one's
// own. The launch runs as "nobody", in a process of its own that tells the
// alert and taps its button; the app's program, run the same way, ends with
// a failure; nothing is made anywhere.
TEST(DataFolderThatCannotBeMade, AsAUserWhoseHomeIsNotWritableNoFolderThereIsOffered) {
    if (::geteuid() != 0) GTEST_SKIP() << "running the app as another user takes root (setuid)";
    enum class Where { Default, InHome, UnderRootsFolder };
    struct UserCase {
        const char* name;
        bool homeOwn;         // the home is the user's, else root's (0755)
        bool localRoots;      // the home's .local is root's (0755)
        Where where;          // the data folder: the default one, ~/Tavesh, or below root's folder
        const char* offered;  // the folder offered, as the alert writes it; nullptr for none
        const char* png = nullptr;  // the alert's picture, saved under this name
    };
    const UserCase cases[] = {
        {"a home root owns, the default folder", false, false, Where::Default, nullptr,
         "shell_data_folder_home_not_writable"},
        {"a home root owns, --data-dir ~/Tavesh (the folder offered before)", false, false, Where::InHome,
         nullptr},
        {"the user's home, a folder below root's", true, false, Where::UnderRootsFolder,
         "~/.local/share/Tavesh/Tavesh"},
        {"the user's home with a .local root owns, a folder below root's", true, true,
         Where::UnderRootsFolder, "~/Tavesh"},
    };
    const uid_t user = nobody();
    const QString appProgram = QStringLiteral(TAVESH_APP_PROGRAM);
    const QString childProgram = QStringLiteral(DATA_FOLDER_CHILD);
    const ProgramCopies copies{appProgram, childProgram};
    ASSERT_TRUE(copies.valid());
    for (const UserCase& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir root;
        ASSERT_TRUE(root.isValid());
        setMode(root.path(), 0755);
        const QString home = root.filePath(QStringLiteral("home"));
        const QString rootsFolder = root.filePath(QStringLiteral("roots"));
        ASSERT_TRUE(QDir().mkpath(home));
        ASSERT_TRUE(QDir().mkpath(rootsFolder));
        setMode(home, 0755);
        setMode(rootsFolder, 0755);
        if (c.localRoots) {
            ASSERT_TRUE(QDir(home).mkdir(QStringLiteral(".local")));
            setMode(QDir(home).filePath(QStringLiteral(".local")), 0755);
        }
        if (c.homeOwn) {
            ASSERT_EQ(::chown(QFile::encodeName(home).constData(), user, gid_t(-1)), 0);
        }
        QString folder, parent;
        QStringList args;
        switch (c.where) {
            case Where::Default:
                folder = QDir(home).filePath(QStringLiteral(".local/share/Tavesh/Tavesh"));
                parent = home;
                break;
            case Where::InHome:
                folder = QDir(home).filePath(QStringLiteral("Tavesh"));
                parent = home;
                args = QStringList{QStringLiteral("--data-dir"), folder};
                break;
            case Where::UnderRootsFolder:
                folder = QDir(rootsFolder).filePath(QStringLiteral("tavesh/data"));
                parent = rootsFolder;
                args = QStringList{QStringLiteral("--data-dir"), folder};
                break;
        }
        const QString instead =
            c.offered ? ShellTexts::dataFolderOfYourOwn().arg(
                            isolated(QStringLiteral("--data-dir ") + QString::fromUtf8(c.offered)))
                      : ShellTexts::dataFolderNoneToOffer().arg(isolated(QStringLiteral("--data-dir DIR")));
        // Paths in that user's home are named from "~/", as the commands
        // write them; the home itself is "~/", never a lone "~".
        const auto named = [&home](const QString& path) {
            return path == home                                  ? QStringLiteral("~/")
                   : path.startsWith(home + QLatin1Char('/')) ? QLatin1Char('~') + path.mid(home.size())
                                                                : path;
        };
        const QString expected = ShellTexts::dataFolderNotMade().arg(
            isolated(named(folder)), ShellTexts::dataFolderParentNotWritable().arg(isolated(named(parent))),
            instead);
        const auto everything = [&root] {
            QStringList out;
            QDirIterator it(root.path(),
                            QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                            QDirIterator::Subdirectories);
            while (it.hasNext()) out.append(it.next());
            out.sort();
            return out;
        };
        const QStringList before = everything();
        const QMap<QString, QString> homeBefore = snapshot(home);

        // The launch: its alert, and its button's exit.
        QProcess launch;
        setUpProgram(launch, copies.of(childProgram), home, args, "");
        // The alert's picture, saved where that user may write, then kept
        // with the others.
        QTemporaryDir shots;
        ASSERT_TRUE(shots.isValid());
        if (c.png) {
            setMode(shots.path(), 0755);
            ASSERT_EQ(::chown(QFile::encodeName(shots.path()).constData(), user, gid_t(-1)), 0);
            QProcessEnvironment env = launch.processEnvironment();
            env.insert(QStringLiteral("TAVESH_BINARY_DIR"), shots.path());
            env.insert(QStringLiteral("TAVESH_CHILD_PNG"), QString::fromLatin1(c.png));
            launch.setProcessEnvironment(env);
        }
        runAsUser(launch, user);
        const Ended told = runApp(launch);
        if (couldNotSwitch(told.status, told.said))
            GTEST_SKIP() << "this process cannot switch to another user";
        EXPECT_TRUE(told.normally) << told.said.toStdString();
        EXPECT_EQ(told.status, AppDelegate::kRefusedDataFolderExit) << told.said.toStdString();
        const QList<QByteArray> alerts = told.output.split('\0');
        ASSERT_EQ(alerts.size(), 2) << told.output.toStdString();  // one alert, then nothing
        const QString says = QString::fromUtf8(alerts.first());
        EXPECT_EQ(says, expected);
        if (c.png) {
            const QString name = QStringLiteral("screens/%1.png").arg(QString::fromLatin1(c.png));
            const QString kept = QDir(qEnvironmentVariable("TAVESH_BINARY_DIR")).filePath(name);
            QDir().mkpath(QFileInfo(kept).path());
            QFile::remove(kept);
            EXPECT_TRUE(QFile::copy(QDir(shots.path()).filePath(name), kept)) << kept.toStdString();
        }
        if (!c.offered) {
            // No folder of the home, however written.
            for (const QString& line : says.split(QLatin1Char('\n'))) {
                if (!line.contains(QStringLiteral("--data-dir"))) continue;
                EXPECT_FALSE(line.contains(QLatin1Char('~')) || line.contains(home)) << line.toStdString();
            }
        }

        // The app's program ends with a failure.
        QProcess app;
        setUpProgram(app, copies.of(appProgram), home, args, "window");
        runAsUser(app, user);
        const Ended run = runApp(app);
        EXPECT_TRUE(run.normally) << run.said.toStdString();
        EXPECT_EQ(run.status, AppDelegate::kRefusedDataFolderExit) << run.said.toStdString();

        EXPECT_EQ(everything(), before);
        EXPECT_EQ(snapshot(home), homeBefore);
        EXPECT_FALSE(QFileInfo::exists(folder));
    }
}

// A lock file that is no regular file can hold no lock: the folder is
// refused with an alert that names the file and what it is and says to
// remove it once no app runs there; nothing in the folder is read or
// written, the lock file is not even opened (a device opened could act), and
// nothing waits on it (a FIFO no one writes to included). The app's program
// ends with a failure on it.
namespace {

// Every open of a file from now on, by any process, and what is done with
// it: the events the kernel tells a watch of it (through a link, of the
// link's target). A name that leads nowhere has no file to open: its watch
// is of the link itself (`followLink` false), which tells whether the link
// was changed, moved or removed; that nothing was made where it leads the
// folder's snapshot tells.
class OpenWatch {
public:
    explicit OpenWatch(const QString& path, bool followLink = true)
        : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        if (fd_ < 0) return;
        const uint32_t events = IN_OPEN | IN_ACCESS | IN_MODIFY | IN_ATTRIB | IN_CLOSE | IN_DELETE_SELF |
                                IN_MOVE_SELF | (followLink ? 0 : IN_DONT_FOLLOW);
        watch_ = ::inotify_add_watch(fd_, QFile::encodeName(path).constData(), events);
    }
    ~OpenWatch() {
        if (fd_ >= 0) ::close(fd_);
    }
    OpenWatch(const OpenWatch&) = delete;
    OpenWatch& operator=(const OpenWatch&) = delete;
    // Whether the watch was added: a watch that failed would see nothing.
    bool valid() const { return fd_ >= 0 && watch_ >= 0; }
    // The events seen so far, by name.
    QStringList seen() const {
        QStringList out;
        alignas(inotify_event) char buffer[4096];
        for (;;) {
            const ssize_t got = ::read(fd_, buffer, sizeof buffer);
            if (got <= 0) break;
            for (ssize_t at = 0; at < got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                const std::pair<uint32_t, const char*> names[] = {
                    {IN_OPEN, "open"},   {IN_ACCESS, "read"},         {IN_MODIFY, "write"},
                    {IN_ATTRIB, "attributes changed"}, {IN_CLOSE, "close"}, {IN_DELETE_SELF, "removed"},
                    {IN_MOVE_SELF, "moved"}};
                for (const auto& [mask, name] : names)
                    if (event->mask & mask) out.append(QString::fromLatin1(name));
                at += ssize_t(sizeof(inotify_event) + event->len);
            }
        }
        return out;
    }

private:
    int fd_;
    int watch_ = -1;
};

void expectLockRefused(const QString& folder, const QString& what, const QString& remove, const char* png,
                       bool leadsSomewhere = true) {
    const QString lock = QDir(folder).filePath(QString::fromLatin1(Paths::kLockFileName));
    const QString root = QFileInfo(folder).path();
    const QMap<QString, QString> before = snapshot(folder);
    const QMap<QString, QString> rootBefore = snapshot(root);
    const OpenWatch watch(lock, leadsSomewhere);
    ASSERT_TRUE(watch.valid()) << std::strerror(errno);
    resetAppState();
    Paths::setDataDirectory(folder);
    {
        ScreenDriver driver;
        AppDelegate app(driver.window());
        expectRefusedWith(driver, app,
                          ShellTexts::dataLockNotAFile().arg(
                              isolated(lock), what, isolated(remove + QLatin1Char(' ') + shown(lock))),
                          png);
    }
    resetAppState();
    Paths::setDataDirectory(QString());
    const Ended run = runApp(root, folder, "window");
    EXPECT_TRUE(run.normally) << run.said.toStdString();
    EXPECT_EQ(run.status, AppDelegate::kRefusedDataFolderExit) << run.said.toStdString();
    // Neither app opened the lock file (before the snapshots, which open
    // the file a link leads to).
    EXPECT_EQ(watch.seen().join(QLatin1Char(' ')).toStdString(), "");
    EXPECT_EQ(snapshot(folder), before);
    EXPECT_EQ(snapshot(root), rootBefore);
}

}  // namespace

TEST(DataFolderLock, ALockFileThatIsNoFileIsNamedAndNothingInTheFolderIsUsed) {
    struct LockCase {
        const char* name;
        std::function<bool(const QByteArray& lock, const QString& root)> make;
        QString what;
        const char* remove;
        const char* png = nullptr;
        bool leadsSomewhere = true;  // else its watch is of the link itself
    };
    const LockCase cases[] = {
        {"a FIFO no one writes to",
         [](const QByteArray& lock, const QString&) { return ::mkfifo(lock.constData(), 0600) == 0; },
         ShellTexts::lockIsFifo(), "rm", "shell_data_lock_fifo"},
        {"a folder, not empty",
         [](const QByteArray& lock, const QString&) {
             return ::mkdir(lock.constData(), 0700) == 0 &&
                    QDir(QFile::decodeName(lock)).mkdir(QStringLiteral("inside"));
         },
         ShellTexts::lockIsFolder(), "rm -r"},
        {"a socket",
         [](const QByteArray& lock, const QString&) {
             sockaddr_un address{};
             address.sun_family = AF_UNIX;
             if (size_t(lock.size()) >= sizeof address.sun_path) return false;
             std::memcpy(address.sun_path, lock.constData(), size_t(lock.size()));
             const int s = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
             const bool bound =
                 s >= 0 && ::bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
             if (s >= 0) ::close(s);
             return bound;
         },
         ShellTexts::lockIsSocket(), "rm"},
        {"a link to a file beside the folder",
         [](const QByteArray& lock, const QString& root) {
             const QString target = QDir(root).filePath(QStringLiteral("elsewhere"));
             write(target, "a file of the user's");
             return ::symlink(QFile::encodeName(target).constData(), lock.constData()) == 0;
         },
         ShellTexts::lockIsLink(), "rm"},
        {"a link that leads nowhere",
         [](const QByteArray& lock, const QString&) { return ::symlink("missing", lock.constData()) == 0; },
         ShellTexts::lockIsLink(), "rm", nullptr, false},
    };
    for (const LockCase& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir root;
        ASSERT_TRUE(root.isValid());
        const QString folder = root.filePath(QStringLiteral("data"));
        fillFolder(folder);
        const QByteArray lock =
            QFile::encodeName(QDir(folder).filePath(QString::fromLatin1(Paths::kLockFileName)));
        ASSERT_TRUE(c.make(lock, root.path())) << std::strerror(errno);
        expectLockRefused(folder, c.what, QString::fromLatin1(c.remove), c.png, c.leadsSomewhere);
    }
}

TEST(DataFolderLock, ALockFileThatIsADeviceIsNamedAndNotOpened) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString folder = root.filePath(QStringLiteral("data"));
    fillFolder(folder);
    const QByteArray lock =
        QFile::encodeName(QDir(folder).filePath(QString::fromLatin1(Paths::kLockFileName)));
    // The null device's numbers: a device that does nothing, were it opened.
    if (::mknod(lock.constData(), S_IFCHR | 0600, makedev(1, 3)) != 0)
        GTEST_SKIP() << "making a device takes the right to (" << std::strerror(errno) << ")";
    expectLockRefused(folder, ShellTexts::lockIsDevice(), QStringLiteral("rm"), "shell_data_lock_device");
}

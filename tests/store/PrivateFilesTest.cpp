// The data folder holds the PIN and the channel key: its folder and files are
// owner-only, whoever made them.
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <optional>

#include "StoreTestSupport.h"
#include "platform/core/Paths.h"
#include "platform/core/Settings.h"
#include "platform/core/UserDefaults.h"

namespace {

int modeOf(const QString& path) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return -1;
    return int(st.st_mode & 07777);
}

void setMode(const QString& path, int mode) {
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode_t(mode)), 0) << path.toStdString();
}

}  // namespace

TEST_F(StoreTest, FilesTheAppWritesAreOwnerOnly) {
    createWithMobile();
    ASSERT_TRUE(DataBaseEngine::accountInsert(1, QStringLiteral("0100200300")));
    UserDefaults::setString(QStringLiteral("MESSAGE"), QStringLiteral("YES"));
    Settings::setGatewayBaseUrl(QStringLiteral("https://127.0.0.1:9443/ms/"));
    for (const char* name : {"MB", "MB-wal", "MB-shm", "userdefaults.ini", "settings.ini"})
        EXPECT_EQ(modeOf(dir_.file(QString::fromLatin1(name))), 0600) << name;
}

TEST_F(StoreTest, FilesAnOlderVersionLeftAreTightenedAtStart) {
    createWithMobile();
    ASSERT_TRUE(DataBaseEngine::accountInsert(1, QStringLiteral("0100200300")));
    UserDefaults::setString(QStringLiteral("sound"), QStringLiteral("off"));
    Settings::setGatewayBaseUrl(QStringLiteral("https://127.0.0.1:9443/ms/"));
    // A new process finds the files readable by everyone, as an older version left them.
    DataBaseEngine::closeDatabase();
    UserDefaults::dropCache();
    Settings::dropCache();
    for (const char* name : {"MB", "userdefaults.ini", "settings.ini"})
        setMode(dir_.file(QString::fromLatin1(name)), 0644);
    {
        QFile wal(dir_.file(QStringLiteral("MB-wal")));
        ASSERT_TRUE(wal.exists() || wal.open(QIODevice::WriteOnly));
    }
    setMode(dir_.file(QStringLiteral("MB-wal")), 0644);

    // What the start reads: the store, the user defaults, the settings.
    EXPECT_FALSE(DatabaseSqlHelper::isDatabaseCorrupted());
    EXPECT_EQ(UserDefaults::stringForKey(QStringLiteral("sound")), QStringLiteral("off"));
    EXPECT_EQ(Settings::gatewayBaseUrl(), QStringLiteral("https://127.0.0.1:9443/ms/"));
    for (const char* name : {"MB", "MB-wal", "userdefaults.ini", "settings.ini"})
        EXPECT_EQ(modeOf(dir_.file(QString::fromLatin1(name))), 0600) << name;
}

TEST(PrivateFolder, AFolderTheAppMakesIsOwnerOnlyAFolderTheUserNamesIsLeft) {
    TempDataDir outer;
    // A folder that does not exist yet: the app makes it, owner-only.
    const QString made = outer.file(QStringLiteral("made/data"));
    Paths::setDataDirectory(made);
    EXPECT_EQ(Paths::pathInDocuments(QStringLiteral("MB")), QDir(made).filePath(QStringLiteral("MB")));
    EXPECT_EQ(modeOf(made), 0700);

    // A folder the user named that exists already keeps its mode.
    const QString named = outer.file(QStringLiteral("named"));
    ASSERT_TRUE(QDir().mkpath(named));
    setMode(named, 0755);
    Paths::setDataDirectory(named);
    Paths::pathInDocuments(QStringLiteral("MB"));
    EXPECT_EQ(modeOf(named), 0755);
    Paths::setDataDirectory(QString());
}

// Under umask 000, every folder made on the way to the data folder is
// owner-only from the start, for a folder the user names (--data-dir) and for
// the default folder under a fresh home (XDG_DATA_HOME unset, as on a new
// account); the folders that were there keep their modes.
TEST(PrivateFolder, EveryFolderMadeOnTheWayIsOwnerOnlyWhateverTheUmask) {
    struct Case {
        const char* name;
        const char* dataDir;  // nullptr: the default folder
        QStringList made;     // below the test's folder
    };
    const Case cases[] = {
        {"--data-dir", "a/b/data", {"a", "a/b", "a/b/data"}},
        {"the default folder",
         nullptr,
         {"home/.local", "home/.local/share", "home/.local/share/Tavesh", "home/.local/share/Tavesh/Tavesh"}},
    };
    // The names main() gives the app, which the default folder is named after.
    const QString appName = QCoreApplication::applicationName();
    const QString orgName = QCoreApplication::organizationName();
    QCoreApplication::setApplicationName(QStringLiteral("Tavesh"));
    QCoreApplication::setOrganizationName(QStringLiteral("Tavesh"));
    const QByteArray home = qgetenv("HOME");
    const std::optional<QByteArray> dataHome =
        qEnvironmentVariableIsSet("XDG_DATA_HOME") ? std::optional(qgetenv("XDG_DATA_HOME")) : std::nullopt;
    const mode_t umaskBefore = ::umask(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir root;
        ASSERT_TRUE(root.isValid());
        setMode(root.path(), 0755);
        // A fresh home: there, and empty.
        ASSERT_TRUE(QDir(root.path()).mkdir(QStringLiteral("home")));
        setMode(root.filePath(QStringLiteral("home")), 0755);
        qputenv("HOME", QFile::encodeName(root.filePath(QStringLiteral("home"))));
        qunsetenv("XDG_DATA_HOME");
        Paths::setDataDirectory(c.dataDir ? root.filePath(QString::fromLatin1(c.dataDir)) : QString());

        const QString database = Paths::pathInDocuments(QStringLiteral("MB"));
        EXPECT_EQ(QFileInfo(database).absolutePath(), root.filePath(c.made.last()));
        for (const QString& folder : c.made)
            EXPECT_EQ(modeOf(root.filePath(folder)), 0700) << folder.toStdString();
        EXPECT_EQ(modeOf(root.path()), 0755);
        EXPECT_EQ(modeOf(root.filePath(QStringLiteral("home"))), 0755);
    }
    ::umask(umaskBefore);
    qputenv("HOME", home);
    if (dataHome) qputenv("XDG_DATA_HOME", *dataHome);
    Paths::setDataDirectory(QString());
    QCoreApplication::setApplicationName(appName);
    QCoreApplication::setOrganizationName(orgName);
}

// The database is made by the app; a file that is there already is taken only
// when it is the user's own, never through a link, and made owner-only.
TEST(PrivateFolder, AnExistingFileIsTakenOnlyWhenItIsTheUsersOwn) {
    enum class Kind { Missing, Own, Link, Nobodys };
    struct Case {
        const char* name;
        Kind kind;
        bool taken;
    };
    const Case cases[] = {
        {"no file yet", Kind::Missing, true},
        {"the user's own, left readable", Kind::Own, true},
        {"a link to the user's own file", Kind::Link, false},
        {"another user's file", Kind::Nobodys, false},
    };
    TempDataDir dir;
    QStringList skipped;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.kind == Kind::Nobodys && ::geteuid() != 0) {
            skipped.append(QString::fromLatin1(c.name));
            continue;
        }
        const QString path = Paths::pathInDocuments(QStringLiteral("MB"));
        QFile::remove(path);
        const QString target = dir.file(QStringLiteral("target"));
        QFile::remove(target);
        {
            QFile f(c.kind == Kind::Link ? target : path);
            if (c.kind != Kind::Missing) {
                ASSERT_TRUE(f.open(QIODevice::WriteOnly));
                f.write("someone's bytes");
                f.close();
                setMode(f.fileName(), 0644);
            }
        }
        if (c.kind == Kind::Link) {
            ASSERT_EQ(::symlink(QFile::encodeName(target).constData(), QFile::encodeName(path).constData()),
                      0);
        }
        if (c.kind == Kind::Nobodys) {
            ASSERT_EQ(::chown(QFile::encodeName(path).constData(), 65534, gid_t(-1)), 0);
        }

        EXPECT_EQ(Paths::createPrivateFile(path), c.taken);
        if (c.taken) {
            EXPECT_EQ(modeOf(path), 0600);
        } else {
            // Left as it was.
            EXPECT_EQ(modeOf(c.kind == Kind::Link ? target : path), 0644);
            EXPECT_EQ(QFileInfo(path).isSymLink(), c.kind == Kind::Link);
        }
    }
    if (!skipped.isEmpty())
        GTEST_SKIP() << "making a file another user's takes root (chown): "
                     << skipped.join(", ").toStdString();
}

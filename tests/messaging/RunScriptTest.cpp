// run.sh on a fresh home under umask 000: every folder and file it, the demo
// bank and the app make there is the user's alone. The script runs as it is,
// from its install step to the app's first screen; only its two cmake steps
// are stood in for (a cmake on the PATH that does nothing, and a build folder
// that holds this build's programs), and the app leaves once its first screen
// has shown.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>

namespace {

int modeOf(const QString& path) {
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0) return -1;
    return int(st.st_mode & 07777);
}

bool makeLink(const QString& target, const QString& link) {
    return QDir().mkpath(QFileInfo(link).absolutePath()) &&
           ::symlink(QFile::encodeName(target).constData(), QFile::encodeName(link).constData()) == 0;
}

// The process's umask for a while.
class Umask {
public:
    explicit Umask(mode_t mask) : before_(::umask(mask)) {}
    ~Umask() { ::umask(before_); }

private:
    mode_t before_;
};

}  // namespace

TEST(RunScript, EverythingItMakesOnAFreshHomeIsTheUsersAloneWhateverTheUmask) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString home = root.filePath(QStringLiteral("home"));
    const QString build = root.filePath(QStringLiteral("build"));
    const QString bin = root.filePath(QStringLiteral("bin"));
    ASSERT_TRUE(QDir().mkpath(home));
    ASSERT_TRUE(makeLink(QStringLiteral(TAVESH_APP_PROGRAM), build + QStringLiteral("/src/tavesh")));
    ASSERT_TRUE(
        makeLink(QStringLiteral(DEMO_BANK_PROGRAM), build + QStringLiteral("/tools/demo-bank/demo-bank")));
    ASSERT_TRUE(QDir().mkpath(bin));
    {
        QFile cmake(bin + QStringLiteral("/cmake"));
        ASSERT_TRUE(cmake.open(QIODevice::WriteOnly));
        cmake.write("#!/bin/sh\nexit 0\n");
        cmake.close();
        ASSERT_TRUE(
            cmake.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    }

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("PATH"), bin + QLatin1Char(':') + env.value(QStringLiteral("PATH")));
    env.insert(QStringLiteral("BUILD_DIR"), build);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // The app leaves once its first screen has shown.
    env.insert(QStringLiteral("TAVESH_STARTUP_PROBE"), QStringLiteral("first"));
    for (const char* name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "DEMO_BANK_STATE"})
        env.remove(QString::fromLatin1(name));
    QProcess script;
    script.setProcessEnvironment(env);
    script.setProcessChannelMode(QProcess::MergedChannels);
    {
        Umask open(0);  // the script starts under the most open umask
        script.start(QStringLiteral("bash"),
                     {QDir(qEnvironmentVariable("TAVESH_SOURCE_DIR")).filePath(QStringLiteral("run.sh"))});
        ASSERT_TRUE(script.waitForStarted(30000));
    }
    // The install step, the bank's start and the app's launch wait, on a
    // machine that may be busy.
    ASSERT_TRUE(script.waitForFinished(180000)) << script.readAll().toStdString();
    const QString said = QString::fromUtf8(script.readAll());
    ASSERT_EQ(script.exitStatus(), QProcess::NormalExit) << said.toStdString();
    ASSERT_EQ(script.exitCode(), 0) << said.toStdString();

    // Everything under the home, as the script, the bank and the app left it.
    const QStringList expected = {".local", ".local/share", ".local/share/Tavesh",
                                  // The bank's state, its log and CA; the app's data folder and database.
                                  ".local/share/Tavesh/demo-bank",
                                  ".local/share/Tavesh/demo-bank/demo-bank.log",
                                  ".local/share/Tavesh/demo-bank/ca.pem", ".local/share/Tavesh/Tavesh",
                                  ".local/share/Tavesh/Tavesh/MB"};
    QStringList found;
    QDirIterator it(home, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString name = QDir(home).relativeFilePath(path);
        found.append(name);
        const QFileInfo info(path);
        const int mode = modeOf(path);
        std::printf("%04o %s\n", mode, qPrintable(name));
        EXPECT_FALSE(info.isSymLink()) << name.toStdString();
        EXPECT_EQ(mode, info.isDir() ? 0700 : 0600) << name.toStdString();
    }
    for (const QString& name : expected) EXPECT_TRUE(found.contains(name)) << name.toStdString();
}

// The data folder is checked through the descriptor held open, while SQLite
// opens the store by name: a folder on the way swapped in between must not
// get the store opened in another's files. A seam moves the checked folder
// aside just before SQLite's open and puts another in its place, open to
// others' writing as one someone else planted would be.
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QMap>

#include "StoreTestSupport.h"
#include "platform/core/Paths.h"
#include "store/SqlConnection.h"

namespace {

// Every file of a folder with its bytes.
QMap<QString, QByteArray> snapshot(const QString& folder) {
    QMap<QString, QByteArray> files;
    const QDir dir(folder);
    for (const QString& name :
         dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        QFile file(dir.filePath(name));
        files.insert(name,
                     file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArrayLiteral("<unreadable>"));
    }
    return files;
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

}  // namespace

TEST(SwappedDataFolder, TheStoreIsNotOpenedInTheFolderPutInItsPlace) {
    enum class Planted {
        OtherDatabase,  // another database where the store was to be made
        OtherStore,     // another database where the store lies
        OtherLog,       // the store itself (a second name for it) beside another's log
    };
    struct Case {
        const char* name;
        Planted planted;
    };
    const Case cases[] = {
        {"the store is made while its folder is swapped", Planted::OtherDatabase},
        {"the store is opened again while its folder is swapped", Planted::OtherStore},
        {"the swapped folder holds the store itself and another's log", Planted::OtherLog},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetAppState();
        TempDataDir root;
        const QString data = root.file(QStringLiteral("data"));
        const QString moved = root.file(QStringLiteral("moved"));
        const QString plant = root.file(QStringLiteral("plant"));
        ASSERT_TRUE(QDir().mkpath(data));
        ASSERT_TRUE(QDir().mkpath(plant));
        Paths::setDataDirectory(data);
        // Taken as the app takes it at start, with its lock, before the store.
        ASSERT_FALSE(Paths::documentsDirectory().isEmpty());
        const bool storeThere = c.planted != Planted::OtherDatabase;
        if (storeThere) {
            DatabaseSqlHelper::createDatabase();
            UserInfoDTO::setmobileNo(QStringLiteral("9123456789"));
            ASSERT_TRUE(DataBaseEngine::accountInsert(1, QStringLiteral("0100200300")));
            DataBaseEngine::closeDatabase();
        }
        const QString plantedDb = QDir(plant).filePath(QStringLiteral("MB"));
        if (c.planted == Planted::OtherLog) {
            ASSERT_EQ(::link(QFile::encodeName(QDir(data).filePath(QStringLiteral("MB"))).constData(),
                             QFile::encodeName(plantedDb).constData()),
                      0);
            ASSERT_TRUE(writeFile(QDir(plant).filePath(QStringLiteral("MB-wal")), "another's log"));
        } else {
            RawDb other(plantedDb);
            ASSERT_TRUE(
                other.exec(QStringLiteral("CREATE TABLE planted(x); INSERT INTO planted VALUES (1)")));
        }
        ASSERT_EQ(::chmod(QFile::encodeName(plant).constData(), 0777), 0);
        const QMap<QString, QByteArray> plantedBefore = snapshot(plant);
        const QMap<QString, QByteArray> storeBefore = snapshot(data);

        bool swapped = false;
        SqlConnection::setBeforeOpenForTesting([&] {
            if (swapped) return;
            swapped = true;
            ASSERT_EQ(::rename(QFile::encodeName(data).constData(), QFile::encodeName(moved).constData()), 0);
            ASSERT_EQ(::rename(QFile::encodeName(plant).constData(), QFile::encodeName(data).constData()), 0);
        });
        if (storeThere) {
            EXPECT_FALSE(DataBaseEngine::accountInsert(2, QStringLiteral("0400500600")));
        } else {
            DatabaseSqlHelper::createDatabase();
            const std::vector<AlertRequest> alerts = AlertPresenter::recorded();
            EXPECT_EQ(alerts.empty() ? QString() : alerts.front().message,
                      QStringLiteral("Failed to open/create database"));
        }
        SqlConnection::setBeforeOpenForTesting({});
        DataBaseEngine::closeDatabase();
        ASSERT_TRUE(swapped);

        // Nothing was written in the planted folder, and the checked folder
        // holds what it held: no file where the store was to be made.
        EXPECT_EQ(snapshot(data), plantedBefore);
        EXPECT_EQ(snapshot(moved), storeBefore);
        if (!storeThere) {
            EXPECT_EQ(snapshot(moved).keys(), QStringList{QString::fromLatin1(Paths::kLockFileName)});
        }
        resetAppState();
    }
}

/*
 * Tests for creating, migrating, checking and seeding the store file MB. kFreshSchema holds the
 * CREATE text that sqlite_master keeps for a fresh file, and tablesOf reads that text back, so any
 * change in a column, its order or its spacing fails the comparison. writeOlderFile lays down the
 * tables of the earliest release with one favourite row for the migration to keep. plist and array
 * build small property lists for SeedTable::seed. Tests that need the file call createDatabase
 * themselves.
 */
#include <QFile>
#include <QMap>

#include "StoreTestSupport.h"
#include "store/SeedTable.h"

namespace {

// sqlite_master keeps the CREATE text without "IF NOT EXISTS" and without the ";".
const QMap<QString, QString> kFreshSchema = {
    {"_0", "CREATE TABLE _0(aT INTEGER, bA TEXT)"},
    {"_1",
     "CREATE TABLE _1 (aI INTEGER PRIMARY KEY AUTOINCREMENT,aRD TEXT,aRT TEXT,a INTEGER,aT INTEGER,aA "
     "TEXT,aNS TEXT,aF INTEGER)"},
    {"_111", "CREATE TABLE _111(aI INTEGER PRIMARY KEY AUTOINCREMENT,aT INTEGER,aD TEXT)"},
    {"_1111", "CREATE TABLE _1111(NN TEXT NOT NULL,aN TEXT PRIMARY KEY,TP INTEGER)"},
    {"_111111", "CREATE TABLE _111111(csa1 INTEGER PRIMARY KEY AUTOINCREMENT,csa2 TEXT,csa3 TEXT)"},
    {"_11111", "CREATE TABLE _11111(b1 INTEGER PRIMARY KEY AUTOINCREMENT,b2 TEXT)"},
    {"_1111111", "CREATE TABLE _1111111(CBC INTEGER PRIMARY KEY ,CBT TEXT)"},
    {"sqlite_sequence", "CREATE TABLE sqlite_sequence(name,seq)"},
};

// Maps each table name to its CREATE text. sqlite_sequence is among them because SQLite makes it
// for the first AUTOINCREMENT table, and the type filter leaves indexes out.
QMap<QString, QString> tablesOf(RawDb& db) {
    QMap<QString, QString> tables;
    for (const QStringList& row : db.rows("SELECT name, sql FROM sqlite_master WHERE type = 'table'"))
        tables.insert(row[0], row[1]);
    return tables;
}

// Wraps body in the plist header and one top-level dict, so each key and array in body becomes an
// entry of that dict.
QByteArray plist(const QString& body) {
    return (QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>") +
            body + QStringLiteral("</dict>\n</plist>\n"))
        .toUtf8();
}

// Builds one dict entry: array("BankCode", {"12", "56"}, "integer") gives
// <key>BankCode</key><array><integer>12</integer><integer>56</integer></array>.
QString array(const QString& key, const QStringList& items, const QString& element) {
    QString out = "<key>" + key + "</key><array>";
    for (const QString& item : items) out += "<" + element + ">" + item + "</" + element + ">";
    return out + "</array>";
}

// The tables a file of the earliest release holds: no kinds for favourites,
// no bank or chequebook-type table.
void writeOlderFile(const QString& path) {
    // Runs all the statements in one exec. _1111 is made without its TP column, and the row put in
    // it is the one the migration must keep.
    RawDb db(path);
    ASSERT_TRUE(
        db.exec("CREATE TABLE _0(aT INTEGER, bA TEXT);"
                "CREATE TABLE _1 (aI INTEGER PRIMARY KEY AUTOINCREMENT,aRD TEXT,aRT TEXT,a INTEGER,aT "
                "INTEGER,aA TEXT,aNS TEXT,aF INTEGER);"
                "CREATE TABLE _111(aI INTEGER PRIMARY KEY AUTOINCREMENT,aT INTEGER,aD TEXT);"
                "CREATE TABLE _1111(NN TEXT NOT NULL,aN TEXT PRIMARY KEY);"
                "CREATE TABLE _111111(csa1 INTEGER PRIMARY KEY AUTOINCREMENT,csa2 TEXT,csa3 TEXT);"
                "INSERT INTO _1111 VALUES ('old', '0123456789');"));
}

}  // namespace

// The app's seven tables plus sqlite_sequence make the eight entries of kFreshSchema.
TEST_F(StoreTest, FreshCreationGivesTheSevenTablesWithTheirExactText) {
    EXPECT_FALSE(DatabaseSqlHelper::databaseExist());
    EXPECT_EQ(DatabaseSqlHelper::databasePath(), dir_.file("MB"));

    DatabaseSqlHelper::createDatabase();

    EXPECT_TRUE(DatabaseSqlHelper::databaseExist());
    EXPECT_FALSE(DatabaseSqlHelper::isDatabaseCorrupted());
    // No alert was raised while the tables were made.
    EXPECT_TRUE(AlertPresenter::recorded().empty());
    auto db = raw();
    EXPECT_EQ(tablesOf(*db), kFreshSchema);
    // The shipped bank and chequebook lists hold no rows.
    EXPECT_EQ(db->value("SELECT COUNT(*) FROM _11111"), "0");
    EXPECT_EQ(db->value("SELECT COUNT(*) FROM _1111111"), "0");

    // Running again (every registration screen and main menu does) changes nothing.
    UserInfoDTO::setVerificationCode(QString(48, u'a'));
    DatabaseSqlHelper::createDatabase();
    EXPECT_EQ(tablesOf(*db), kFreshSchema);
    EXPECT_TRUE(AlertPresenter::recorded().empty());
}

// There is no createDatabase here: each call answers failure or zero, and the file must still not
// exist afterwards.
TEST_F(StoreTest, OperationsOnAMissingFileFailWithoutCreatingIt) {
    UserInfoDTO::setmobileNo(QStringLiteral("9123456789"));
    EXPECT_FALSE(DataBaseEngine::accountInsert(1, QStringLiteral("0000000001")));
    EXPECT_FALSE(DataBaseEngine::getUserInfoSec());
    EXPECT_EQ(DataBaseEngine::getArchiveCountID(), 0);
    EXPECT_FALSE(DatabaseSqlHelper::isDatabaseCorrupted());
    EXPECT_FALSE(DatabaseSqlHelper::databaseExist());
}

TEST_F(StoreTest, MigrationOfAnOlderFile) {
    struct Case {
        const char* name;
        bool activated;
        bool expectKindColumn;
    };
    const Case cases[] = {
        {"activated phone gains the favourite kind column", true, true},
        {"phone not activated yet keeps the table as it is", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(DataBaseEngine::databasePath());
        writeOlderFile(DataBaseEngine::databasePath());
        // Clearing UserInfoDTO makes activation depend only on the case's verification code.
        UserInfoDTO::clear();
        if (c.activated) UserInfoDTO::setVerificationCode(QString(48, u'f'));

        DatabaseSqlHelper::createDatabase();
        DatabaseSqlHelper::createDatabase();  // a second run fails its ALTER quietly

        auto db = raw();
        const auto tables = tablesOf(*db);
        // The two missing tables are added whether or not the phone is activated.
        EXPECT_EQ(tables.value("_11111"), kFreshSchema.value("_11111"));
        EXPECT_EQ(tables.value("_1111111"), kFreshSchema.value("_1111111"));
        const QString favorites = tables.value("_1111");
        EXPECT_EQ(favorites.contains("TP"), c.expectKindColumn) << favorites.toStdString();
        // Nothing stored before is lost.
        EXPECT_EQ(db->rows("SELECT NN, aN FROM _1111"), (QList<QStringList>{{"old", "0123456789"}}));
        EXPECT_TRUE(AlertPresenter::recorded().empty());
    }
}

TEST_F(StoreTest, IntegrityCheck) {
    DatabaseSqlHelper::createDatabase();
    EXPECT_FALSE(DatabaseSqlHelper::isDatabaseCorrupted());

    // The file is damaged while the app is not running (the app's own
    // connection, which keeps recent commits in its log, is closed first).
    DataBaseEngine::closeDatabase();
    // A wrong free-list count in the file header: the file still reads, but the check answers a problem.
    {
        QFile f(DataBaseEngine::databasePath());
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.seek(36));
        f.write(QByteArray("\x00\x00\x00\x03", 4));
    }
    EXPECT_TRUE(DatabaseSqlHelper::isDatabaseCorrupted());

    // A file that is no database at all.
    DataBaseEngine::closeDatabase();
    {
        QFile f(DataBaseEngine::databasePath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The store was closed again above, for the same reason as before. These 8192 bytes of 'x'
        // carry no SQLite header, so the check cannot read the file as a database.
        f.write(QByteArray(8192, 'x'));
    }
    EXPECT_TRUE(DatabaseSqlHelper::isDatabaseCorrupted());
}

TEST_F(StoreTest, IntegrityCheckOfABusyFileIsNotCorruption) {
    DatabaseSqlHelper::createDatabase();
    RawDb other(DataBaseEngine::databasePath());
    // Another connection keeps everyone out for longer than the check waits.
    ASSERT_TRUE(other.exec("BEGIN EXCLUSIVE; INSERT INTO _0 VALUES (1, 'x');"));
    // The check cannot get in while the other connection holds its exclusive lock, and that busy
    // answer must not count as damage.
    EXPECT_FALSE(DatabaseSqlHelper::isDatabaseCorrupted());
    // Rolling back releases the lock and leaves the inserted row unstored.
    ASSERT_TRUE(other.exec("ROLLBACK"));
}

TEST_F(StoreTest, SeedingFromPropertyLists) {
    const QString persian = QString::fromUtf8("بانک \"نمونه\"");
    struct Case {
        const char* name;
        QStringList names;
        QStringList codes;
        QList<QStringList> expected;  // rows (code, name) after seeding
        bool answer;
    };
    // The answers show that seeding a list is all or nothing. With fewer codes than names, or one
    // code given two names, no row is stored and false is returned. Names without any codes store
    // nothing but answer true.
    const Case cases[] = {
        {"paired by index", {"A", "B"}, {"12", "56"}, {{"12", "A"}, {"56", "B"}}, true},
        {"codes beyond the names are not used", {"A"}, {"12", "56"}, {{"12", "A"}}, true},
        {"fewer codes than names insert nothing", {"A", "B"}, {"12"}, {}, false},
        {"names without codes insert nothing", {"A"}, {}, {}, true},
        {"a pair given twice is stored once", {"A", "A"}, {"12", "12"}, {{"12", "A"}}, true},
        {"one code with two names inserts nothing", {"A", "B"}, {"12", "12"}, {}, false},
        {"quotes and Persian text are stored as given", {persian}, {"17"}, {{"17", persian}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(DataBaseEngine::databasePath());
        DatabaseSqlHelper::createDatabase();
        // Names go in as string elements and codes as integer elements.
        const QByteArray list =
            plist(array("BankName", c.names, "string") + array("BankCode", c.codes, "integer"));
        EXPECT_EQ(SeedTable::seed(SeedTable::Kind::Banks, list), c.answer);
        auto db = raw();
        EXPECT_EQ(db->rows("SELECT b1, b2 FROM _11111 ORDER BY b1"), c.expected);
        // A second run adds nothing and reports no failure.
        if (!c.expected.isEmpty()) {
            EXPECT_TRUE(SeedTable::seed(SeedTable::Kind::Banks, list));
            EXPECT_EQ(db->rows("SELECT b1, b2 FROM _11111 ORDER BY b1"), c.expected);
        }
    }
}

TEST_F(StoreTest, SeedingChequeBookTypesAndLookingThemUp) {
    DatabaseSqlHelper::createDatabase();
    const QString normal = QString::fromUtf8("دسته چک عادی");
    // Here the codes are given as string elements, yet they are looked up below as integers.
    const QByteArray list =
        plist(array("desc", {normal, "B"}, "string") + array("code", {"1", "25"}, "string"));
    ASSERT_TRUE(SeedTable::seed(SeedTable::Kind::ChequeBookTypes, list));
    EXPECT_EQ(DataBaseEngine::getChequeBookNameByCode(1), normal);
    EXPECT_EQ(DataBaseEngine::getChequeBookNameByCode(25), "B");
    EXPECT_EQ(DataBaseEngine::getChequeBookNameByCode(7), "");
    // The list a newer release ships reaches new files only.
    const QByteArray longer =
        plist(array("desc", {normal, "B", "C"}, "string") + array("code", {"1", "25", "30"}, "string"));
    // Once the table holds rows, a further seed answers true but adds nothing, not even code 30,
    // which the table lacks.
    EXPECT_TRUE(SeedTable::seed(SeedTable::Kind::ChequeBookTypes, longer));
    EXPECT_EQ(DataBaseEngine::getChequeBookNameByCode(30), "");
    // A list that is not a property list seeds nothing and says so.
    EXPECT_FALSE(SeedTable::seed(SeedTable::Kind::ChequeBookTypes, QByteArray("<html/>")));
    // No list at all (std::nullopt) is refused in the same way.
    EXPECT_FALSE(SeedTable::seed(SeedTable::Kind::ChequeBookTypes, std::nullopt));
}

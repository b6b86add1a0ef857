#pragma once
#include <QString>

// The database file as a whole: whether it exists, whether it is sound, and
// its creation or migration. Creation and migration run every time the
// registration screen or the main menu loads; both are safe to repeat.
class DatabaseSqlHelper {
public:
    static bool databaseExist();
    static QString databasePath();
    // True only when SQLite answers that the file is damaged (an integrity
    // answer other than "ok", or a file it cannot read as a database). A busy
    // or unopenable file is not called corrupted.
    static bool isDatabaseCorrupted();
    // Migrates a sound existing file; otherwise creates the tables (over a
    // damaged file too, deleting nothing). Failures show an "Error" alert.
    static void createDatabase();
    static void bankCreate();
    static void chequeBookTypeCreate();
};

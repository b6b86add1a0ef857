#pragma once
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

#include "platform/core/AlertPresenter.h"
#include "store/AccountListDTO.h"
#include "store/DataBaseEngine.h"
#include "store/DatabaseSqlHelper.h"
#include "store/UserInfoDTO.h"
#include "support/AppState.h"
#include "support/TempDataDir.h"

// Reads and writes the database file with plain SQLite calls, apart from the
// code under test, so tests see exactly what is stored.
class RawDb {
public:
    explicit RawDb(const QString& path) { sqlite3_open(path.toUtf8().constData(), &db_); }
    ~RawDb() { sqlite3_close(db_); }
    RawDb(const RawDb&) = delete;
    RawDb& operator=(const RawDb&) = delete;

    bool exec(const QString& sql) {
        return sqlite3_exec(db_, sql.toUtf8().constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
    }

    // Every row as texts (NULL as "<null>").
    QList<QStringList> rows(const QString& sql) {
        QList<QStringList> out;
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db_, sql.toUtf8().constData(), -1, &st, nullptr) != SQLITE_OK) {
            ADD_FAILURE() << "prepare failed: " << sql.toStdString() << ": " << sqlite3_errmsg(db_);
            return out;
        }
        while (sqlite3_step(st) == SQLITE_ROW) {
            QStringList row;
            for (int i = 0; i < sqlite3_column_count(st); ++i) {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, i));
                row << (text ? QString::fromUtf8(text, sqlite3_column_bytes(st, i))
                             : QStringLiteral("<null>"));
            }
            out << row;
        }
        sqlite3_finalize(st);
        return out;
    }

    QString value(const QString& sql) {
        const auto r = rows(sql);
        return r.isEmpty() || r.first().isEmpty() ? QString() : r.first().first();
    }

private:
    sqlite3* db_ = nullptr;
};

// A fresh data folder and a launch-state app for every test.
class StoreTest : public ::testing::Test {
protected:
    void SetUp() override { resetAppState(); }
    void TearDown() override { resetAppState(); }

    // A created database with the given mobile number as the stored-value key.
    void createWithMobile(const QString& mobileNo = QStringLiteral("9123456789")) {
        DatabaseSqlHelper::createDatabase();
        UserInfoDTO::setmobileNo(mobileNo);
    }

    std::unique_ptr<RawDb> raw() { return std::make_unique<RawDb>(DataBaseEngine::databasePath()); }

    TempDataDir dir_;
};

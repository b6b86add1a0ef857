#pragma once

// Every table and column name of the database, and the exact statements that
// create the tables. Files written by earlier releases hold these names and
// these CREATE texts, so none of them may change.
namespace StoreSchema {

inline constexpr const char* kDatabaseFileName = "MB";

// Key-value rows: account numbers by account type (keys 1-5) and the user record (keys 223-233).
inline constexpr const char* kTableAccountsNumber = "_0";
inline constexpr const char* kColKey = "aT";
inline constexpr const char* kColValue = "bA";

// The reply archive.
inline constexpr const char* kTableArchive = "_1";
inline constexpr const char* kColArchiveId = "aI";
inline constexpr const char* kColReceiveDate = "aRD";
inline constexpr const char* kColReceiveTime = "aRT";
inline constexpr const char* kColCommand = "a";
inline constexpr const char* kColAccountType = "aT";
inline constexpr const char* kColAccountNumber = "aA";
inline constexpr const char* kColNextSegment = "aNS";
inline constexpr const char* kColReadFlag = "aF";

// Loan numbers: kind 1 the user's favourite loans, kind 2 the bank's last list.
inline constexpr const char* kTableLoans = "_111";
inline constexpr const char* kColLoanId = "aI";
inline constexpr const char* kColLoanKind = "aT";
inline constexpr const char* kColLoanNumber = "aD";

// Favourite accounts, cards and IBANs.
inline constexpr const char* kTableFavorites = "_1111";
inline constexpr const char* kColFavName = "NN";
inline constexpr const char* kColFavNumber = "aN";
inline constexpr const char* kColFavKind = "TP";

// A card's secondary accounts.
inline constexpr const char* kTableSecondaryAccounts = "_111111";
inline constexpr const char* kColSecId = "csa1";
inline constexpr const char* kColSecCard = "csa2";
inline constexpr const char* kColSecAccount = "csa3";

// Banks by bank code.
inline constexpr const char* kTableBank = "_11111";
inline constexpr const char* kColBankCode = "b1";
inline constexpr const char* kColBankName = "b2";

// Chequebook types by type code.
inline constexpr const char* kTableChequeBookTypes = "_1111111";
inline constexpr const char* kColChequeBookCode = "CBC";
inline constexpr const char* kColChequeBookDesc = "CBT";

struct TableCreate {
    const char* sql;
    const char* failureText;
};

// The five tables of a new file, in the order they are created.
inline constexpr TableCreate kCreateTables[] = {
    {"CREATE TABLE IF NOT EXISTS _0(aT INTEGER, bA TEXT);", "Failed to create table TABLE_ACCOUNTS_NUMBER"},
    {"CREATE TABLE IF NOT EXISTS _1 (aI INTEGER PRIMARY KEY AUTOINCREMENT,aRD TEXT,aRT TEXT,a INTEGER,aT "
     "INTEGER,aA TEXT,aNS TEXT,aF INTEGER);",
     "Failed to create table TABLE_ARCHIVE"},
    {"CREATE TABLE IF NOT EXISTS _111(aI INTEGER PRIMARY KEY AUTOINCREMENT,aT INTEGER,aD TEXT);",
     "Failed to create table"},
    {"CREATE TABLE IF NOT EXISTS _1111(NN TEXT NOT NULL,aN TEXT PRIMARY KEY,TP INTEGER);",
     "Failed to create table"},
    {"CREATE TABLE IF NOT EXISTS _111111(csa1 INTEGER PRIMARY KEY AUTOINCREMENT,csa2 TEXT,csa3 TEXT);",
     "Failed to create table"},
};

inline constexpr TableCreate kCreateBankTable = {
    "CREATE TABLE IF NOT EXISTS _11111(b1 INTEGER PRIMARY KEY AUTOINCREMENT,b2 TEXT);",
    "Failed to create table TABLE_BANK"};

// The blank after "PRIMARY KEY" belongs to the stored text.
inline constexpr TableCreate kCreateChequeBookTypeTable = {
    "CREATE TABLE IF NOT EXISTS _1111111(CBC INTEGER PRIMARY KEY ,CBT TEXT);", "Failed to create table"};

// Files from before favourites had kinds lack the TP column.
inline constexpr const char* kAddFavoriteKindColumn = "ALTER TABLE _1111 ADD COLUMN TP  INTEGER ;";

}  // namespace StoreSchema

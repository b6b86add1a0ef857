#pragma once
#include <QString>
#include <QStringList>
#include <optional>

#include "store/SqlConnection.h"

// Row-level steps that several DataBaseEngine operations share, each run on a
// connection the caller owns (so that a caller can put several of them into
// one transaction).
namespace StoreRows {

// Keys of _0 whose values are kept in plain: mobile number, verify status, lock flag.
bool isPlainKey(int key);

// Adds a row; for the user-record keys 223 to 233 the row replaces the key's
// earlier rows (accounts, keys 1 to 5, keep one row each).
bool insertKeyRow(SqlConnection& conn, int key, const QString& value);
// Key 0 means every row below 222.
bool deleteKeyRows(SqlConnection& conn, int key);
// The value of the last row of the key, decrypted unless the key is plain.
// Outer no value: no row (or the read failed). Inner no value: the last row
// does not decrypt.
std::optional<std::optional<QString>> readKeyRow(SqlConnection& conn, int key);

bool insertSecondaryAccount(SqlConnection& conn, const QString& cardNo, const QString& accountNo);
bool deleteSecondaryAccounts(SqlConnection& conn, const QString& cardNo);

bool insertLoan(SqlConnection& conn, int type, const QString& number);
bool deleteLoans(SqlConnection& conn, int type);
// Whether any row of either kind holds the number; no value when the read failed.
std::optional<bool> loanExists(SqlConnection& conn, const QString& number);
std::optional<int> countLoans(SqlConnection& conn, int type);

// A single integer from a statement without parameters.
std::optional<qint64> readInt(SqlConnection& conn, const QByteArray& sql);

// Tells whether a bank code text is a decimal number and gives it.
std::optional<qint64> parseCode(const QString& code);

}  // namespace StoreRows

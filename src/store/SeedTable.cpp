/*
 * Seeds the bank or chequebook-type table from a property list: layoutOf picks the dictionary keys
 * and table columns, the names and codes arrays are paired by index, codeOf parses each code, and
 * rows are checked and deduplicated in memory before any write. The inserts then run in one
 * transaction, and a constraint failure is taken as a table seeded by an earlier run.
 */
#include "store/SeedTable.h"

#include <sqlite3.h>

#include <QList>
#include <QPair>
#include <QVariant>

#include "store/PropertyList.h"
#include "store/SqlConnection.h"
#include "store/StoreLog.h"
#include "store/StoreRows.h"
#include "store/StoreSchema.h"

using namespace StoreSchema;

namespace {

struct SeedLayout {
    const char* namesKey;
    const char* codesKey;
    const char* table;
    const char* codeColumn;
    const char* nameColumn;
};

SeedLayout layoutOf(SeedTable::Kind kind) {
    if (kind == SeedTable::Kind::Banks)
        return {"BankName", "BankCode", kTableBank, kColBankCode, kColBankName};
    // Any kind other than Banks uses the chequebook-type layout.
    return {"desc", "code", kTableChequeBookTypes, kColChequeBookCode, kColChequeBookDesc};
}

std::optional<qint64> codeOf(const QVariant& value) {
    // Integer codes pass as they are, string codes are trimmed and go through
    // StoreRows::parseCode, and any other type fails.
    if (value.typeId() == QMetaType::LongLong || value.typeId() == QMetaType::Int) return value.toLongLong();
    if (value.typeId() == QMetaType::QString) return StoreRows::parseCode(value.toString().trimmed());
    return std::nullopt;
}

}  // namespace

bool SeedTable::seed(Kind kind, const std::optional<QByteArray>& propertyList) {
    const SeedLayout layout = layoutOf(kind);
    SqlConnection conn;
    if (!conn.isOpen() || !propertyList) return false;
    const std::optional<QVariant> root = PropertyList::read(*propertyList);
    if (!root || root->typeId() != QMetaType::QVariantMap) return false;
    const QVariantMap map = root->toMap();
    const QVariantList names = map.value(QString::fromLatin1(layout.namesKey)).toList();
    const QVariantList codes = map.value(QString::fromLatin1(layout.codesKey)).toList();
    // A missing or empty list writes nothing yet reports success.
    if (names.isEmpty() || codes.isEmpty()) return true;
    // Every name needs its code; codes beyond the names are not used.
    if (codes.size() < names.size()) return false;

    QList<QPair<qint64, QString>> rows;
    for (qsizetype i = 0; i < names.size(); ++i) {
        const std::optional<qint64> code = codeOf(codes.at(i));
        if (!code || names.at(i).typeId() != QMetaType::QString) return false;
        const QPair<qint64, QString> row(*code, names.at(i).toString());
        bool duplicate = false;
        // Example: codes [5, 5] with names ["A", "A"] keep one row; with ["A", "B"] the whole seed
        // fails before any insert.
        for (const auto& seen : rows) {
            if (seen.first != row.first) continue;
            if (seen.second != row.second) return false;  // one code, two names
            duplicate = true;
        }
        if (!duplicate) rows.append(row);
    }

    SqlTransaction txn(conn);
    if (!txn.isActive()) return false;
    for (const auto& row : rows) {
        SqlStatement st(conn, sqlText("INSERT INTO %1 (%2,%3) VALUES (?1,?2)",
                                      {layout.table, layout.codeColumn, layout.nameColumn}));
        st.bind(1, row.first).bind(2, row.second);
        if (!st.run()) {
            // A code that is there already: seeded by an earlier run.
            const bool seededBefore = (st.lastResult() & 0xFF) == SQLITE_CONSTRAINT;
            qCDebug(lcStore) << "seeding stopped:" << st.lastResult();
            return seededBefore;
        }
    }
    // Reached only when every row was inserted.
    return txn.commit();
}

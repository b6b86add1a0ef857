/*
 * Loads scripted replies from tab-separated files and answers lookups by operation code and
 * account. load lists the folder's "*.tsv" files in name order and hands each text to parse, which
 * checks every line and appends rows through add in the order read. find scans rows_ from the end,
 * so the last-read row of equal rank wins. A bad line stops loading at once, but rows added before
 * it stay in the table.
 */
#include "ReplyTable.h"

#include <QDir>
#include <QFile>

namespace demobank {

bool ReplyTable::load(const QString& dir, QString* error) {
    QDir d(dir);
    if (!d.exists()) {
        if (error) *error = QStringLiteral("replies folder not found: %1").arg(dir);
        return false;
    }
    // Name order decides which file overrides which; a folder with no matching file loads nothing
    // and still succeeds.
    const QStringList files = d.entryList({QStringLiteral("*.tsv")}, QDir::Files, QDir::Name);
    for (const QString& name : files) {
        QFile f(d.filePath(name));
        if (!f.open(QIODevice::ReadOnly)) {
            if (error) *error = QStringLiteral("cannot read %1").arg(f.fileName());
            return false;
        }
        if (!parse(QString::fromUtf8(f.readAll()), name, error)) return false;
    }
    return true;
}

bool ReplyTable::parse(const QString& text, const QString& source, QString* error) {
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        QString line = lines[i];
        // Dropping a trailing carriage return lets files with Windows line endings parse the same.
        if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
        if (line.trimmed().isEmpty() || line.trimmed().startsWith(QLatin1Char('#'))) continue;
        const QStringList cols = line.split(QLatin1Char('\t'));
        bool ok = false;
        const int op = cols.value(0).trimmed().toInt(&ok);
        // Exactly three columns: a stray fourth tab, even a trailing one, rejects the line, as
        // does a code outside 0 to 255 such as "300".
        if (cols.size() != 3 || !ok || op < 0 || op > 255 || cols[1].trimmed().isEmpty() ||
            cols[2].trimmed().isEmpty()) {
            if (error)
                *error = QStringLiteral("%1:%2: expected <code> TAB <account or *> TAB <reply>")
                             .arg(source)
                             .arg(i + 1);
            return false;
        }
        add(ReplyRow{op, cols[1].trimmed(), cols[2].trimmed()});
    }
    return true;
}

void ReplyTable::add(const ReplyRow& row) {
    rows_.append(row);
}

std::optional<QString> ReplyTable::find(int op, const QString& account) const {
    return find(op, QStringList{account});
}

// Accounts are ranked by their place in the list rather than by row order: for {"A","B"} an "A"
// row wins even if a "B" row was read later.
std::optional<QString> ReplyTable::find(int op, const QStringList& accounts) const {
    for (const QString& account : accounts)
        for (auto it = rows_.crbegin(); it != rows_.crend(); ++it)
            if (it->op == op && it->account == account) return it->reply;
    for (auto it = rows_.crbegin(); it != rows_.crend(); ++it)
        if (it->op == op && it->account == QLatin1String("*")) return it->reply;
    return std::nullopt;
}

}  // namespace demobank

#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace demobank {

// The bank's scripted answers: one row per operation code (and, where it
// matters, per account), holding the reply text as it travels on the wire.
//
// Files: every "*.tsv" in the replies folder, read in name order. A line is
//   <request code> TAB <account or *> TAB <reply template>
// Blank lines and lines starting with "#" are skipped. A row for a given
// account wins over a "*" row; among rows of equal rank the one read last
// wins, so a later file (or a row added at run time) overrides an earlier one.
//
// Placeholders in a template:
//   {type}     the account type of the request head (one digit)
//   {account}  the head's account, left-padded with "0" to 10 characters
//   {fields}   the request's bytes after the head, each as one character
//              (0-9 as digits, 10-15 as A-F, anything else as "=")
//   {date}     the bank's date, yyMMdd of the Persian calendar (Tehran time)
//   {time}     the bank's time, HHmm
//   {mobile}   the customer's mobile number, 10 digits
//   {field:NAME}  the request field NAME as the bank read it (names as in
//              RequestLayouts.cpp); {len:NAME} its length as one hex digit;
//              {var:NAME} the length digit, then the value (at most 15);
//              {last10:NAME} its last ten characters (a card's digits
//              after the prefix); {hex:NAME} the value (0 to 15) as one
//              hex digit; {pad18:NAME} the value left-padded with "0" to 18
//              (a payer id); {limit:NAME} a maximum ("0" for none, else as
//              {var}); {instalment:NAME} an instalment amount split into the
//              four amounts of the instalment receipt (other 0, penalty 0,
//              a fifth profit, the rest principal), each as {var};
//              {billType:NAME} a bill id's type digit (the twelfth of its 13
//              digits, left-padded with "0" to 13)
//   {KIND:NAME|TEXT}  TEXT instead when the request left the field out or
//              sent only zeros in it
//   {iban}     the 24 digits after "IR" of the head account's IBAN (the
//              bank's code 017, the account, valid check digits)
struct ReplyRow {
    int op = -1;
    QString account;  // "*" for any
    QString reply;
};

class ReplyTable {
public:
    // Reads every "*.tsv" file of the folder; false (with a reason) when the
    // folder or a line cannot be read.
    bool load(const QString& dir, QString* error);
    // Parses one file's text; false with a reason on a malformed line.
    bool parse(const QString& text, const QString& source, QString* error);
    void add(const ReplyRow& row);
    std::optional<QString> find(int op, const QString& account) const;
    // The row for the first of `accounts` that has one, else the "*" row.
    std::optional<QString> find(int op, const QStringList& accounts) const;
    int size() const { return static_cast<int>(rows_.size()); }

private:
    QList<ReplyRow> rows_;
};

}  // namespace demobank

/*
 * Assembles one log line per request. Setters and the add methods collect the kind, code, mobile,
 * key and name=value parts, and text joins them with the answer's status. addRecord turns a parsed
 * RequestRecord into parts, masking every field RequestLayouts marks secret. addActivation splits
 * an activation request's digit bytes at fixed offsets. Secrets appear only as "****" with their
 * length.
 */
#include "RequestLog.h"

namespace demobank {
namespace {

// A value as the line shows it: printable ASCII as it is, anything else (a
// name field's character codes) as \xHH, so the line stays one line.
QString shown(const QString& value) {
    QString s;
    for (QChar c : value) {
        const char16_t u = c.unicode();
        // Backslash is escaped too, so a literal backslash cannot be mistaken for an escape. The
        // width 2 is a minimum: 0xE9 gives "\xe9", but 0x627 gives "\x627".
        if (u >= 0x20 && u < 0x7F && u != u'\\')
            s += c;
        else
            s += QStringLiteral("\\x%1").arg(static_cast<uint>(u), 2, 16, QLatin1Char('0'));
    }
    return s;
}

}  // namespace

RequestLine::RequestLine(QString kind) : kind_(std::move(kind)) {}

void RequestLine::setOp(int op) {
    op_ = op;
}

void RequestLine::setMobile(const QString& mobile) {
    mobile_ = mobile;
}

void RequestLine::setKey(const QString& name, qsizetype length) {
    key_ = name + QLatin1Char('=') + masked(length);
}

void RequestLine::add(const QString& name, const QString& value) {
    parts_.append(name + QLatin1Char('=') + shown(value));
}

void RequestLine::addSecret(const QString& name, qsizetype length, const QString& verdict) {
    QString part = name + QLatin1Char('=') + masked(length);
    if (!verdict.isEmpty()) part += QLatin1Char(' ') + verdict;
    parts_.append(part);
}

void RequestLine::addNote(const QString& note) {
    parts_.append(note);
}

void RequestLine::setAnswer(const QString& answer) {
    answer_ = answer;
}

QString RequestLine::masked(qsizetype length) {
    return QStringLiteral("**** (%1)").arg(length);
}

void RequestLine::addRecord(const RequestRecord& record, bool pinMatched) {
    // With no head, only the reason is logged, without even the PIN part.
    if (!record.headRead) {
        addNote(QStringLiteral("head not read: ") + record.problem);
        return;
    }
    addSecret(QStringLiteral("PIN"), record.pinLength,
              pinMatched ? QStringLiteral("PIN ok") : QStringLiteral("PIN wrong"));
    // A negative type leaves both the type and the account out.
    if (record.accountType >= 0) {
        add(QStringLiteral("type"), QString::number(record.accountType));
        add(QStringLiteral("account"), record.account);
    }
    for (const auto& [name, value] : record.fields) {
        // A secret field is logged even when empty, as "**** (0)"; an empty plain field is
        // skipped.
        if (RequestLayouts::isSecret(record.op, name))
            addSecret(name, value.size());
        else if (!value.isEmpty())  // empty: an optional field the request left out
            add(name, value);
    }
    if (!record.knownLayout)
        addNote(QStringLiteral("no layout for this code, %1 bytes unread").arg(record.leftover));
    else if (!record.exact)
        addNote(QStringLiteral("layout not matched: ") + record.problem);
}

void RequestLine::addActivation(const QByteArray& digitBytes) {
    QString digits;
    for (char b : digitBytes) {
        // Bytes 0 to 9 become digits; any other byte becomes "?" and still keeps its place for the
        // offsets below.
        const auto v = static_cast<unsigned char>(b);
        digits += v <= 9 ? QLatin1Char(static_cast<char>('0' + v)) : QLatin1Char('?');
    }
    // Only the first six digits are the code: a four-byte request shows "(4)", and a longer one
    // shows "(6)".
    addSecret(QStringLiteral("code"), qMin<qsizetype>(digits.size(), 6));
    // What follows the code, by its widths; a short request shows what it has.
    const struct {
        const char* name;
        int from;
        int width;  // -1: to the end
    } parts[] = {{"fixed", 6, 15}, {"platform", 21, 1}, {"systemVersion", 22, 2}, {"appVersion", 24, -1}};
    for (const auto& p : parts) {
        const QString value = digits.mid(p.from, p.width);
        if (!value.isEmpty()) add(QString::fromLatin1(p.name), value);
    }
}

QString RequestLine::text(int status) const {
    QString line = QStringLiteral("demo-bank: ") + kind_;
    if (op_ >= 0) line += QLatin1Char(' ') + QString::number(op_);
    if (!mobile_.isEmpty()) line += QStringLiteral(" from ") + shown(mobile_);
    if (!key_.isEmpty()) line += QStringLiteral(" under ") + key_;
    if (!parts_.isEmpty()) line += QStringLiteral(": ") + parts_.join(QStringLiteral(", "));
    // A status of 0 marks a request that got no reply.
    if (status == 0)
        line += QStringLiteral("; left unanswered");
    else
        line += QStringLiteral("; answered ") + QString::number(status);
    if (!answer_.isEmpty()) line += QLatin1Char(' ') + answer_;
    return line;
}

}  // namespace demobank

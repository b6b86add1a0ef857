#include "platform/core/VCardReader.h"

#include <QFile>
#include <QStringConverter>
#include <QStringDecoder>
#include <optional>

namespace {

// One content line: [group.]NAME[;PARAM...]:VALUE
struct ContentLine {
    QString name;        // upper case, group removed
    QStringList params;  // upper case for the keys, as written otherwise
    QString value;
};

bool paramsSayQuotedPrintable(QStringView head) {
    return head.contains(QLatin1String("QUOTED-PRINTABLE"), Qt::CaseInsensitive);
}

bool isNameCharacter(QChar c) {
    const char16_t u = c.unicode();
    return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '-';
}

// Property names a contacts file holds; a line that begins with one of them
// (or an "X-" name), then ";" or ":", is a property of its own.
bool isPropertyName(QStringView name) {
    static const char* const kNames[] = {
        "BEGIN", "END",   "VERSION", "FN",    "N",           "TEL",        "EMAIL",     "ADR",
        "LABEL", "ORG",   "TITLE",   "ROLE",  "NOTE",        "PHOTO",      "LOGO",      "URL",
        "BDAY",  "NICKNAME", "UID",  "REV",   "CATEGORIES",  "GEO",        "TZ",        "SOUND",
        "KEY",   "MAILER", "PRODID", "CLASS", "SORT-STRING", "AGENT",      "IMPP",      "ANNIVERSARY",
        "GENDER", "LANG", "KIND",    "MEMBER", "RELATED",    "SOURCE",     "FBURL",     "CALURI",
    };
    if (name.startsWith(QLatin1String("X-"), Qt::CaseInsensitive)) return true;
    for (const char* known : kNames)
        if (name.compare(QLatin1String(known), Qt::CaseInsensitive) == 0) return true;
    return false;
}

// True when the line begins a property: [group.]NAME followed by ";" or ":".
bool startsProperty(QStringView line) {
    qsizetype i = 0;
    while (i < line.size() && isNameCharacter(line.at(i))) ++i;
    qsizetype nameStart = 0;
    if (i < line.size() && line.at(i) == u'.' && i > 0) {  // a group: "item1.TEL"
        nameStart = ++i;
        while (i < line.size() && isNameCharacter(line.at(i))) ++i;
    }
    if (i == nameStart || i >= line.size() || (line.at(i) != u';' && line.at(i) != u':')) return false;
    return isPropertyName(line.sliced(nameStart, i - nameStart));
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

QByteArray decodeQuotedPrintable(const QString& value) {
    const QByteArray in = value.toUtf8();
    QByteArray out;
    out.reserve(in.size());
    for (qsizetype i = 0; i < in.size(); ++i) {
        const char c = in.at(i);
        if (c == '=' && i + 2 < in.size()) {
            const int hi = hexValue(in.at(i + 1));
            const int lo = hexValue(in.at(i + 2));
            if (hi >= 0 && lo >= 0) {
                out.append(char(hi * 16 + lo));
                i += 2;
                continue;
            }
        }
        out.append(c);
    }
    return out;
}

// Decoded bytes without a charset that names them: UTF-8 when they are valid
// UTF-8, else Latin-1 (what 2.1 exporters write without saying so).
QString utf8OrLatin1(const QByteArray& bytes) {
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    return utf8.hasError() ? QString::fromLatin1(bytes) : text;
}

QString unescape(const QString& value) {
    QString out;
    out.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        if (c == u'\\' && i + 1 < value.size()) {
            const QChar next = value.at(++i);
            out += (next == u'n' || next == u'N') ? QChar(u'\n') : next;
        } else {
            out += c;
        }
    }
    return out;
}

// Splits at separators not escaped by a backslash (N's components).
QStringList splitUnescaped(const QString& value, QChar separator) {
    QStringList parts;
    QString current;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        if (c == u'\\' && i + 1 < value.size()) {
            current += c;
            current += value.at(++i);
        } else if (c == separator) {
            parts.append(current);
            current.clear();
        } else {
            current += c;
        }
    }
    parts.append(current);
    return parts;
}

std::optional<ContentLine> parseLine(const QString& line) {
    // The value starts after the first ":" outside a quoted parameter value.
    bool quoted = false;
    qsizetype colon = -1;
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line.at(i) == u'"') quoted = !quoted;
        if (line.at(i) == u':' && !quoted) {
            colon = i;
            break;
        }
    }
    if (colon <= 0) return std::nullopt;
    ContentLine out;
    QStringList head = line.left(colon).split(u';');
    QString name = head.takeFirst().trimmed();
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot >= 0) name = name.mid(dot + 1);  // "item1.TEL" is a TEL
    out.name = name.toUpper();
    for (const QString& p : head) out.params.append(p.trimmed());
    out.value = line.mid(colon + 1);

    std::optional<QString> charset;
    bool qp = false;
    for (const QString& p : out.params) {
        const QString upper = p.toUpper();
        if (upper == QLatin1String("QUOTED-PRINTABLE") || upper == QLatin1String("ENCODING=QUOTED-PRINTABLE"))
            qp = true;
        if (upper.startsWith(QLatin1String("CHARSET="))) charset = p.mid(8).remove(u'"');
    }
    if (qp) {
        // A soft line break at the very end of the value stands for nothing.
        if (out.value.endsWith(u'=')) out.value.chop(1);
        const QByteArray bytes = decodeQuotedPrintable(out.value);
        std::optional<QStringDecoder> named;
        if (charset) named.emplace(charset->toLatin1().constData());
        out.value = named && named->isValid() ? named->decode(bytes) : utf8OrLatin1(bytes);
    }
    return out;
}

QString phoneOf(const ContentLine& line) {
    QString value = unescape(line.value).trimmed();
    if (value.startsWith(QLatin1String("tel:"), Qt::CaseInsensitive)) {
        value = value.mid(4);
        const qsizetype params = value.indexOf(u';');
        if (params >= 0) value = value.left(params);
    }
    return value;
}

QString nameOfN(const QString& value) {
    // Family;Given;Additional;Prefixes;Suffixes, shown as a person says it.
    const QStringList parts = splitUnescaped(value, u';');
    QStringList shown;
    for (int i : {3, 1, 2, 0, 4})
        if (i < parts.size() && !unescape(parts.at(i)).trimmed().isEmpty())
            shown.append(unescape(parts.at(i)).trimmed());
    return shown.join(u' ');
}

// The file's text: UTF-8, or the encoding its byte-order mark names (UTF-16
// exports carry one). A UTF-8 byte-order mark is dropped.
QString decodeFile(const QByteArray& data) {
    const std::optional<QStringConverter::Encoding> marked = QStringConverter::encodingForData(data);
    QStringDecoder decoder(marked.value_or(QStringConverter::Utf8));
    return decoder.decode(data);
}

// Builds the cards from the logical lines, one at a time.
class CardCollector {
public:
    void take(const QString& raw) {
        const std::optional<ContentLine> line = parseLine(raw);
        if (!line) return;
        const QString value = line->value.trimmed();
        if (line->name == QLatin1String("BEGIN") &&
            value.compare(QLatin1String("VCARD"), Qt::CaseInsensitive) == 0) {
            current_ = VCard{};
            nName_.clear();
        } else if (!current_) {
            return;
        } else if (line->name == QLatin1String("END") &&
                   value.compare(QLatin1String("VCARD"), Qt::CaseInsensitive) == 0) {
            finish();
        } else if (line->name == QLatin1String("FN")) {
            if (current_->name.isEmpty()) current_->name = unescape(line->value).trimmed();
        } else if (line->name == QLatin1String("N")) {
            if (nName_.isEmpty()) nName_ = nameOfN(line->value);
        } else if (line->name == QLatin1String("TEL")) {
            current_->phones.append(phoneOf(*line));
        }
    }
    QList<VCard> end() {
        // A last card without its END line still counts.
        if (current_) finish();
        return std::move(cards_);
    }
    qsizetype count() const { return cards_.size(); }

private:
    void finish() {
        if (current_->name.isEmpty()) current_->name = nName_;
        cards_.append(std::move(*current_));
        current_.reset();
    }
    QList<VCard> cards_;
    std::optional<VCard> current_;
    QString nName_;
};

}  // namespace

QList<VCard> VCardReader::read(const QByteArray& data, qsizetype maxCards, bool* more) {
    const QString text = decodeFile(data);
    CardCollector collector;
    // Past the cards asked for, one more says the text holds more; nothing
    // after it is read.
    const auto full = [&collector, maxCards] { return maxCards >= 0 && collector.count() > maxCards; };
    // One pass over the text, each physical line looked at once: a line that
    // starts with a blank or a tab continues the previous one; in 2.1, a
    // quoted-printable value that ends with "=" goes on at the next line,
    // unless that line is a property of its own.
    QString logical;
    bool haveLogical = false;
    qsizetype headEnd = -1;  // the first ":" of the logical line, -1 before it
    bool quotedPrintable = false;
    qsizetype at = 0;
    const qsizetype n = text.size();
    while (at <= n) {
        qsizetype end = at;
        while (end < n && text.at(end) != u'\r' && text.at(end) != u'\n') ++end;
        const QStringView line = QStringView(text).sliced(at, end - at);
        at = end + ((end + 1 < n && text.at(end) == u'\r' && text.at(end + 1) == u'\n') ? 2 : 1);

        if (haveLogical) {
            const bool softBreak = quotedPrintable && logical.endsWith(u'=') && !startsProperty(line);
            const bool folded = !line.isEmpty() && (line.at(0) == u' ' || line.at(0) == u'\t');
            if (softBreak || folded) {
                const qsizetype before = logical.size() - (softBreak ? 1 : 0);
                if (softBreak) {
                    logical.chop(1);
                    logical += line.trimmed();
                } else {
                    logical += line.sliced(1);
                }
                if (headEnd < 0) {
                    headEnd = logical.indexOf(u':', before);
                    if (headEnd > 0)
                        quotedPrintable = paramsSayQuotedPrintable(QStringView(logical).first(headEnd));
                }
                continue;
            }
            collector.take(logical);
            if (full()) break;
        }
        logical = line.toString();
        haveLogical = true;
        headEnd = logical.indexOf(u':');
        quotedPrintable = headEnd > 0 && paramsSayQuotedPrintable(QStringView(logical).first(headEnd));
    }
    if (haveLogical && !full()) collector.take(logical);
    QList<VCard> cards = collector.end();
    const bool beyond = maxCards >= 0 && cards.size() > maxCards;
    if (beyond) cards.resize(maxCards);
    if (more) *more = beyond;
    return cards;
}

QList<VCard> VCardReader::readFile(const QString& path, ReadStatus* status, qsizetype maxCards) {
    auto result = [status](ReadStatus s, QList<VCard> cards = {}) {
        if (status) *status = s;
        return cards;
    };
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return result(ReadStatus::Unreadable);
    // Refused before it is read; a device that tells no size is read no
    // further than one byte past the cap.
    if (file.size() > kMaxFileBytes) return result(ReadStatus::TooLarge);
    const QByteArray data = file.read(kMaxFileBytes + 1);
    if (data.size() > kMaxFileBytes) return result(ReadStatus::TooLarge);
    bool more = false;
    QList<VCard> cards = read(data, maxCards, &more);
    return result(more ? ReadStatus::MoreCards : ReadStatus::Read, std::move(cards));
}

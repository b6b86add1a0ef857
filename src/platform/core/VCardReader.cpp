#include "platform/core/VCardReader.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>
#include <optional>

namespace {

// One content line: [group.]NAME[;PARAM...]:VALUE
struct ContentLine {
    QString name;        // upper case, group removed
    QStringList params;  // upper case for the keys, as written otherwise
    QString value;
};

bool paramsSayQuotedPrintable(const QString& head) {
    return head.toUpper().contains(QLatin1String("QUOTED-PRINTABLE"));
}

// Unfolds: a line that starts with a blank or a tab continues the previous
// one; in 2.1, a quoted-printable value that ends with "=" goes on at the next line.
QStringList logicalLines(const QString& text) {
    QStringList out;
    const QStringList raw = text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    for (const QString& line : raw) {
        if (!out.isEmpty() && out.last().endsWith(u'=')) {
            const QString& prev = out.last();
            const qsizetype colon = prev.indexOf(u':');
            if (colon > 0 && paramsSayQuotedPrintable(prev.left(colon))) {
                out.last().chop(1);
                out.last() += line.trimmed();
                continue;
            }
        }
        if (!out.isEmpty() && !line.isEmpty() && (line.at(0) == u' ' || line.at(0) == u'\t')) {
            out.last() += line.mid(1);
            continue;
        }
        out.append(line);
    }
    return out;
}

QByteArray decodeQuotedPrintable(const QString& value) {
    const QByteArray in = value.toUtf8();
    QByteArray out;
    for (qsizetype i = 0; i < in.size(); ++i) {
        const char c = in.at(i);
        if (c == '=' && i + 2 < in.size()) {
            bool ok = false;
            const int byte = in.mid(i + 1, 2).toInt(&ok, 16);
            if (ok) {
                out.append(char(byte));
                i += 2;
                continue;
            }
        }
        out.append(c);
    }
    return out;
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

    QString charset = QStringLiteral("UTF-8");
    bool qp = false;
    for (const QString& p : out.params) {
        const QString upper = p.toUpper();
        if (upper == QLatin1String("QUOTED-PRINTABLE") || upper == QLatin1String("ENCODING=QUOTED-PRINTABLE"))
            qp = true;
        if (upper.startsWith(QLatin1String("CHARSET="))) charset = p.mid(8).remove(u'"');
    }
    if (qp) {
        const QByteArray bytes = decodeQuotedPrintable(out.value);
        QStringDecoder decoder(charset.toLatin1().constData());
        out.value = decoder.isValid() ? decoder.decode(bytes) : QString::fromUtf8(bytes);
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

}  // namespace

QList<VCard> VCardReader::read(const QByteArray& data) {
    QList<VCard> cards;
    std::optional<VCard> current;
    QString nName;
    for (const QString& raw : logicalLines(QString::fromUtf8(data))) {
        const std::optional<ContentLine> line = parseLine(raw);
        if (!line) continue;
        const QString value = line->value.trimmed();
        if (line->name == QLatin1String("BEGIN") &&
            value.compare(QLatin1String("VCARD"), Qt::CaseInsensitive) == 0) {
            current = VCard{};
            nName.clear();
        } else if (!current) {
            continue;
        } else if (line->name == QLatin1String("END") &&
                   value.compare(QLatin1String("VCARD"), Qt::CaseInsensitive) == 0) {
            if (current->name.isEmpty()) current->name = nName;
            cards.append(*current);
            current.reset();
        } else if (line->name == QLatin1String("FN")) {
            if (current->name.isEmpty()) current->name = unescape(line->value).trimmed();
        } else if (line->name == QLatin1String("N")) {
            if (nName.isEmpty()) nName = nameOfN(line->value);
        } else if (line->name == QLatin1String("TEL")) {
            current->phones.append(phoneOf(*line));
        }
    }
    // A last card without its END line still counts.
    if (current) {
        if (current->name.isEmpty()) current->name = nName;
        cards.append(*current);
    }
    return cards;
}

QList<VCard> VCardReader::readFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return read(file.readAll());
}

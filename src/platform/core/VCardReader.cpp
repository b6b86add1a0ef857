#include "platform/core/VCardReader.h"

#include <QFile>
#include <QStringConverter>
#include <QStringDecoder>
#include <QStringList>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// The most of a property's name and parameters looked at: a longer head is no
// property the picker uses.
constexpr qsizetype kMaxHead = 4096;
// The most of a line's start looked at to tell a property of its own from the
// next piece of a quoted-printable value.
constexpr qsizetype kMaxProbe = 256;
// Bytes decoded at a time, and between two looks at the cancel flag.
constexpr qsizetype kBlockBytes = 64 * 1024;
// Bytes read from the file at a time.
constexpr qint64 kPieceBytes = 1024 * 1024;
// The bytes looked at to tell the encoding: "BEGIN" in UTF-16.
constexpr qsizetype kSniffBytes = 10;
// The components of N the name is made of.
constexpr int kNameParts = 5;
// The most of a BEGIN or END value kept: enough to tell "VCARD".
constexpr qsizetype kMaxKeyword = 16;

bool isBlank(char16_t c) {
    return QChar::isSpace(c);
}

bool isNameCharacter(char16_t u) {
    return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '-';
}

// Property names a contacts file holds; a line that begins with one of them
// (or an "X-" name), then ";" or ":", is a property of its own.
bool isPropertyName(QStringView name) {
    static const char* const kNames[] = {
        "BEGIN",  "END",      "VERSION", "FN",     "N",           "TEL",    "EMAIL", "ADR",
        "LABEL",  "ORG",      "TITLE",   "ROLE",   "NOTE",        "PHOTO",  "LOGO",  "URL",
        "BDAY",   "NICKNAME", "UID",     "REV",    "CATEGORIES",  "GEO",    "TZ",    "SOUND",
        "KEY",    "MAILER",   "PRODID",  "CLASS",  "SORT-STRING", "AGENT",  "IMPP",  "ANNIVERSARY",
        "GENDER", "LANG",     "KIND",    "MEMBER", "RELATED",     "SOURCE", "FBURL", "CALURI",
    };
    if (name.startsWith(QLatin1String("X-"), Qt::CaseInsensitive)) return true;
    for (const char* known : kNames)
        if (name.compare(QLatin1String(known), Qt::CaseInsensitive) == 0) return true;
    return false;
}

// The text is the keyword (upper case ASCII), in any case.
bool is(QStringView text, std::string_view keyword) {
    if (text.size() != qsizetype(keyword.size())) return false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        char16_t c = text[i].unicode();
        if (c >= u'a' && c <= u'z') c -= u'a' - u'A';
        if (c != char16_t(keyword[i])) return false;
    }
    return true;
}

// How many bytes at the end of UTF-8 text begin a sequence that the next
// bytes complete (0 to 3).
qsizetype incompleteTail(QByteArrayView bytes) {
    for (qsizetype k = 1; k <= 3 && k <= bytes.size(); ++k) {
        const uchar b = uchar(bytes.at(bytes.size() - k));
        if ((b & 0xC0) == 0x80) continue;  // a continuation byte
        if (b < 0xC0) return 0;
        const qsizetype length = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : 2;
        return length > k ? k : 0;
    }
    return 0;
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

// At most `cap` UTF-16 units, a surrogate pair not split.
QString cutTo(QString text, qsizetype cap) {
    if (text.size() <= cap) return text;
    text.truncate(cap);
    if (text.back().isHighSurrogate()) text.chop(1);
    return text;
}

// The first `cap` units of a value after its leading blanks; a non-blank past
// them marks it cut. Uncut, it gives the whole value trimmed; cut, its first
// `cap` units.
class Kept {
public:
    explicit Kept(qsizetype cap) : cap_(cap) {}
    void put(char16_t c) {
        if (text_.isEmpty() && isBlank(c)) return;
        if (text_.size() < cap_)
            text_.append(QChar(c));
        else if (!isBlank(c))
            cut_ = true;
    }
    void markCut() { cut_ = true; }
    bool cut() const { return cut_; }
    // What is kept so far, untrimmed.
    const QString& text() const { return text_; }
    QString result() const {
        if (!cut_) return text_.trimmed();
        QString out = text_;
        if (!out.isEmpty() && out.back().isHighSurrogate()) out.chop(1);  // a pair is not split
        return out;
    }

private:
    qsizetype cap_;
    QString text_;
    bool cut_ = false;
};

// The properties the picker uses.
enum class Kind { Ignored, Begin, End, FullName, Name, Phone };

// What is kept of one property's value, fed a unit at a time: BEGIN and END
// trimmed; FN and TEL unescaped ("\n" a line break, "\x" x) and trimmed; N's
// components (split at ";" not escaped), each unescaped and trimmed, shown as
// a person says the name.
class ValueSink {
public:
    explicit ValueSink(Kind kind) : kind_(kind) {
        qsizetype cap = VCardReader::kMaxValueLength;
        if (kind == Kind::Begin || kind == Kind::End) cap = kMaxKeyword;
        if (kind == Kind::Phone) cap += kTelScheme.size();
        parts_.assign(kind == Kind::Name ? kNameParts : 1, Kept(cap));
    }
    void put(char16_t c) {
        if (kind_ == Kind::Begin || kind_ == Kind::End) {
            parts_[0].put(c);
        } else if (escaped_) {
            escaped_ = false;
            keep(c == u'n' || c == u'N' ? u'\n' : c);
        } else if (c == u'\\') {
            escaped_ = true;
        } else if (c == u';' && kind_ == Kind::Name) {
            ++part_;
        } else {
            keep(c);
        }
    }
    // `more`: the value went on past what was read of it.
    void finish(bool more) {
        // A backslash at the very end stands for itself.
        if (escaped_) keep(u'\\');
        escaped_ = false;
        if (more && part_ < kNameParts) parts_[part_].markCut();
    }
    // No later unit changes what is kept.
    bool done() const {
        if (kind_ == Kind::Name) return part_ >= kNameParts;
        return telEnded_ || parts_[0].cut();
    }
    QString text() const {
        if (kind_ == Kind::Name) {
            // Family;Given;Additional;Prefixes;Suffixes, shown as a person says it.
            QStringList shown;
            for (int i : {3, 1, 2, 0, 4}) {
                const QString part = parts_[i].result();
                if (!part.isEmpty()) shown.append(part);
                if (parts_[i].cut()) break;  // the name is cut within it
            }
            return cutTo(shown.join(u' '), VCardReader::kMaxValueLength);
        }
        if (kind_ != Kind::Phone) return parts_[0].result();
        // A "tel:" URI loses its scheme and its parameters (what follows a
        // ";"); the number before them stays as written.
        if (!tel_) return cutTo(parts_[0].result(), VCardReader::kMaxValueLength);
        const QString uri = telEnded_ ? parts_[0].text() : parts_[0].result();
        return cutTo(uri.mid(kTelScheme.size()), VCardReader::kMaxValueLength);
    }

private:
    void keep(char16_t c) {
        if (kind_ == Kind::Phone) {
            if (telEnded_) return;
            if (tel_ && c == u';') {
                telEnded_ = true;
                return;
            }
            Kept& kept = parts_[0];
            kept.put(c);
            if (!telKnown_ && kept.text().size() == kTelScheme.size()) {
                telKnown_ = true;
                tel_ = kept.text().startsWith(kTelScheme, Qt::CaseInsensitive);
            }
        } else if (part_ < qsizetype(parts_.size())) {
            parts_[part_].put(c);
        }
    }
    static constexpr QLatin1String kTelScheme{"tel:"};
    Kind kind_;
    std::vector<Kept> parts_;
    qsizetype part_ = 0;
    bool escaped_ = false;
    bool telKnown_ = false;  // the phone's first four units were looked at
    bool tel_ = false;       // they are "tel:"
    bool telEnded_ = false;  // its parameters began
};

// Builds the cards from their properties, one at a time.
class CardCollector {
public:
    explicit CardCollector(qsizetype maxCards) : maxCards_(maxCards) {}

    // Whether the property named `name` (group removed), met now, is used.
    Kind kindOf(QStringView name) const {
        if (is(name, "BEGIN")) return Kind::Begin;
        if (!current_) return Kind::Ignored;
        if (is(name, "END")) return Kind::End;
        if (is(name, "FN")) return current_->name.isEmpty() ? Kind::FullName : Kind::Ignored;
        if (is(name, "N")) return nName_.isEmpty() ? Kind::Name : Kind::Ignored;
        // The forms take a card's first number only.
        if (is(name, "TEL")) return hasPhone_ ? Kind::Ignored : Kind::Phone;
        return Kind::Ignored;
    }
    void take(Kind kind, const QString& value) {
        switch (kind) {
            case Kind::Begin:
                if (is(value, "VCARD")) {
                    current_ = VCard{};
                    nName_.clear();
                    hasPhone_ = false;
                }
                break;
            case Kind::End:
                if (is(value, "VCARD")) finish();
                break;
            case Kind::FullName:
                current_->name = value;
                break;
            case Kind::Name:
                nName_ = value;
                break;
            case Kind::Phone:
                current_->phone = value;
                hasPhone_ = true;
                break;
            case Kind::Ignored:
                break;
        }
    }
    // Past the cards asked for, one more says the text holds more.
    bool full() const { return maxCards_ >= 0 && cards_.size() > maxCards_; }
    QList<VCard> end(bool* more) {
        // A last card without its END line still counts.
        if (current_ && !full()) finish();
        const bool beyond = full();
        if (beyond) cards_.resize(maxCards_);
        if (more) *more = beyond;
        return std::move(cards_);
    }

private:
    void finish() {
        if (current_->name.isEmpty()) current_->name = nName_;
        cards_.append(std::move(*current_));
        current_.reset();
    }
    qsizetype maxCards_;
    QList<VCard> cards_;
    std::optional<VCard> current_;
    QString nName_;
    bool hasPhone_ = false;
};

// The text's encoding: the one its byte-order mark names; UTF-16 when it
// begins with "BEGIN" in UTF-16 without a mark (NUL bytes between the
// letters, after them in little-endian, before them in big-endian); else UTF-8.
QStringConverter::Encoding encodingOf(QByteArrayView start) {
    if (const auto marked = QStringConverter::encodingForData(start)) return *marked;
    const auto spellsBegin = [start](qsizetype nulAt) {
        static const char kBegin[] = "BEGIN";
        if (start.size() < kSniffBytes) return false;
        for (qsizetype i = 0; i < 5; ++i) {
            const char letter = start.at(2 * i + 1 - nulAt);
            if (start.at(2 * i + nulAt) != 0 || (letter & ~0x20) != kBegin[i]) return false;
        }
        return true;
    };
    if (spellsBegin(1)) return QStringConverter::Utf16LE;
    if (spellsBegin(0)) return QStringConverter::Utf16BE;
    return QStringConverter::Utf8;
}

// One pass over the text as it streams by, each unit looked at once. A
// physical line that starts with a blank or a tab continues the previous
// one; in 2.1, a quoted-printable value that ends with "=" goes on at the next
// line (trimmed), unless that line is a property of its own. Only the values
// of the properties the cards use are kept, and those only as far as they are
// used; the rest of a line is passed over.
class StreamReader {
public:
    StreamReader(qsizetype maxCards, const std::atomic<bool>* cancelled)
        : collector_(maxCards), cancelled_(cancelled) {}

    // Answers false once no more is wanted: enough cards, or cancelled.
    bool feed(QByteArrayView bytes) {
        if (stopped_) return false;
        if (!started_) {
            // The encoding is told by the first bytes.
            sniffed_.append(bytes.data(), bytes.size());
            if (sniffed_.size() < kSniffBytes) return true;
            startDecoding();
            return decode(std::exchange(sniffed_, QByteArray()));
        }
        return decode(bytes);
    }

    bool cancelled() const { return cancelledSeen_; }

    QList<VCard> finish(bool* more) {
        if (!started_) {
            startDecoding();
            decode(std::exchange(sniffed_, QByteArray()));
        }
        // A sequence cut short by the end of the text.
        if (!stopped_ && !carry_.isEmpty()) decodeUtf8(QByteArrayView(), true);
        if (!stopped_) {
            // The text ends as a line does.
            if (probing_)
                settleProbe(false);
            else if (atLineStart_ && haveLogical_ && softBreakPossible())
                softBreak();
            endLogical();
        }
        return collector_.end(more);
    }

private:
    void startDecoding() {
        started_ = true;
        const QStringConverter::Encoding encoding = encodingOf(sniffed_);
        utf8_ = encoding == QStringConverter::Utf8;
        if (utf8_) {
            if (sniffed_.startsWith("\xEF\xBB\xBF")) sniffed_.remove(0, 3);  // its byte-order mark
        } else {
            decoder_ = QStringDecoder(encoding);  // a leading byte-order mark goes
        }
        buffer_.resize(std::max(decoder_.requiredSpace(kBlockBytes), kBlockBytes + 8));
    }

    // UTF-8, the usual case, is widened here: its ASCII, which holds every
    // line break and property name, unit by unit; the runs of other bytes
    // through Qt's decoder. A sequence the block's end cuts short waits for
    // the next block.
    void decodeUtf8(QByteArrayView block, bool last) {
        QByteArray joined;
        if (!carry_.isEmpty()) {
            joined = std::exchange(carry_, QByteArray());
            joined.append(block);
            block = joined;
        }
        qsizetype end = block.size();
        if (!last) {
            end -= incompleteTail(block);
            carry_ = block.sliced(end).toByteArray();
        }
        const uchar* bytes = reinterpret_cast<const uchar*>(block.data());
        QChar* out = buffer_.data();
        for (qsizetype i = 0; i < end;) {
            while (i < end && bytes[i] < 0x80) *out++ = QChar(char16_t(bytes[i++]));
            qsizetype j = i;
            while (j < end && bytes[j] >= 0x80) ++j;
            if (j > i) out = utf8Run_.appendToBuffer(out, block.sliced(i, j - i));
            i = j;
        }
        units(reinterpret_cast<const char16_t*>(buffer_.data()), reinterpret_cast<const char16_t*>(out));
    }

    bool decode(QByteArrayView bytes) {
        while (!bytes.isEmpty() && !stopped_) {
            if (cancelled_ && cancelled_->load(std::memory_order_relaxed)) {
                cancelledSeen_ = true;
                stopped_ = true;
                break;
            }
            const QByteArrayView block = bytes.first(std::min(bytes.size(), kBlockBytes));
            bytes = bytes.sliced(block.size());
            if (utf8_) {
                decodeUtf8(block, false);
            } else {
                const QChar* end = decoder_.appendToBuffer(buffer_.data(), block);
                units(reinterpret_cast<const char16_t*>(buffer_.data()),
                      reinterpret_cast<const char16_t*>(end));
            }
        }
        return !stopped_;
    }

    void units(const char16_t* p, const char16_t* end) {
        while (p < end && !stopped_) {
            if (passingOver()) {
                while (p < end && *p != u'\r' && *p != u'\n') ++p;
                if (p == end) return;
            }
            const char16_t c = *p++;
            if (c == u'\r') {
                lineBreak();
                crPending_ = true;
            } else if (c == u'\n') {
                // "\r\n" is one break.
                if (!crPending_) lineBreak();
                crPending_ = false;
            } else {
                crPending_ = false;
                put(c);
            }
        }
    }

    // The rest of the physical line cannot change what is kept.
    bool passingOver() const {
        if (atLineStart_ || probing_) return false;
        if (part_ == Part::Skip) return true;
        return part_ == Part::Value && !softBreaks_ && (kind_ == Kind::Ignored || sink_->done());
    }

    void put(char16_t c) {
        if (atLineStart_) {
            atLineStart_ = false;
            if (!haveLogical_) {
                beginLogical();
            } else if (softBreakPossible()) {
                // Held until it tells a property from the value's next piece.
                probing_ = true;
                probeNameStart_ = 0;
                probeGrouped_ = false;
            } else if (c == u' ' || c == u'\t') {
                return;  // a folded line: the blank goes
            } else {
                endLogical();
                if (stopped_) return;
                beginLogical();
            }
        }
        if (probing_)
            probe(c);
        else
            route(c);
    }

    void lineBreak() {
        if (atLineStart_) {
            // An empty line.
            if (!haveLogical_) {
                beginLogical();
            } else if (softBreakPossible()) {
                softBreak();
            } else {
                endLogical();
                if (stopped_) return;
                beginLogical();
            }
        } else if (probing_) {
            settleProbe(false);
        }
        // A continuation's trailing blanks are trimmed away.
        trimming_ = false;
        blanks_.clear();
        moreBlanks_ = 0;
        atLineStart_ = true;
    }

    // [group.]NAME followed by ";" or ":", NAME a property's.
    void probe(char16_t c) {
        probe_.push_back(c);
        const qsizetype at = qsizetype(probe_.size()) - 1;
        if (isNameCharacter(c)) {
            if (at >= kMaxProbe) settleProbe(false);
        } else if (c == u'.' && !probeGrouped_ && at > 0) {
            probeGrouped_ = true;
            probeNameStart_ = at + 1;
        } else if ((c == u';' || c == u':') && at > probeNameStart_) {
            settleProbe(isPropertyName(QStringView(probe_).sliced(probeNameStart_, at - probeNameStart_)));
        } else {
            settleProbe(false);
        }
    }

    void settleProbe(bool property) {
        probing_ = false;
        if (property) {
            endLogical();
            if (stopped_) return;
            beginLogical();
        } else {
            softBreak();
        }
        // The held units go where the line belongs (nothing here probes again).
        for (char16_t c : probe_) route(c);
        probe_.clear();
    }

    bool softBreakPossible() const { return part_ == Part::Value && softBreaks_ && equalsHeld_ > 0; }

    // The "=" at the end goes; the next line, trimmed, continues the value.
    void softBreak() {
        --equalsHeld_;
        trimming_ = true;
        leading_ = true;
    }

    void route(char16_t c) {
        switch (part_) {
            case Part::Head:
                headUnit(c);
                break;
            case Part::Value:
                valueUnit(c);
                break;
            case Part::Skip:
                break;
        }
    }

    // The head runs to the first ":" outside a quoted parameter value.
    void headUnit(char16_t c) {
        if (c == u'"') quoted_ = !quoted_;
        if (c == u':' && !quoted_) {
            startValue();
        } else if (headSize_ >= kMaxHead) {
            part_ = Part::Skip;
        } else {
            head_[headSize_++] = c;
        }
    }

    void startValue() {
        // Met at every line, so looked at by hand: [group.]NAME[;PARAM...]
        const char16_t* h = head_.data();
        const qsizetype n = headSize_;
        if (n == 0) {
            part_ = Part::Skip;
            return;
        }
        part_ = Part::Value;
        constexpr QLatin1String kQuotedPrintable("QUOTED-PRINTABLE");
        softBreaks_ =
            n >= kQuotedPrintable.size() && QStringView(h, n).contains(kQuotedPrintable, Qt::CaseInsensitive);
        qsizetype semicolon = 0;
        while (semicolon < n && h[semicolon] != u';') ++semicolon;
        qsizetype from = 0;
        qsizetype to = semicolon;
        while (from < to && isBlank(h[from])) ++from;
        while (to > from && isBlank(h[to - 1])) --to;
        for (qsizetype i = to; i > from; --i) {
            if (h[i - 1] == u'.') {  // "item1.TEL" is a TEL
                from = i;
                break;
            }
        }
        kind_ = collector_.kindOf(QStringView(h + from, to - from));
        if (kind_ == Kind::Ignored) return;
        sink_.emplace(kind_);
        if (semicolon == n) return;
        for (QStringView param : QStringView(h, n).sliced(semicolon + 1).split(u';')) {
            param = param.trimmed();
            if (is(param, "QUOTED-PRINTABLE") || is(param, "ENCODING=QUOTED-PRINTABLE"))
                quotedPrintable_ = true;
            if (param.startsWith(QLatin1String("CHARSET="), Qt::CaseInsensitive))
                charset_ = param.sliced(8).toString().remove(u'"');
        }
    }

    void valueUnit(char16_t c) {
        if (!softBreaks_) {
            keep(c);
            return;
        }
        if (trimming_) {
            if (leading_ && isBlank(c)) return;
            leading_ = false;
            if (isBlank(c)) {
                // Held: blanks at the line's end go.
                if (qsizetype(blanks_.size()) < kMaxHead)
                    blanks_.push_back(c);
                else
                    ++moreBlanks_;
                return;
            }
            if (!blanks_.empty()) {
                releaseEquals();
                for (char16_t b : blanks_) keep(b);
                keepRun(u' ', moreBlanks_);
                blanks_.clear();
                moreBlanks_ = 0;
            }
        }
        // An "=" is held while it may be a soft line break.
        if (c == u'=') {
            ++equalsHeld_;
            return;
        }
        releaseEquals();
        keep(c);
    }

    void releaseEquals() {
        keepRun(u'=', equalsHeld_);
        equalsHeld_ = 0;
    }

    void keep(char16_t c) {
        if (kind_ == Kind::Ignored) return;
        if (!quotedPrintable_) {
            sink_->put(c);
        } else if (raw_.size() < VCardReader::kMaxQuotedPrintable) {
            raw_.append(QChar(c));
        } else {
            rawMore_ = true;
        }
    }

    void keepRun(char16_t c, qsizetype count) {
        for (qsizetype i = 0; i < count && kind_ != Kind::Ignored && !rawMore_; ++i) {
            if (!quotedPrintable_ && sink_->done()) break;
            keep(c);
        }
    }

    void beginLogical() {
        haveLogical_ = true;
        part_ = Part::Head;
        headSize_ = 0;
        quoted_ = false;
        softBreaks_ = false;
        quotedPrintable_ = false;
        charset_.reset();
        kind_ = Kind::Ignored;
        sink_.reset();
        raw_.clear();
        rawMore_ = false;
        equalsHeld_ = 0;
        trimming_ = false;
        leading_ = false;
        blanks_.clear();
        moreBlanks_ = 0;
    }

    void endLogical() {
        if (!haveLogical_) return;
        haveLogical_ = false;
        if (part_ == Part::Value && kind_ != Kind::Ignored) {
            releaseEquals();
            if (quotedPrintable_) {
                // A soft line break at the very end of the value stands for nothing.
                if (!rawMore_ && raw_.endsWith(u'=')) raw_.chop(1);
                const QByteArray bytes = decodeQuotedPrintable(raw_);
                std::optional<QStringDecoder> named;
                if (charset_) named.emplace(charset_->toLatin1().constData());
                const QString text = named && named->isValid() ? named->decode(bytes) : utf8OrLatin1(bytes);
                for (QChar c : text) sink_->put(c.unicode());
            }
            sink_->finish(rawMore_);
            collector_.take(kind_, sink_->text());
        }
        if (collector_.full()) stopped_ = true;
    }

    enum class Part { Head, Value, Skip };

    CardCollector collector_;
    const std::atomic<bool>* cancelled_;
    bool cancelledSeen_ = false;
    bool stopped_ = false;
    bool started_ = false;
    bool utf8_ = false;
    QStringDecoder decoder_;
    QStringDecoder utf8Run_{QStringConverter::Utf8,
                            QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom};
    QByteArray sniffed_;
    QByteArray carry_;  // the start of a UTF-8 sequence the next block ends
    std::vector<QChar> buffer_;

    // The physical line.
    bool crPending_ = false;
    bool atLineStart_ = true;
    bool probing_ = false;
    std::u16string probe_;
    qsizetype probeNameStart_ = 0;
    bool probeGrouped_ = false;
    bool trimming_ = false;  // a quoted-printable continuation, trimmed
    bool leading_ = false;
    std::u16string blanks_;
    qsizetype moreBlanks_ = 0;

    // The logical line: its head, then its value.
    bool haveLogical_ = false;
    Part part_ = Part::Head;
    std::array<char16_t, kMaxHead> head_{};
    qsizetype headSize_ = 0;
    bool quoted_ = false;
    bool softBreaks_ = false;       // the head names quoted-printable: "=" may end a line
    bool quotedPrintable_ = false;  // the value is decoded as quoted-printable
    std::optional<QString> charset_;
    Kind kind_ = Kind::Ignored;
    std::optional<ValueSink> sink_;
    QString raw_;  // a kept quoted-printable value's encoded text
    bool rawMore_ = false;
    qsizetype equalsHeld_ = 0;
};

}  // namespace

QList<VCard> VCardReader::read(const QByteArray& data, qsizetype maxCards, bool* more) {
    StreamReader reader(maxCards, nullptr);
    reader.feed(data);
    return reader.finish(more);
}

QList<VCard> VCardReader::readFile(const QString& path, ReadStatus* status, qsizetype maxCards,
                                   const std::atomic<bool>* cancelled) {
    auto result = [status](ReadStatus s, QList<VCard> cards = {}) {
        if (status) *status = s;
        return cards;
    };
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) return result(ReadStatus::Unreadable);
    // Refused before it is read; a device that tells no size is read no
    // further than just past the cap.
    if (file.size() > kMaxFileBytes) return result(ReadStatus::TooLarge);
    StreamReader reader(maxCards, cancelled);
    QByteArray piece(kPieceBytes, Qt::Uninitialized);
    qint64 total = 0;
    for (;;) {
        if (cancelled && cancelled->load(std::memory_order_relaxed)) return result(ReadStatus::Cancelled);
        const qint64 got = file.read(piece.data(), piece.size());
        if (got <= 0) break;
        total += got;
        if (total > kMaxFileBytes) return result(ReadStatus::TooLarge);
        if (!reader.feed(QByteArrayView(piece.constData(), got))) break;
    }
    if (reader.cancelled()) return result(ReadStatus::Cancelled);
    bool more = false;
    QList<VCard> cards = reader.finish(&more);
    return result(more ? ReadStatus::MoreCards : ReadStatus::Read, std::move(cards));
}

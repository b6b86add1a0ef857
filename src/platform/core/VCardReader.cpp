#include "platform/core/VCardReader.h"

#include <QFile>
#include <QStringConverter>
#include <QStringDecoder>
#include <QStringList>
#include <QStringTokenizer>
#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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
// The bytes looked at to tell the encoding: a few lines of a contacts file.
constexpr qsizetype kSniffBytes = 512;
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

// The same name, ASCII letters in any case.
bool sameName(QStringView a, QStringView b) {
    if (a.size() != b.size()) return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        char16_t x = a[i].unicode();
        char16_t y = b[i].unicode();
        if (x >= u'a' && x <= u'z') x -= u'a' - u'A';
        if (y >= u'a' && y <= u'z') y -= u'a' - u'A';
        if (x != y) return false;
    }
    return true;
}

// A parameter's value without the quotes around it.
QStringView unquoted(QStringView value) {
    if (value.size() >= 2 && value.front() == u'"' && value.back() == u'"')
        return value.sliced(1, value.size() - 2);
    return value;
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

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

QByteArray decodeQuotedPrintable(const QByteArray& in) {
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

// A decoder of values that can be told a value has ended: the bytes of a
// character the value began and did not finish show as U+FFFD, as an invalid
// sequence within it does, instead of being dropped.
class ValueDecoder : public QStringDecoder {
public:
    using QStringDecoder::QStringDecoder;
    // What the unfinished character shows as (nothing when there is none);
    // the decoder is then ready for the next value.
    QString finish() {
        QString out;
        if (state.flags.testFlag(Flag::UsesIcu)) {
            // The converter keeps what it holds to itself; a line break, which
            // ends a character in any charset a contacts file is written in,
            // brings it out.
            out = decode(QByteArrayView("\n", 1));
            if (out.endsWith(u'\n')) out.chop(1);
            out.replace(QChar(0x1A), QChar(QChar::ReplacementCharacter));  // its substitute
        } else if (state.remainingChars > 0) {
            out = QChar(QChar::ReplacementCharacter);
        }
        resetState();
        return out;
    }
};

// A base64 digit's value, -1 for any other character.
int base64Value(char16_t c) {
    if (c >= u'A' && c <= u'Z') return c - u'A';
    if (c >= u'a' && c <= u'z') return c - u'a' + 26;
    if (c >= u'0' && c <= u'9') return c - u'0' + 52;
    if (c == u'+') return 62;
    if (c == u'/') return 63;
    return -1;
}

// At most `cap` UTF-16 units, a surrogate pair not split.
QString cutTo(QString text, qsizetype cap) {
    if (text.size() <= cap) return text;
    text.truncate(cap);
    if (text.back().isHighSurrogate()) text.chop(1);
    return text;
}

// What a name shows of a unit: nothing for a control character or a
// bidirectional embedding, override or isolate; a blank for a tab or a line
// break, which part words.
std::optional<char16_t> shownUnit(char16_t c) {
    if (c == u'\t' || c == u'\n' || c == u'\v' || c == u'\f' || c == u'\r' || c == 0x85) return u' ';
    if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) return std::nullopt;
    if ((c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069)) return std::nullopt;
    return c;
}

// The first `cap` units of a value after its leading blanks; a non-blank past
// them marks it cut. Uncut, it gives the whole value trimmed; cut, its first
// `cap` units.
class Kept {
public:
    explicit Kept(qsizetype cap = 0) : cap_(cap) {}
    // Empty again, its room kept for the next value.
    void reset(qsizetype cap) {
        cap_ = cap;
        text_.resize(0);
        cut_ = false;
    }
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

// The properties the picker uses. AGENT tells whether a card nested in the
// one open follows.
enum class Kind { Ignored, Begin, End, Agent, FullName, Name, Phone };

bool isKeyword(Kind kind) {
    return kind == Kind::Begin || kind == Kind::End || kind == Kind::Agent;
}

// What is kept of one property's value, fed a unit at a time: BEGIN, END and
// AGENT trimmed; FN and TEL unescaped ("\n" a line break, "\x" x) and
// trimmed; N's components (split at ";" not escaped), each unescaped and
// trimmed, shown as a person says the name. A name keeps only what a row
// shows of it (shownUnit).
class ValueSink {
public:
    // Made once and reset at each value: no value costs an allocation.
    void reset(Kind kind) {
        kind_ = kind;
        qsizetype cap = VCardReader::kMaxValueLength;
        if (isKeyword(kind)) cap = kMaxKeyword;
        if (kind == Kind::Phone) cap += kTelScheme.size();
        parts_.resize(kind == Kind::Name ? kNameParts : 1);
        for (Kept& part : parts_) part.reset(cap);
        part_ = 0;
        escaped_ = false;
        telKnown_ = false;
        tel_ = false;
        telEnded_ = false;
    }
    void put(char16_t c) {
        if (isKeyword(kind_)) {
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
            if (const std::optional<char16_t> shown = shownUnit(c)) parts_[part_].put(*shown);
        }
    }
    static constexpr QLatin1String kTelScheme{"tel:"};
    Kind kind_ = Kind::Ignored;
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
        if (is(name, "AGENT")) return Kind::Agent;
        // What a nested card holds is not the card's own.
        if (depth_ > 0) return Kind::Ignored;
        if (is(name, "FN")) return current_->name.isEmpty() ? Kind::FullName : Kind::Ignored;
        if (is(name, "N")) return nName_.isEmpty() ? Kind::Name : Kind::Ignored;
        // The forms take a card's first number only.
        if (is(name, "TEL")) return hasPhone_ ? Kind::Ignored : Kind::Phone;
        return Kind::Ignored;
    }
    // Each property with a value, in order; an ignored one as Kind::Ignored.
    void take(Kind kind, const QString& value) {
        // A 2.1 AGENT line without a value is followed at once by its card.
        const bool agentBefore = std::exchange(agentPending_, false);
        switch (kind) {
            case Kind::Begin:
                if (!is(value, "VCARD")) break;
                if (current_ && agentBefore) {
                    ++depth_;
                    break;
                }
                // Any other BEGIN ends a card whose END is missing.
                if (current_) finish();
                current_ = VCard{};
                nName_.clear();
                hasPhone_ = false;
                depth_ = 0;
                break;
            case Kind::End:
                if (!is(value, "VCARD")) break;
                if (depth_ > 0)
                    --depth_;
                else
                    finish();
                break;
            case Kind::Agent:
                // "AGENT:BEGIN:VCARD": the nested card begins on the AGENT
                // line itself and runs to its own END, as after an empty one.
                if (is(value, "BEGIN:VCARD")) {
                    ++depth_;
                    break;
                }
                agentPending_ = value.isEmpty();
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
        // A card without a name or a number is nobody to choose.
        if (!current_->name.isEmpty() || !current_->phone.isEmpty()) cards_.append(std::move(*current_));
        current_.reset();
        depth_ = 0;
    }
    qsizetype maxCards_;
    QList<VCard> cards_;
    std::optional<VCard> current_;
    QString nName_;
    bool hasPhone_ = false;
    int depth_ = 0;  // the nested cards open in the current one
    bool agentPending_ = false;
};

// Whether the text begins with "BEGIN:VCARD" (in any case, after blanks and
// blank lines) written in units of `width` bytes, the letter's byte at
// `letterAt` of each and zeros in the rest: one byte a letter (UTF-8 or an
// 8-bit set), or two with the zero after (UTF-16 little-endian) or before
// (big-endian).
bool beginsWithCard(QByteArrayView start, qsizetype width, qsizetype letterAt) {
    static constexpr char kBegin[] = "BEGIN:VCARD";
    constexpr qsizetype kLetters = sizeof kBegin - 1;
    qsizetype at = 0;
    qsizetype matched = 0;
    for (; at + width <= start.size() && matched < kLetters; at += width) {
        char letter = 0;
        for (qsizetype i = 0; i < width; ++i) {
            if (i == letterAt)
                letter = start.at(at + i);
            else if (start.at(at + i) != 0)
                return false;
        }
        if (matched == 0 && (letter == ' ' || letter == '\t' || letter == '\r' || letter == '\n')) continue;
        const char upper = letter >= 'a' && letter <= 'z' ? char(letter - 'a' + 'A') : letter;
        if (upper != kBegin[matched]) return false;
        ++matched;
    }
    return matched == kLetters;
}

// The encoding of a text that begins with no byte-order mark and no card, told
// by where its zero bytes fall: UTF-16 where they fall as UTF-16 puts them (a
// contacts file's layout, its keywords, names of properties, line breaks and
// blanks, is ASCII, whose every unit has a zero high byte: after its letter
// in little-endian, before it in big-endian); else UTF-8.
QStringConverter::Encoding guessedEncodingOf(QByteArrayView start) {
    const qsizetype pairs = start.size() / 2;
    const qsizetype end = 2 * pairs;
    const auto zero = [&start, end](qsizetype i) { return i >= 0 && i < end && start.at(i) == 0; };
    qsizetype zeros[2] = {0, 0};        // at even offsets, at odd ones
    qsizetype alternating[2] = {0, 0};  // those with a zero two bytes away and a non-zero between
    for (qsizetype i = 0; i < end; ++i) {
        if (!zero(i)) continue;
        ++zeros[i % 2];
        if ((zero(i - 2) && !zero(i - 1)) || (zero(i + 2) && !zero(i + 1))) ++alternating[i % 2];
    }
    // ASCII in UTF-16 puts its zeros at every other byte, one side only: a
    // run of them for every word of the layout (the first card's BEGIN line
    // alone gives twelve). A name in another script lowers their share, never
    // below 1 in 32 in the first lines; a unit such as U+0100 puts a zero on
    // the other side now and then. Stray NUL bytes in a UTF-8 file, however
    // many, stand apart, seldom two bytes from another with a byte between;
    // bytes that are no text have zeros on both sides.
    const auto utf16 = [pairs, &zeros, &alternating](int high) {
        const qsizetype ofHigh = zeros[high];
        const qsizetype ofLow = zeros[1 - high];
        return alternating[high] >= 8 && 2 * alternating[high] > ofHigh && 32 * ofHigh >= pairs &&
               8 * ofLow <= ofHigh;
    };
    if (utf16(1)) return QStringConverter::Utf16LE;
    if (utf16(0)) return QStringConverter::Utf16BE;
    return QStringConverter::Utf8;
}

// The text's encoding, told by how it begins: the one its byte-order mark
// names; else how its first card's BEGIN:VCARD is written; only a text that
// begins with neither is guessed at.
QStringConverter::Encoding encodingOf(QByteArrayView start) {
    if (const auto marked = QStringConverter::encodingForData(start)) return *marked;
    if (beginsWithCard(start, 1, 0)) return QStringConverter::Utf8;
    if (beginsWithCard(start, 2, 0)) return QStringConverter::Utf16LE;
    if (beginsWithCard(start, 2, 1)) return QStringConverter::Utf16BE;
    return guessedEncodingOf(start);
}

// One pass over the text as it streams by, each unit looked at once. A
// physical line that starts with a blank or a tab continues the previous
// one; in 2.1, a quoted-printable value that ends with "=" goes on at the next
// line (trimmed), unless that line is a property of its own. Only the values
// of the properties the cards use are kept, and those only as far as they are
// used; the rest of a line is passed over.
//
// A UTF-8 file (by far the usual one) is walked byte by byte: its lines, their
// folds and the properties' names are ASCII, and a value's bytes are decoded
// only once its line is joined and its CHARSET known. A UTF-16 or UTF-32 file
// is decoded first and walked unit by unit.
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
        bytes_ = encoding == QStringConverter::Utf8;
        if (bytes_) {
            if (sniffed_.startsWith("\xEF\xBB\xBF")) sniffed_.remove(0, 3);  // its byte-order mark
        } else {
            decoder_ = QStringDecoder(encoding);  // a leading byte-order mark goes
            buffer_.resize(std::max(decoder_.requiredSpace(kBlockBytes), kBlockBytes + 8));
        }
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
            if (bytes_) {
                const auto* p = reinterpret_cast<const uchar*>(block.data());
                units(p, p + block.size());
            } else {
                const QChar* end = decoder_.appendToBuffer(buffer_.data(), block);
                units(reinterpret_cast<const char16_t*>(buffer_.data()),
                      reinterpret_cast<const char16_t*>(end));
            }
        }
        return !stopped_;
    }

    // Bytes of a UTF-8 file, or units of a decoded one.
    template <typename Unit>
    void units(const Unit* p, const Unit* end) {
        while (p < end && !stopped_) {
            if (passingOver()) {
                while (p < end && *p != Unit('\r') && *p != Unit('\n')) ++p;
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

    // A blank of the line's layout. In a UTF-8 file, a byte past ASCII is part
    // of a character, never a blank.
    bool blank(char16_t c) const { return bytes_ && c >= 0x80 ? false : isBlank(c); }

    // The rest of the physical line cannot change what is kept.
    bool passingOver() const {
        if (atLineStart_ || probing_) return false;
        if (part_ == Part::Skip) return true;
        return part_ == Part::Value && !softBreaks_ && (kind_ == Kind::Ignored || sink_.done());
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
        qsizetype semicolon = 0;
        while (semicolon < n && h[semicolon] != u';') ++semicolon;
        // Only a parameter names quoted-printable.
        constexpr QLatin1String kQuotedPrintable("QUOTED-PRINTABLE");
        const QStringView params = QStringView(h, n).sliced(semicolon);
        softBreaks_ =
            params.size() > kQuotedPrintable.size() && params.contains(kQuotedPrintable, Qt::CaseInsensitive);
        qsizetype from = 0;
        qsizetype to = semicolon;
        while (from < to && blank(h[from])) ++from;
        while (to > from && blank(h[to - 1])) --to;
        for (qsizetype i = to; i > from; --i) {
            if (h[i - 1] == u'.') {  // "item1.TEL" is a TEL
                from = i;
                break;
            }
        }
        kind_ = collector_.kindOf(QStringView(h + from, to - from));
        if (kind_ == Kind::Ignored) return;
        sink_.reset(kind_);
        if (semicolon == n) return;
        for (QStringView param : qTokenize(params.sliced(1), u';')) {
            param = param.trimmed();
            // 2.1 names an encoding bare or as ENCODING=, 3.0 as ENCODING=.
            constexpr std::string_view kEncoding = "ENCODING=";
            const qsizetype named = qsizetype(kEncoding.size());
            QStringView encoding = param;
            const bool withName = param.size() > named && is(param.first(named), kEncoding);
            if (withName) encoding = unquoted(param.sliced(named));
            if (is(encoding, "QUOTED-PRINTABLE")) {
                quotedPrintable_ = true;
                base64_ = false;
            } else if (is(encoding, "BASE64") || (withName && is(encoding, "B"))) {
                // A keyword is never encoded.
                base64_ = !isKeyword(kind_);
                quotedPrintable_ = false;
            }
            // A keyword is ASCII whatever the charset.
            constexpr std::string_view kCharset = "CHARSET=";
            const qsizetype at = qsizetype(kCharset.size());
            if (param.size() >= at && is(param.first(at), kCharset) && !isKeyword(kind_))
                charset_ = unquoted(param.sliced(at));
        }
    }

    void valueUnit(char16_t c) {
        if (!softBreaks_) {
            keep(c);
            return;
        }
        if (trimming_) {
            if (leading_ && blank(c)) return;
            leading_ = false;
            if (blank(c)) {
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
        if (quotedPrintable_) {
            if (raw_.size() < VCardReader::kMaxQuotedPrintable)
                raw_.append(QChar(c));
            else
                rawMore_ = true;
        } else if (base64_) {
            base64Unit(c);
        } else if (!bytes_) {
            sink_.put(c);
        } else {
            keepByte(char(c));
        }
    }

    // A byte of the value, decoded a few at a time: the sink tells when
    // enough is kept.
    void keepByte(char b) {
        valueBytes_[valueSize_++] = b;
        if (valueSize_ == kValueChunk) decodeValueBytes();
    }

    // A base64 value is decoded as it streams by, four digits to three bytes,
    // and its bytes go on as a value's own bytes do; so no more of it is read
    // than of any value. Blanks (of a folded line) are passed over; padding
    // may be left out. A value that is no base64 is marked and not taken.
    void base64Unit(char16_t c) {
        if (base64Bad_ || blank(c)) return;
        if (c == u'=') {
            // Padding ends the value: one or two digits short of a group.
            if (!base64Padded_) {
                if (base64Digits_ < 2) {
                    base64Bad_ = true;
                    return;
                }
                base64Tail();
                base64Padded_ = true;
            }
            return;
        }
        const int value = base64Value(c);
        if (value < 0 || base64Padded_) {
            base64Bad_ = true;
            return;
        }
        base64Bits_ = (base64Bits_ << 6) | uint32_t(value);
        if (++base64Digits_ == 4) {
            keepByte(char(base64Bits_ >> 16));
            keepByte(char(base64Bits_ >> 8));
            keepByte(char(base64Bits_));
            base64Bits_ = 0;
            base64Digits_ = 0;
        }
    }

    // The bytes of a last group of two or three digits; one digit alone
    // holds no byte, and is no base64.
    void base64Tail() {
        if (base64Digits_ == 1) {
            base64Bad_ = true;
        } else if (base64Digits_ == 2) {
            keepByte(char(base64Bits_ >> 4));
        } else if (base64Digits_ == 3) {
            keepByte(char(base64Bits_ >> 10));
            keepByte(char(base64Bits_ >> 2));
        }
        base64Bits_ = 0;
        base64Digits_ = 0;
    }

    void keepRun(char16_t c, qsizetype count) {
        for (qsizetype i = 0; i < count && kind_ != Kind::Ignored && !rawMore_; ++i) {
            if (!quotedPrintable_ && sink_.done()) break;
            keep(c);
        }
    }

    // The decoder a value's bytes go through: its CHARSET's, looked up when a
    // value first needs it; none for UTF-8 and an unknown charset. Each name
    // is looked up once. A file names one or two; past kMaxCharsets names a
    // new one reads as UTF-8, so a file that names a new charset at every
    // line costs no lookup per line.
    ValueDecoder* charsetDecoder() {
        if (!charset_) return nullptr;
        auto known = std::find_if(charsets_.begin(), charsets_.end(), [this](const NamedDecoder& named) {
            return sameName(named.name, *charset_);
        });
        if (known == charsets_.end()) {
            if (qsizetype(charsets_.size()) >= kMaxCharsets) return nullptr;
            charsets_.reserve(kMaxCharsets);  // the decoder handed out stays where it is
            const QString name = charset_->toString();
            charsets_.push_back({name, ValueDecoder(name.toLatin1().constData())});
            known = charsets_.end() - 1;
        }
        if (!known->decoder.isValid()) return nullptr;
        known->decoder.resetState();
        return &known->decoder;
    }

    // Hands the held bytes of a value to the sink, decoded. The ASCII of a
    // value without a charset goes as it is, until another byte is met.
    void decodeValueBytes() {
        if (valueSize_ == 0) return;
        const QByteArrayView bytes(valueBytes_.data(), valueSize_);
        valueSize_ = 0;
        if (!valueDecoder_) {
            if (!charset_ &&
                std::all_of(bytes.begin(), bytes.end(), [](char b) { return uchar(b) < 0x80; })) {
                for (char b : bytes) sink_.put(char16_t(uchar(b)));
                return;
            }
            valueDecoder_ = charsetDecoder();
            if (!valueDecoder_) {
                utf8Value_.resetState();
                valueDecoder_ = &utf8Value_;
            }
        }
        const QString text = valueDecoder_->decode(bytes);
        for (QChar u : text) sink_.put(u.unicode());
    }

    // The value's last bytes: a character they begin and do not finish
    // shows as U+FFFD ("Ren\xE9" is "Ren\uFFFD", not "Ren").
    void finishValueBytes() {
        decodeValueBytes();
        if (!valueDecoder_) return;
        const QString rest = valueDecoder_->finish();
        for (QChar u : rest) sink_.put(u.unicode());
    }

    void beginLogical() {
        haveLogical_ = true;
        part_ = Part::Head;
        headSize_ = 0;
        quoted_ = false;
        softBreaks_ = false;
        quotedPrintable_ = false;
        base64_ = false;
        base64Bad_ = false;
        base64Padded_ = false;
        base64Bits_ = 0;
        base64Digits_ = 0;
        charset_.reset();
        kind_ = Kind::Ignored;
        raw_.clear();
        rawMore_ = false;
        valueSize_ = 0;
        valueDecoder_ = nullptr;
        equalsHeld_ = 0;
        trimming_ = false;
        leading_ = false;
        blanks_.clear();
        moreBlanks_ = 0;
    }

    void endLogical() {
        if (!haveLogical_) return;
        haveLogical_ = false;
        if (part_ != Part::Head) {
            if (kind_ == Kind::Ignored) {
                collector_.take(Kind::Ignored, QString());
            } else {
                releaseEquals();
                if (quotedPrintable_) {
                    // A soft line break at the very end of the value stands for nothing.
                    if (!rawMore_ && raw_.endsWith(u'=')) raw_.chop(1);
                    // In a UTF-8 file the encoded text holds the file's own bytes.
                    const QByteArray bytes = decodeQuotedPrintable(bytes_ ? raw_.toLatin1() : raw_.toUtf8());
                    ValueDecoder* named = bytes.isEmpty() ? nullptr : charsetDecoder();
                    QString text = named ? named->decode(bytes) : utf8OrLatin1(bytes);
                    if (named) text += named->finish();
                    for (QChar c : text) sink_.put(c.unicode());
                } else {
                    // A last group read whole (a value kept to the full was
                    // passed over from a group's end on).
                    if (base64_ && !base64Padded_ && !sink_.done()) base64Tail();
                    finishValueBytes();
                }
                sink_.finish(rawMore_);
                // A value that is no base64 is as if its line were not there:
                // a name or a number is never its encoded text, nor garbage.
                collector_.take(base64Bad_ ? Kind::Ignored : kind_, sink_.text());
            }
        }
        if (collector_.full()) stopped_ = true;
    }

    enum class Part { Head, Value, Skip };
    // The most of a value's bytes held before they are decoded.
    static constexpr qsizetype kValueChunk = 256;
    // The most charsets looked up in a file.
    static constexpr qsizetype kMaxCharsets = 8;
    struct NamedDecoder {
        QString name;
        ValueDecoder decoder;
    };

    CardCollector collector_;
    const std::atomic<bool>* cancelled_;
    bool cancelledSeen_ = false;
    bool stopped_ = false;
    bool started_ = false;
    bool bytes_ = false;  // a UTF-8 file, walked byte by byte
    QStringDecoder decoder_;
    QByteArray sniffed_;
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
    bool softBreaks_ = false;             // the head names quoted-printable: "=" may end a line
    bool quotedPrintable_ = false;        // the value is decoded as quoted-printable
    bool base64_ = false;                 // the value is decoded as base64
    bool base64Bad_ = false;              // it is no base64: not taken
    bool base64Padded_ = false;           // its padding was met
    uint32_t base64Bits_ = 0;             // the digits of the group under way
    int base64Digits_ = 0;
    std::optional<QStringView> charset_;  // in head_, which stays until the next line
    Kind kind_ = Kind::Ignored;
    ValueSink sink_;  // the kept value, when kind_ is not Ignored
    QString raw_;     // a kept quoted-printable value's encoded text
    bool rawMore_ = false;
    qsizetype equalsHeld_ = 0;
    // A kept value's bytes in a UTF-8 file, not yet decoded, and the decoder
    // they go through once one is needed.
    std::array<char, kValueChunk> valueBytes_{};
    qsizetype valueSize_ = 0;
    ValueDecoder* valueDecoder_ = nullptr;

    // The decoders of values, kept from one value to the next.
    ValueDecoder utf8Value_{QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom};
    std::vector<NamedDecoder> charsets_;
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
    // Opened without waiting: opening a FIFO with no writer would wait for
    // one for ever (and the app's quit with it). Only a regular file is read;
    // a FIFO, a device, a socket (which cannot be opened) or a folder is not.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return result(ReadStatus::Unreadable);
    struct stat info {};
    const int flags = ::fcntl(fd, F_GETFL);
    // A regular file's reads wait for the disk as they should.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || flags < 0 ||
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        ::close(fd);
        return result(ReadStatus::Unreadable);
    }
    // Refused before it is read.
    if (info.st_size > kMaxFileBytes) {
        ::close(fd);
        return result(ReadStatus::TooLarge);
    }
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return result(ReadStatus::Unreadable);
    }
    // A file that tells a smaller size than it holds (as some system files
    // do) is read no further than just past the cap.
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

QString VCardReader::cleanName(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (QChar c : text)
        if (const std::optional<char16_t> shown = shownUnit(c.unicode())) out.append(QChar(*shown));
    return out;
}

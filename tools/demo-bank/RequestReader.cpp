/*
 * Turns one request's bytes into a RequestRecord. read() takes the operation code, the PIN and,
 * where the layout has one, the account head, then hands the rest to Walker. Walker tries the
 * layout's fields by backtracking until a reading ends exactly on the last byte. Each digit
 * travels as one byte holding the value 0 to 9, not as a character, and digits() and digitText()
 * turn such bytes into text. Walker builds its reading in out_, undoing its appends on each
 * retreat, and remembers only the first failure it meets, which read() copies into the record when
 * no reading fits.
 */
#include "RequestReader.h"

#include <algorithm>
#include <bit>

namespace demobank {
namespace {

using Fields = QList<std::pair<QString, QString>>;

// Short means the bytes ran out inside a field; Bad means a byte, or bytes left over, do not fit
// the layout.
enum class Step { Ok, Short, Bad };

// Holds references to the bytes and the layout, so it must not outlive the read() call that makes
// it.
class Walker {
public:
    Walker(const QByteArray& bytes, const RequestLayout& layout) : bytes_(bytes), layout_(layout) {}

    // Reads the fields from `pos` on; true when they end exactly at the last byte.
    bool walk(int i, int pos) {
        const auto& fields = layout_.fields;
        // Past the last field a reading only counts when it used every byte; leftover bytes make a
        // Bad failure carrying their count, e.g. 20 bytes with the fields ending at 18 give
        // leftover 2.
        if (i == fields.size()) {
            if (pos == bytes_.size()) return true;
            fail(Step::Bad, QStringLiteral("%1 bytes after the last field").arg(bytes_.size() - pos),
                 static_cast<int>(bytes_.size() - pos));
            return false;
        }
        const FieldLayout& f = fields[i];
        // Optional fields are handled as a whole run, since whether one is present changes where
        // the next begins.
        if (f.optional) return walkOptionalRun(i, pos);
        if (f.kind == FieldKind::TextLength) {
            // The length is decimal text: one digit byte for up to 9, two for 10 to 99...
            for (int lengthDigits = 1; lengthDigits <= 3; ++lengthDigits) {
                // Each attempt starts again from pos. A failed attempt is recorded (only the first
                // failure sticks) and the next width is tried, and a reading that fails further on
                // is popped before the next width. With bytes 1,2 then digits, one length digit
                // gives length 1 and two give length 12.
                int p = pos;
                QString value;
                const Step s = readTextLength(p, lengthDigits, value);
                if (s != Step::Ok) {
                    fail(s, reason_);
                    continue;
                }
                out_.append({QString::fromLatin1(f.name), value});
                if (walk(i + 1, p)) return true;
                out_.removeLast();
            }
            return false;
        }
        // A plain field has one reading only: if it or anything after it fails, this branch fails
        // and the caller backtracks.
        int p = pos;
        QString value;
        const Step s = readOne(f, p, value);
        if (s != Step::Ok) {
            fail(s, reason_);
            return false;
        }
        out_.append({QString::fromLatin1(f.name), value});
        if (walk(i + 1, p)) return true;
        // Popping keeps out_ equal to the fields of the branch still being tried.
        out_.removeLast();
        return false;
    }

    Fields fields() const { return out_; }
    // out_ as it stood when the first failure was recorded: the fields read before it.
    Fields failedFields() const { return failFields_; }
    bool failShort() const { return failShort_; }
    int failLeftover() const { return failLeftover_; }
    QString failWhy() const { return failWhy_; }

private:
    // A run of optional fields: all present, then all absent, then the mixed
    // cases with the most fields present first (earlier fields first).
    bool walkOptionalRun(int i, int pos) {
        const auto& fields = layout_.fields;
        int j = i;
        while (j < fields.size() && fields[j].optional) ++j;
        const int n = j - i;
        QList<unsigned> masks;
        // Every presence pattern of the n fields; bit n-1-k stands for field i+k, so the first
        // field is the highest bit.
        for (unsigned m = 0; m < (1u << n); ++m) masks.append(m);
        const unsigned all = (1u << n) - 1;
        // For n = 2 the order is 3 (both), 0 (neither), 2 (only the first), 1 (only the second); a
        // > b puts earlier fields first among equal counts.
        std::stable_sort(masks.begin(), masks.end(), [all](unsigned a, unsigned b) {
            auto rank = [all](unsigned m) { return m == all ? 0 : m == 0 ? 1 : 2; };
            if (rank(a) != rank(b)) return rank(a) < rank(b);
            if (std::popcount(a) != std::popcount(b)) return std::popcount(a) > std::popcount(b);
            return a > b;
        });
        // out_ is cut back to this size after each pattern that does not lead to a full reading.
        const qsizetype saved = out_.size();
        for (unsigned mask : masks) {
            int p = pos;
            bool ok = true;
            for (int k = 0; k < n && ok; ++k) {
                const FieldLayout& f = fields[i + k];
                QString value;
                if (mask & (1u << (n - 1 - k))) {
                    const Step s = readOne(f, p, value);
                    if (s != Step::Ok) {
                        fail(s, reason_);
                        ok = false;
                        break;
                    }
                }
                // An absent field is still appended, with an empty value.
                out_.append({QString::fromLatin1(f.name), value});
            }
            if (ok && walk(j, p)) return true;
            out_.resize(saved);
        }
        return false;
    }

    // Reads count bytes, each a digit value 0 to 9, as decimal text; pos moves and out is set only
    // on success. A negative count is Short, like running off the end.
    Step digits(int& pos, int count, QString& out) {
        if (count < 0 || pos + count > bytes_.size()) {
            reason_ = QStringLiteral("the bytes end inside a field");
            return Step::Short;
        }
        QString s;
        s.reserve(count);
        for (int k = 0; k < count; ++k) {
            const auto b = static_cast<unsigned char>(bytes_[pos + k]);
            if (b > 9) {
                reason_ = QStringLiteral("byte %1 at %2 is no digit").arg(b).arg(pos + k);
                return Step::Bad;
            }
            s += QLatin1Char(static_cast<char>('0' + b));
        }
        pos += count;
        out = s;
        return Step::Ok;
    }

    // Takes one byte as 0 to 255 and moves pos past it.
    Step oneByte(int& pos, int& value) {
        if (pos >= bytes_.size()) {
            reason_ = QStringLiteral("the bytes end inside a field");
            return Step::Short;
        }
        value = static_cast<unsigned char>(bytes_[pos++]);
        return Step::Ok;
    }

    // The length as lengthDigits digit bytes, then that many digit bytes for the value. A leading
    // zero is refused when there is more than one length digit, so 0,5 is no second spelling of 5.
    Step readTextLength(int& pos, int lengthDigits, QString& value) {
        QString lengthText;
        if (Step s = digits(pos, lengthDigits, lengthText); s != Step::Ok) return s;
        if (lengthDigits > 1 && lengthText.startsWith(QLatin1Char('0'))) {
            reason_ = QStringLiteral("a length written with a leading zero");
            return Step::Bad;
        }
        return digits(pos, lengthText.toInt(), value);
    }

    // The value of a field already read in this branch, "" when it comes later or is absent.
    QString valueOf(const char* name) const {
        for (const auto& [n, v] : out_)
            if (n == QLatin1String(name)) return v;
        return QString();
    }

    Step readOne(const FieldLayout& f, int& pos, QString& value) {
        switch (f.kind) {
            case FieldKind::Fixed:
                return digits(pos, f.width, value);
            case FieldKind::Variable: {
                // A length byte, then that many digits: 3,1,2,5 gives "125".
                int length = 0;
                if (Step s = oneByte(pos, length); s != Step::Ok) return s;
                return digits(pos, length, value);
            }
            case FieldKind::ChequeAmount: {
                int length = 0;
                // Unlike LimitAmount, a zero length is still followed by one digit byte, so the
                // amount 0 takes two bytes, 0 and 0.
                if (Step s = oneByte(pos, length); s != Step::Ok) return s;
                if (length != 0) return digits(pos, length, value);
                // The amount 0: length 0, and its digit all the same.
                if (Step s = digits(pos, 1, value); s != Step::Ok) return s;
                if (value != QLatin1String("0")) {
                    reason_ = QStringLiteral("a cheque amount of length 0 that is not 0");
                    return Step::Bad;
                }
                return Step::Ok;
            }
            case FieldKind::LimitAmount: {
                int length = 0;
                if (Step s = oneByte(pos, length); s != Step::Ok) return s;
                // Here a zero length is the amount 0, with no digit byte after it.
                if (length == 0) {
                    value = QStringLiteral("0");
                    return Step::Ok;
                }
                return digits(pos, length, value);
            }
            case FieldKind::Byte: {
                int v = 0;
                if (Step s = oneByte(pos, v); s != Step::Ok) return s;
                value = QString::number(v);
                return Step::Ok;
            }
            case FieldKind::Chars: {
                // Width bytes taken as Latin-1 characters, not as digit values.
                if (pos + f.width > bytes_.size()) {
                    reason_ = QStringLiteral("the bytes end inside a field");
                    return Step::Short;
                }
                value = QString::fromLatin1(bytes_.mid(pos, f.width));
                pos += f.width;
                return Step::Ok;
            }
            case FieldKind::Rest:
                // Takes every byte left as digits.
                return digits(pos, static_cast<int>(bytes_.size()) - pos, value);
            case FieldKind::TextLength:
                // Reached only for an optional text length, which gets one length digit; a
                // required one is tried with 1 to 3 in walk().
                return readTextLength(pos, 1, value);
            case FieldKind::ProductCode: {
                // Depends on companyCode read earlier in the same branch. When productCode gives
                // "", the field takes no byte and stays empty; otherwise it is one digit byte that
                // must equal that code.
                const QString expected = RequestLayouts::productCode(valueOf("companyCode"));
                if (expected.isEmpty()) {
                    value.clear();
                    return Step::Ok;
                }
                if (Step s = digits(pos, 1, value); s != Step::Ok) return s;
                if (value != expected) {
                    reason_ =
                        QStringLiteral("product code %1 where the operator's is %2").arg(value, expected);
                    return Step::Bad;
                }
                return Step::Ok;
            }
        }
        // Any other kind value fails as Bad.
        return Step::Bad;
    }

    // Keeps the first failure met: the one of the plainest reading.
    void fail(Step s, const QString& why, int leftover = 0) {
        if (failed_) return;
        failed_ = true;
        // A snapshot of the fields read up to the failure; later failures from other readings are
        // ignored.
        failFields_ = out_;
        failShort_ = s == Step::Short;
        failLeftover_ = leftover;
        failWhy_ = why;
    }

    const QByteArray& bytes_;
    const RequestLayout& layout_;
    Fields out_;
    // Set by the read helpers just before they return Short or Bad; fail() copies it.
    QString reason_;
    bool failed_ = false;
    Fields failFields_;
    bool failShort_ = false;
    int failLeftover_ = 0;
    QString failWhy_;
};

// Digit bytes as text; false when one is not a digit.
bool digitText(const QByteArray& bytes, QString& out) {
    // Cleared first, so on false out holds the digits before the bad byte.
    out.clear();
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (b > 9) return false;
        out += QLatin1Char(static_cast<char>('0' + b));
    }
    return true;
}

}  // namespace

// The first field of that name wins; an absent optional field gives "" as well.
QString RequestRecord::field(const QString& name) const {
    for (const auto& [n, v] : fields)
        if (n == name) return v;
    return QString();
}

RequestRecord RequestReader::read(const QByteArray& bytes) {
    RequestRecord r;
    // No bytes is a shortfall: not even the code is there.
    if (bytes.isEmpty()) {
        r.shortfall = true;
        r.problem = QStringLiteral("no bytes");
        return r;
    }
    r.op = static_cast<unsigned char>(bytes[0]);
    const RequestLayout* found = RequestLayouts::find(r.op);
    r.knownLayout = found != nullptr;
    RequestLayout common;  // an unknown code: the common head, the rest unread
    common.code = r.op;
    const RequestLayout& layout = found ? *found : common;

    // PIN length and PIN.
    int pos = 1;
    // Byte 1 gives the PIN length, and that many digit bytes follow: {op, 4, 1, 2, 3, 4, ...}
    // gives PIN "1234" and pos 6.
    if (pos >= bytes.size()) {
        r.shortfall = true;
        r.problem = QStringLiteral("no PIN length");
        return r;
    }
    r.pinLength = static_cast<unsigned char>(bytes[pos++]);
    if (pos + r.pinLength > bytes.size()) {
        r.shortfall = true;
        r.problem = QStringLiteral("the bytes end inside the PIN");
        return r;
    }
    // A bad PIN byte is Bad, not a shortfall: headRead stays false and headEnd stays 0.
    if (!digitText(bytes.mid(pos, r.pinLength), r.pin)) {
        r.pin.clear();
        r.problem = QStringLiteral("a PIN byte is no digit");
        return r;
    }
    pos += r.pinLength;
    r.headRead = true;

    // Account type and account.
    if (layout.head) {
        // Running out inside the head sets headEnd to the byte count, not to where the head began.
        if (pos + layout.typeWidth + layout.accountWidth > bytes.size()) {
            r.shortfall = true;
            r.problem = QStringLiteral("the bytes end inside the head");
            r.headEnd = static_cast<int>(bytes.size());
            return r;
        }
        QString type;
        if (!digitText(bytes.mid(pos, layout.typeWidth), type) ||
            !digitText(bytes.mid(pos + layout.typeWidth, layout.accountWidth), r.account)) {
            r.account.clear();
            r.problem = QStringLiteral("a head byte is no digit");
            r.headEnd = pos;
            return r;
        }
        r.accountType = type.toInt();
        pos += layout.typeWidth + layout.accountWidth;
    }
    r.headEnd = pos;

    // With no layout the record stops after the head: leftover counts the unread bytes and fields
    // stays empty.
    if (!r.knownLayout) {
        r.leftover = static_cast<int>(bytes.size()) - pos;
        r.problem = QStringLiteral("no layout for code %1").arg(r.op);
        return r;
    }

    Walker walker(bytes, layout);
    // Only a reading that uses every byte is exact; otherwise the record takes the first failure
    // the walk met, with the fields read before it.
    if (walker.walk(0, pos)) {
        r.fields = walker.fields();
        r.exact = true;
        return r;
    }
    r.fields = walker.failedFields();
    r.shortfall = walker.failShort();
    r.leftover = walker.failLeftover();
    r.problem = walker.failWhy();
    return r;
}

}  // namespace demobank

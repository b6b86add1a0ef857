/*
 * Describes each counted-form request as a row of data and builds its bytes from that row. A table
 * keyed by operation code says how the head's account is prepared and gives an ordered list of
 * field rules; the small helpers above the table make those rules by setting a kind, a width and
 * the latin, whenFilled and cut flags on a copy. compose finds the row for a code and calls build.
 * build gets the head text from GenerateMessage, starts a counted frame, appends one value per
 * rule through appendField and closes the count. A refused value, a count mismatch or an over-long
 * result gives an empty buffer and a warning naming the code and the field.
 */
#include "messaging/RequestLayout.h"

#include "messaging/GenerateMessage.h"
#include "messaging/RequestFrame.h"
#include "util/Utility.h"

#include <QLoggingCategory>

using namespace Qt::StringLiterals;

// Enabled from critical messages up, so the qCWarning lines in build stay silent unless logging
// rules turn warnings on for this category.
Q_LOGGING_CATEGORY(lcRequest, "tavesh.messaging.request", QtCriticalMsg)

namespace {

using K = FieldRule::Kind;
using H = HeadAccount;

// A rule that appendField pads on the left with "0" up to width; fixed(6) turns "42" into
// "000042".
FieldRule fixed(int width) {
    return {K::Fixed, width};
}
// A rule taken with no padding: a shorter value is refused, and so is a longer one unless cut is
// also set on the rule.
FieldRule exact(int width) {
    return {K::FixedExact, width};
}
// The overloads taking a FieldWidth use the enumerator's value as the width, so
// FieldWidth::Account gives 10.
FieldRule fixed(FieldWidth kind) {
    return fixed(widthOf(kind));
}
FieldRule exact(FieldWidth kind) {
    return exact(widthOf(kind));
}
// The modifiers take a rule by value and return the changed copy, so they nest in any order, as in
// cut(latin(fixed(19))).
FieldRule latin(FieldRule rule) {
    rule.latin = true;
    return rule;
}
// Marks a rule whose empty value appendField skips entirely, so the whole field, not just its
// contents, is left out of the request.
FieldRule whenFilled(FieldRule rule) {
    rule.onlyWhenFilled = true;
    return rule;
}
// Rules whose kinds never read width, which stays 0.
const FieldRule variable{K::Variable};
const FieldRule chequeAmount{K::ChequeAmount};
const FieldRule limitAmount{K::LimitAmount};
const FieldRule digits{K::Digits};
const FieldRule byte{K::Byte};
const FieldRule firstDigit{K::FirstDigit};
const FieldRule wholeValue{K::WholeValue};
// A Name rule always cuts, so an owner's name longer than width keeps its first width characters
// instead of refusing the request.
FieldRule name(int width) {
    FieldRule rule{K::Name, width};
    rule.cut = true;
    return rule;
}
// A value the bank sent back in a held reply goes back as it came, cut to its field.
FieldRule cut(FieldRule rule) {
    rule.cut = true;
    return rule;
}
// A card's CVV2 has 3 or 4 digits and the confirmations' field 3: of four, the
// first three go out.
const FieldRule cvv2 = cut(fixed(3));
// Labels a rule with what it holds; the label only reaches the warning build logs when that field
// is refused.
FieldRule as(const char* what, FieldRule rule) {
    rule.name = what;
    return rule;
}

// Every counted-form request after its head. `fixed` fields are padded with
// "0"; `exact` fields go out as given and refuse a shorter value. Both refuse a
// longer value, except a `cut` field: a value a second step sends back from the
// bank's held reply, which goes back cut to its field as the bank laid it out,
// and the two typed values the bank takes cut (the Paya owner's name and the
// CVV2 of a confirmation). A few fields
// that the callers document as padded (cheque serials of 88 and 90, the series
// of 110 and 112) are `fixed` here.
const std::vector<RequestLayout>& layouts() {
    // Built once, on the first call, as a function-local static. forCode scans it top to bottom
    // and returns the first row with a matching code. A row's rules are in the order the builder
    // must pass its values, and a row with no rules produces only the head.
    static const std::vector<RequestLayout> table = {
        // ---- Accounts and cards -------------------------------------------------
        {48, H::AsGiven, {}},
        {62, H::LatinPadded, {as("card", exact(19))}},
        {64, H::LatinPadded, {as("card", exact(19)), as("account to link", exact(FieldWidth::Account))}},
        {66,
         H::LatinPadded,
         {as("card", fixed(19)), as("fee", cut(fixed(6))),
          as("account to link", cut(exact(FieldWidth::Account)))}},
        {120, H::LatinPadded, {as("card", exact(19))}},

        // ---- Transfers -----------------------------------------------------------
        // Tavesh transfer: the inquiry 26 and its confirmations 28 and 8. The
        // destination arrives already stripped, converted and padded by the
        // builder, so it is taken exactly.
        {26,
         H::LatinPadded,
         {as("destination type", byte), as("destination", exact(FieldWidth::Account)), as("amount", variable),
          as("CVV2", fixed(3)), as("internet password", variable),
          as("payer id", whenFilled(fixed(FieldWidth::PayerId)))}},
        // Its confirmations send the destination and payer id back from the held reply.
        {28,
         H::LatinPadded,
         {as("destination type", byte), as("destination", cut(exact(FieldWidth::Account))),
          as("amount", variable), as("CVV2", cvv2), as("internet password", variable),
          as("payer id", cut(whenFilled(fixed(FieldWidth::PayerId))))}},
        {8,
         H::LatinPadded,
         {as("destination type", byte), as("destination", cut(exact(FieldWidth::Account))),
          as("amount", variable), as("CVV2", cvv2), as("internet password", variable),
          as("payer id", cut(whenFilled(fixed(FieldWidth::PayerId))))}},
        // Dexal card to card: inquiry and confirmation.
        {172, H::LatinPadded, {as("card", latin(fixed(19))), as("amount", variable), as("payer id", digits)}},
        {174,
         H::LatinPadded,
         {as("card", cut(latin(fixed(19)))), as("amount", variable), as("CVV2", cvv2),
          as("internet password", variable), as("check-digit number", cut(fixed(6))),
          as("check-digit time", cut(fixed(6))), as("payer id", digits)}},
        // Paya transfer, confirmation, cancellation steps.
        {70,
         H::LatinPadded,
         {as("IBAN", exact(24)), as("amount", variable), as("date", exact(FieldWidth::Date)),
          as("payer id", whenFilled(exact(FieldWidth::PayerId)))}},
        {72,
         H::LatinPadded,
         {as("IBAN", cut(latin(exact(24)))), as("owner's name", name(15)), as("amount", variable),
          as("date", cut(latin(exact(FieldWidth::Date)))), as("payer id", cut(fixed(FieldWidth::PayerId)))}},
        {74, H::LatinPadded, {}},
        {76,
         H::LatinPadded,
         {as("tracking number", exact(FieldWidth::PayaTracking)),
          as("order id", cut(exact(FieldWidth::OrderId)))}},
        {78,
         H::LatinPadded,
         {as("IBAN", cut(exact(24))), as("amount", variable), as("date", cut(exact(FieldWidth::Date))),
          as("order id", cut(exact(FieldWidth::OrderId)))}},
        // Cardless withdrawal: order, confirmation, cancellation steps.
        {80,
         H::LatinPadded,
         {as("amount", variable), as("e-password", variable), as("one-time code", exact(4)),
          as("mobile", exact(10))}},
        {82,
         H::LatinPadded,
         {as("withdrawal PIN", cut(exact(10))), as("amount", variable), as("e-password", variable),
          as("one-time code", exact(4)), as("mobile", exact(10))}},
        {84, H::AsGiven, {as("request number", exact(FieldWidth::CardlessRequest))}},
        {86,
         H::LatinPadded,
         {as("request number", cut(exact(FieldWidth::CardlessRequest))), as("amount", variable),
          as("activation date", digits), as("activation time", digits), as("expiry date", digits),
          as("expiry time", digits), as("log id", variable), as("service id", cut(fixed(5))),
          as("mobile", exact(10))}},

        // ---- Cheques ---------------------------------------------------------------
        {12,
         H::AsGiven,
         {as("series", exact(6)), as("serial", fixed(8)), as("date", exact(FieldWidth::Date)),
          as("amount", chequeAmount)}},
        {18, H::Padded, {as("series", fixed(6)), as("serial", fixed(8))}},
        {88,
         H::LatinPadded,
         {as("series", exact(6)), as("serial", fixed(8)), as("supplying type", byte),
          as("supplying account", exact(FieldWidth::Account)), as("amount", variable)}},
        {90, H::LatinPadded, {as("series", exact(6)), as("serial", fixed(8))}},
        {92, H::LatinPadded, {}},
        {94, H::LatinPadded, {as("chequebook type", fixed(2))}},
        {110,
         H::AsGiven,
         {as("series", fixed(6)), as("serial", fixed(8)), as("date", exact(FieldWidth::Date)),
          as("amount", chequeAmount), as("national code", exact(10)), as("mobile", exact(10)),
          as("permission", byte)}},
        {112,
         H::AsGiven,
         {as("series", cut(fixed(6))), as("serial", cut(fixed(8))), as("date", cut(exact(FieldWidth::Date))),
          as("amount", chequeAmount), as("national code", cut(exact(10))), as("mobile", cut(exact(10))),
          as("permission", byte)}},
        {114, H::Padded, {as("series", fixed(6)), as("serial", fixed(8)), as("amount", variable)}},
        {116,
         H::Padded,
         {as("series", cut(fixed(6))), as("serial", cut(fixed(8))), as("amount", variable),
          as("fee", cut(exact(6)))}},
        {118, H::Padded, {as("series", fixed(6)), as("serial", fixed(8))}},
        {132, H::Padded, {as("series", fixed(4)), as("serial", fixed(8))}},
        {134,
         H::Padded,
         {as("series", cut(fixed(4))), as("serial", cut(fixed(8))), as("date", exact(FieldWidth::Date)),
          as("amount", variable)}},
        {136, H::Padded, {as("series", fixed(4)), as("serial", fixed(8))}},
        {138,
         H::Padded,
         {as("series", cut(fixed(4))), as("serial", cut(fixed(8))), as("date", cut(exact(FieldWidth::Date))),
          as("amount", variable)}},

        // ---- Bills and loans -------------------------------------------------------
        {10,
         H::AsGiven,
         {as("bill id", fixed(FieldWidth::BillId)), as("payment id", fixed(13)), as("amount", variable)}},
        {44, H::AsGiven, {as("loan number", exact(FieldWidth::Loan)), as("amount", variable)}},
        {46,
         H::AsGiven,
         {as("loan number", exact(FieldWidth::Loan)), as("amount", variable),
          as("contract unit", cut(exact(6))), as("loan type", cut(exact(6))),
          as("customer id", cut(fixed(6)))}},
        {54,
         H::AsGiven,
         {as("loan number", exact(FieldWidth::Loan)), as("amount", variable),
          as("first date", exact(FieldWidth::Date)), as("second date", exact(FieldWidth::Date))}},
        {56,
         H::AsGiven,
         {as("loan number", exact(FieldWidth::Loan)), as("amount", variable),
          as("first date", exact(FieldWidth::Date)), as("second date", exact(FieldWidth::Date))}},

        // ---- Mobile top-up and automatic payments ----------------------------------
        {68,
         H::LatinPadded,
         {as("operator", fixed(3)), as("product code", wholeValue),
          as("profile id", exact(FieldWidth::ProfileId)), as("phone", exact(FieldWidth::Phone)),
          as("amount", variable)}},
        {96,
         H::LatinPadded,
         {as("operator", exact(3)), as("SIM type", firstDigit), as("charge type", firstDigit),
          as("mobile", exact(10)), as("amount", variable), as("expiry", exact(FieldWidth::Date)),
          as("limit", limitAmount)}},
        {98, H::LatinPadded, {}},
        // The tracking number of 100 and 106 may be typed: held to its width, never cut.
        {100, H::LatinPadded, {as("tracking number", fixed(FieldWidth::TrackingNumber))}},
        {102,
         H::LatinPadded,
         {as("tracking number", cut(fixed(FieldWidth::TrackingNumber))), as("SIM type", firstDigit),
          as("charge type", firstDigit), as("mobile", cut(exact(10))), as("amount", variable),
          as("operator", cut(exact(3)))}},
        {104, H::LatinPadded, {}},
        {106, H::LatinPadded, {as("tracking number", exact(FieldWidth::TrackingNumber))}},
        {108,
         H::LatinPadded,
         {as("tracking number", cut(fixed(FieldWidth::TrackingNumber))), as("SIM type", firstDigit),
          as("charge type", firstDigit), as("mobile", cut(exact(10))), as("amount", variable),
          as("operator", cut(exact(3))), as("expiry", exact(FieldWidth::Date)), as("limit", limitAmount)}},
        {122,
         H::LatinPadded,
         {as("request type", byte), as("tracking number", exact(FieldWidth::TrackingNumber))}},
        {124,
         H::AsGiven,
         {as("bill id", fixed(FieldWidth::BillId)), as("payment time", wholeValue),
          as("expiry", exact(FieldWidth::Date)), as("limit", limitAmount)}},
        {128,
         H::AsGiven,
         {as("bill id", cut(fixed(FieldWidth::BillId))), as("bill type", firstDigit),
          as("payment time", wholeValue), as("company code", cut(exact(3))),
          as("expiry", exact(FieldWidth::Date)), as("limit", limitAmount),
          as("extra amount", cut(exact(5)))}},
        {130,
         H::LatinPadded,
         {as("bill id", exact(FieldWidth::BillId)), as("request number", exact(FieldWidth::TrackingNumber))}},
    };
    // Returns a reference to the static table, so the pointers forCode hands out stay valid for
    // the rest of the program.
    return table;
}

}  // namespace

// Uses the same widths as the layouts, so a value no longer than the width comes out at exactly
// the length an exact rule of that kind accepts.
QString padField(FieldWidth kind, const QString& digits) {
    return Utility::zeroPadded(digits, widthOf(kind));
}

// A linear search over the table; an unknown code gives nullptr, which compose turns into an empty
// request.
const RequestLayout* RequestLayout::forCode(int code) {
    for (const RequestLayout& layout : layouts())
        if (layout.code == code) return &layout;
    return nullptr;
}

QByteArray RequestLayout::compose(int code, const QString& pin, int accountType, const QString& account,
                                  const QList<FieldValue>& values) {
    const RequestLayout* layout = forCode(code);
    // Stops a debug build on a code without a row; a release build falls through to the empty
    // buffer.
    Q_ASSERT(layout);
    return layout ? layout->build(code, pin, accountType, account, values) : QByteArray();
}

// Only prepares the account; build hands the result to GenerateMessage::getCommonPart as the
// head's account.
QString RequestLayout::headAccount(HeadAccount mode, const QString& account) {
    switch (mode) {
        case HeadAccount::AsGiven:
            return account;
        case HeadAccount::Padded:
            return padField(FieldWidth::Account, account);
        case HeadAccount::LatinPadded:
            // Conversion keeps the length: each Persian digit is one unit, like its Latin one.
            return padField(FieldWidth::Account, Utility::persianToEnglishDigit(account));
    }
    // Reached only for a value outside the three enumerators, which gets the account back
    // unchanged.
    return account;
}

bool RequestLayout::appendField(QByteArray& out, const FieldRule& rule, const FieldValue& value) {
    // Conversion comes first, so the emptiness test and the width checks below all see the Latin
    // text.
    const QString text = rule.latin ? Utility::persianToEnglishDigit(value.text) : value.text;
    // An empty optional field counts as success without writing a byte. With text in it, for
    // example the payer id of code 26, it is padded like any fixed field.
    if (rule.onlyWhenFilled && text.isEmpty()) return true;
    using Padding = RequestFrame::Padding;
    // cut changes only what a too-long value does: it keeps its first width characters instead of
    // refusing the request.
    const auto overflow = rule.cut ? RequestFrame::Overflow::Cut : RequestFrame::Overflow::Refuse;
    switch (rule.kind) {
        case K::Fixed:
            return RequestFrame::appendFixed(out, text, rule.width, Padding::LeftZeros, overflow);
        case K::FixedExact:
            return RequestFrame::appendFixed(out, text, rule.width, Padding::None, overflow);
        case K::Variable:
            RequestFrame::appendVariable(out, text);
            return true;
        case K::ChequeAmount:
            // A zero is written as length byte 0 followed by its digit, while any other amount's
            // length byte is its count of characters; "1500" gives 4, then its four digits.
            RequestFrame::appendByte(out, text == u"0"_s ? 0 : int(text.size()));
            RequestFrame::appendDigits(out, text);
            return true;
        case K::LimitAmount:
            // Unlike a cheque amount, a zero limit is the single byte 0 with no digit after it;
            // any other value goes out as a length byte plus its digits.
            if (text == u"0"_s)
                RequestFrame::appendByte(out, 0);
            else
                RequestFrame::appendVariable(out, text);
            return true;
        case K::Digits:
            RequestFrame::appendDigits(out, text);
            return true;
        case K::Byte:
            // Reads the integer argument, not the text; a FieldValue made from a string leaves
            // number at 0, so it writes 0.
            RequestFrame::appendByte(out, value.number);
            return true;
        case K::FirstDigit:
            // An empty text is refused. Otherwise only the first character is used, so "2" and
            // "25" both write the byte for '2'.
            if (text.isEmpty()) return false;
            out.append(RequestFrame::digitByte(text.at(0)));
            return true;
        case K::WholeValue:
            // Utility::stringToInt of the whole text, written as a single byte.
            RequestFrame::appendByte(out, Utility::stringToInt(text));
            return true;
        case K::Name: {
            // fixedText pads the name on the left with the character '0' up to width and gives
            // nothing when it refuses. Because name() sets cut, a long name is shortened rather
            // than refused.
            const auto padded = RequestFrame::fixedText(text, rule.width, Padding::LeftZeros, overflow);
            if (!padded) return false;
            // One byte per character: only the low 8 bits of each UTF-16 unit are written.
            for (QChar c : *padded) out.append(char(c.unicode() & 0xFF));
            return true;
        }
    }
    // Reached only for a kind outside the enumerators, which is refused.
    return false;
}

QByteArray RequestLayout::build(int code, const QString& pin, int accountType, const QString& account,
                                const QList<FieldValue>& values) const {
    // A count mismatch stops a debug build, and it refuses the request in any build before a byte
    // is written.
    Q_ASSERT(values.size() == qsizetype(fields.size()));
    if (values.size() != qsizetype(fields.size())) return {};
    // The head comes from GenerateMessage::getCommonPart, with the account already prepared as
    // this row's head mode says.
    const QString headText =
        GenerateMessage::getCommonPart(code, pin, accountType, headAccount(head, account));
    // startCounted opens the frame around the head. The fields go in after it, and finishCounted
    // closes the count.
    QByteArray out = RequestFrame::startCounted(code, headText);
    for (std::size_t i = 0; i < fields.size(); ++i) {
        // The first refused value ends the build, and the bytes already written are dropped with
        // out.
        if (!appendField(out, fields[i], values[qsizetype(i)])) {
            // Logs the rule's label, never the value, since the values include passwords, CVV2s
            // and card numbers.
            qCWarning(lcRequest) << "request" << code << "not built: its field" << fields[i].name
                                 << "does not fit";
            return {};
        }
    }
    // finishCounted gives an empty buffer when the request does not fit its count byte, which is
    // the case logged next.
    QByteArray counted = RequestFrame::finishCounted(out);
    if (counted.isEmpty()) qCWarning(lcRequest) << "request" << code << "not built: too long for its count";
    return counted;
}

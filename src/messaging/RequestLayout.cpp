#include "messaging/RequestLayout.h"

#include "messaging/GenerateMessage.h"
#include "messaging/RequestFrame.h"
#include "util/Utility.h"

using namespace Qt::StringLiterals;

namespace {

using K = FieldRule::Kind;
using H = HeadAccount;

FieldRule fixed(int width) {
    return {K::Fixed, width};
}
FieldRule exact(int width) {
    return {K::FixedExact, width};
}
FieldRule latin(FieldRule rule) {
    rule.latin = true;
    return rule;
}
FieldRule whenFilled(FieldRule rule) {
    rule.onlyWhenFilled = true;
    return rule;
}
const FieldRule variable{K::Variable};
const FieldRule chequeAmount{K::ChequeAmount};
const FieldRule limitAmount{K::LimitAmount};
const FieldRule digits{K::Digits};
const FieldRule byte{K::Byte};
const FieldRule firstDigit{K::FirstDigit};
const FieldRule wholeValue{K::WholeValue};
FieldRule name(int width) {
    return {K::Name, width};
}

// Every counted-form request after its head. `fixed` fields are padded with
// "0"; `exact` fields go out as given and refuse a shorter value. A few fields
// that the callers document as padded (cheque serials of 88 and 90, the series
// of 110 and 112) are `fixed` here.
const std::vector<RequestLayout>& layouts() {
    static const std::vector<RequestLayout> table = {
        // ---- Accounts and cards -------------------------------------------------
        {48, H::AsGiven, {}},
        {62, H::LatinPadded, {/*card*/ exact(19)}},
        {64, H::LatinPadded, {/*card*/ exact(19), /*account to link*/ exact(10)}},
        {66, H::LatinPadded, {/*card*/ fixed(19), /*fee*/ fixed(6), /*account to link*/ exact(10)}},
        {120, H::LatinPadded, {/*card*/ exact(19)}},

        // ---- Transfers -----------------------------------------------------------
        // Tavesh transfer (sent as 26, 28 or 8). The destination arrives already
        // stripped, converted and padded by the builder, so it is taken exactly.
        {26,
         H::LatinPadded,
         {/*destination type*/ byte, /*destination*/ exact(10), /*amount*/ variable, /*CVV2*/ fixed(3),
          /*internet password*/ variable, /*payer id*/ whenFilled(fixed(18))}},
        // Dexal card to card: inquiry and confirmation.
        {172, H::LatinPadded, {/*card*/ latin(fixed(19)), /*amount*/ variable, /*payer id*/ digits}},
        {174,
         H::LatinPadded,
         {/*card*/ latin(fixed(19)), /*amount*/ variable, /*CVV2*/ fixed(3), /*internet password*/ variable,
          /*check-digit number*/ fixed(6), /*check-digit time*/ fixed(6), /*payer id*/ digits}},
        // Paya transfer, confirmation, cancellation steps.
        {70,
         H::LatinPadded,
         {/*IBAN*/ exact(24), /*amount*/ variable, /*date*/ exact(6), /*payer id*/ whenFilled(exact(18))}},
        {72,
         H::LatinPadded,
         {/*IBAN*/ latin(exact(24)), /*owner's name*/ name(15), /*amount*/ variable,
          /*date*/ latin(exact(6)), /*payer id*/ fixed(18)}},
        {74, H::LatinPadded, {}},
        {76, H::LatinPadded, {/*tracking number*/ exact(19), /*order id*/ exact(9)}},
        {78,
         H::LatinPadded,
         {/*IBAN*/ exact(24), /*amount*/ variable, /*date*/ exact(6), /*order id*/ exact(9)}},
        // Cardless withdrawal: order, confirmation, cancellation steps.
        {80,
         H::LatinPadded,
         {/*amount*/ variable, /*e-password*/ variable, /*one-time code*/ exact(4), /*mobile*/ exact(10)}},
        {82,
         H::LatinPadded,
         {/*withdrawal PIN*/ exact(10), /*amount*/ variable, /*e-password*/ variable,
          /*one-time code*/ exact(4), /*mobile*/ exact(10)}},
        {84, H::AsGiven, {/*request number*/ exact(16)}},
        {86,
         H::LatinPadded,
         {/*request number*/ exact(16), /*amount*/ variable, /*activation date*/ digits,
          /*activation time*/ digits, /*expiry date*/ digits, /*expiry time*/ digits, /*log id*/ variable,
          /*service id*/ fixed(5), /*mobile*/ exact(10)}},

        // ---- Cheques ---------------------------------------------------------------
        {12,
         H::AsGiven,
         {/*series*/ exact(6), /*serial*/ fixed(8), /*date*/ exact(6), /*amount*/ chequeAmount}},
        {18, H::Padded, {/*series*/ fixed(6), /*serial*/ fixed(8)}},
        {88,
         H::LatinPadded,
         {/*series*/ exact(6), /*serial*/ fixed(8), /*supplying type*/ byte, /*supplying account*/ exact(10),
          /*amount*/ variable}},
        {90, H::LatinPadded, {/*series*/ exact(6), /*serial*/ fixed(8)}},
        {92, H::LatinPadded, {}},
        {94, H::LatinPadded, {/*chequebook type*/ fixed(2)}},
        {110,
         H::AsGiven,
         {/*series*/ fixed(6), /*serial*/ fixed(8), /*date*/ exact(6), /*amount*/ chequeAmount,
          /*national code*/ exact(10), /*mobile*/ exact(10), /*permission*/ byte}},
        {112,
         H::AsGiven,
         {/*series*/ fixed(6), /*serial*/ fixed(8), /*date*/ exact(6), /*amount*/ chequeAmount,
          /*national code*/ exact(10), /*mobile*/ exact(10), /*permission*/ byte}},
        {114, H::Padded, {/*series*/ fixed(6), /*serial*/ fixed(8), /*amount*/ variable}},
        {116, H::Padded, {/*series*/ fixed(6), /*serial*/ fixed(8), /*amount*/ variable, /*fee*/ exact(6)}},
        {118, H::Padded, {/*series*/ fixed(6), /*serial*/ fixed(8)}},
        {132, H::Padded, {/*series*/ fixed(4), /*serial*/ fixed(8)}},
        {134, H::Padded, {/*series*/ fixed(4), /*serial*/ fixed(8), /*date*/ exact(6), /*amount*/ variable}},
        {136, H::Padded, {/*series*/ fixed(4), /*serial*/ fixed(8)}},
        {138, H::Padded, {/*series*/ fixed(4), /*serial*/ fixed(8), /*date*/ exact(6), /*amount*/ variable}},

        // ---- Bills and loans -------------------------------------------------------
        {10, H::AsGiven, {/*bill id*/ fixed(13), /*payment id*/ fixed(13), /*amount*/ variable}},
        {44, H::AsGiven, {/*loan number*/ exact(18), /*amount*/ variable}},
        {46,
         H::AsGiven,
         {/*loan number*/ exact(18), /*amount*/ variable, /*contract unit*/ exact(6), /*loan type*/ exact(6),
          /*customer id*/ fixed(6)}},
        {54,
         H::AsGiven,
         {/*loan number*/ exact(18), /*amount*/ variable, /*first date*/ exact(6), /*second date*/ exact(6)}},
        {56,
         H::AsGiven,
         {/*loan number*/ exact(18), /*amount*/ variable, /*first date*/ exact(6), /*second date*/ exact(6)}},

        // ---- Mobile top-up and automatic payments ----------------------------------
        {68,
         H::LatinPadded,
         {/*operator*/ fixed(3), /*product code*/ wholeValue, /*profile id*/ exact(2), /*phone*/ exact(11),
          /*amount*/ variable}},
        {96,
         H::LatinPadded,
         {/*operator*/ exact(3), /*SIM type*/ firstDigit, /*charge type*/ firstDigit, /*mobile*/ exact(10),
          /*amount*/ variable, /*expiry*/ exact(6), /*limit*/ limitAmount}},
        {98, H::LatinPadded, {}},
        {100, H::LatinPadded, {/*tracking number*/ fixed(12)}},
        {102,
         H::LatinPadded,
         {/*tracking number*/ fixed(12), /*SIM type*/ firstDigit, /*charge type*/ firstDigit,
          /*mobile*/ exact(10), /*amount*/ variable, /*operator*/ exact(3)}},
        {104, H::LatinPadded, {}},
        {106, H::LatinPadded, {/*tracking number*/ exact(12)}},
        {108,
         H::LatinPadded,
         {/*tracking number*/ fixed(12), /*SIM type*/ firstDigit, /*charge type*/ firstDigit,
          /*mobile*/ exact(10), /*amount*/ variable, /*operator*/ exact(3), /*expiry*/ exact(6),
          /*limit*/ limitAmount}},
        {122, H::LatinPadded, {/*request type*/ byte, /*tracking number*/ exact(12)}},
        {124,
         H::AsGiven,
         {/*bill id*/ fixed(13), /*payment time*/ wholeValue, /*expiry*/ exact(6), /*limit*/ limitAmount}},
        {128,
         H::AsGiven,
         {/*bill id*/ fixed(13), /*bill type*/ firstDigit, /*payment time*/ wholeValue,
          /*company code*/ exact(3), /*expiry*/ exact(6), /*limit*/ limitAmount, /*extra amount*/ exact(5)}},
        {130, H::LatinPadded, {/*bill id*/ exact(13), /*request number*/ exact(12)}},
    };
    return table;
}

}  // namespace

const RequestLayout* RequestLayout::forCode(int code) {
    for (const RequestLayout& layout : layouts())
        if (layout.code == code) return &layout;
    return nullptr;
}

QByteArray RequestLayout::compose(int code, const QString& pin, int accountType, const QString& account,
                                  const QList<FieldValue>& values) {
    const RequestLayout* layout = forCode(code);
    Q_ASSERT(layout);
    return layout ? layout->build(code, pin, accountType, account, values) : QByteArray();
}

QString RequestLayout::headAccount(HeadAccount mode, const QString& account) {
    switch (mode) {
        case HeadAccount::AsGiven:
            return account;
        case HeadAccount::Padded:
            return Utility::paddingString(account, 10 - int(account.size()), u"0"_s, true);
        case HeadAccount::LatinPadded:
            // Conversion keeps the length: each Persian digit is one unit, like its Latin one.
            return Utility::paddingString(Utility::persianToEnglishDigit(account), 10 - int(account.size()),
                                          u"0"_s, true);
    }
    return account;
}

bool RequestLayout::appendField(QByteArray& out, const FieldRule& rule, const FieldValue& value) {
    const QString text = rule.latin ? Utility::persianToEnglishDigit(value.text) : value.text;
    if (rule.onlyWhenFilled && text.isEmpty()) return true;
    using Padding = RequestFrame::Padding;
    switch (rule.kind) {
        case K::Fixed:
            return RequestFrame::appendFixed(out, text, rule.width, Padding::LeftZeros);
        case K::FixedExact:
            return RequestFrame::appendFixed(out, text, rule.width, Padding::None);
        case K::Variable:
            RequestFrame::appendVariable(out, text);
            return true;
        case K::ChequeAmount:
            RequestFrame::appendByte(out, text == u"0"_s ? 0 : int(text.size()));
            RequestFrame::appendDigits(out, text);
            return true;
        case K::LimitAmount:
            if (text == u"0"_s)
                RequestFrame::appendByte(out, 0);
            else
                RequestFrame::appendVariable(out, text);
            return true;
        case K::Digits:
            RequestFrame::appendDigits(out, text);
            return true;
        case K::Byte:
            RequestFrame::appendByte(out, value.number);
            return true;
        case K::FirstDigit:
            if (text.isEmpty()) return false;
            out.append(RequestFrame::digitByte(text.at(0)));
            return true;
        case K::WholeValue:
            RequestFrame::appendByte(out, Utility::stringToInt(text));
            return true;
        case K::Name: {
            const auto padded = RequestFrame::fixedText(text, rule.width, Padding::LeftZeros);
            if (!padded) return false;
            for (QChar c : *padded) out.append(char(c.unicode() & 0xFF));
            return true;
        }
    }
    return false;
}

QByteArray RequestLayout::build(int code, const QString& pin, int accountType, const QString& account,
                                const QList<FieldValue>& values) const {
    Q_ASSERT(values.size() == qsizetype(fields.size()));
    if (values.size() != qsizetype(fields.size())) return {};
    const QString headText =
        GenerateMessage::getCommonPart(code, pin, accountType, headAccount(head, account));
    QByteArray out = RequestFrame::startCounted(code, headText);
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (!appendField(out, fields[i], values[qsizetype(i)])) return {};
    return RequestFrame::finishCounted(out);
}

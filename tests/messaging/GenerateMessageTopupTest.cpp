// Requests of mobile top-up and automatic payments, byte for byte. Every
// expected sequence below is written by hand from the request layouts.
#include <gtest/gtest.h>

#include <QStringList>
#include <functional>

#include "messaging/GenerateMessage.h"
#include "messaging/RequestFrame.h"
#include "messaging/RequestTableSupport.h"

using namespace Qt::StringLiterals;
using namespace requesttable;

namespace {

// The PIN "1234" (length, digits), the account 0123456789, the account 123456
// padded to 10, the mobile 9121234567, tracking number 123 padded to 12, the
// expiry 031229.
#define PIN " | 04 01 02 03 04 | "
// Ten digits, one byte each, with no padding.
#define ACC " 00 01 02 03 04 05 06 07 08 09 "
// 123456 is left-padded with four 00 bytes to ten.
#define ACC6 " 00 00 00 00 01 02 03 04 05 06 "
// Ten mobile digits, one byte each, with no length byte in front.
#define MOBILE " 09 01 02 01 02 03 04 05 06 07 "
// A tracking number of "123" or "000000000123" fills twelve bytes: nine 00 bytes, then 01 02 03.
#define TRACK " 00*9 01 02 03 "
// The expiry 031229 as six digit bytes, with the leading 0 kept.
#define EXPIRY " 00 03 01 02 02 09 "

// Sent as 04 and then 01 02 03 04 in every request, right after the type byte.
const QString kPin = u"1234"_s;
const QString kAcc = u"0123456789"_s;
// Six digits, which the requests pad to ten to give ACC6.
const QString kAcc6 = u"123456"_s;
// Ten digits. The automatic-charge requests accept this form, but the direct top-up refuses it and
// needs "09121234567".
const QString kMobile = u"9121234567"_s;
// Ten '0' characters, used with account type 0 and sent as 00*10.
const QString kZeros = u"0000000000"_s;

// These rows check the text, the decimal type and the bytes. Type 40 appears as byte 28 and type
// 42 as 2a.
class GenerateMessageTopupString : public ::testing::TestWithParam<StringCase> {};
// These rows hold only bytes. An empty expectation marks a refused request.
class GenerateMessageTopupCounted : public ::testing::TestWithParam<CountedCase> {};

// One test per row of the string table, named by caseName.
TEST_P(GenerateMessageTopupString, TextAndBytes) { checkString(GetParam()); }
// One test per row of the counted table, named by caseName.
TEST_P(GenerateMessageTopupCounted, Bytes) { checkCounted(GetParam()); }

// The product code follows from the operator. 935 adds "1" and 920 adds "6" in both text and
// bytes, while 936 adds nothing.
INSTANTIATE_TEST_SUITE_P(
    Table, GenerateMessageTopupString,
    ::testing::Values(
        // Operator 935 and 20000: 935, product code 1, length 5, 20000.
        StringCase{"ChargeBuy40",
                   [] { return GenerateMessage::getChargeBuy(1, kAcc, kPin, u"935"_s, u"20000"_s); },
                   u"40"_s + u"4"_s + u"1234"_s + u"1"_s + kAcc + u"935"_s + u"1"_s + u"5"_s + u"20000"_s, 40,
                   "28" PIN "01 |" ACC "| 09 03 05 | 01 | 05 | 02 00 00 00 00"},
        // No product code: the amount's length follows the operator code.
        StringCase{"ChargeBuy40NoProductCode",
                   [] { return GenerateMessage::getChargeBuy(1, kAcc, kPin, u"936"_s, u"20000"_s); },
                   u"40"_s + u"4"_s + u"1234"_s + u"1"_s + kAcc + u"936"_s + u"5"_s + u"20000"_s, 40,
                   "28" PIN "01 |" ACC "| 09 03 06 | 05 | 02 00 00 00 00"},
        // Empty operator code: exactly the head.
        StringCase{"ChargeInquiry42Empty",
                   [] { return GenerateMessage::getChargeBuyInquiry(0, u"00000000000000"_s, kPin, u""_s); },
                   u"42"_s + u"4"_s + u"1234"_s + u"0"_s + u"00000000000000"_s, 42, "2a" PIN "00 | 00*14"},
        StringCase{
            "ChargeInquiry42Operator",
            [] { return GenerateMessage::getChargeBuyInquiry(0, u"00000000000000"_s, kPin, u"920"_s); },
            u"42"_s + u"4"_s + u"1234"_s + u"0"_s + u"00000000000000"_s + u"920"_s + u"6"_s, 42,
            "2a" PIN "00 | 00*14 | 09 02 00 | 06"}),
    caseName);

// Here an amount is a digit count followed by its digits, so 50000 becomes 05 05 00 00 00 00.
// Unlike the charge-buy rows, type 68 always sends a product-code byte.
INSTANTIATE_TEST_SUITE_P(
    Table, GenerateMessageTopupCounted,
    ::testing::Values(
        // ---- Direct top-up ----
        // Operator 920: product-code byte 6.
        CountedCase{"Topup68",
                    [] {
                        // "20" becomes 02 00, and the eleven-character phone 09121234567 keeps its
                        // leading 0 as a 00 byte.
                        return GenerateMessage::getTopupChargeBuy(1, kAcc6, kPin, u"920"_s, u"20"_s,
                                                                  u"50000"_s, u"09121234567"_s);
                    },
                    "44" PIN "01 |" ACC6
                    "| 09 02 00 | 06 | 02 00 | 00 09 01 02 01 02 03 04 05 06 07 | 05 05 00 00 "
                    "00 00"},
        // Operator 936 has no product code: byte 0.
        CountedCase{"Topup68NoProductCode",
                    [] {
                        // The account in Persian digits encodes the same as "123456".
                        return GenerateMessage::getTopupChargeBuy(1, u"۱۲۳۴۵۶"_s, kPin, u"936"_s, u"20"_s,
                                                                  u"50000"_s, u"09121234567"_s);
                    },
                    "44" PIN "01 |" ACC6
                    "| 09 03 06 | 00 | 02 00 | 00 09 01 02 01 02 03 04 05 06 07 | 05 05 00 00 "
                    "00 00"},
        // The operator field is padded to 3; the product code is looked up
        // for the code as passed, and "91" has none.
        CountedCase{"Topup68TwoDigitOperator",
                    [] {
                        // "43" gives 04 03, in the same two-byte field that carried "20".
                        return GenerateMessage::getTopupChargeBuy(1, kAcc6, kPin, u"91"_s, u"43"_s,
                                                                  u"50000"_s, u"09121234567"_s);
                    },
                    "44" PIN "01 |" ACC6
                    "| 00 09 01 | 00 | 04 03 | 00 09 01 02 01 02 03 04 05 06 07 | 05 05 00 00 "
                    "00 00"},
        CountedCase{"Topup68ShortPhoneRefused",
                    [] {
                        // The ten-digit kMobile is refused here; this request takes the
                        // eleven-digit form.
                        return GenerateMessage::getTopupChargeBuy(1, kAcc6, kPin, u"920"_s, u"20"_s,
                                                                  u"50000"_s, kMobile);
                    },
                    ""},

        // ---- Automatic mobile charge ----
        // Limit "0": the single byte 0 after the expiry.
        CountedCase{
            "Activation96LimitZero",
            [] {
                // The bytes follow the argument order: operator 935, "0" as 00, "1" as 01, the
                // mobile, 20000 as 05 02 00 00 00 00, the expiry, and then the limit.
                return GenerateMessage::getBankpaymentChargeActivationRequest(
                    1, kAcc6, kPin, u"935"_s, u"0"_s, u"1"_s, kMobile, u"20000"_s, u"031229"_s, u"0"_s);
            },
            "60" PIN "01 |" ACC6 "| 09 03 05 | 00 | 01 |" MOBILE "| 05 02 00 00 00 00 |" EXPIRY "| 00"},
        CountedCase{"Activation96Limit500000",
                    [] {
                        // 500000 has six digits, so the bytes are 06, then 05 and five 00 bytes.
                        return GenerateMessage::getBankpaymentChargeActivationRequest(
                            1, kAcc6, kPin, u"935"_s, u"0"_s, u"1"_s, kMobile, u"20000"_s, u"031229"_s,
                            u"500000"_s);
                    },
                    "60" PIN "01 |" ACC6 "| 09 03 05 | 00 | 01 |" MOBILE "| 05 02 00 00 00 00 |" EXPIRY
                    "| 06 05 00 00 00 00 00"},
        CountedCase{"Activation96EmptySimTypeRefused",
                    [] {
                        // An empty fifth argument is refused, while "0" in the same place is sent
                        // as 00.
                        return GenerateMessage::getBankpaymentChargeActivationRequest(
                            1, kAcc6, kPin, u"935"_s, u""_s, u"1"_s, kMobile, u"20000"_s, u"031229"_s,
                            u"0"_s);
                    },
                    ""},
        CountedCase{"Activation96ShortOperatorRefused",
                    [] {
                        // A two-digit operator is refused here, while type 68 pads "91" to 00 09
                        // 01.
                        return GenerateMessage::getBankpaymentChargeActivationRequest(
                            1, kAcc6, kPin, u"93"_s, u"0"_s, u"1"_s, kMobile, u"20000"_s, u"031229"_s,
                            u"0"_s);
                    },
                    ""},
        CountedCase{
            "Deactivation98",
            [] { return GenerateMessage::getBankpaymentChargeDeactivationInitialaize(1, kAcc6, kPin); },
            "62" PIN "01 |" ACC6},
        // Tracking number 123: nine 0 bytes, then 1 2 3.
        CountedCase{
            "DeactivationConfirm100",
            [] { return GenerateMessage::getBankpaymentChargeDeactivationConfirm(1, kAcc6, kPin, u"123"_s); },
            "64" PIN "01 |" ACC6 "|" TRACK},
        CountedCase{"DeactivationFinal102",
                    [] {
                        // Tracking number "123" is padded to TRACK. The operator 935 is passed
                        // fifth but sent last, after the amount; "1" and "0" come right after the
                        // tracking number.
                        return GenerateMessage::getBankpaymentChargeDeactivationFinalaize(
                            1, kAcc6, kPin, u"123"_s, u"935"_s, u"1"_s, u"0"_s, kMobile, u"20000"_s);
                    },
                    "66" PIN "01 |" ACC6 "|" TRACK "| 01 | 00 |" MOBILE "| 05 02 00*4 | 09 03 05"},
        CountedCase{"Edition104",
                    [] { return GenerateMessage::getBankpaymentChargeEditionInitialaize(1, kAcc6, kPin); },
                    "68" PIN "01 |" ACC6},
        CountedCase{"EditionConfirm106",
                    [] {
                        // The full twelve-character tracking number is accepted. The next row
                        // shows that "123" is refused here, although types 100 and 102 pad it.
                        return GenerateMessage::getBankpaymentChargeEditionConfirm(1, kAcc6, kPin,
                                                                                   u"000000000123"_s);
                    },
                    "6a" PIN "01 |" ACC6 "|" TRACK},
        CountedCase{
            "EditionConfirm106ShortRefused",
            [] { return GenerateMessage::getBankpaymentChargeEditionConfirm(1, kAcc6, kPin, u"123"_s); }, ""},
        CountedCase{"EditionFinal108",
                    [] {
                        // Same fields as type 102, followed by the expiry and the limit 500000 as
                        // 06 05 00*5.
                        return GenerateMessage::getBankpaymentChargeEditionFinalaize(
                            1, kAcc6, kPin, u"123"_s, u"935"_s, u"1"_s, u"0"_s, kMobile, u"20000"_s,
                            u"031229"_s, u"500000"_s);
                    },
                    "6c" PIN "01 |" ACC6 "|" TRACK "| 01 | 00 |" MOBILE "| 05 02 00*4 | 09 03 05 |" EXPIRY
                    "| 06 05 00*5"},
        CountedCase{
            "Report122",
            [] { return GenerateMessage::getBankpaymentChargeReport(0, kZeros, kPin, u"000000000123"_s, 1); },
            "7a" PIN "00 | 00*10 | 01 |" TRACK},

        // ---- Automatic bill payment ----
        // Payment time "12": the one byte 12.
        CountedCase{"BillActivation124",
                    [] {
                        // The ten-digit bill id goes into a 13-byte field with three leading 00
                        // bytes. "000000" takes six bytes and "0" gives the final 00.
                        return GenerateMessage::getBankpaymentBillActivationRequest(
                            1, kAcc, kPin, u"1234567890"_s, u"12"_s, u"000000"_s, u"0"_s);
                    },
                    "7c" PIN "01 |" ACC "| 00 00 00 01 02 03 04 05 06 07 08 09 00 | 0c | 00*6 | 00"},
        // Limit "0": its single byte, then the extra amount's five bytes.
        CountedCase{"BillConfirm128LimitZero",
                    [] {
                        // "10" is sent as the single byte 0a, like the payment time, while "2"
                        // gives 02 and "123" gives three digit bytes. The extra amount "00500"
                        // keeps all five characters.
                        return GenerateMessage::getBankpaymentBillActivationRequestConfirm(
                            1, kAcc, kPin, u"1234567890123"_s, u"2"_s, u"10"_s, u"123"_s, u"031229"_s, u"0"_s,
                            u"00500"_s);
                    },
                    "80" PIN "01 |" ACC
                    "| 01 02 03 04 05 06 07 08 09 00 01 02 03 | 02 | 0a | 01 02 03 |" EXPIRY
                    "| 00 | 00 00 05 00 00"},
        CountedCase{"BillConfirm128Limit",
                    [] {
                        // The only difference from the row above is limit 150000, sent as 06, then
                        // 01 05 and four 00 bytes.
                        return GenerateMessage::getBankpaymentBillActivationRequestConfirm(
                            1, kAcc, kPin, u"1234567890123"_s, u"2"_s, u"10"_s, u"123"_s, u"031229"_s,
                            u"150000"_s, u"00500"_s);
                    },
                    "80" PIN "01 |" ACC
                    "| 01 02 03 04 05 06 07 08 09 00 01 02 03 | 02 | 0a | 01 02 03 |" EXPIRY
                    "| 06 01 05 00*4 | 00 00 05 00 00"},
        CountedCase{"BillConfirm128ShortExtraRefused",
                    [] {
                        // A three-character extra amount is refused; its field takes five.
                        return GenerateMessage::getBankpaymentBillActivationRequestConfirm(
                            1, kAcc, kPin, u"1234567890123"_s, u"2"_s, u"10"_s, u"123"_s, u"031229"_s, u"0"_s,
                            u"500"_s);
                    },
                    ""},
        CountedCase{"BillReport130",
                    [] {
                        // Type 0 with kZeros gives 00 and ten 00 bytes. The 13-digit bill and the
                        // twelve-digit tracking number fill their fields as given.
                        return GenerateMessage::getBankpaymentBillReportRequest(
                            0, kZeros, kPin, u"1234567890123"_s, u"000000000123"_s);
                    },
                    "82" PIN "00 | 00*10 | 01 02 03 04 05 06 07 08 09 00 01 02 03 |" TRACK},
        CountedCase{"BillReport130ShortBillRefused",
                    [] {
                        // A twelve-digit bill id is refused in this report, while type 124 pads a
                        // ten-digit one.
                        return GenerateMessage::getBankpaymentBillReportRequest(
                            0, kZeros, kPin, u"123456789012"_s, u"000000000123"_s);
                    },
                    ""}),
    caseName);

}  // namespace

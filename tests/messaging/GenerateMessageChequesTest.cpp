// Requests of cheques, bills and loans, byte for byte. Every expected sequence
// below is written by hand from the request layouts.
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
// padded to 10, series 123 padded to 6, serial 4567 padded to 8, the date
// 030215, the 18-digit loan number ending 123456.
#define PIN " | 04 01 02 03 04 | "
// Each account digit is sent as one byte of its own value, so 0123456789 becomes the bytes 00 to
// 09. In these strings "|" marks a field border and "NN*k" is read as k bytes NN: the twelve zeros
// in LOAN plus 01 to 06 give the 18 digits of kLoan.
#define ACC " 00 01 02 03 04 05 06 07 08 09 "
// The six-digit account is left-padded with zeros to ten bytes: four 00 bytes, then 01 to 06.
#define ACC6 " 00 00 00 00 01 02 03 04 05 06 "
// Six bytes for a series. Both "123" and "000123" end up here, because the inquiry and
// special-cheque rows pad a short series while the plain confirm refuses it.
#define SERIES6 " 00 00 00 01 02 03 "
// Serial 4567 gets four 00 bytes in front to fill eight.
#define SERIAL8 " 00 00 00 00 04 05 06 07 "
// The date 030215 goes out as six single-digit bytes, with its leading 0 kept.
#define DATE " 00 03 00 02 01 05 "
// The 18-digit loan keeps its leading zeros and is not trimmed.
#define LOAN " 00*12 01 02 03 04 05 06 "

// Every expected sequence starts with the type byte, then this PIN's length byte 04 and its four
// digit bytes.
const QString kPin = u"1234"_s;
// Ten digits fill the account field exactly, so no padding is added.
const QString kAcc = u"0123456789"_s;
// Exactly 18 characters. The Loan44ShortLoanRefused row shows that a shorter loan number is
// refused, not padded.
const QString kLoan = u"000000000000123456"_s;
// Ten '0' characters, used with account type 0 and sent as 00*10.
const QString kZeros = u"0000000000"_s;

// These rows check the request text, its decimal type and its bytes. The type is also the first
// expected byte, in hex: 52 is 34 and 60 is 3c.
class GenerateMessageChequesString : public ::testing::TestWithParam<StringCase> {};
// These rows hold only the expected bytes. An empty string marks a request that the builder
// refuses.
class GenerateMessageChequesCounted : public ::testing::TestWithParam<CountedCase> {};

// gtest runs this body once for each row of the string table below, naming each run through
// caseName.
TEST_P(GenerateMessageChequesString, TextAndBytes) { checkString(GetParam()); }
// Runs once for each row of the counted table below.
TEST_P(GenerateMessageChequesCounted, Bytes) { checkCounted(GetParam()); }

// Each expected text starts with the decimal type, then "4" and "1234", matching the 04 length
// byte and the PIN digits in the bytes.
INSTANTIATE_TEST_SUITE_P(
    Table, GenerateMessageChequesString,
    ::testing::Values(
        // Type 255 goes out as three digit bytes 2 5 5, then ten bytes 1.
        StringCase{"LoanList52", [] { return GenerateMessage::getUserFacilities(kPin, CustomerInfosDTO{}); },
                   u"52"_s + u"4"_s + u"1234"_s + u"255"_s + u"1111111111"_s, 52,
                   "34" PIN "02 05 05 | 01*10"},
        StringCase{"StandingList58", [] { return GenerateMessage::getRegularFacilitiesDelete(kLoan, kPin); },
                   u"58"_s + u"4"_s + u"1234"_s + u"9"_s + u"3333333333"_s + kLoan, 58,
                   "3a" PIN "09 | 03*10 |" LOAN},
        // Its own head: a type-5 account keeps its prefix.
        StringCase{"StandingCancel60Type5",
                   [] {
                       // Arguments: loan, a ten-digit number (sent after the loan as 00*8 04 02),
                       // type 5, the card, then the PIN. All sixteen card digits go out unpadded,
                       // one byte each.
                       return GenerateMessage::getRegularFacilitiesDeleteConfirm(kLoan, u"0000000042"_s, 5,
                                                                                 u"6019471234567890"_s, kPin);
                   },
                   u"60"_s + u"4"_s + u"1234"_s + u"5"_s + u"6019471234567890"_s + kLoan + u"0000000042"_s,
                   60, "3c" PIN "05 | 06 00 01 09 04 07 01 02 03 04 05 06 07 08 09 00 |" LOAN "| 00*8 04 02"},
        StringCase{"StandingCancel60ShortAccount",
                   [] {
                       // With type 1, the six-digit account is left-padded to 0000123456 in the
                       // text and to ACC6 in the bytes.
                       return GenerateMessage::getRegularFacilitiesDeleteConfirm(kLoan, u"0000000042"_s, 1,
                                                                                 u"123456"_s, kPin);
                   },
                   u"60"_s + u"4"_s + u"1234"_s + u"1"_s + u"0000123456"_s + kLoan + u"0000000042"_s, 60,
                   "3c" PIN "01 |" ACC6 "|" LOAN "| 00*8 04 02"}),
    caseName);

// A multi-digit amount goes out as its digit count and then one byte per digit, so 2500000 becomes
// 07 02 05 00*5.
INSTANTIATE_TEST_SUITE_P(
    Table, GenerateMessageChequesCounted,
    ::testing::Values(
        // ---- Cheque confirmation and inquiry ----
        // Amount "0": the two bytes 0 0 after the date.
        CountedCase{"Confirm12AmountZero",
                    [] {
                        // The arguments give the amount before the date, but the bytes put the
                        // date first.
                        return GenerateMessage::getChequeConfirm(1, kPin, kAcc, u"000123"_s, u"4567"_s,
                                                                 u"0"_s, u"030215"_s);
                    },
                    "0c" PIN "01 |" ACC "|" SERIES6 "|" SERIAL8 "|" DATE "| 00 00"},
        CountedCase{"Confirm12SevenDigitAmount",
                    [] {
                        // 1500000 has seven digits, so the length byte is 07, followed by 01 05
                        // and five 00 bytes.
                        return GenerateMessage::getChequeConfirm(1, kPin, kAcc, u"000123"_s, u"4567"_s,
                                                                 u"1500000"_s, u"030215"_s);
                    },
                    "0c" PIN "01 |" ACC "|" SERIES6 "|" SERIAL8 "|" DATE "| 07 01 05 00 00 00 00 00"},
        CountedCase{"Confirm12ShortSeriesRefused",
                    [] {
                        // A three-character series is refused here, although the type-18 inquiry
                        // pads "123" to six.
                        return GenerateMessage::getChequeConfirm(1, kPin, kAcc, u"123"_s, u"4567"_s, u"0"_s,
                                                                 u"030215"_s);
                    },
                    ""},
        CountedCase{"Confirm12ShortDateRefused",
                    [] {
                        // The five-character date 30215 is refused, not padded to 030215.
                        return GenerateMessage::getChequeConfirm(1, kPin, kAcc, u"000123"_s, u"4567"_s,
                                                                 u"0"_s, u"30215"_s);
                    },
                    ""},
        CountedCase{
            "Inquiry18",
            [] { return GenerateMessage::getChequeInquiry(1, kPin, u"123456"_s, u"123"_s, u"4567"_s); },
            "12" PIN "01 |" ACC6 "|" SERIES6 "|" SERIAL8},
        // A series longer than its field: refused, not cut to another cheque.
        CountedCase{"Inquiry18LongSeriesRefused",
                    [] {
                        // The eight-character serial would fit SERIAL8's width; the
                        // seven-character series is what overflows.
                        return GenerateMessage::getChequeInquiry(1, kPin, u"123456"_s, u"1234567"_s,
                                                                 u"12345678"_s);
                    },
                    ""},

        // ---- Bounced cheques ----
        CountedCase{"Bounced88PersianHead",
                    [] {
                        // The account is given in Persian digits and still encodes as ACC6. The
                        // supplier number is passed fourth but sent after the single byte 04 from
                        // the fifth argument. Its three leading zeros are kept.
                        return GenerateMessage::getBouncedCheque(1, u"۱۲۳۴۵۶"_s, kPin, u"0001112223"_s, 4,
                                                                 u"000123"_s, u"4567"_s, u"2500000"_s);
                    },
                    "58" PIN "01 |" ACC6 "|" SERIES6 "|" SERIAL8
                    "| 04 | 00 00 00 01 01 01 02 02 02 03 | 07 02 05 "
                    "00*5"},
        CountedCase{"Bounced88ShortSupplierRefused",
                    [] {
                        // A seven-digit supplier number is refused; it must fill its ten-byte
                        // field.
                        return GenerateMessage::getBouncedCheque(1, u"123456"_s, kPin, u"1112223"_s, 4,
                                                                 u"000123"_s, u"4567"_s, u"2500000"_s);
                    },
                    ""},
        CountedCase{"Bounced88ShortSeriesRefused",
                    [] {
                        // Series "123" is refused for type 88, just as for type 12.
                        return GenerateMessage::getBouncedCheque(1, u"123456"_s, kPin, u"0001112223"_s, 4,
                                                                 u"123"_s, u"4567"_s, u"2500000"_s);
                    },
                    ""},
        CountedCase{"BouncedReport90",
                    [] {
                        // Type 90 carries no amount, so the sequence ends with the serial.
                        return GenerateMessage::getBouncedChequeReport(1, u"123456"_s, kPin, u"000123"_s,
                                                                       u"4567"_s);
                    },
                    "5a" PIN "01 |" ACC6 "|" SERIES6 "|" SERIAL8},

        // ---- Chequebooks ----
        CountedCase{"Chequebook92",
                    [] { return GenerateMessage::getChequebookIssuanceRequest(1, u"123456"_s, kPin); },
                    "5c" PIN "01 |" ACC6},
        CountedCase{
            "ChequebookConfirm94Type3",
            [] { return GenerateMessage::getChequebookIssuanceRequestConfirm(1, u"123456"_s, kPin, u"3"_s); },
            "5e" PIN "01 |" ACC6 "| 00 03"},

        // ---- Special cheques ----
        // Amount "0": 0 0, then national code, mobile and permission byte.
        CountedCase{
            "Special110AmountZero",
            [] {
                // Here series "123" is padded to six, unlike in the plain confirm. The national
                // code keeps its two leading zeros, the zero mobile gives 00*10, and the final
                // argument 1 gives the last byte 01.
                return GenerateMessage::getSpecialChequeConfirmInitialize(
                    1, kPin, kAcc, u"123"_s, u"4567"_s, u"0"_s, u"030215"_s, u"0012345678"_s, kZeros, 1);
            },
            "6e" PIN "01 |" ACC "|" SERIES6 "|" SERIAL8 "|" DATE "| 00 00 | 00 00 01 02 03 04 05 06 07 08 | "
            "00*10 | 01"},
        CountedCase{
            "Special112",
            [] {
                // The mobile 9121234567 is sent digit by digit with no length byte. The trailing 0
                // argument becomes the final byte 00.
                return GenerateMessage::getSpecialChequeConfirmFinalize(1, kPin, kAcc, u"000123"_s, u"4567"_s,
                                                                        u"2500000"_s, u"030215"_s,
                                                                        u"0012345678"_s, u"9121234567"_s, 0);
            },
            "70" PIN "01 |" ACC "|" SERIES6 "|" SERIAL8 "|" DATE "| 07 02 05 00*5 | 00 00 01 02 03 04 05 06 "
            "07 08 | 09 01 02 01 02 03 04 05 06 07 | 00"},
        CountedCase{"Special110ShortNationalCodeRefused",
                    [] {
                        // An eight-digit national code is refused rather than padded to ten.
                        return GenerateMessage::getSpecialChequeConfirmInitialize(
                            1, kPin, kAcc, u"123"_s, u"4567"_s, u"0"_s, u"030215"_s, u"12345678"_s, kZeros,
                            1);
                    },
                    ""},
        CountedCase{"Closed114",
                    [] {
                        // Type 0 with kZeros sends 00 and then ten 00 bytes. This layout carries
                        // no date.
                        return GenerateMessage::getSpecialChequeClosedInitialize(0, kZeros, kPin, u"123"_s,
                                                                                 u"4567"_s, u"2500000"_s);
                    },
                    "72" PIN "00 | 00*10 |" SERIES6 "|" SERIAL8 "| 07 02 05 00*5"},
        CountedCase{"Closed116",
                    [] {
                        // The six-character fee 005000 becomes six digit bytes after the amount.
                        return GenerateMessage::getSpecialChequeClosedFinalize(
                            0, kZeros, kPin, u"123"_s, u"4567"_s, u"2500000"_s, u"005000"_s);
                    },
                    "74" PIN "00 | 00*10 |" SERIES6 "|" SERIAL8 "| 07 02 05 00*5 | 00 00 05 00 00 00"},
        CountedCase{"Closed116ShortFeeRefused",
                    [] {
                        // A four-character fee is refused; the field takes exactly six.
                        return GenerateMessage::getSpecialChequeClosedFinalize(
                            0, kZeros, kPin, u"123"_s, u"4567"_s, u"2500000"_s, u"5000"_s);
                    },
                    ""},
        CountedCase{
            "Report118",
            [] { return GenerateMessage::getSpecialChequeReport(0, kZeros, kPin, u"123"_s, u"4567"_s); },
            "76" PIN "00 | 00*10 |" SERIES6 "|" SERIAL8},
        // Series 12 in a four-wide field: 0 0 1 2.
        CountedCase{"Edit132",
                    [] {
                        // Only the series field is narrower here; the serial still takes eight
                        // bytes.
                        return GenerateMessage::getSpecialChequeEditInitialize(0, kZeros, kPin, u"12"_s,
                                                                               u"4567"_s);
                    },
                    "84" PIN "00 | 00*10 | 00 00 01 02 |" SERIAL8},
        CountedCase{"EditFinal134",
                    [] {
                        // Type 134 uses the same four-wide series, and the date comes before the
                        // amount in both the arguments and the bytes.
                        return GenerateMessage::getSpecialChequeEditFinalize(
                            1, u"123456"_s, kPin, u"12"_s, u"4567"_s, u"030215"_s, u"2500000"_s);
                    },
                    "86" PIN "01 |" ACC6 "| 00 00 01 02 |" SERIAL8 "|" DATE "| 07 02 05 00*5"},
        CountedCase{"Delete136LongSeriesRefused",
                    [] {
                        // A six-character series is refused here, while the delete-finalize row
                        // accepts "12" padded to four.
                        return GenerateMessage::getSpecialChequeDeleteInitialize(0, kZeros, kPin, u"123456"_s,
                                                                                 u"4567"_s);
                    },
                    ""},
        CountedCase{"DeleteFinal138",
                    [] {
                        // Same layout as type 134 except for the type byte 8a.
                        return GenerateMessage::getSpecialChequeDeleteFinalize(
                            1, u"123456"_s, kPin, u"12"_s, u"4567"_s, u"030215"_s, u"2500000"_s);
                    },
                    "8a" PIN "01 |" ACC6 "| 00 00 01 02 |" SERIAL8 "|" DATE "| 07 02 05 00*5"},
        CountedCase{"DeleteFinal138ShortDateRefused",
                    [] {
                        // A five-character date is refused, as in the type-12 confirm.
                        return GenerateMessage::getSpecialChequeDeleteFinalize(
                            1, u"123456"_s, kPin, u"12"_s, u"4567"_s, u"30215"_s, u"2500000"_s);
                    },
                    ""},

        // ---- Bills ----
        // A 10-digit bill id gets three 0 bytes; the payment id is padded the same way.
        CountedCase{"Bill10",
                    [] {
                        // Both ids sit in 13-byte fields: "1234567890" gains three 00 bytes and
                        // "12345" gains eight. 150000 has six digits, so its length byte is 06.
                        return GenerateMessage::getBillPayment(1, kAcc, kPin, u"1234567890"_s, u"12345"_s,
                                                               u"150000"_s);
                    },
                    "0a" PIN "01 |" ACC
                    "| 00 00 00 01 02 03 04 05 06 07 08 09 00 | 00*8 01 02 03 04 05 | 06 01 05 "
                    "00*4"},
        CountedCase{
            "Bill10Type5Card",
            [] {
                // With type 5, the bytes carry only the card's last ten digits, 1234567890. The
                // two 13-digit ids fill their fields without padding.
                return GenerateMessage::getBillPayment(5, u"6019471234567890"_s, kPin, u"1234567890123"_s,
                                                       u"1234567890123"_s, u"150000"_s);
            },
            "0a" PIN "05 | 01 02 03 04 05 06 07 08 09 00 | 01 02 03 04 05 06 07 08 09 00 01 02 03 | 01 02 "
            "03 04 05 06 07 08 09 00 01 02 03 | 06 01 05 00*4"},

        // ---- Loans ----
        CountedCase{"Loan44",
                    [] { return GenerateMessage::getFacilitiesPayment(1, kAcc, kPin, kLoan, u"1500000"_s); },
                    "2c" PIN "01 |" ACC "|" LOAN "| 07 01 05 00*5"},
        CountedCase{
            "Loan44ShortLoanRefused",
            [] { return GenerateMessage::getFacilitiesPayment(1, kAcc, kPin, u"123456"_s, u"1500000"_s); },
            ""},
        CountedCase{"Loan46",
                    [] {
                        // The three trailing arguments each take six bytes: "000012" and "000034"
                        // as given, and "56" left-padded with four 00 bytes.
                        return GenerateMessage::getFacilitiesPaymentFinalaize(
                            1, kAcc, kPin, kLoan, u"1500000"_s, u"000012"_s, u"000034"_s, u"56"_s);
                    },
                    "2e" PIN "01 |" ACC "|" LOAN
                    "| 07 01 05 00*5 | 00 00 00 00 01 02 | 00 00 00 00 03 04 | 00 00 00 "
                    "00 05 06"},
        CountedCase{"Regular54",
                    [] {
                        // After the amount come the two six-digit dates 030101 and 031229, one
                        // byte per digit.
                        return GenerateMessage::getRegularPayment(1, kAcc, kPin, kLoan, u"1500000"_s,
                                                                  u"030101"_s, u"031229"_s);
                    },
                    "36" PIN "01 |" ACC "|" LOAN "| 07 01 05 00*5 | 00 03 00 01 00 01 | 00 03 01 02 02 09"},
        CountedCase{"Regular56",
                    [] {
                        // Same bytes as type 54 except for the type byte 38.
                        return GenerateMessage::getRegularFacilitiesPaymentFinalaize(
                            1, kAcc, kPin, kLoan, u"1500000"_s, u"030101"_s, u"031229"_s);
                    },
                    "38" PIN "01 |" ACC "|" LOAN "| 07 01 05 00*5 | 00 03 00 01 00 01 | 00 03 01 02 02 09"},
        CountedCase{"Regular56ShortDateRefused",
                    [] {
                        // A five-character end date makes the whole request refused.
                        return GenerateMessage::getRegularFacilitiesPaymentFinalaize(
                            1, kAcc, kPin, kLoan, u"1500000"_s, u"030101"_s, u"31229"_s);
                    },
                    ""}),
    caseName);

}  // namespace

// Requests of accounts, cards and transfers, byte for byte. Every expected
// sequence below is written by hand from the request layouts.
#include <gtest/gtest.h>

#include <QStringList>
#include <functional>

#include "messaging/GenerateMessage.h"
#include "messaging/RequestFrame.h"
#include "messaging/RequestTableSupport.h"

using namespace Qt::StringLiterals;
using namespace requesttable;

namespace {

// Shorthands for the byte groups that recur: the PIN "1234" (its length, then
// its digits), the account 0123456789, a 19-digit card, a 24-digit IBAN.
#define PIN " | 04 01 02 03 04 | "
// The ten digit bytes of kAcc, one byte per digit from 0 to 9. Cases that pass kAcc as a
// destination, or as the account after the type byte, expect exactly these ten bytes.
#define ACC " 00 01 02 03 04 05 06 07 08 09 "
// The nineteen digit bytes of kCard19. The secondary-account requests expect them unchanged when
// the card already has all nineteen digits.
#define CARD19 " 06 00 01 09 04 07 01 02 03 04 05 06 07 08 09 00 01 02 03 "
// The twenty-four digit bytes of kIban, expected wherever an IBAN field appears in the Paya
// requests.
#define IBAN " 01 02 03 04 05 06 07 08 09 00 01 02 03 04 05 06 07 08 09 00 01 02 03 04 "
// The ten digit bytes of the mobile number "9121234567" passed in the cardless withdrawal cases.
// It sits last in those requests with no length byte in front.
#define MOBILE " 09 01 02 01 02 03 04 05 06 07 "

// The text form of the PIN bytes in the PIN macro. The string cases show it in the text as "4"
// followed by "1234".
const QString kPin = u"1234"_s;
const QString kAcc = u"0123456789"_s;
const QString kCard19 = u"6019471234567890123"_s;
const QString kIban = u"123456789012345678901234"_s;

// One fixture per table: StringCase rows carry a name, a generator, the expected text, a request
// code and the expected bytes. CountedCase rows carry only a name, a generator and the expected
// bytes.
class GenerateMessageAccountsString : public ::testing::TestWithParam<StringCase> {};
class GenerateMessageAccountsCounted : public ::testing::TestWithParam<CountedCase> {};

// Each row is handed whole to checkString from the support header, which does the comparison.
TEST_P(GenerateMessageAccountsString, TextAndBytes) { checkString(GetParam()); }
// CountedCase rows go to checkCounted. An empty expected sequence marks a request that the
// generator must refuse.
TEST_P(GenerateMessageAccountsCounted, Bytes) { checkCounted(GetParam()); }

// In the text form the code is written in decimal, while the first expected byte is its value in
// hex. Balance2 gives text "2…" and byte 02, and Iban34 gives text "34" and byte 22, which is 34
// in hex. UserAccounts0 gives "0", "4", "1234", "0", "0", which matches the bytes 00 | PIN | 00 |
// 00. In Balance2Type5Card the type-5 card "6019471234567890" keeps only its last ten digits
// "1234567890", both in the text and in the bytes.
INSTANTIATE_TEST_SUITE_P(
    Table, GenerateMessageAccountsString,
    ::testing::Values(
        StringCase{"UserAccounts0", [] { return GenerateMessage::getUserAccounts(kPin, CustomerInfosDTO{}); },
                   u"04123400"_s, 0, "00" PIN "00 | 00"},
        // Code 2, PIN length 4, PIN, type 1, the ten account digits.
        StringCase{"Balance2", [] { return GenerateMessage::getAccountBalance(kAcc, kPin, 1); },
                   u"24123410123456789"_s, 2, "02" PIN "01 |" ACC},
        StringCase{"Balance2Type5Card",
                   [] { return GenerateMessage::getAccountBalance(u"6019471234567890"_s, kPin, 5); },
                   u"24123451234567890"_s, 2, "02" PIN "05 | 01 02 03 04 05 06 07 08 09 00"},
        // The head account is taken as passed: Persian digits stay in the
        // text and still give their digit bytes.
        StringCase{"Balance2PersianDigits",
                   [] { return GenerateMessage::getAccountBalance(u"۰۱۲۳۴۵۶۷۸۹"_s, kPin, 1); },
                   u"2412341۰۱۲۳۴۵۶۷۸۹"_s, 2, "02" PIN "01 |" ACC},
        StringCase{"Iban34", [] { return GenerateMessage::getIBAN(kAcc, kPin, 0); }, u"344123400123456789"_s,
                   34, "22" PIN "00 |" ACC},
        // Code 14, PIN, type 0, ten zeros, the length 5 and the new password.
        StringCase{"ChangePassword14", [] { return GenerateMessage::getChangePassword(kPin, u"56789"_s); },
                   u"1441234"_s + u"0"_s + u"0000000000"_s + u"5"_s + u"56789"_s, 14,
                   "0e" PIN "00 | 00*10 | 05 | 05 06 07 08 09"},
        // A length of two digits is written "12": two bytes.
        StringCase{"ChangePassword14Long",
                   [] { return GenerateMessage::getChangePassword(kPin, u"123456789012"_s); },
                   u"1441234"_s + u"0"_s + u"0000000000"_s + u"12"_s + u"123456789012"_s, 14,
                   "0e" PIN "00 | 00*10 | 01 02 | 01 02 03 04 05 06 07 08 09 00 01 02"},
        StringCase{"DisableCard16",
                   [] { return GenerateMessage::getDisableTaveshCard(u"1234567890"_s, kPin, 3); },
                   u"16412343"_s + u"1234567890"_s, 16, "10" PIN "03 | 01 02 03 04 05 06 07 08 09 00"}),
    caseName);

// The first expected byte is the code in hex, for example 30 = 48, 3e = 62, 40 = 64, 78 = 120 and
// fc = 252. Rows whose generator returns an empty sequence are refusals. The byte-level test at
// the end shows that the full buffer also starts with a count byte.
INSTANTIATE_TEST_SUITE_P(
    Table, GenerateMessageAccountsCounted,
    ::testing::Values(
        // ---- Last transactions and cards ----
        CountedCase{"LastTrans48Type5Card",
                    [] { return GenerateMessage::getAccountLastTransaction(u"6019471234567890"_s, kPin, 5); },
                    "30" PIN "05 | 01 02 03 04 05 06 07 08 09 00"},
        CountedCase{"LastTrans48Type5PrefixInMiddle",
                    [] { return GenerateMessage::getAccountLastTransaction(u"1234601947"_s, kPin, 5); },
                    "30" PIN "05 | 01 02 03 04 06 00 01 09 04 07"},
        CountedCase{"SecondaryList62",
                    [] { return GenerateMessage::getSecondaryAccountList(kCard19, 0, u"0"_s, kPin); },
                    "3e" PIN "00 | 00*10 |" CARD19},
        // Longer than the field: the first 19 digits.
        CountedCase{
            // One digit more than the card field: refused, not cut to another card.
            "SecondaryList62LongCardRefused",
            [] { return GenerateMessage::getSecondaryAccountList(kCard19 + u"4"_s, 0, u"0"_s, kPin); },
            ""},
        CountedCase{
            "SecondaryList62ShortCardRefused",
            [] { return GenerateMessage::getSecondaryAccountList(u"6019471234567890"_s, 0, u"0"_s, kPin); },
            ""},
        CountedCase{"Connect64",
                    [] {
                        // The head account "12345" is padded on the left with zeros to ten bytes.
                        // The nineteen-digit card goes in unchanged. The last account,
                        // "0001112223", already has ten digits and gives one byte per digit.
                        return GenerateMessage::getSecondaryAccountConnectivity(kCard19, 0, u"12345"_s, kPin,
                                                                                u"0001112223"_s);
                    },
                    "40" PIN "00 | 00 00 00 00 00 01 02 03 04 05 |" CARD19 "| 00 00 00 01 01 01 02 02 02 03"},
        CountedCase{"Connect64PersianHead",
                    [] {
                        // Persian digits in the head account produce the same bytes as "12345", so
                        // the digits are read by value, not by their character code.
                        return GenerateMessage::getSecondaryAccountConnectivity(kCard19, 0, u"۱۲۳۴۵"_s, kPin,
                                                                                u"0001112223"_s);
                    },
                    "40" PIN "00 | 00 00 00 00 00 01 02 03 04 05 |" CARD19 "| 00 00 00 01 01 01 02 02 02 03"},
        CountedCase{"Connect64ShortAccountRefused",
                    [] {
                        // Only seven digits in the last account gives an empty result. This
                        // account is not padded the way the head account "12345" is in the same
                        // call.
                        return GenerateMessage::getSecondaryAccountConnectivity(kCard19, 0, u"12345"_s, kPin,
                                                                                u"1112223"_s);
                    },
                    ""},
        // The card is padded to 19 here, the fee to 6.
        CountedCase{"ConnectConfirm66",
                    [] {
                        // The sixteen-digit card gets three leading 00 bytes to fill nineteen. The
                        // fee "5000" becomes 00 00 05 00 00 00, which is six digits with two zeros
                        // in front.
                        return GenerateMessage::getSecondaryAccountConnectivityConfirm(
                            u"6019471234567890"_s, 0, u"0000012345"_s, kPin, u"5000"_s, u"0001112223"_s);
                    },
                    "42" PIN
                    "00 | 00 00 00 00 00 01 02 03 04 05 | 00 00 00 06 00 01 09 04 07 01 02 03 04 05 06 "
                    "07 08 09 00 | 00 00 05 00 00 00 | 00 00 00 01 01 01 02 02 02 03"},
        CountedCase{
            "Separation120",
            [] { return GenerateMessage::getSecondaryAccountSeparation(kCard19, 0, u"0000012345"_s, kPin); },
            "78" PIN "00 | 00 00 00 00 00 01 02 03 04 05 |" CARD19},

        // ---- Tavesh transfer ----
        // Empty internet password: the single byte 0, and the request ends there.
        CountedCase{"Transfer26",
                    [] {
                        // The head "123456" pads to ten bytes and the destination "7654321" takes
                        // three leading zeros. The amount "150000" is written as its length 06
                        // followed by six digits. The CVV2 "000" gives three 00 bytes, and the
                        // empty internet password gives the single byte 00.
                        return GenerateMessage::getAccountTransfer(26, 1, 1, kPin, u"123456"_s, u"7654321"_s,
                                                                   u"150000"_s, u"000"_s, u""_s, u""_s);
                    },
                    "1a" PIN
                    "01 | 00 00 00 00 01 02 03 04 05 06 | 01 | 00 00 00 07 06 05 04 03 02 01 | 06 01 05 "
                    "00 00 00 00 | 00 00 00 | 00"},
        CountedCase{"Transfer26PersianAccounts",
                    [] {
                        // Persian digits in both accounts give the same bytes as the ASCII call
                        // above.
                        return GenerateMessage::getAccountTransfer(26, 1, 1, kPin, u"۱۲۳۴۵۶"_s, u"۷۶۵۴۳۲۱"_s,
                                                                   u"150000"_s, u"000"_s, u""_s, u""_s);
                    },
                    "1a" PIN
                    "01 | 00 00 00 00 01 02 03 04 05 06 | 01 | 00 00 00 07 06 05 04 03 02 01 | 06 01 05 "
                    "00 00 00 00 | 00 00 00 | 00"},
        // A type-5 card: the ten digits after the prefix.
        CountedCase{"Transfer26Type5Card",
                    [] {
                        // Type 5 drops the six-digit prefix 601947 from "6019471234567890", which
                        // leaves exactly the ten destination digits 1234567890.
                        return GenerateMessage::getAccountTransfer(
                            26, 1, 5, kPin, kAcc, u"6019471234567890"_s, u"150000"_s, u"000"_s, u""_s, u""_s);
                    },
                    "1a" PIN "01 |" ACC
                    "| 05 | 01 02 03 04 05 06 07 08 09 00 | 06 01 05 00*4 | 00 00 00 | 00"},
        CountedCase{"Transfer26Type5PrefixInMiddle",
                    [] {
                        // In "1234601947" the prefix 601947 does not start the string, so nothing
                        // is dropped and all ten digits go out as passed.
                        return GenerateMessage::getAccountTransfer(26, 1, 5, kPin, kAcc, u"1234601947"_s,
                                                                   u"150000"_s, u"000"_s, u""_s, u""_s);
                    },
                    "1a" PIN "01 |" ACC
                    "| 05 | 01 02 03 04 06 00 01 09 04 07 | 06 01 05 00*4 | 00 00 00 | 00"},
        // A type-3 card keeps its prefix, so its sixteen digits do not fit the
        // ten of the destination: refused, not cut to another account.
        CountedCase{"Transfer26Type3CardRefused",
                    [] {
                        // Type 3 keeps all sixteen digits, which cannot fit the ten-digit
                        // destination, so the call returns nothing.
                        return GenerateMessage::getAccountTransfer(
                            26, 1, 3, kPin, kAcc, u"6019471234567890"_s, u"150000"_s, u"000"_s, u""_s, u""_s);
                    },
                    ""},
        // A type-5 card too short to leave ten digits after its prefix.
        CountedCase{"Transfer26Type5ShortCardRefused",
                    [] {
                        // This fourteen-digit card leaves only eight digits once the prefix is
                        // dropped. That is short of ten, so the request is refused.
                        return GenerateMessage::getAccountTransfer(26, 1, 5, kPin, kAcc, u"60194712345678"_s,
                                                                   u"150000"_s, u"000"_s, u""_s, u""_s);
                    },
                    ""},
        // Confirmation 28: CVV2 "12" padded to 3, internet password, payer id padded to 18.
        CountedCase{"Transfer28",
                    [] {
                        // The CVV2 "12" pads to 00 01 02. The password "4321" goes out as its
                        // length then its digits: 04 04 03 02 01. The payer "12345" takes thirteen
                        // leading zeros to reach eighteen bytes.
                        return GenerateMessage::getAccountTransfer(28, 1, 1, kPin, kAcc, kAcc, u"150000"_s,
                                                                   u"12"_s, u"4321"_s, u"12345"_s);
                    },
                    "1c" PIN "01 |" ACC "| 01 |" ACC
                    "| 06 01 05 00*4 | 00 01 02 | 04 04 03 02 01 | 00*13 01 02 03 "
                    "04 05"},
        // Confirmations 8 (a one-digit code) and 28 with a four-digit CVV2: its
        // first three digits fill the field of three.
        CountedCase{"Transfer8FourDigitCvv2",
                    [] {
                        // The CVV2 "1234" is cut to 01 02 03. The empty password is the single
                        // byte 00, and the eighteen-digit payer fills its field exactly.
                        return GenerateMessage::getAccountTransfer(8, 1, 1, kPin, kAcc, kAcc, u"150000"_s,
                                                                   u"1234"_s, u""_s, u"123456789012345678"_s);
                    },
                    "08" PIN "01 |" ACC "| 01 |" ACC
                    "| 06 01 05 00*4 | 01 02 03 | 00 | 01 02 03 04 05 06 07 08 09 "
                    "00 01 02 03 04 05 06 07 08"},
        CountedCase{"Transfer28FourDigitCvv2",
                    [] {
                        // The CVV2 "9876" keeps 09 08 07. With an empty payer the request ends
                        // right after the password bytes, so the payer field is not zero-filled.
                        return GenerateMessage::getAccountTransfer(28, 1, 1, kPin, kAcc, kAcc, u"150000"_s,
                                                                   u"9876"_s, u"4321"_s, u""_s);
                    },
                    "1c" PIN "01 |" ACC "| 01 |" ACC "| 06 01 05 00*4 | 09 08 07 | 04 04 03 02 01"},
        CountedCase{"Transfer8",
                    [] {
                        // A three-digit CVV2 "123" gives the same bytes as the four-digit "1234"
                        // case above. The only difference between the two is the code byte 08.
                        return GenerateMessage::getAccountTransfer(8, 1, 1, kPin, kAcc, kAcc, u"150000"_s,
                                                                   u"123"_s, u""_s, u"123456789012345678"_s);
                    },
                    "08" PIN "01 |" ACC "| 01 |" ACC
                    "| 06 01 05 00*4 | 01 02 03 | 00 | 01 02 03 04 05 06 07 08 09 "
                    "00 01 02 03 04 05 06 07 08"},

        // More than 255 request bytes cannot be counted: refused rather than cut short.
        CountedCase{"Transfer26OverlongRefused",
                    [] {
                        // An amount of 250 digits makes 17 + 1 + 10 + 1 + 250 + 3 + 1 = 283
                        // request bytes. That cannot be counted in one byte, so the result is
                        // empty.
                        return GenerateMessage::getAccountTransfer(
                            26, 1, 1, kPin, kAcc, kAcc, QString(250, u'1'), u"000"_s, u""_s, u""_s);
                    },
                    ""},
        // 255 request bytes still fit: head 17, type 1, destination 10, amount 1 + 222, CVV2 3, password 1.
        CountedCase{"Transfer26Longest",
                    [] {
                        // Here the length byte of the amount is de, which is 222. The total is
                        // exactly 255, the largest count one byte can hold.
                        return GenerateMessage::getAccountTransfer(
                            26, 1, 1, kPin, kAcc, kAcc, QString(222, u'1'), u"000"_s, u""_s, u""_s);
                    },
                    "1a" PIN "01 |" ACC "| 01 |" ACC "| de 01*222 | 00 00 00 | 00"},

        // ---- Dexal ----
        // Inquiry: three 0 bytes then the sixteen card digits; nothing after the amount.
        CountedCase{"Dexal172",
                    [] {
                        // The sixteen-digit card gets three leading 00 bytes to fill nineteen. The
                        // amount "2000000" is 07 then its seven digits. With every later argument
                        // empty, nothing follows the amount.
                        return GenerateMessage::getAccountTransferDexal(172, 1, 3, kPin, kAcc,
                                                                        u"6274121234567890"_s, u"2000000"_s,
                                                                        u""_s, u""_s, u""_s, u""_s, u""_s);
                    },
                    "ac" PIN "01 |" ACC
                    "| 00 00 00 06 02 07 04 01 02 01 02 03 04 05 06 07 08 09 00 | 07 02 00*6"},
        CountedCase{"Dexal172PersianCardAndPayer",
                    [] {
                        // Persian card digits give the same bytes as the ASCII card. The payer
                        // "987" is the only non-empty trailing argument, so 09 08 07 comes
                        // straight after the amount.
                        return GenerateMessage::getAccountTransferDexal(172, 1, 3, kPin, kAcc,
                                                                        u"۶۲۷۴۱۲۱۲۳۴۵۶۷۸۹۰"_s, u"2000000"_s,
                                                                        u""_s, u""_s, u"987"_s, u""_s, u""_s);
                    },
                    "ac" PIN "01 |" ACC
                    "| 00 00 00 06 02 07 04 01 02 01 02 03 04 05 06 07 08 09 00 | 07 02 00*6 | "
                    "09 08 07"},
        // Confirmation: a two-digit CVV2 is 0 and its digits; time 930 is 0 0 0 9 3 0.
        CountedCase{
            "Dexal174",
            [] {
                // The CVV2 "12" pads to 00 01 02, and "55" is written with its length as 02 05 05.
                // "123456" gives six digit bytes, and the time "930" pads to six as 00 00 00 09 03
                // 00.
                return GenerateMessage::getAccountTransferDexal(174, 1, 3, kPin, kAcc, u"6274121234567890"_s,
                                                                u"2000000"_s, u"12"_s, u"55"_s, u""_s,
                                                                u"123456"_s, u"930"_s);
            },
            "ae" PIN "01 |" ACC "| 00 00 00 06 02 07 04 01 02 01 02 03 04 05 06 07 08 09 00 | 07 02 00*6 | "
            "00 01 02 | 02 05 05 | 01 02 03 04 05 06 | 00 00 00 09 03 00"},
        CountedCase{
            "Dexal174FourDigitCvv2",
            [] {
                // The four-digit CVV2 "4567" keeps its first three digits, 04 05 06. Every other
                // field matches the two-digit case.
                return GenerateMessage::getAccountTransferDexal(174, 1, 3, kPin, kAcc, u"6274121234567890"_s,
                                                                u"2000000"_s, u"4567"_s, u"55"_s, u""_s,
                                                                u"123456"_s, u"930"_s);
            },
            "ae" PIN "01 |" ACC "| 00 00 00 06 02 07 04 01 02 01 02 03 04 05 06 07 08 09 00 | 07 02 00*6 | "
            "04 05 06 | 02 05 05 | 01 02 03 04 05 06 | 00 00 00 09 03 00"},
        CountedCase{
            "Dexal174PayerDigits",
            [] {
                // The payer "12" is passed before "123456" and "930", yet its bytes 01 02 come
                // last, after the time. They are not padded.
                return GenerateMessage::getAccountTransferDexal(174, 1, 3, kPin, kAcc, u"6274121234567890"_s,
                                                                u"2000000"_s, u"12"_s, u"55"_s, u"12"_s,
                                                                u"123456"_s, u"930"_s);
            },
            "ae" PIN "01 |" ACC "| 00 00 00 06 02 07 04 01 02 01 02 03 04 05 06 07 08 09 00 | 07 02 00*6 | "
            "00 01 02 | 02 05 05 | 01 02 03 04 05 06 | 00 00 00 09 03 00 | 01 02"},

        // ---- Bank name: no head ----
        CountedCase{"BankName252", [] { return GenerateMessage::getBankName(u"12"_s, kPin); },
                    "fc | 04 | 01 02 03 04 | 01 02"},
        CountedCase{"BankName252EmptyCode", [] { return GenerateMessage::getBankName(u""_s, kPin); },
                    "fc | 04 | 01 02 03 04"},

        // ---- Paya ----
        CountedCase{"Paya70",
                    [] {
                        // The code byte is 46, which is 70. After the type and account come the 24
                        // IBAN digits, then the amount "5000000" as 07 and its digits, then the
                        // date "030215" as six bytes. The eighteen-zero payer gives eighteen 00
                        // bytes.
                        return GenerateMessage::getPayaTransfer(1, kAcc, kIban, kPin, u"5000000"_s,
                                                                u"030215"_s, u"000000000000000000"_s);
                    },
                    "46" PIN "01 |" ACC "|" IBAN "| 07 05 00*6 | 00 03 00 02 01 05 | 00*18"},
        CountedCase{"Paya70EmptyPayer",
                    [] {
                        // With an empty payer the request ends after the date bytes and no zero
                        // field is added.
                        return GenerateMessage::getPayaTransfer(1, kAcc, kIban, kPin, u"5000000"_s,
                                                                u"030215"_s, u""_s);
                    },
                    "46" PIN "01 |" ACC "|" IBAN "| 07 05 00*6 | 00 03 00 02 01 05"},
        CountedCase{"Paya70ShortIbanRefused",
                    [] {
                        // An IBAN of 23 digits is one short of the field, so the result is empty
                        // rather than padded.
                        return GenerateMessage::getPayaTransfer(1, kAcc, kIban.left(23), kPin, u"5000000"_s,
                                                                u"030215"_s, u""_s);
                    },
                    ""},
        CountedCase{"Paya70ShortPayerRefused",
                    [] {
                        // A three-digit payer is refused instead of being padded to eighteen.
                        // Contrast Transfer28, where "12345" is padded.
                        return GenerateMessage::getPayaTransfer(1, kAcc, kIban, kPin, u"5000000"_s,
                                                                u"030215"_s, u"123"_s);
                    },
                    ""},
        // Name ABC: twelve "0" characters (48) then 65 66 67; empty payer: eighteen 0 bytes.
        CountedCase{"PayaConfirm72",
                    [] {
                        // The name "ABC" is filled on the left with the character "0" (byte 30),
                        // twelve times, to reach fifteen bytes. An empty payer here gives eighteen
                        // 00 bytes, unlike Paya70EmptyPayer, which leaves the field out.
                        return GenerateMessage::getPayaConfirm(1, kAcc, kIban, kPin, u"5000000"_s,
                                                               u"030215"_s, u""_s, u"ABC"_s);
                    },
                    "48" PIN "01 |" ACC "|" IBAN "| 30*12 41 42 43 | 07 05 00*6 | 00 03 00 02 01 05 | 00*18"},
        CountedCase{"PayaConfirm72PersianLongName",
                    [] {
                        // Persian digits in the IBAN and the date give the same bytes as their
                        // ASCII forms. The seventeen-letter name keeps only its first fifteen
                        // letters, A to O (41 to 4f). The payer "12345" pads to eighteen bytes.
                        return GenerateMessage::getPayaConfirm(1, kAcc, u"۱۲۳۴۵۶۷۸۹۰۱۲۳۴۵۶۷۸۹۰۱۲۳۴"_s, kPin,
                                                               u"5000000"_s, u"۰۳۰۲۱۵"_s, u"12345"_s,
                                                               u"ABCDEFGHIJKLMNOPQ"_s);
                    },
                    "48" PIN "01 |" ACC "|" IBAN
                    "| 41 42 43 44 45 46 47 48 49 4a 4b 4c 4d 4e 4f | 07 05 00*6 | 00 03 "
                    "00 02 01 05 | 00*13 01 02 03 04 05"},
        // A name unit above 0xFF goes out as its low 8 bits.
        CountedCase{"PayaConfirm72WideUnit",
                    [] {
                        // The unit 0x0628 keeps its low byte 28. The two-unit name then takes
                        // thirteen "0" fill bytes to reach fifteen.
                        return GenerateMessage::getPayaConfirm(1, kAcc, kIban, kPin, u"5000000"_s,
                                                               u"030215"_s, u""_s,
                                                               QString(QChar(0x0628)) + u"A"_s);
                    },
                    "48" PIN "01 |" ACC "|" IBAN "| 30*13 28 41 | 07 05 00*6 | 00 03 00 02 01 05 | 00*18"},
        CountedCase{"PayaCancel74", [] { return GenerateMessage::getPayaCancel(1, u"123"_s, kPin); },
                    "4a" PIN "01 | 00*7 01 02 03"},
        CountedCase{"PayaCancelConfirm76",
                    [] {
                        // The nineteen-digit tracking number gives fourteen 00 bytes and then 01
                        // to 05. The nine-digit order "000000042" gives seven zeros and then 04
                        // 02.
                        return GenerateMessage::getPayaCancelConfirm(1, kAcc, kPin, u"0000000000000012345"_s,
                                                                     u"000000042"_s);
                    },
                    "4c" PIN "01 |" ACC "| 00*14 01 02 03 04 05 | 00*7 04 02"},
        CountedCase{"PayaCancelConfirm76ShortTrackingRefused",
                    [] {
                        // A tracking number of eighteen digits is refused rather than padded to
                        // nineteen.
                        return GenerateMessage::getPayaCancelConfirm(1, kAcc, kPin, u"000000000000012345"_s,
                                                                     u"000000042"_s);
                    },
                    ""},
        CountedCase{"PayaCancelFinal78",
                    [] {
                        // The fields follow the Paya70 order, then the nine-digit order number,
                        // with no payer field.
                        return GenerateMessage::getPayaCancelFinal(1, kAcc, kPin, kIban, u"5000000"_s,
                                                                   u"030215"_s, u"000000042"_s);
                    },
                    "4e" PIN "01 |" ACC "|" IBAN "| 07 05 00*6 | 00 03 00 02 01 05 | 00*7 04 02"},
        CountedCase{"PayaCancelFinal78ShortOrderRefused",
                    [] {
                        // A two-digit order "42" is refused here, although PayaCancel74 pads "123"
                        // to ten bytes.
                        return GenerateMessage::getPayaCancelFinal(1, kAcc, kPin, kIban, u"5000000"_s,
                                                                   u"030215"_s, u"42"_s);
                    },
                    ""},

        // ---- Cardless withdrawal ----
        CountedCase{
            "Cardless80Type5Card",
            [] {
                // Type 5 drops the prefix and leaves 1234567890. The amount "500000" is 06 then
                // its digits, and "12345" is 05 then its digits. The four digits of "9876" carry
                // no length byte, and the mobile number closes the request.
                return GenerateMessage::getCardlessWithdrawRequest(
                    5, u"6019471234567890"_s, kPin, u"500000"_s, u"12345"_s, u"9876"_s, u"9121234567"_s);
            },
            "50" PIN
            "05 | 01 02 03 04 05 06 07 08 09 00 | 06 05 00*5 | 05 01 02 03 04 05 | 09 08 07 06 |" MOBILE},
        CountedCase{
            "Cardless80Type5PrefixInMiddle",
            [] {
                // The prefix in the middle of "1234601947" is not removed, just as in the transfer
                // case.
                return GenerateMessage::getCardlessWithdrawRequest(5, u"1234601947"_s, kPin, u"500000"_s,
                                                                   u"12345"_s, u"9876"_s, u"9121234567"_s);
            },
            "50" PIN
            "05 | 01 02 03 04 06 00 01 09 04 07 | 06 05 00*5 | 05 01 02 03 04 05 | 09 08 07 06 |" MOBILE},
        CountedCase{"Cardless80ShortCodeRefused",
                    [] {
                        // A three-digit code "987", where the other cases pass four digits, is
                        // refused.
                        return GenerateMessage::getCardlessWithdrawRequest(
                            1, kAcc, kPin, u"500000"_s, u"12345"_s, u"987"_s, u"9121234567"_s);
                    },
                    ""},
        CountedCase{"CardlessConfirm82",
                    [] {
                        // "1234567890" already has ten digits, so type 5 keeps it whole. The
                        // second "1234567890" follows as its own ten bytes, and the rest matches
                        // Cardless80.
                        return GenerateMessage::getCardlessWithdrawConfirmRequest(
                            5, u"1234567890"_s, kPin, u"500000"_s, u"1234567890"_s, u"12345"_s, u"9876"_s,
                            u"9121234567"_s);
                    },
                    "52" PIN
                    "05 | 01 02 03 04 05 06 07 08 09 00 | 01 02 03 04 05 06 07 08 09 00 | 06 05 00*5 | 05 01 "
                    "02 03 04 05 | 09 08 07 06 |" MOBILE},
        CountedCase{
            "CardlessCancel84",
            [] { return GenerateMessage::getCardlessWithdrawCancelRequest(u"1234567890123456"_s, kPin); },
            "54" PIN "00 | 00*10 | 01 02 03 04 05 06 07 08 09 00 01 02 03 04 05 06"},
        CountedCase{
            "CardlessCancel84ShortRefused",
            [] { return GenerateMessage::getCardlessWithdrawCancelRequest(u"123456789012345"_s, kPin); }, ""},
        // Dates and times in the order activation date, activation time, expiry date, expiry time.
        CountedCase{
            "CardlessCancelConfirm86",
            [] {
                // The arguments come in the order time, date, time, date, but the bytes come out
                // as date, time, date, time: 030215, 1030, 030216, 1130. The log id "987654" is 06
                // then its digits, and "12" pads to five bytes as 00 00 00 01 02.
                return GenerateMessage::getCardlessWithdrawCancelConfirm(
                    1, kAcc, kPin, u"1234567890123456"_s, u"500000"_s, u"1030"_s, u"030215"_s, u"1130"_s,
                    u"030216"_s, u"987654"_s, u"12"_s, u"9121234567"_s);
            },
            "56" PIN "01 |" ACC "| 01 02 03 04 05 06 07 08 09 00 01 02 03 04 05 06 | 06 05 00*5 | 00 03 00 "
            "02 01 05 | 01 00 03 00 | 00 03 00 02 01 06 | 01 01 03 00 | 06 09 08 07 06 05 04 | 00 00 00 01 "
            "02 |" MOBILE},
        // Empty dates and times: the log id's length byte follows the amount.
        CountedCase{"CardlessCancelConfirm86NoDates",
                    [] {
                        // Empty dates and times add no bytes at all. The amount is followed
                        // directly by 06 and the log id digits.
                        return GenerateMessage::getCardlessWithdrawCancelConfirm(
                            1, kAcc, kPin, u"1234567890123456"_s, u"500000"_s, u""_s, u""_s, u""_s, u""_s,
                            u"987654"_s, u"12"_s, u"9121234567"_s);
                    },
                    "56" PIN "01 |" ACC
                    "| 01 02 03 04 05 06 07 08 09 00 01 02 03 04 05 06 | 06 05 00*5 | 06 09 08 07 "
                    "06 05 04 | 00 00 00 01 02 |" MOBILE}),
    caseName);

// The first byte of the full buffer is the count of request bytes that follow it. For getBankName
// the request is fc, 04, the four PIN digits and the two code digits, so fc + 04 + 4 + 2 = 8
// bytes.
TEST(GenerateMessageAccounts, BankNameCountByteIsEight) {
    const QByteArray buffer = GenerateMessage::getBankName(u"12"_s, kPin);
    ASSERT_FALSE(buffer.isEmpty());
    // A single count byte is why the Transfer26 cases treat 255 request bytes as the most a
    // request can have.
    EXPECT_EQ(quint8(buffer.at(0)), 8);
    // The code 252 comes right after the count, with no PIN head in front of it.
    EXPECT_EQ(quint8(buffer.at(1)), 252);
}

}  // namespace

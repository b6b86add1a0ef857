// The demo bank reads back every request the app builds. Each case builds a
// request through the real builder, turns it into the bytes a send puts on the
// wire, and reads them with the bank's own reader (which shares no code with
// the builders). The expected values are the inputs as the bank must receive
// them: padded, in Latin digits, without a type-5 card's prefix; written by hand.
#include <QSet>
#include <functional>

#include "MessagingTestSupport.h"
#include "demo-bank/RequestReader.h"
#include "messaging/GPRS.h"
#include "messaging/GenerateMessage.h"
#include "messaging/RequestFrame.h"

using demobank::RequestLayouts;
using demobank::RequestReader;
using demobank::RequestRecord;
using namespace Qt::StringLiterals;

namespace {

using Fields = QList<std::pair<QString, QString>>;

// What a screen hands the gateway client: (Req, CMD, bMessage).
struct Sent {
    QString req;
    int cmd = 0;
    // The counted bytes from builders that return a QByteArray; empty for text builders.
    // RequestFrame::requestBytes and GPRS::Req both take req, cmd and counted together, and the
    // cases set only one of req or counted.
    QByteArray counted;
};
// Wraps a builder that returns text. The counted bytes stay empty.
Sent str(const QString& text, int cmd) {
    return {text, cmd, {}};
}
// Wraps a builder that returns counted bytes. In the last test a counted buffer starts with a byte
// giving how many bytes follow: 18 there.
Sent cnt(const QByteArray& counted, int cmd) {
    return {QString(), cmd, counted};
}

// The PIN every case sends. Case::pin defaults to it, so only the eight-character case has to name
// its own.
const QString kPin = u"1234"_s;

// One row of the table: how to build the request, and what the bank's reader must report for it.
struct Case {
    // Shown in traces. The gateway test also picks its cases by exact match on this string, so
    // renaming a case there needs the same edit in its set.
    const char* name;
    // Called only when a test runs, so each test calls the real builder on its own.
    std::function<Sent()> build;
    // The op the reader must report. It can differ from the CMD the case sends: 76 goes with CMD
    // 60 and 68 with CMD 36.
    int op;
    int accountType;  // -1: no head account
    QString account;
    // Compared as one ordered list through show(), so names, values and order must all match. An
    // empty QString means the field is read but holds no digits.
    Fields fields;
    // The reader's pinLength is checked against this string's size, so the eight-character case
    // also checks the length that travels.
    QString pin = kPin;
};

// gtest prints a parameter through PrintTo. Printing only the name keeps failure output short,
// since Case holds a std::function.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

// Ten digits. Shorter accounts in the cases are expected back left-padded with zeros to this
// length.
const QString kAcc = u"0123456789"_s;
// Nineteen digits. The 16-digit cards in cases 66, 172 and 174 are expected back with three zeros
// in front to reach this length.
const QString kCard19 = u"6019471234567890123"_s;
// A 24-digit IBAN. The Paya cases expect it back unchanged.
const QString kIban = u"123456789012345678901234"_s;
// An 18-digit loan id. The loan cases expect it back unchanged.
const QString kLoan = u"123456789012345678"_s;
// Persian digits: the same account and IBAN as the user may type them.
const QString kAccFa = u"۰۱۲۳۴۵۶۷۸۹"_s;
// The Paya confirmation case sends this and expects kIban, the same digits in Latin form.
const QString kIbanFa = u"۱۲۳۴۵۶۷۸۹۰۱۲۳۴۵۶۷۸۹۰۱۲۳۴"_s;

// Builds a new table on each call. The parameterised suite, the layout count test and the gateway
// test each call it, and the rows are grouped by screen family.
QList<Case> cases() {
    using G = GenerateMessage;
    // Derived values in the one-line rows: 48 sends "6019471234567890" and expects "1234567890",
    // because only the leading 601947 of a type-5 card goes. "6019471601947234" gives
    // "1601947234", and the later 601947 stays. 62 pads "123456789" to kAcc. 74 turns Persian
    // "۱۲۳۴۵۶۷" into "0001234567". 18 pads series "123" to "000123" and serial "4567" to
    // "00004567". 94 pads type "3" to "03". 100 pads "123" to twelve digits.
    return {
        // ---- Accounts ----
        {"0 account list",
         [] { return str(G::getUserAccounts(kPin, CustomerInfosDTO{}), 0); },
         0,
         0,
         u"0"_s,
         {}},
        {"2 balance", [] { return str(G::getAccountBalance(kAcc, kPin, 1), 2); }, 2, 1, kAcc, {}},
        {"48 last transactions, type-5 card",
         [] { return cnt(G::getAccountLastTransaction(u"6019471234567890"_s, kPin, 5), 48); },
         48,
         5,
         u"1234567890"_s,
         {}},
        {"48 last transactions, type-5 card with 601947 again further on: only the front goes",
         [] { return cnt(G::getAccountLastTransaction(u"6019471601947234"_s, kPin, 5), 48); },
         48,
         5,
         u"1601947234"_s,
         {}},
        {"2 balance with an eight-character PIN",
         [] { return str(G::getAccountBalance(kAcc, u"87654321"_s, 1), 2); },
         2,
         1,
         kAcc,
         {},
         u"87654321"_s},
        {"34 IBAN", [] { return str(G::getIBAN(kAcc, kPin, 2), 34); }, 34, 2, kAcc, {}},
        {"14 password change",
         [] { return str(G::getChangePassword(kPin, u"54321"_s), 14); },
         14,
         0,
         u"0000000000"_s,
         {{u"newPassword"_s, u"54321"_s}}},

        // ---- Cards ----
        {"16 card blocking", [] { return str(G::getDisableTaveshCard(kAcc, kPin, 3), 16); }, 16, 3, kAcc, {}},
        {"62 secondary accounts, short account padded",
         [] { return cnt(G::getSecondaryAccountList(kCard19, 1, u"123456789"_s, kPin), 62); },
         62,
         1,
         kAcc,
         {{u"card"_s, kCard19}}},
        {"64 link an account",
         [] {
             // Op 64: the 19-digit card passes unchanged. The head account is the account to link,
             // and the last argument comes back as accNumCom.
             return cnt(
                 G::getSecondaryAccountConnectivity(kCard19, 1, u"0100200300"_s, kPin, u"0200300400"_s), 64);
         },
         64,
         1,
         u"0100200300"_s,
         {{u"card"_s, kCard19}, {u"accNumCom"_s, u"0200300400"_s}}},
        {"66 link confirmation, 16-digit card and fee padded",
         [] {
             // Op 66: "6037991234567890" has 16 digits, so three zeros go in front, giving
             // "0006037991234567890". The fee "5000" becomes six digits, "005000".
             return cnt(G::getSecondaryAccountConnectivityConfirm(u"6037991234567890"_s, 1, u"0100200300"_s,
                                                                  kPin, u"5000"_s, u"0200300400"_s),
                        66);
         },
         66,
         1,
         u"0100200300"_s,
         {{u"card"_s, u"0006037991234567890"_s},
          {u"commisionFee"_s, u"005000"_s},
          {u"accNumCom"_s, u"0200300400"_s}}},
        {"120 separate an account",
         [] { return cnt(G::getSecondaryAccountSeparation(kCard19, 2, u"0200300400"_s, kPin), 120); },
         120,
         2,
         u"0200300400"_s,
         {{u"card"_s, kCard19}}},

        // ---- Transfers ----
        {"26 transfer inquiry to a type-5 card, empty internet password and payer id",
         [] {
             // Op 26: the type-5 destination "6019479876543210" loses its leading 601947 and
             // becomes "9876543210". CVV2 "12" is padded to "012". The empty internet password and
             // payer id are read back as fields present but empty.
             return cnt(G::getAccountTransfer(26, 1, 5, kPin, kAcc, u"6019479876543210"_s, u"150000"_s,
                                              u"12"_s, QString(), QString()),
                        26);
         },
         26,
         1,
         kAcc,
         {{u"accountDestinationType"_s, u"5"_s},
          {u"desAccount"_s, u"9876543210"_s},
          {u"price"_s, u"150000"_s},
          {u"cvv2"_s, u"012"_s},
          {u"internetPass"_s, QString()},
          {u"payerID"_s, QString()}}},
        {"26 transfer to a type-5 card with 601947 again further on: only the front goes",
         [] {
             // Op 26: "6019479601947123" becomes "9601947123", so only the first 601947 is
             // removed. A three-digit CVV2 passes unchanged.
             return cnt(G::getAccountTransfer(26, 1, 5, kPin, kAcc, u"6019479601947123"_s, u"150000"_s,
                                              u"123"_s, u"4321"_s, QString()),
                        26);
         },
         26,
         1,
         kAcc,
         {{u"accountDestinationType"_s, u"5"_s},
          {u"desAccount"_s, u"9601947123"_s},
          {u"price"_s, u"150000"_s},
          {u"cvv2"_s, u"123"_s},
          {u"internetPass"_s, u"4321"_s},
          {u"payerID"_s, QString()}}},
        {"28 transfer confirmation, short accounts, payer id padded",
         [] {
             // Op 28: source "123456789" and destination "200300400" each gain one leading zero to
             // reach ten digits, so the head account is kAcc. The empty CVV2 becomes "000", and
             // the 12-digit payer id gets six zeros to reach 18.
             return cnt(G::getAccountTransfer(28, 1, 1, kPin, u"123456789"_s, u"200300400"_s, u"5000000"_s,
                                              QString(), u"98765"_s, u"123456789012"_s),
                        28);
         },
         28,
         1,
         kAcc,
         {{u"accountDestinationType"_s, u"1"_s},
          {u"desAccount"_s, u"0200300400"_s},
          {u"price"_s, u"5000000"_s},
          {u"cvv2"_s, u"000"_s},
          {u"internetPass"_s, u"98765"_s},
          {u"payerID"_s, u"000000123456789012"_s}}},
        {"8 transfer confirmation of a held 7, Persian source account",
         [] {
             // Op 8: the Persian source kAccFa comes back as Latin kAcc. The one-digit internet
             // password and the 18-digit payer id pass unchanged.
             return cnt(G::getAccountTransfer(8, 2, 2, kPin, kAccFa, u"0200300400"_s, u"75"_s, u"123"_s,
                                              u"1"_s, u"111122223333444455"_s),
                        8);
         },
         8,
         2,
         kAcc,
         {{u"accountDestinationType"_s, u"2"_s},
          {u"desAccount"_s, u"0200300400"_s},
          {u"price"_s, u"75"_s},
          {u"cvv2"_s, u"123"_s},
          {u"internetPass"_s, u"1"_s},
          {u"payerID"_s, u"111122223333444455"_s}}},
        {"172 Dexal inquiry: no CVV2 or internet password even when given",
         [] {
             // Op 172: the type-5 source card loses its prefix, so the head account is
             // "1234567890". The 16-digit destination is padded to 19. CVV2 "123" and password
             // "4321" are given, yet the expected fields hold neither.
             return cnt(G::getAccountTransferDexal(172, 5, 0, kPin, u"6019471234567890"_s,
                                                   u"6037991234567890"_s, u"2500000"_s, u"123"_s, u"4321"_s,
                                                   QString(), QString(), QString()),
                        172);
         },
         172,
         5,
         u"1234567890"_s,
         {{u"desAccount"_s, u"0006037991234567890"_s},
          {u"price"_s, u"2500000"_s},
          {u"payerID"_s, QString()}}},
        {"174 Dexal confirmation, Persian card, payer id as its digits",
         [] {
             // Op 174: the Persian destination card comes back in Latin digits, padded to 19. CVV2
             // "45" becomes "045" and time "930" becomes "000930". The payer id "12345678" stays
             // eight digits, while cases 28 and 72 zero-pad theirs.
             return cnt(G::getAccountTransferDexal(174, 5, 0, kPin, u"6019471234567890"_s,
                                                   u"۶۰۳۷۹۹۱۲۳۴۵۶۷۸۹۰"_s, u"2500000"_s, u"45"_s, u"4321"_s,
                                                   u"12345678"_s, u"123456"_s, u"930"_s),
                        174);
         },
         174,
         5,
         u"1234567890"_s,
         {{u"desAccount"_s, u"0006037991234567890"_s},
          {u"price"_s, u"2500000"_s},
          {u"cvv2"_s, u"045"_s},
          {u"internetPass"_s, u"4321"_s},
          {u"dexalCHKDGTNumber"_s, u"123456"_s},
          {u"dexalCHKDGTTime"_s, u"000930"_s},
          {u"payerID"_s, u"12345678"_s}}},
        {"252 bank name: no head",
         [] { return cnt(G::getBankName(u"12"_s, kPin), 252); },
         252,
         -1,
         QString(),
         {{u"bankCode"_s, u"12"_s}}},
        {"70 Paya inquiry without payer id",
         [] {
             // Op 70: an empty payer id is expected as a field present but empty.
             return cnt(G::getPayaTransfer(1, kAcc, kIban, kPin, u"10000000"_s, u"030115"_s, QString()), 70);
         },
         70,
         1,
         kAcc,
         {{u"iban"_s, kIban},
          {u"amount"_s, u"10000000"_s},
          {u"payaDate"_s, u"030115"_s},
          {u"payerID"_s, QString()}}},
        {"70 Paya inquiry with payer id",
         [] {
             // An 18-digit payer id passes unchanged.
             return cnt(G::getPayaTransfer(1, kAcc, kIban, kPin, u"10000000"_s, u"030115"_s,
                                           u"000000000000000042"_s),
                        70);
         },
         70,
         1,
         kAcc,
         {{u"iban"_s, kIban},
          {u"amount"_s, u"10000000"_s},
          {u"payaDate"_s, u"030115"_s},
          {u"payerID"_s, u"000000000000000042"_s}}},
        {"72 Paya confirmation: Persian IBAN and date, name padded, empty payer id sent as zeros",
         [] {
             // Op 72: the Persian IBAN and the date "۰۳۰۱۱۵" come back in Latin digits. The name
             // "ABC" gets zeros on the left to reach 15 characters. The empty payer id here
             // becomes 18 zeros, while in op 70 it stays empty.
             return cnt(
                 G::getPayaConfirm(1, kAcc, kIbanFa, kPin, u"10000000"_s, u"۰۳۰۱۱۵"_s, QString(), u"ABC"_s),
                 72);
         },
         72,
         1,
         kAcc,
         {{u"iban"_s, kIban},
          {u"name"_s, u"000000000000ABC"_s},
          {u"amount"_s, u"10000000"_s},
          {u"payaDate"_s, u"030115"_s},
          {u"payerID"_s, u"000000000000000000"_s}}},
        {"74 Paya cancel, short Persian account padded",
         [] { return cnt(G::getPayaCancel(1, u"۱۲۳۴۵۶۷"_s, kPin), 74); },
         74,
         1,
         u"0001234567"_s,
         {}},
        {"76 Paya cancel confirmation (sent with CMD 60)",
         [] {
             // Sent with CMD 60, yet the bank must read op 76. The op comes from the bytes, not
             // from the CMD.
             return cnt(G::getPayaCancelConfirm(1, kAcc, kPin, u"1234567890123456789"_s, u"000012345"_s), 60);
         },
         76,
         1,
         kAcc,
         {{u"transactionNo"_s, u"1234567890123456789"_s}, {u"orderID"_s, u"000012345"_s}}},
        {"78 Paya cancel final",
         [] {
             // Op 78: the date argument is read back under the name date, not payaDate.
             return cnt(
                 G::getPayaCancelFinal(1, kAcc, kPin, kIban, u"10000000"_s, u"030115"_s, u"000012345"_s), 78);
         },
         78,
         1,
         kAcc,
         {{u"iban"_s, kIban},
          {u"amount"_s, u"10000000"_s},
          {u"date"_s, u"030115"_s},
          {u"orderID"_s, u"000012345"_s}}},
        {"80 cardless withdrawal from a type-5 card",
         [] {
             // Op 80: the type-5 card gives the head account "1234567890". The amount, the two
             // passwords and the ten-digit mobile number pass unchanged.
             return cnt(G::getCardlessWithdrawRequest(5, u"6019471234567890"_s, kPin, u"500000"_s, u"8765"_s,
                                                      u"4321"_s, u"9121234567"_s),
                        80);
         },
         80,
         5,
         u"1234567890"_s,
         {{u"amount"_s, u"500000"_s},
          {u"ePass"_s, u"8765"_s},
          {u"otp"_s, u"4321"_s},
          {u"mobileNumber"_s, u"9121234567"_s}}},
        {"82 cardless withdrawal confirmation",
         [] {
             // Op 82: the fifth argument comes back as a field named pin, apart from the head PIN
             // kPin.
             return cnt(
                 G::getCardlessWithdrawConfirmRequest(5, u"1234567890"_s, kPin, u"500000"_s, u"1234567890"_s,
                                                      u"8765"_s, u"4321"_s, u"9121234567"_s),
                 82);
         },
         82,
         5,
         u"1234567890"_s,
         {{u"pin"_s, u"1234567890"_s},
          {u"amount"_s, u"500000"_s},
          {u"epass"_s, u"8765"_s},
          {u"otp"_s, u"4321"_s},
          {u"mobileNumber"_s, u"9121234567"_s}}},
        {"84 cardless cancel",
         [] { return cnt(G::getCardlessWithdrawCancelRequest(u"1234567890123456"_s, kPin), 84); },
         84,
         0,
         u"0000000000"_s,
         {{u"requestNo"_s, u"1234567890123456"_s}}},
        {"86 cardless cancel confirmation, dates and times set",
         [] {
             // Op 86: the arguments give each time before its date ("0930", "030115"), but the
             // fields are read date first. Service id "12" is padded to five digits, "00012",
             // while log id "123456789" is not padded.
             return cnt(G::getCardlessWithdrawCancelConfirm(1, kAcc, kPin, u"1234567890123456"_s, u"500000"_s,
                                                            u"0930"_s, u"030115"_s, u"1745"_s, u"030116"_s,
                                                            u"123456789"_s, u"12"_s, u"9121234567"_s),
                        86);
         },
         86,
         1,
         kAcc,
         {{u"requestNo"_s, u"1234567890123456"_s},
          {u"amount"_s, u"500000"_s},
          {u"activationDate"_s, u"030115"_s},
          {u"activationTime"_s, u"0930"_s},
          {u"expireDate"_s, u"030116"_s},
          {u"expireTime"_s, u"1745"_s},
          {u"logId"_s, u"123456789"_s},
          {u"serviceId"_s, u"00012"_s},
          {u"mobileNo"_s, u"9121234567"_s}}},
        {"86 cardless cancel confirmation, no dates or times",
         [] {
             // Empty dates and times each come back as fields present but empty. Service id
             // "12345" already has five digits, and log id "77" stays two digits.
             return cnt(G::getCardlessWithdrawCancelConfirm(1, kAcc, kPin, u"1234567890123456"_s, u"500000"_s,
                                                            QString(), QString(), QString(), QString(),
                                                            u"77"_s, u"12345"_s, u"9121234567"_s),
                        86);
         },
         86,
         1,
         kAcc,
         {{u"requestNo"_s, u"1234567890123456"_s},
          {u"amount"_s, u"500000"_s},
          {u"activationDate"_s, QString()},
          {u"activationTime"_s, QString()},
          {u"expireDate"_s, QString()},
          {u"expireTime"_s, QString()},
          {u"logId"_s, u"77"_s},
          {u"serviceId"_s, u"12345"_s},
          {u"mobileNo"_s, u"9121234567"_s}}},

        // ---- Cheques ----
        {"12 cheque confirmation, amount 0, short serial padded",
         [] {
             // Op 12: serial "1234" becomes "00001234". The amount "0" reads back as "0"; the
             // bad-bytes test shows a zero amount travels as a length byte 0 followed by a zero
             // digit.
             return cnt(G::getChequeConfirm(1, kPin, kAcc, u"123456"_s, u"1234"_s, u"0"_s, u"030115"_s), 12);
         },
         12,
         1,
         kAcc,
         {{u"seri"_s, u"123456"_s},
          {u"serial"_s, u"00001234"_s},
          {u"okDate"_s, u"030115"_s},
          {u"okPrice"_s, u"0"_s}}},
        {"12 cheque confirmation, seven-digit amount",
         [] {
             // A seven-digit amount and full-length series and serial pass unchanged.
             return cnt(
                 G::getChequeConfirm(1, kPin, kAcc, u"123456"_s, u"12345678"_s, u"1500000"_s, u"030115"_s),
                 12);
         },
         12,
         1,
         kAcc,
         {{u"seri"_s, u"123456"_s},
          {u"serial"_s, u"12345678"_s},
          {u"okDate"_s, u"030115"_s},
          {u"okPrice"_s, u"1500000"_s}}},
        {"18 cheque inquiry, series and serial padded",
         [] { return cnt(G::getChequeInquiry(1, kPin, u"123456789"_s, u"123"_s, u"4567"_s), 18); },
         18,
         1,
         kAcc,
         {{u"seri"_s, u"000123"_s}, {u"serial"_s, u"00004567"_s}}},
        {"88 bounced cheque, Persian account, short serial padded",
         [] {
             // Op 88: the Persian account kAccFa gives the head account kAcc. The supplier
             // account's type 2 and number come back as their own fields, and serial "1234" is
             // padded to eight digits.
             return cnt(G::getBouncedCheque(1, kAccFa, kPin, u"0200300400"_s, 2, u"123456"_s, u"1234"_s,
                                            u"2500000"_s),
                        88);
         },
         88,
         1,
         kAcc,
         {{u"seri"_s, u"123456"_s},
          {u"serial"_s, u"00001234"_s},
          {u"supplierAccountNumberType"_s, u"2"_s},
          {u"supplierAccountNumber"_s, u"0200300400"_s},
          {u"okPrice"_s, u"2500000"_s}}},
        {"90 bounced cheque report",
         [] { return cnt(G::getBouncedChequeReport(1, kAcc, kPin, u"123456"_s, u"12345678"_s), 90); },
         90,
         1,
         kAcc,
         {{u"seri"_s, u"123456"_s}, {u"serial"_s, u"12345678"_s}}},
        {"90 bounced cheque report, short serial padded",
         [] { return cnt(G::getBouncedChequeReport(1, kAcc, kPin, u"123456"_s, u"4567"_s), 90); },
         90,
         1,
         kAcc,
         {{u"seri"_s, u"123456"_s}, {u"serial"_s, u"00004567"_s}}},
        {"92 chequebook request",
         [] { return cnt(G::getChequebookIssuanceRequest(4, kAcc, kPin), 92); },
         92,
         4,
         kAcc,
         {}},
        {"94 chequebook confirmation, type 3",
         [] { return cnt(G::getChequebookIssuanceRequestConfirm(1, kAcc, kPin, u"3"_s), 94); },
         94,
         1,
         kAcc,
         {{u"chequebookType"_s, u"03"_s}}},
        {"110 special cheque confirmation, amount 0",
         [] {
             // Op 110: a zero amount as in op 12. The trailing int 1 comes back as
             // closedPermission "1".
             return cnt(
                 G::getSpecialChequeConfirmInitialize(1, kPin, kAcc, u"123456"_s, u"1234"_s, u"0"_s,
                                                      u"030115"_s, u"0012345678"_s, u"9121234567"_s, 1),
                 110);
         },
         110,
         1,
         kAcc,
         {{u"seri"_s, u"123456"_s},
          {u"serial"_s, u"00001234"_s},
          {u"okDate"_s, u"030115"_s},
          {u"okPrice"_s, u"0"_s},
          {u"nationalCode"_s, u"0012345678"_s},
          {u"mobile"_s, u"9121234567"_s},
          {u"closedPermission"_s, u"1"_s}}},
        {"112 special cheque finalisation",
         [] {
             // Op 112: the trailing int 0 comes back as closedPermission "0".
             return cnt(
                 G::getSpecialChequeConfirmFinalize(1, kPin, kAcc, u"123456"_s, u"12345678"_s, u"25000000"_s,
                                                    u"030115"_s, u"0012345678"_s, u"9121234567"_s, 0),
                 112);
         },
         112,
         1,
         kAcc,
         {{u"seri"_s, u"123456"_s},
          {u"serial"_s, u"12345678"_s},
          {u"okDate"_s, u"030115"_s},
          {u"okPrice"_s, u"25000000"_s},
          {u"nationalCode"_s, u"0012345678"_s},
          {u"mobile"_s, u"9121234567"_s},
          {u"closedPermission"_s, u"0"_s}}},
        {"114 special cheque reservation, padded series and serial",
         [] {
             // Op 114: series "123" becomes "000123" (six digits), and serial "4567" becomes
             // "00004567" (eight).
             return cnt(
                 G::getSpecialChequeClosedInitialize(1, kAcc, kPin, u"123"_s, u"4567"_s, u"25000000"_s), 114);
         },
         114,
         1,
         kAcc,
         {{u"seri"_s, u"000123"_s}, {u"serial"_s, u"00004567"_s}, {u"amount"_s, u"25000000"_s}}},
        {"116 special cheque reservation final",
         [] {
             // Op 116: the fee is already six digits, so it passes unchanged.
             return cnt(G::getSpecialChequeClosedFinalize(1, kAcc, kPin, u"123456"_s, u"12345678"_s,
                                                          u"25000000"_s, u"005000"_s),
                        116);
         },
         116,
         1,
         kAcc,
         {{u"seri"_s, u"123456"_s},
          {u"serial"_s, u"12345678"_s},
          {u"amount"_s, u"25000000"_s},
          {u"commisionFee"_s, u"005000"_s}}},
        {"118 special cheque report",
         [] { return cnt(G::getSpecialChequeReport(1, kAcc, kPin, u"123456"_s, u"12345678"_s), 118); },
         118,
         1,
         kAcc,
         {{u"seri"_s, u"123456"_s}, {u"serial"_s, u"12345678"_s}}},
        {"132 special cheque edit: four-digit series",
         [] { return cnt(G::getSpecialChequeEditInitialize(1, kAcc, kPin, u"12"_s, u"4567"_s), 132); },
         132,
         1,
         kAcc,
         {{u"seri"_s, u"0012"_s}, {u"serial"_s, u"00004567"_s}}},
        {"134 special cheque edit final",
         [] {
             // Op 134: the series has four digits, while cheque ops 12 to 118 use six.
             return cnt(G::getSpecialChequeEditFinalize(1, kAcc, kPin, u"1234"_s, u"12345678"_s, u"030115"_s,
                                                        u"3000000"_s),
                        134);
         },
         134,
         1,
         kAcc,
         {{u"seri"_s, u"1234"_s},
          {u"serial"_s, u"12345678"_s},
          {u"chequeDate"_s, u"030115"_s},
          {u"amount"_s, u"3000000"_s}}},
        {"136 special cheque delete",
         [] {
             // Op 136: a four-digit series, like op 134.
             return cnt(G::getSpecialChequeDeleteInitialize(1, kAcc, kPin, u"1234"_s, u"12345678"_s), 136);
         },
         136,
         1,
         kAcc,
         {{u"seri"_s, u"1234"_s}, {u"serial"_s, u"12345678"_s}}},
        {"138 special cheque delete final",
         [] {
             return cnt(G::getSpecialChequeDeleteFinalize(1, kAcc, kPin, u"1234"_s, u"12345678"_s,
                                                          u"030115"_s, u"3000000"_s),
                        138);
         },
         138,
         1,
         kAcc,
         {{u"seri"_s, u"1234"_s},
          {u"serial"_s, u"12345678"_s},
          {u"chequeDate"_s, u"030115"_s},
          {u"amount"_s, u"3000000"_s}}},

        // ---- Bills and loans ----
        {"10 bill payment, ids padded to 13",
         [] { return cnt(G::getBillPayment(1, kAcc, kPin, u"1234567890"_s, u"12345"_s, u"150000"_s), 10); },
         10,
         1,
         kAcc,
         {{u"billIdentity"_s, u"0001234567890"_s},
          {u"paymentIdentity"_s, u"0000000012345"_s},
          {u"amount"_s, u"150000"_s}}},
        {"52 loan list: type 255",
         [] { return str(G::getUserFacilities(kPin, CustomerInfosDTO{}), 52); },
         52,
         255,
         u"1111111111"_s,
         {}},
        {"44 loan instalment",
         [] { return cnt(G::getFacilitiesPayment(1, kAcc, kPin, kLoan, u"2000000"_s), 44); },
         44,
         1,
         kAcc,
         {{u"facilityIdentifier"_s, kLoan}, {u"price"_s, u"2000000"_s}}},
        {"46 loan instalment final, customer id padded",
         [] {
             // Op 46: customer id "42" becomes "000042". The two six-digit codes pass unchanged.
             return cnt(G::getFacilitiesPaymentFinalaize(1, kAcc, kPin, kLoan, u"2000000"_s, u"123456"_s,
                                                         u"654321"_s, u"42"_s),
                        46);
         },
         46,
         1,
         kAcc,
         {{u"facilityIdentifier"_s, kLoan},
          {u"price"_s, u"2000000"_s},
          {u"cntRctOrgUntCd"_s, u"123456"_s},
          {u"facilityTypeCd"_s, u"654321"_s},
          {u"intCustId"_s, u"000042"_s}}},
        {"54 standing loan payment",
         [] {
             // Op 54: the two dates come back as fDate and sDate, in argument order.
             return cnt(G::getRegularPayment(1, kAcc, kPin, kLoan, u"2000000"_s, u"030115"_s, u"031215"_s),
                        54);
         },
         54,
         1,
         kAcc,
         {{u"facilityIdentifier"_s, kLoan},
          {u"price"_s, u"2000000"_s},
          {u"fDate"_s, u"030115"_s},
          {u"sDate"_s, u"031215"_s}}},
        {"56 standing loan payment final",
         [] {
             // Op 56: account type 3 is carried into the head.
             return cnt(G::getRegularFacilitiesPaymentFinalaize(3, kAcc, kPin, kLoan, u"2000000"_s,
                                                                u"030115"_s, u"031215"_s),
                        56);
         },
         56,
         3,
         kAcc,
         {{u"facilityIdentifier"_s, kLoan},
          {u"price"_s, u"2000000"_s},
          {u"fDate"_s, u"030115"_s},
          {u"sDate"_s, u"031215"_s}}},
        {"58 standing orders of a loan",
         [] { return str(G::getRegularFacilitiesDelete(u"000000123456789012"_s, kPin), 58); },
         58,
         9,
         u"3333333333"_s,
         {{u"facilityIdentifier"_s, u"000000123456789012"_s}}},
        {"60 standing order cancellation: a type-5 account keeps its prefix",
         [] {
             // Op 60, built as text: type-5 account "6019471234" keeps its 601947. Ops 48, 26, 80
             // and 172 drop it from type-5 cards.
             return str(G::getRegularFacilitiesDeleteConfirm(u"000000123456789012"_s, u"0000001234"_s, 5,
                                                             u"6019471234"_s, kPin),
                        60);
         },
         60,
         5,
         u"6019471234"_s,
         {{u"facilityIdentifier"_s, u"000000123456789012"_s}, {u"regularNo"_s, u"0000001234"_s}}},

        // ---- Mobile top-up ----
        {"40 charge PIN purchase, operator with a product code",
         [] { return str(G::getChargeBuy(1, kAcc, kPin, u"935"_s, u"20000"_s), 40); },
         40,
         1,
         kAcc,
         {{u"companyCode"_s, u"935"_s}, {u"productCode"_s, u"1"_s}, {u"chargeAmount"_s, u"20000"_s}}},
        {"40 charge PIN purchase, operator without one",
         [] { return str(G::getChargeBuy(1, kAcc, kPin, u"936"_s, u"20000"_s), 40); },
         40,
         1,
         kAcc,
         {{u"companyCode"_s, u"936"_s}, {u"productCode"_s, QString()}, {u"chargeAmount"_s, u"20000"_s}}},
        {"40 charge PIN purchase, ten-digit amount: its length travels as the two digits 1, 0",
         [] { return str(G::getChargeBuy(1, kAcc, kPin, u"911"_s, u"1000000000"_s), 40); },
         40,
         1,
         kAcc,
         {{u"companyCode"_s, u"911"_s}, {u"productCode"_s, u"5"_s}, {u"chargeAmount"_s, u"1000000000"_s}}},
        {"42 bought charge PINs, as the inquiry screen sends it",
         [] { return str(G::getChargeBuyInquiry(0, u"00000000000000"_s, kPin, QString()), 42); },
         42,
         0,
         u"00000000000000"_s,
         {{u"companyCode"_s, QString()}, {u"productCode"_s, QString()}}},
        {"68 direct top-up (sent with CMD 36), Persian account",
         [] {
             // Sent with CMD 36 but read as op 68. Operator "920" gives product code "6" though no
             // argument carries it, and the eleven-digit phone number keeps its leading zero.
             return cnt(
                 G::getTopupChargeBuy(1, kAccFa, kPin, u"920"_s, u"01"_s, u"50000"_s, u"09121234567"_s), 36);
         },
         68,
         1,
         kAcc,
         {{u"companyCode"_s, u"920"_s},
          {u"productCode"_s, u"6"_s},
          {u"profileID"_s, u"01"_s},
          {u"phoneNumber"_s, u"09121234567"_s},
          {u"chargeAmount"_s, u"50000"_s}}},
        {"68 direct top-up, operator without a product code",
         [] {
             // Operator "936" gives product code "0" here, while op 40 expects an empty product
             // code field for the same operator.
             return cnt(G::getTopupChargeBuy(1, kAcc, kPin, u"936"_s, u"02"_s, u"100000"_s, u"09361234567"_s),
                        36);
         },
         68,
         1,
         kAcc,
         {{u"companyCode"_s, u"936"_s},
          {u"productCode"_s, u"0"_s},
          {u"profileID"_s, u"02"_s},
          {u"phoneNumber"_s, u"09361234567"_s},
          {u"chargeAmount"_s, u"100000"_s}}},

        // ---- Automatic mobile-charge payment ----
        {"96 automatic top-up, limit 0",
         [] {
             // Op 96: the limit "0" comes back as "0".
             return cnt(
                 G::getBankpaymentChargeActivationRequest(1, kAcc, kPin, u"935"_s, u"1"_s, u"2"_s,
                                                          u"9351234567"_s, u"20000"_s, u"030115"_s, u"0"_s),
                 96);
         },
         96,
         1,
         kAcc,
         {{u"companyCode"_s, u"935"_s},
          {u"simType"_s, u"1"_s},
          {u"chargeType"_s, u"2"_s},
          {u"mobileNo"_s, u"9351234567"_s},
          {u"amount"_s, u"20000"_s},
          {u"expireDate"_s, u"030115"_s},
          {u"maxAmount"_s, u"0"_s}}},
        {"96 automatic top-up, limit 500000",
         [] {
             // The expiry date "000000" comes back as six zeros.
             return cnt(G::getBankpaymentChargeActivationRequest(1, kAcc, kPin, u"935"_s, u"2"_s, u"1"_s,
                                                                 u"9351234567"_s, u"20000"_s, u"000000"_s,
                                                                 u"500000"_s),
                        96);
         },
         96,
         1,
         kAcc,
         {{u"companyCode"_s, u"935"_s},
          {u"simType"_s, u"2"_s},
          {u"chargeType"_s, u"1"_s},
          {u"mobileNo"_s, u"9351234567"_s},
          {u"amount"_s, u"20000"_s},
          {u"expireDate"_s, u"000000"_s},
          {u"maxAmount"_s, u"500000"_s}}},
        {"98 automatic top-up stop",
         [] { return cnt(G::getBankpaymentChargeDeactivationInitialaize(1, kAcc, kPin), 98); },
         98,
         1,
         kAcc,
         {}},
        {"100 automatic top-up stop confirmation, number padded",
         [] { return cnt(G::getBankpaymentChargeDeactivationConfirm(1, kAcc, kPin, u"123"_s), 100); },
         100,
         1,
         kAcc,
         {{u"transNo"_s, u"000000000123"_s}}},
        {"102 automatic top-up stop final",
         [] {
             // Op 102: the fields are read in a different order from the arguments; the company
             // code comes last.
             return cnt(
                 G::getBankpaymentChargeDeactivationFinalaize(1, kAcc, kPin, u"123456789012"_s, u"935"_s,
                                                              u"1"_s, u"2"_s, u"9351234567"_s, u"20000"_s),
                 102);
         },
         102,
         1,
         kAcc,
         {{u"transNo"_s, u"123456789012"_s},
          {u"simType"_s, u"1"_s},
          {u"chargeType"_s, u"2"_s},
          {u"mobileNo"_s, u"9351234567"_s},
          {u"amount"_s, u"20000"_s},
          {u"companyCode"_s, u"935"_s}}},
        {"104 automatic top-up edit",
         [] { return cnt(G::getBankpaymentChargeEditionInitialaize(1, kAcc, kPin), 104); },
         104,
         1,
         kAcc,
         {}},
        {"106 automatic top-up edit confirmation",
         [] { return cnt(G::getBankpaymentChargeEditionConfirm(1, kAcc, kPin, u"123456789012"_s), 106); },
         106,
         1,
         kAcc,
         {{u"transNo"_s, u"123456789012"_s}}},
        {"108 automatic top-up edit final",
         [] {
             // Op 108: as op 102, with the expiry date and the limit read after the company code.
             return cnt(G::getBankpaymentChargeEditionFinalaize(1, kAcc, kPin, u"123456789012"_s, u"935"_s,
                                                                u"1"_s, u"2"_s, u"9351234567"_s, u"20000"_s,
                                                                u"030115"_s, u"500000"_s),
                        108);
         },
         108,
         1,
         kAcc,
         {{u"transNo"_s, u"123456789012"_s},
          {u"simType"_s, u"1"_s},
          {u"chargeType"_s, u"2"_s},
          {u"mobileNo"_s, u"9351234567"_s},
          {u"amount"_s, u"20000"_s},
          {u"companyCode"_s, u"935"_s},
          {u"expireDate"_s, u"030115"_s},
          {u"maxAmount"_s, u"500000"_s}}},
        {"122 automatic top-up report",
         [] {
             // Op 122: account type 0 with ten zeros. The trailing int 1 comes back as requestType
             // "1" and is read first.
             return cnt(G::getBankpaymentChargeReport(0, u"0000000000"_s, kPin, u"123456789012"_s, 1), 122);
         },
         122,
         0,
         u"0000000000"_s,
         {{u"requestType"_s, u"1"_s}, {u"transactionNo"_s, u"123456789012"_s}}},

        // ---- Automatic bill payment ----
        {"124 automatic bill payment, bill id padded, payment time 12",
         [] {
             // Op 124: bill id "1234567890" is padded to 13 digits, "0001234567890". The payment
             // time "12" stays two digits.
             return cnt(G::getBankpaymentBillActivationRequest(1, kAcc, kPin, u"1234567890"_s, u"12"_s,
                                                               u"030115"_s, u"0"_s),
                        124);
         },
         124,
         1,
         kAcc,
         {{u"billId"_s, u"0001234567890"_s},
          {u"paymentTime"_s, u"12"_s},
          {u"expireDate"_s, u"030115"_s},
          {u"maxAmount"_s, u"0"_s}}},
        {"128 automatic bill payment confirmation, limit 0 then the extra amount",
         [] {
             // Op 128: the limit "0" is followed by the extra amount "00500", which is already
             // five digits and passes unchanged.
             return cnt(G::getBankpaymentBillActivationRequestConfirm(1, kAcc, kPin, u"1234567890123"_s,
                                                                      u"2"_s, u"3"_s, u"123"_s, u"000000"_s,
                                                                      u"0"_s, u"00500"_s),
                        128);
         },
         128,
         1,
         kAcc,
         {{u"billId"_s, u"1234567890123"_s},
          {u"billType"_s, u"2"_s},
          {u"paymentTime"_s, u"3"_s},
          {u"companyCode"_s, u"123"_s},
          {u"expireDate"_s, u"000000"_s},
          {u"maxAmount"_s, u"0"_s},
          {u"extraAmount"_s, u"00500"_s}}},
        {"130 automatic bill payment report",
         [] {
             // Op 130: a 13-digit bill id and a 12-digit request number pass unchanged.
             return cnt(
                 G::getBankpaymentBillReportRequest(1, kAcc, kPin, u"1234567890123"_s, u"123456789012"_s),
                 130);
         },
         130,
         1,
         kAcc,
         {{u"billId"_s, u"1234567890123"_s}, {u"reqNo"_s, u"123456789012"_s}}},
    };
}

// Renders fields as "name=value" joined by ", ". Comparing the strings checks names, values and
// order at once and shows a readable diff; an empty value shows as "name=".
std::string show(const Fields& fields) {
    QStringList parts;
    for (const auto& [n, v] : fields) parts << n + u'=' + v;
    return parts.join(u", "_s).toStdString();
}

// Hex with a space between bytes, for traces. For example, bytes 2 and 4 give "02 04".
std::string hexOf(const QByteArray& bytes) {
    return bytes.toHex(' ').toStdString();
}

// Checks what the bank read against the case.
void expectRead(const Case& c, const RequestRecord& r, const QByteArray& bytes) {
    // Adds the wire bytes to every failure in this call, so a mismatch can be read against the raw
    // frame.
    SCOPED_TRACE(hexOf(bytes));
    EXPECT_EQ(r.op, c.op);
    // The head was read whole. The bad-bytes test shows this can stay true while later bytes fail.
    EXPECT_TRUE(r.headRead);
    EXPECT_EQ(r.pin, c.pin);
    EXPECT_EQ(r.pinLength, c.pin.size());
    EXPECT_EQ(r.accountType, c.accountType);
    EXPECT_EQ(r.account, c.account);
    // The op has a layout in RequestLayouts.
    EXPECT_TRUE(r.knownLayout);
    // On failure this prints the reader's own problem text along with its leftover count and
    // shortfall flag.
    EXPECT_TRUE(r.exact) << r.problem.toStdString() << " (leftover " << r.leftover << ", shortfall "
                         << r.shortfall << ")";
    // Nothing may remain after the layout, and nothing may be missing.
    EXPECT_EQ(r.leftover, 0);
    EXPECT_FALSE(r.shortfall);
    EXPECT_EQ(show(r.fields), show(c.fields));
}

// A fixture with no state; each Case is one parameter.
class EveryBuilder : public ::testing::TestWithParam<Case> {};

TEST_P(EveryBuilder, TheBankReadsBackWhatWasBuilt) {
    const Case& c = GetParam();
    const Sent sent = c.build();
    // Gives nullopt when the frame code refuses what the builder returned. The ASSERT ends the
    // case there, since there are no bytes to read.
    const std::optional<QByteArray> bytes = RequestFrame::requestBytes(sent.req, sent.cmd, sent.counted);
    ASSERT_TRUE(bytes.has_value()) << "the builder refused the inputs";
    // The reader gets only the bytes, never the CMD or the builder's text.
    expectRead(c, RequestReader::read(*bytes), *bytes);
}

INSTANTIATE_TEST_SUITE_P(RequestReader, EveryBuilder, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             // gtest test names allow only letters, digits and underscores, so
                             // Case::name cannot be used. The index and op form the name: index 1,
                             // the balance case, gives "case1_op2".
                             return "case" + std::to_string(info.index) + "_op" +
                                    std::to_string(info.param.op);
                         });

}  // namespace

TEST(RequestReader, EveryLayoutHasACaseAndEveryCaseALayout) {
    // Several cases share an op (48, 40, 70), and the set counts each op once.
    QSet<int> built;
    for (const Case& c : cases()) built.insert(c.op);
    const QList<int> layouts = RequestLayouts::codes();
    // Fails both ways: a layout no case builds, or a case op with no layout.
    EXPECT_EQ(QSet<int>(layouts.begin(), layouts.end()), built);
    // Pins the number of codes the reader knows. Combined with the set check, it catches a layout
    // added without a case.
    EXPECT_EQ(layouts.size(), 62);
}

// Bytes that do not match their layout: the reader says where and how.
TEST(RequestReader, BytesThatDoNotMatchTheLayout) {
    // Stores each int as one raw byte, so digits travel as values 0 to 9, not as ASCII characters.
    auto b = [](std::initializer_list<int> v) {
        QByteArray out;
        for (int x : v) out.append(static_cast<char>(x));
        return out;
    };
    // Op 2, PIN length 4, PIN digits 1 to 4, account type 1, account digits 0 to 9. This is the
    // head of the "2 balance" case with kAcc, 17 bytes long.
    const QByteArray head2 = b({2, 4, 1, 2, 3, 4, 1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    struct Bad {
        const char* name;
        QByteArray bytes;
        bool headRead;
        bool known;
        bool shortfall;
        int leftover;
    };
    // "nothing" has no op, so no layout is known and the read falls short. "PIN cut short" has op
    // 2, so the layout is known. PIN byte 14 is no digit, so the head fails with no shortfall.
    // head2.left(15) drops two account digits but still expects headRead. Op 200 has no layout, so
    // after the head its trailing 7 counts as one leftover byte.
    const Bad bad[] = {
        {"nothing", QByteArray(), false, false, true, 0},
        {"PIN cut short", b({2, 4, 1, 2}), false, true, true, 0},
        {"PIN byte no digit", b({2, 4, 1, 2, 3, 14, 1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9}), false, true, false, 0},
        {"account cut short", head2.left(15), true, true, true, 0},
        {"a byte after the balance head", head2 + b({0}), true, true, false, 1},
        // 62: the card is one digit short.
        {"card of 18 digits", b({62, 4, 1, 2, 3, 4, 1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9}) + QByteArray(18, 1),
         true, true, true, 0},
        // 48: a length byte where only the head belongs.
        {"counted head with a stray byte", b({48, 4, 1, 2, 3, 4, 5, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 3}), true,
         true, false, 1},
        // 64: a card digit of value 10.
        {"digit byte 10",
         b({64, 4, 1, 2, 3, 4, 1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9}) + QByteArray(18, 1) + b({10}) +
             QByteArray(10, 2),
         true, true, false, 0},
        // 12: the amount's length byte is 0 but its digit is not.
        {"cheque amount 0 with digit 5",
         b({12, 4, 1, 2, 3, 4, 1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9}) + QByteArray(6, 1) + QByteArray(8, 2) +
             QByteArray(6, 3) + b({0, 5}),
         true, true, false, 0},
        // 40: "935" with the product code of another operator.
        {"wrong product code", b({40, 4, 1, 2, 3, 4, 1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 9, 3, 5, 2, 1, 5}),
         true, true, false, 0},
        {"a code without a layout", b({200, 4, 1, 2, 3, 4, 1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 7}), true, false,
         false, 1},
    };
    // Every bad input must be reported as inexact, with a problem text, and with the flags given
    // in its row.
    for (const Bad& c : bad) {
        SCOPED_TRACE(c.name);
        const RequestRecord r = RequestReader::read(c.bytes);
        EXPECT_FALSE(r.exact);
        EXPECT_EQ(r.headRead, c.headRead);
        EXPECT_EQ(r.knownLayout, c.known);
        EXPECT_EQ(r.shortfall, c.shortfall);
        EXPECT_EQ(r.leftover, c.leftover);
        EXPECT_FALSE(r.problem.isEmpty());
    }
}

// A few requests of each builder family through the real client and the real
// bank over TLS: the bank's log of received requests carries the fields read.
TEST_F(GatewayTest, TheBankLogsTheFieldsItRead) {
    // Registers the user before any send.
    registerTestUser();
    // A reply for each, so that every send is served: the reply code (two hex
    // digits), the request's type and account, and a payload digit.
    const struct {
        int op;
        const char* reply;
    } scripts[] = {{26, "1B"}, {72, "49"}, {12, "D0"}, {60, "3D"}, {40, "29"}, {68, "45"}, {128, "81"}};
    // One reply per op in the table. Each of the seven sends below uses one of these ops.
    for (const auto& s : scripts)
        bank_->addReply(s.op, u"*"_s, QString::fromLatin1(s.reply) + u"{type}{account}0"_s);

    // Must match Case::name strings exactly; a name with no matching case is caught by the count
    // check at the end.
    const QSet<QString> sentOver = {
        u"26 transfer inquiry to a type-5 card, empty internet password and payer id"_s,
        u"72 Paya confirmation: Persian IBAN and date, name padded, empty payer id sent as zeros"_s,
        u"12 cheque confirmation, amount 0, short serial padded"_s,
        u"60 standing order cancellation: a type-5 account keeps its prefix"_s,
        u"40 charge PIN purchase, operator with a product code"_s,
        u"68 direct top-up (sent with CMD 36), Persian account"_s,
        u"128 automatic bill payment confirmation, limit 0 then the extra amount"_s,
    };
    // Counts the cases actually sent. Comparing it with the set size catches a renamed case that
    // the loop would otherwise skip without notice.
    int sent = 0;
    for (const Case& c : cases()) {
        if (!sentOver.contains(QString::fromLatin1(c.name))) continue;
        SCOPED_TRACE(c.name);
        ++sent;
        // Empties the bank's log so it holds only this send, which the size-1 ASSERT needs.
        bank_->clearReceived();
        // Clears the client's message so a failure prints only what this send left.
        Globals::setPendingMessage(QString());
        const Sent s = c.build();
        // Sends the same three values the offline test gives requestBytes, through the client to
        // the bank.
        EXPECT_TRUE(GPRS().Req(s.req, s.cmd, s.counted)) << Globals::pendingMessage().toStdString();
        const auto seen = bank_->received();
        ASSERT_EQ(seen.size(), 1);
        // The bank served the request with status 200.
        EXPECT_EQ(seen[0].status, 200);
        EXPECT_EQ(seen[0].op, c.op);
        EXPECT_EQ(seen[0].accountType, c.accountType);
        EXPECT_EQ(seen[0].account, c.account);
        // The bank's own log says the bytes fit the layout for this op.
        EXPECT_TRUE(seen[0].layoutMatched);
        EXPECT_EQ(show(seen[0].fields), show(c.fields));
    }
    EXPECT_EQ(sent, sentOver.size());

    // A balance request with one byte too many: the bank reads it, logs the
    // mismatch and answers its error reply although it scripts balances.
    bank_->clearReceived();
    // A count byte of 18, then 18 bytes: op 2, PIN 1234, type 1, account digits
    // 0,1,0,0,2,0,0,3,0,0 ("0100200300"), then an extra 7. That is one byte more than the balance
    // layout.
    QByteArray counted;
    counted.append(char(18));
    for (int v : {2, 4, 1, 2, 3, 4, 1, 0, 1, 0, 0, 2, 0, 0, 3, 0, 0, 7}) counted.append(char(v));
    // Req reports failure, because the bank answers with its error reply.
    EXPECT_FALSE(GPRS().Req(QString(), 2, counted));
    // The client sets this error text, ending in "(50)", as its pending message.
    EXPECT_EQ(Globals::pendingMessage(), u"خطا در استخراج اطلاعات(50)"_s);
    const auto seen = bank_->received();
    ASSERT_EQ(seen.size(), 1);
    EXPECT_EQ(seen[0].op, 2);
    // The layout did not match, yet the head was read, so op 2 and the account "0100200300" still
    // appear in the log.
    EXPECT_FALSE(seen[0].layoutMatched);
    EXPECT_EQ(seen[0].account, u"0100200300"_s);
}

// Account and card replies: balance, last transactions, IBAN, a card's
// secondary accounts and linking one to a card.
#include <gtest/gtest.h>

#include "ReplyCase.h"
#include "replies/BalanceDAO.h"
#include "replies/CardSecondaryAccountConnectionConfirmDAO.h"
#include "replies/CardSecondaryAccountConnectionReceiptDAO.h"
#include "replies/CardSecondaryAccountListReceiptDAO.h"
#include "replies/GetIBANRecieptDAO.h"
#include "replies/LastTransDAO.h"

using namespace replytest;

namespace {
// "محمد رضواني" in the wire code of names, padded with blanks.
const char kOwnerWire[] = "R8RA=CHT1SV";
// The owner name as code points, passed through U; the IBAN test expects ownerName to equal it
// when the payload carries kOwnerWire.
const QString kOwner = U(u"\u0645\u062D\u0645\u062F \u0631\u0636\u0648\u0627\u0646\u064A");
// Fills the wire text on the right with '0' up to width and leaves longer text whole, so the
// 11-character kOwnerWire padded to 50 gains 39 zeros at its end.
QString pad(const char* wire, int width) {
    return QString::fromLatin1(wire).leftJustified(width, QLatin1Char('0'));
}
}  // namespace

// Each amount on the wire leads with a digit that counts the digits after it: "71500000" is 7 and
// then seven digits, kept as "1500000". accountNumber and accountType have no wire text and match
// what archived is given, its "0000012345" kept without leading zeros as "12345".
TEST(AccountReplies, Balance3) {
    using R = BalanceDTO;
    run<R>({"balance 3",
            {TXT("", accountNumber, "12345"), NUM("", accountType, "1"), TXT("", receiveDate, "040315"),
             TXT("", receiveTime, "0942"), TXT("71500000", accountBalance, "1500000"),
             TXT("030512", actionDate, "030512"), TXT("1230", actionTime, "1230")},
            [](const QString& p) { return BalanceDAO::getBalance(archived(3, 1, "0000012345", p)); }});
}

TEST(AccountReplies, LastTransactions49) {
    using R = LastTransDTO;
    // Two transactions, each spread over four grouped fields indexed 0 and 1. The balance "45000"
    // keeps "5000" by the same leading-digit count. lastTransCount is checked only under fullOnly.
    run<R>({"last transactions 49",
            {TXT("", accountNumber, "67890"), NUM("", accountType, "2"), TXT("", reciveDate, "040315"),
             TXT("", reciveTime, "0942"), TXT("6250000", accountBalance, "250000"),
             group(ITEM("030101", actionDate, 0, "030101"), 1, Check::Extra),
             group(ITEM("0800", actionTime, 0, "0800"), 1, Check::Extra),
             group(ITEM("0", progressType, 0, "0"), 1, Check::Extra),
             group(ITEM("45000", transferBalance, 0, "5000"), 1, Check::Extra),
             group(ITEM("030102", actionDate, 1, "030102"), 2, Check::Extra),
             group(ITEM("0915", actionTime, 1, "0915"), 2, Check::Extra),
             group(ITEM("1", progressType, 1, "1"), 2, Check::Extra),
             group(ITEM("512000", transferBalance, 1, "12000"), 2, Check::Extra),
             fullOnly(NUM("", lastTransCount, "2"))},
            [](const QString& p) { return LastTransDAO::getLastTenTranse(archived(49, 2, "0000067890", p)); },
            QStringLiteral("00000000"),
            [](const R& r) {
                // The four per-transaction lists must all match the count, so a field lost from
                // any one transaction shows as a length mismatch.
                EXPECT_EQ(r.lastTransCount, r.actionDate.size());
                EXPECT_EQ(r.actionTime.size(), r.actionDate.size());
                EXPECT_EQ(r.progressType.size(), r.actionDate.size());
                EXPECT_EQ(r.transferBalance.size(), r.actionDate.size());
            }});
}

// Reply 5 carries a fifth field in each transaction. It is marked SKIP here, with "299" and "0" as
// its wire text, and LastTransDTO has no field for it.
TEST(AccountReplies, LastTransactions5HasAFifthFieldNotKept) {
    using R = LastTransDTO;
    run<R>(
        {"last transactions 5",
         {TXT("3900", accountBalance, "900"), group(ITEM("030101", actionDate, 0, "030101"), 1, Check::Extra),
          group(ITEM("0800", actionTime, 0, "0800"), 1, Check::Extra),
          group(ITEM("0", progressType, 0, "0"), 1, Check::Extra),
          group(ITEM("3100", transferBalance, 0, "100"), 1, Check::Extra),
          group(SKIP("299"), 1, Check::Extra),
          group(ITEM("030102", actionDate, 1, "030102"), 2, Check::Extra),
          group(ITEM("0900", actionTime, 1, "0900"), 2, Check::Extra),
          group(ITEM("2", progressType, 1, "2"), 2, Check::Extra),
          group(ITEM("3200", transferBalance, 1, "200"), 2, Check::Extra), group(SKIP("0"), 2, Check::Extra),
          fullOnly(NUM("", lastTransCount, "2"))},
         [](const QString& p) { return LastTransDAO::getLastTenTranse(archived(5, 1, "0000000001", p)); }});
}

// Group limits, the zero fill, and a code that is not a last-transactions reply.
TEST(AccountReplies, LastTransactionsGroups) {
    // Date 030101, time 0800, type 0, then the amount 3100 with its leading-digit count.
    const QString tx49 = QStringLiteral(
        "03010108000"
        "3100");  // 14 characters
    // Adds "17", reply 5's fifth field, to the same transaction: one count digit and one digit
    // after it.
    const QString tx5 = QStringLiteral(
        "03010108001"
        "3100"
        "17");  // 16 characters
    // count is the expected lastTransCount and the expected size of each list; whole is the
    // expected readWhole.
    struct Row {
        const char* title;
        int code;
        QString payload;
        int count;
        bool whole;
    };
    // Reply 49 keeps at most ten transactions and reply 5 at most three, and the reply is still
    // read whole when more follow. Zero fill or a partial trailing transaction adds none. Only a
    // balance cut short or a reply code other than 49 or 5 gives readWhole false with no
    // transactions.
    const Row rows[] = {
        {"ten of ten", 49, "3900" + tx49.repeated(10) + "000", 10, true},
        {"an eleventh is ignored", 49, "3900" + tx49.repeated(11) + "000", 10, true},
        {"three of reply 5", 5, "3900" + tx5.repeated(3) + "00", 3, true},
        {"a fourth of reply 5 is ignored", 5, "3900" + tx5.repeated(4), 3, true},
        {"balance only", 49, "3900", 0, true},
        {"zero fill is no transaction", 49, "3900" + tx49 + "00000000", 1, true},
        {"a partial last one is no transaction", 49, "3900" + tx49 + tx49.left(13), 1, true},
        {"a reply 5 transaction without its fifth field", 5, "3900" + tx5 + tx49, 1, true},
        {"short balance", 49, "39", 0, false},
        {"not a last-transactions code", 3, "3900" + tx49, 0, false},
    };
    for (const Row& row : rows) {
        // Names the row in any failure, since every row runs through the same checks.
        SCOPED_TRACE(row.title);
        const LastTransDTO r =
            LastTransDAO::getLastTenTranse(archived(row.code, 1, "0000000001", row.payload));
        EXPECT_EQ(r.lastTransCount, row.count);
        EXPECT_EQ(r.actionDate.size(), row.count);
        EXPECT_EQ(r.transferBalance.size(), row.count);
        EXPECT_EQ(r.readWhole, row.whole);
    }
}

TEST(AccountReplies, Iban35) {
    using R = GetIBANRecieptDTO;
    run<R>({"IBAN 35",
            {TXT("", accountNumber, "12345"), NUM("", accountType, "4"), TXT("", receiveDate, "040315"),
             TXT("110170000000123456789012", ibanNumber, "110170000000123456789012"),
             TXT(pad(kOwnerWire, 50).toLatin1().constData(), ownerName, kOwner)},
            [](const QString& p) {
                return GetIBANRecieptDAO::getIBANReciept(archived(35, 4, "0000012345", p));
            }});
}

// A SKIP of "2" comes before two grouped accounts, each sent as ten digits and kept without
// leading zeros.
TEST(AccountReplies, SecondaryAccountList63) {
    using R = CardSecondaryAccountListReceiptDTO;
    run<R>({"secondary accounts 63",
            {TXT("", accountNumber, "7712345678"), NUM("", accountType, "3"), TXT("", ReceiveDate, "040315"),
             TXT("", ReceiveTime, "0942"), NUM("", command, "0"), SKIP("2"),
             group(ITEM("0000012345", seccondaryAccount, 0, "12345"), 1),
             group(ITEM("0098765432", seccondaryAccount, 1, "98765432"), 2)},
            [](const QString& p) {
                return CardSecondaryAccountListReceiptDAO::getCardSecondaryAccountListReciept(
                    archived(63, 3, "7712345678", p));
            }});
}

TEST(AccountReplies, SecondaryAccountListCounts) {
    const QString account = QStringLiteral("0000012345");
    struct Row {
        const char* title;
        QString payload;
        int listed;
        bool whole;
    };
    // The count is one character read as a hex digit, A for ten and F for fifteen. When fewer
    // accounts follow than it names, the ones present are kept and readWhole is false. A count of
    // 0 followed by zeros lists none and is read whole.
    const Row rows[] = {
        {"count 0",
         "0"
         "00000",
         0, true},
        {"count A reads ten", "A" + account.repeated(10) + "000", 10, true},
        {"count F reads fifteen", "F" + account.repeated(15), 15, true},
        {"count 3, two present", "3" + account.repeated(2) + "0000", 2, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.title);
        const auto r = CardSecondaryAccountListReceiptDAO::getCardSecondaryAccountListReciept(
            archived(63, 3, "7712345678", row.payload));
        EXPECT_EQ(r.seccondaryAccount.size(), row.listed);
        EXPECT_EQ(r.readWhole, row.whole);
        // Every listed account was sent as "0000012345", so each must come back as "12345".
        for (const QString& a : r.seccondaryAccount) EXPECT_EQ(a, QStringLiteral("12345"));
    }
}

// Confirmation 65 is read from the raw text t rather than from an archived reply, so every field
// here, command and account type included, takes its value from wire text.
TEST(AccountReplies, LinkConfirm65) {
    using R = CardSecondaryAccountConnectionConfirmDTO;
    run<R>({"link confirmation 65",
            {NUM("41", command, "65"), NUM("3", accType, "3"), TXT("0000054321", accNum, "54321"),
             TXT("4777123456", pin, "4777123456"), TXT("005000", CommisionFee, "005000"),
             TXT("0001234567", accNumCom, "0001234567")},
            [](const QString& t) {
                return CardSecondaryAccountConnectionConfirmDAO::getCardSecondaryAccountConnectionConfirm(t);
            }});
}

// Receipt 67 goes through archived with code 67 and type 3, and its account "0000054321" comes
// back as accountNumber "54321". pin, fee, transaction number and fee account keep their wire text
// unchanged.
TEST(AccountReplies, LinkReceipt67) {
    using R = CardSecondaryAccountConnectionReceiptDTO;
    run<R>(
        {"link receipt 67",
         {TXT("", accountNumber, "54321"), NUM("", accountType, "3"), TXT("", ReceiveTime, "0942"),
          NUM("", command, "0"), TXT("4777123456", pin, "4777123456"), TXT("005000", commisionFee, "005000"),
          TXT("12345678901", transNo, "12345678901"), TXT("0001234567", accountNumberCom, "0001234567")},
         [](const QString& p) {
             return CardSecondaryAccountConnectionReceiptDAO::getCardSecondaryAccountConnectivityReciept(
                 archived(67, 3, "0000054321", p));
         }});
}

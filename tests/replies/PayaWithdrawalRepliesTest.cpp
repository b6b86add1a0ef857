// Paya transfer and cardless-withdrawal replies.
#include <gtest/gtest.h>

#include "ReplyCase.h"
#include "replies/PayaCancelConfirmDAO.h"
#include "replies/PayaCancelDAO.h"
#include "replies/PayaCancelReceiptDAO.h"
#include "replies/PayaConfirmDAO.h"
#include "replies/PayaReceiptDAO.h"
#include "replies/WithDrawalTransferCancelConfirmDAO.h"
#include "replies/WithDrawalTransferCancelReceiptDAO.h"
#include "replies/WithDrawalTransferConfirmDAO.h"
#include "replies/WithDrawalTransferReceiptDAO.h"

using namespace replytest;

namespace {
// The 24-character IBAN comes back unchanged: every test that uses it expects the same text, so
// any trimming or digit conversion of this field would fail here.
const char kIban[] = "110170000000123456789012";
// This is the owner name the receipt 73 record must show. The confirmations 71 and 77 keep the
// encoded text as it arrived instead.
const QString kOwner = U(u"\u0645\u062D\u0645\u062F \u0631\u0636\u0648\u0627\u0646\u064A");  // R8RA=CHT1SV
}  // namespace

TEST(PayaReplies, Confirm71) {
    using R = PayaConfirmDTO;
    // The head "47" is read in hexadecimal, 4 * 16 + 7 = 71. The amount "6000500" is a one-digit
    // length 6 followed by "000500", shown as "500". The payer ID is checked on the whole reply
    // only, so cuts that end after the owner name but before the payer ID still count as read
    // whole.
    run<R>(
        {"Paya confirmation 71",
         {TXT("", bankCode, ""), NUM("47", command, "71"), NUM("1", accountType, "1"),
          TXT("0000012345", accountNumber, "12345"), TXT(kIban, iban, kIban), TXT("6000500", amount, "500"),
          TXT("030520", date, "030520"), TXT("R8RA=CHT1SV0000", ownerName, "R8RA=CHT1SV0000"),
          fullOnly(OPT("000000000000054321", payerID, "54321"))},
         [](const QString& t) { return PayaConfirmDAO::getPayaConfirm(t); }});
}

TEST(PayaReplies, Receipt73) {
    using R = PayaReceiptDTO;
    // Segments with an empty wire take their values from the archived record rather than the
    // payload. They end at 0, so they must already be set in every cut, and the archived account
    // "0000012345" shows as "12345". The transaction number "12000000123456" is length 12 then
    // "000000123456", shown as "123456".
    run<R>(
        {"Paya receipt 73",
         {NUM("", command, "73"), NUM("", accountType, "1"), TXT("", accountNumber, "12345"),
          TXT("", ReceiveDate, "040315"), TXT("", ReceiveTime, "0942"), TXT(kIban, iban, kIban),
          // Leading zeros go before the name is decoded.
          TXT("00R8RA=CHT1SV00", ownerName, kOwner), TXT("3900", amount, "900"),
          TXT("030520", date, "030520"), TXT("12000000123456", transNumber, "123456"),
          fullOnly(OPT("000000000000054321", payerID, "54321"))},
         [](const QString& p) { return PayaReceiptDAO::getPayaReceipt(archived(73, 1, "0000012345", p)); }});
}

// The Paya payer identifier, with r the characters after the last fixed field.
TEST(PayaReplies, PayerIdentifierRule) {
    // This is the fixed part of a 71 confirmation up to the owner name. Each row's tail follows it
    // directly, so r is exactly the tail length.
    const QString confirm = QStringLiteral(
                                "47"
                                "1"
                                "0000012345") +
                            kIban +
                            "3900"
                            "030520"
                            "R8RA=CHT1SV0000";
    // The 77 cancellation confirmation, head "4D" = 77, carries a nine-character order ID between
    // the date and the owner name.
    const QString cancel = QStringLiteral(
                               "4D"
                               "1"
                               "0000012345") +
                           kIban +
                           "3900"
                           "030520"
                           "000000777"
                           "R8RA=CHT1SV0000";
    // The payload ends with the transaction number "02" + "77", a two-digit length 2 and its two
    // characters, so the tail again starts right after the last fixed field.
    const QString receipt = QString(kIban) +
                            "00R8RA=CHT1SV00"
                            "3900"
                            "030520"
                            "02"
                            "77";
    struct Row {
        const char* title;
        QString tail;
        QString payer;
    };
    // As these rows show, r of 0 or 1 gives no payer ID and r of 5 or 17 gives an empty one. With
    // 18 or more characters, the first 18 are taken with their leading zeros dropped:
    // "000000000012345678" gives "12345678", and "999" beyond them is ignored.
    const Row rows[] = {
        {"r = 0", "", "<none>"},
        {"r = 1", "0", "<none>"},
        {"r = 5", "00000", ""},
        {"r = 17", "00000000000012345", ""},
        {"r = 18, ten leading zeros", "000000000012345678", "12345678"},
        {"r = 21, the rest ignored",
         "000000000012345678"
         "999",
         "12345678"},
    };
    // The same tail goes to all three parsers, so the three reply kinds must share one payer ID
    // rule and must all still read whole.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.title);
        const auto a = PayaConfirmDAO::getPayaConfirm(confirm + row.tail);
        EXPECT_TRUE(a.readWhole);
        EXPECT_EQ(a.payerID.value_or("<none>"), row.payer);
        const auto b = PayaCancelConfirmDAO::getPayaConfirm(cancel + row.tail);
        EXPECT_TRUE(b.readWhole);
        EXPECT_EQ(b.payerID.value_or("<none>"), row.payer);
        const auto c = PayaReceiptDAO::getPayaReceipt(archived(73, 1, "0000012345", receipt + row.tail));
        EXPECT_TRUE(c.readWhole);
        EXPECT_EQ(c.payerID.value_or("<none>"), row.payer);
    }
}

TEST(PayaReplies, CancelList75) {
    using R = PayaCancelDTO;
    // SKIP("2") is the transfer count, which no property keeps; countTrans is checked on the whole
    // reply only. Each group is a two-digit-length transaction number plus a nine-character order
    // ID, shown only once the whole group is in the cut. The eight-zero tail cannot form a third
    // group: "00" gives an empty number, and the order ID then needs 9 of the 6 characters left.
    run<R>({"cancellable transfers 75",
            {NUM("4B", command, "75"), NUM("1", accountType, "1"), TXT("0000012345", accountNumber, "12345"),
             SKIP("2"), group(ITEM("0512345", TransactionNumber, 0, "12345"), 1),
             group(ITEM("000000777", OrderID, 0, "777"), 1),
             group(ITEM("12123456789012", TransactionNumber, 1, "123456789012"), 2),
             group(ITEM("000001234", OrderID, 1, "1234"), 2), fullOnly(NUM("", countTrans, "2"))},
            [](const QString& t) { return PayaCancelDAO::getPayaCancelConfirm(t); },
            QStringLiteral("00000000"),
            [](const R& r) {
                // The invariant runs on the whole reply and on every cut, so countTrans must
                // follow the groups actually read.
                EXPECT_EQ(r.countTrans, r.TransactionNumber.size());
                EXPECT_EQ(r.countTrans, r.OrderID.size());
            }});
}

TEST(PayaReplies, CancelListCounts) {
    const QString head = QStringLiteral(
        "4B"
        "1"
        "0000012345");
    const QString transfer = QStringLiteral(
        "05"
        "12345"
        "000000777");
    struct Row {
        const char* title;
        QString text;
        int count;
        bool whole;
    };
    // countTrans counts the whole transfers read, not the count sent. Count 3 with a cut third
    // transfer gives 2 and is not whole, and count 9 with one transfer and the zero fill gives 1.
    // A non-digit count reads as 0, and the transfer after it is then left unread while the reply
    // still reads whole.
    const Row rows[] = {
        {"count 0", head + "0" + "000", 0, true},
        {"count 2 read whole", head + "2" + transfer + transfer, 2, true},
        {"count 3, two whole and a cut one", head + "3" + transfer + transfer + transfer.left(9), 2, false},
        {"count 9, one present and the zero fill", head + "9" + transfer + "00000000", 1, false},
        {"a count that is no digit reads as 0", head + "x" + transfer, 0, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.title);
        const auto r = PayaCancelDAO::getPayaCancelConfirm(row.text);
        EXPECT_EQ(r.countTrans, row.count);
        EXPECT_EQ(r.TransactionNumber.size(), row.count);
        EXPECT_EQ(r.OrderID.size(), row.count);
        EXPECT_EQ(r.readWhole, row.whole);
    }
}

TEST(PayaReplies, CancelConfirm77) {
    using R = PayaCancelConfirmDTO;
    // The payer ID wire is empty, so the whole reply ends in the default "000" tail. That makes r
    // = 3, which gives an empty payer ID rather than none.
    run<R>({"Paya cancellation confirmation 77",
            {NUM("4D", command, "77"), NUM("2", accountType, "2"), TXT("0000012345", accountNumber, "12345"),
             TXT(kIban, iBan, kIban), TXT("3900", amount, "900"), TXT("030520", date, "030520"),
             TXT("000000777", OrderID, "777"), TXT("R8RA=CHT1SV0000", ownerName, "R8RA=CHT1SV0000"),
             fullOnly(OPT("", payerID, ""))},
            [](const QString& t) { return PayaCancelConfirmDAO::getPayaConfirm(t); }});
}

TEST(PayaReplies, CancelReceipt79) {
    using R = PayaCancelReceiptDTO;
    // The account type is not checked for this receipt. The time "1015" is four characters kept as
    // sent.
    run<R>({"Paya cancellation receipt 79",
            {NUM("", command, "79"), TXT("", accountNumber, "12345"), TXT("", ReceiveDate, "040315"),
             TXT(kIban, iBan, kIban), TXT("3900", amount, "900"), TXT("030520", date, "030520"),
             TXT("1015", time, "1015")},
            [](const QString& p) {
                return PayaCancelReceiptDAO::getPayaCancelReceipt(archived(79, 1, "0000012345", p));
            }});
}

TEST(WithdrawalReplies, Confirm81) {
    using R = WithDrawalTransferConfirmDTO;
    // Head "51" is hexadecimal 81. The counted amount "70500000" (length 7) and the account lose
    // their leading zeros, while the fee "005000", the PAN and the 40-character name are kept as
    // sent. The ePaas field "49876" is length 4 then "9876".
    run<R>(
        {"cardless order confirmation 81",
         {NUM("51", command, "81"), NUM("3", accountType, "3"), TXT("4777123456", pan, "4777123456"),
          TXT("0000012345", accountNumber, "12345"), TXT("70500000", amount, "500000"),
          TXT("005000", comissionFee, "005000"), TXT("49876", ePaas, "9876"), TXT("1234", otp, "1234"),
          TXT("9121234567", mobile, "9121234567"),
          TXT("R8RA=CHT1SV00000000000000000000000000000", name, "R8RA=CHT1SV00000000000000000000000000000")},
         [](const QString& t) { return WithDrawalTransferConfirmDAO::getWithDrawalTransferConfirm(t); }});
}

TEST(WithdrawalReplies, Receipt83) {
    using R = WithDrawalTransferReceiptDTO;
    // The archived account "0000054321" shows as "54321". The PAN, the transfer number and the fee
    // "005000" all lose their leading zeros, unlike in the 81 confirmation, which keeps the fee.
    run<R>({"cardless order receipt 83",
            {NUM("", command, "83"), NUM("", accountType, "3"), TXT("", accountNo, "54321"),
             TXT("", receiveDate, "040315"), TXT("", receiveTime, "0942"),
             TXT("0477712345", pan, "477712345"), TXT("6500000", amount, "500000"),
             TXT("005000", commisionFee, "5000"), TXT("0000000000123456", transferNo, "123456"),
             TXT("030520", createDate, "030520"), TXT("1015", createTime, "1015"),
             TXT("030521", expireDate, "030521"), TXT("1016", expireTime, "1016")},
            [](const QString& p) {
                return WithDrawalTransferReceiptDAO::getWithDrawalTransferReceipt(
                    archived(83, 3, "0000054321", p));
            }});
}

TEST(WithdrawalReplies, CancelConfirm85) {
    using R = WithDrawalTransferCancelConfirmDTO;
    // Head "55" is hexadecimal 85. Here the counted amount keeps its zero ("70500000" gives
    // "0500000"), and the account and service ID keep theirs. The log ID "598765" is length 5 then
    // "98765".
    run<R>({"cardless cancellation confirmation 85",
            {NUM("55", command, "85"), NUM("3", accType, "3"), TXT("0477712345", accNum, "0477712345"),
             TXT("1234567890123456", coreReqId, "1234567890123456"), TXT("70500000", amount, "0500000"),
             TXT("030520", activationDate, "030520"), TXT("1015", activationTime, "1015"),
             TXT("030521", expirationDate, "030521"), TXT("1016", expirationTime, "1016"),
             TXT("598765", logID, "98765"), TXT("00012", serviceID, "00012"),
             TXT("9121234567", mobileNumber, "9121234567")},
            [](const QString& t) {
                return WithDrawalTransferCancelConfirmDAO::getWithDrawalTransferCancelConfirm(t);
            }});
}

TEST(WithdrawalReplies, CancelReceipt87) {
    using R = WithDrawalTransferCancelReceiptDTO;
    // The transaction number drops its twelve leading zeros and is shown in Persian digits. The
    // receive date is not checked for this reply.
    run<R>({"cardless cancellation receipt 87",
            {NUM("", command, "87"), TXT("", accountNumber, "54321"), TXT("", ReceiveTime, "0942"),
             TXT("0000000000001234", TrancactionNo, persian("1234")), TXT("3900", amount, "900")},
            [](const QString& p) {
                return WithDrawalTransferCancelReceiptDAO::getWithDrawalTransferCancelReceipt(
                    archived(87, 3, "0000054321", p));
            }});
}

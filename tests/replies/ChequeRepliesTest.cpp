// Cheque replies: confirmation, inquiry, bounced cheques, chequebook requests.
#include <gtest/gtest.h>

#include "ReplyCase.h"
#include "replies/BouncedChequeReceiptDAO.h"
#include "replies/BouncedChequeReportReceiptDAO.h"
#include "replies/ChequeBookConfirmDAO.h"
#include "replies/ChequeBookReceiptDAO.h"
#include "replies/ChequeConfirmRecieptDAO.h"
#include "replies/ChequeInquiryRecieptDAO.h"

using namespace replytest;

TEST(ChequeReplies, Confirm13) {
    using R = ChequeConfirmRecieptDTO;
    // Account type, account, date and time come from the archived record, so the payload starts
    // with the cheque series. The amount is length 6 followed by 500000.
    run<R>({"cheque confirmation 13",
            {NUM("", accountType, "1"), TXT("", accountNumber, "0000012345"), TXT("", reciveDate, "040315"),
             TXT("", reciveTime, "0942"), TXT("123456", chequeSeri, "123456"),
             TXT("12345678", chequeSerial, "12345678"), TXT("030520", chequeDate, "030520"),
             TXT("6500000", chequeAmount, "500000")},
            [](const QString& p) {
                return ChequeConfirmRecieptDAO::getChargeConfirmReciept(archived(13, 1, "0000012345", p));
            }});
}

TEST(ChequeReplies, Inquiry19) {
    using R = ChequeInquiryRecieptDTO;
    // Status 2 is read as a number, and the verifier amount "540000" is length 5 followed by
    // 40000.
    run<R>({"cheque inquiry 19",
            {TXT("", accountNumber, "0000012345"), TXT("", reciveDate, "040315"),
             TXT("123456", chequeSeri, "123456"), TXT("12345678", chequeSerial, "12345678"),
             TXT("030520", chequeDate, "030520"), TXT("6500000", chequeAmount, "500000"),
             NUM("2", chequeStatus, "2"), TXT("030521", chequeVerifierDate, "030521"),
             TXT("540000", chequeVerifierAmount, "40000")},
            [](const QString& p) {
                return ChequeInquiryRecieptDAO::getChargeInquiryReciept(archived(19, 1, "0000012345", p));
            }});
}

// Replies 13 and 19 read each field only while the payload has a character for it.
TEST(ChequeReplies, ConfirmAndInquiryEnds) {
    const QString cheque = QStringLiteral(
        "123456"
        "12345678"
        "030520");
    const QString none = QStringLiteral("<unset>");
    // show maps a null string to "<unset>", keeping unread fields apart from empty ones.
    auto show = [&](const QString& s) { return s.isNull() ? none : s; };
    struct Row {
        const char* title;
        int code;
        QString payload;
        QString amount;
        QString verifierAmount;
        bool whole;
    };
    // Reply 13 reads an amount length of 0 as "0", while 19 leaves the amount unread at length 0.
    // For 19, the verifier amount becomes "" once its length digit is read, whether that digit is
    // 0 or 5. Only length 0 makes the reply whole.
    const Row rows[] = {
        {"13, empty payload", 13, "", none, none, false},
        {"13, ends with an amount length of 0", 13, cheque + "0", "0", none, true},
        {"13, amount length 0 and the zero fill", 13,
         cheque + "0"
                  "000",
         "0", none, true},
        {"13, a length without its amount", 13, cheque + "6", none, none, false},
        {"19, ends with an amount length of 0", 19, cheque + "0", none, none, false},
        {"19, ends after the verifier's length", 19,
         cheque + "3900"
                  "2"
                  "030521"
                  "5",
         "900", "", false},
        {"19, verifier length 0 ends the reply", 19,
         cheque + "3900"
                  "2"
                  "030521"
                  "0",
         "900", "", true},
        {"19, verifier length 0 and the zero fill", 19,
         cheque + "3900"
                  "2"
                  "030521"
                  "0"
                  "000",
         "900", "", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.title);
        if (row.code == 13) {
            const auto r =
                ChequeConfirmRecieptDAO::getChargeConfirmReciept(archived(13, 1, "0000012345", row.payload));
            EXPECT_EQ(show(r.chequeAmount), row.amount);
            EXPECT_EQ(r.readWhole, row.whole);
            // With no payload, the cheque fields stay null while the account number from the
            // archived record is still set.
            if (row.payload.isEmpty()) {
                EXPECT_TRUE(r.chequeSeri.isNull());
                EXPECT_EQ(r.accountNumber, QStringLiteral("0000012345"));
            }
        } else {
            const auto r =
                ChequeInquiryRecieptDAO::getChargeInquiryReciept(archived(19, 1, "0000012345", row.payload));
            EXPECT_EQ(show(r.chequeAmount), row.amount);
            EXPECT_EQ(show(r.chequeVerifierAmount), row.verifierAmount);
            EXPECT_EQ(r.readWhole, row.whole);
        }
    }
}

TEST(ChequeReplies, BouncedSupply89) {
    using R = BouncedChequeReceiptDTO;
    // The account, serials and transaction number are expected through persian() without their
    // leading zeros, while the amount stays 500000 and the cheque date is "".
    run<R>(
        {"bounced cheque supply 89",
         {NUM("", command, "89"), TXT("", accountNumber, "12345"), TXT("", ReceiveDate, "040315"),
          TXT("", chequeDate, ""), TXT("0000067890", supplierChequeAccountNumber, persian("67890")),
          TXT("000123", ChequeSeri, persian("123")), TXT("00045678", ChequeSerial, persian("45678")),
          TXT("6500000", chequeAmount, "500000"), TXT("000000123456", transactionNumber, persian("123456"))},
         [](const QString& p) {
             return BouncedChequeReceiptDAO::getBouncedChequeReceipt(archived(89, 1, "0000012345", p));
         }});
}

TEST(ChequeReplies, BouncedReport91) {
    using R = BouncedChequeReportReceiptDTO;
    // The cheque date "030520" is expected as persian("30520"), and an all-zero status date as "".
    run<R>({"bounced cheque report 91",
            {NUM("", command, "91"), TXT("", accountNumber, "12345"), TXT("", ReceiveTime, "0942"),
             TXT("000123", ChequeSeri, persian("123")), TXT("00045678", ChequeSerial, persian("45678")),
             TXT("6500000", chequeAmount, "500000"), TXT("030520", chequeDate, persian("30520")),
             TXT("000000", statusDate, "")},
            [](const QString& p) {
                return BouncedChequeReportReceiptDAO::getBouncedChequeReportReceipt(
                    archived(91, 1, "0000012345", p));
            }});
}

TEST(ChequeReplies, ChequeBookConfirm93) {
    using R = ChequeBookConfirmDTO;
    // pair(k) takes the k-th two-character type from the joined chequeTypes string.
    auto pair = [](int k) { return [k](const R& r) { return r.chequeTypes.mid(2 * k, 2); }; };
    // "5D" is 93 in hex, and the count digit 3 is skipped. Types 01, 02 and 25 join into "010225",
    // the count checked is 3, and the last lambda checks two characters per type.
    run<R>({"chequebook confirmation 93",
            {NUM("5D", command, "93"), NUM("1", accountType, "1"), TXT("0000012345", accountNumber, "12345"),
             SKIP("3"), Seg<R>{"01", "type 0", pair(0), "01"}, Seg<R>{"02", "type 1", pair(1), "02"},
             Seg<R>{"25", "type 2", pair(2), "25"}, fullOnly(TXT("", chequeTypes, "010225")),
             fullOnly(NUM("", countChequeType, "3"))},
            [](const QString& t) { return ChequeBookConfirmDAO::getChequeBookConfirm(t); },
            QStringLiteral("00"),
            [](const R& r) { EXPECT_EQ(r.chequeTypes.size(), 2 * r.countChequeType); }});

    // A count of 0 followed by three zeros gives count 0 and an empty but non-null type string,
    // and the reply is whole.
    const auto none = ChequeBookConfirmDAO::getChequeBookConfirm(
        "5D10000012345"
        "0"
        "000");
    EXPECT_EQ(none.countChequeType, 0);
    EXPECT_EQ(none.chequeTypes, QStringLiteral(""));
    EXPECT_FALSE(none.chequeTypes.isNull());
    EXPECT_TRUE(none.readWhole);
    // The count says 3, but "01020" holds two pairs and one stray digit, so two types are kept and
    // the reply is not whole.
    const auto cut = ChequeBookConfirmDAO::getChequeBookConfirm(
        "5D10000012345"
        "3"
        "01020");
    EXPECT_EQ(cut.countChequeType, 2);
    EXPECT_EQ(cut.chequeTypes, QStringLiteral("0102"));
    EXPECT_FALSE(cut.readWhole);
}

TEST(ChequeReplies, ChequeBookReceipt95) {
    using R = ChequeBookReceiptDTO;
    // The transaction number "6000123" is length 6 and comes back as persian("123").
    run<R>({"chequebook receipt 95",
            {NUM("", command, "95"), NUM("", accountType, "1"), TXT("", accountNumber, "12345"),
             TXT("", ReceiveDate, "040315"), TXT("6000123", transactionNumber, persian("123"))},
            [](const QString& p) {
                return ChequeBookReceiptDAO::getChequeBookRequestReceipt(archived(95, 1, "0000012345", p));
            }});
}

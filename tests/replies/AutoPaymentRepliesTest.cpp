// Automatic mobile-charge and automatic bill payment replies.
#include <gtest/gtest.h>

#include "ReplyCase.h"
#include "replies/BankPaymentActivationReceiptDAO.h"
#include "replies/BankpaymentBillActivationFinalizeDAO.h"
#include "replies/BankpaymentBillActivationReceiptDAO.h"
#include "replies/BankpaymentBillReportReceiptDAO.h"
#include "replies/BankpaymentChargeDeactivationConfirmDAO.h"
#include "replies/BankpaymentChargeDeactivationFinalaizeDAO.h"
#include "replies/BankpaymentChargeDeactivationInitialaizeDAO.h"
#include "replies/BankpaymentChargeDeactivationReceiptDAO.h"
#include "replies/BankpaymentChargeEditionFinalaizeDAO.h"
#include "replies/BankpaymentChargeEditionReceiptDAO.h"
#include "replies/BankpaymentChargeReportReceiptDAO.h"

using namespace replytest;

namespace {
// kName40 is 40 characters long, and report 123 expects it back unchanged.
const char kName40[] = "R8RA=CHT1SV00000000000000000000000000000";
// kCompany25 fills a 25-character company field: replies 125 and 129 return it as kCompany, while
// report 131 returns it unchanged.
const char kCompany25[] = "CHT1SV0000000000000000000";
const QString kCompany = U(u"\u0631\u0636\u0648\u0627\u0646\u064A");
// Payment times 0, 5 and 10.
const QString kTime0 =
    U(u"\u0631\u0648\u0632 \u0622\u062E\u0631 \u0645\u0647\u0644\u062A \u0642\u0628\u0636");
const QString kTime5 = U(
    u"\u06F5 \u0631\u0648\u0632 \u067E\u06CC\u0634 \u0627\u0632 \u0645\u0647\u0644\u062A \u0642\u0628\u0636");
const QString kTime10 =
    U(u"\u06F1\u06F0 \u0631\u0648\u0632 \u067E\u06CC\u0634 \u0627\u0632 \u0645\u0647\u0644\u062A "
      u"\u0642\u0628\u0636");
}  // namespace

// ---- Automatic mobile charge ---------------------------------------------------

TEST(AutoChargeReplies, Activation97) {
    using R = BankPaymentActivationReceiptDTO;
    // Entries whose first argument is empty add nothing to the payload, and their expected values,
    // such as command 0 and account type 1, do not come from it. The maximum here is length digit
    // 6 followed by 500000.
    run<R>({"activation receipt 97",
            {NUM("", command, "0"), NUM("", accountType, "1"), TXT("", accountNumber, "0000012345"),
             TXT("", reciveDate, "040315"), TXT("", reciveTime, "0942"), TXT("935", operatorCode, "935"),
             TXT("0", simCardType, "0"), TXT("1", typeCharge, "1"),
             TXT("9121234567", mobilelNumber, "9121234567"), TXT("520000", chargeAmount, "20000"),
             TXT("000000", expirationDate, "000000"), OPT("6500000", maxChargeAmount, "500000"),
             TXT("00500", commissionFee, "00500"), TXT("000000123456", transactionNum, "000000123456")},
            [](const QString& p) {
                return BankPaymentActivationReceiptDAO::getBankPaymentActivationReceipt(
                    archived(97, 1, "0000012345", p));
            }});
}

TEST(AutoChargeReplies, MaximumAmountAbsent) {
    // These are the activation order fields up to the expiration date, shared by the 97 case
    // below.
    const QString order = QStringLiteral(
        "935"
        "0"
        "1"
        "9121234567"
        "520000"
        "000000");
    // 97: a length of 0 leaves no value and the fee follows right after the digit.
    const auto a =
        BankPaymentActivationReceiptDAO::getBankPaymentActivationReceipt(archived(97, 1, "0000012345",
                                                                                  order + "0"
                                                                                          "00500"
                                                                                          "000000123456"));
    EXPECT_FALSE(a.maxChargeAmount.has_value());
    EXPECT_EQ(a.commissionFee, QStringLiteral("00500"));
    EXPECT_TRUE(a.readWhole);
    // 97 with an empty payload: the head only.
    const auto e =
        BankPaymentActivationReceiptDAO::getBankPaymentActivationReceipt(archived(97, 1, "0000012345", ""));
    // The payload fields, such as the operator code, stay null, while the date from the archived
    // record is still set.
    EXPECT_TRUE(e.operatorCode.isNull());
    EXPECT_EQ(e.reciveDate, QStringLiteral("040315"));
    EXPECT_FALSE(e.readWhole);

    // These are the edition receipt 109 fields up to the expiration date. Each row appends a
    // different tail where the maximum's length digit would be.
    const QString receipt = QStringLiteral(
        "000000123456"
        "0"
        "1"
        "9121234567"
        "520000"
        "935"
        "030520");
    struct Row {
        const char* title;
        QString tail;
        QString max;
        bool whole;
    };
    // For 109, a length of 0 at the very end leaves no value, but a 0 followed by more characters
    // gives "", so "0000" yields an empty maximum. A length digit with no digits after it, or no
    // length at all, leaves no value, and the reply is not whole.
    const Row rows[] = {
        {"109, length 0 ends the reply", "0", "<none>", true},
        {"109, length 0 and the zero fill",
         "0"
         "000",
         "", true},
        {"109, a length without its amount", "6", "<none>", false},
        {"109, no maximum at all", "", "<none>", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.title);
        const auto r = BankpaymentChargeEditionReceiptDAO::getBankpaymentChargeEditionReceipt(
            archived(109, 1, "0000012345", receipt + row.tail));
        EXPECT_EQ(r.maxAmount.value_or("<none>"), row.max);
        EXPECT_EQ(r.readWhole, row.whole);
    }
}

TEST(AutoChargeReplies, OrdersList99And105) {
    using R = BankpaymentChargeDeactivationInitialaizeDTO;
    // The two-character command is read as hex: "63" gives 99 and "69" gives 105.
    for (const char* code : {"63", "69"}) {
        const QString command = code[1] == '3' ? "99" : "105";
        // After the head and the skipped count digit 2, "3123" and "245" are length-prefixed items
        // 123 and 45, and the count checked is 2. The "000" string is the next argument, and the
        // last lambda checks that the count equals the list size.
        run<R>(
            {code,
             {NUM(code, command, command), NUM("1", accountType, "1"),
              TXT("0000012345", accountNumber, "12345"), SKIP("2"), group(ITEM("3123", transNO, 0, "123"), 1),
              group(ITEM("245", transNO, 1, "45"), 2), fullOnly(NUM("", countTransactionNum, "2"))},
             [](const QString& t) {
                 return BankpaymentChargeDeactivationInitialaizeDAO::
                     getBankpaymentChargeDeactivationInitialaize(t);
             },
             QStringLiteral("000"),
             [](const R& r) { EXPECT_EQ(r.countTransactionNum, r.transNO.size()); }});
    }
    // A count digit of 0 gives an empty list and a whole reply.
    const auto none =
        BankpaymentChargeDeactivationInitialaizeDAO::getBankpaymentChargeDeactivationInitialaize(
            "6310000012345"
            "0");
    EXPECT_EQ(none.countTransactionNum, 0);
    EXPECT_TRUE(none.transNO.isEmpty());
    EXPECT_TRUE(none.readWhole);
    // The count says 3, but the third item "9" declares nine characters that are not there. The
    // count then reflects the two items actually read, 2 rather than 3.
    const auto shortList =
        BankpaymentChargeDeactivationInitialaizeDAO::getBankpaymentChargeDeactivationInitialaize(
            "6310000012345"
            "3"
            "3123"
            "245"
            "9");
    EXPECT_EQ(shortList.countTransactionNum, 2);
    EXPECT_EQ(shortList.transNO, (QStringList{"123", "45"}));
    EXPECT_FALSE(shortList.readWhole);
}

TEST(AutoChargeReplies, OrderToCancel101) {
    using R = BankpaymentChargeDeactivationFinalaizeDTO;
    // "65" is 101 in hex. The account loses its leading zeros, and a maximum length of 0 leaves no
    // value.
    run<R>({"order to cancel 101",
            {TXT("", date, ""), NUM("65", command, "101"), NUM("1", accountType, "1"),
             TXT("0001234567", accountNumber, "1234567"), TXT("935", mobileOpratorCode, "935"),
             TXT("1", simCardType, "1"), TXT("0", typeCharge, "0"),
             TXT("9121234567", mobilelNumber, "9121234567"), TXT("520000", chargeAmount, "20000"),
             TXT("030520", expirationDate, "030520"), OPT("0", maxChargeAmount, "<none>"),
             TXT("000000123456", transactionNum, "000000123456")},
            [](const QString& t) {
                return BankpaymentChargeDeactivationFinalaizeDAO::getBankpaymentChargeDeactivationFinalaize(
                    t);
            }});
}

TEST(AutoChargeReplies, OrderToEdit107) {
    using R = BankpaymentChargeEditionFinalaizeDTO;
    // "6B" is 107 in hex. Unlike 101, the account number keeps its leading zeros here.
    run<R>({"order to edit 107",
            {NUM("6B", command, "107"), NUM("1", accountType, "1"),
             TXT("0001234567", accountNumber, "0001234567"), TXT("920", operatorCode, "920"),
             TXT("0", simCardType, "0"), TXT("1", typeCharge, "1"),
             TXT("9121234567", mobilelNumber, "9121234567"), TXT("520000", chargeAmount, "20000"),
             TXT("000000", expirationDate, "000000"), OPT("6500000", maxChargeAmount, "500000"),
             TXT("000000123456", transactionNum, "000000123456")},
            [](const QString& t) {
                return BankpaymentChargeEditionFinalaizeDAO::getBankpaymentChargeEditionFinalaize(t);
            }});
}

// The head one character longer: account type at 3, account at 4-13.
TEST(AutoChargeReplies, LongerHeadOrder) {
    using R = BankpaymentChargeDeactivationConfirmDTO;
    // SKIP("9") takes up the extra head character, and the maximum "3700" is length 3 followed by
    // 700.
    run<R>({"longer head",
            {NUM("65", command, "101"), SKIP("9"), NUM("2", accountType, "2"),
             TXT("0001234567", accountNumber, "1234567"), TXT("935", mobileOpratorCode, "935"),
             TXT("1", simCardType, "1"), TXT("0", typeCharge, "0"),
             TXT("9121234567", mobilelNumber, "9121234567"), TXT("520000", chargeAmount, "20000"),
             TXT("030520", expirationDate, "030520"), OPT("3700", maxChargeAmount, "700"),
             TXT("000000123456", transactionNum, "000000123456")},
            [](const QString& t) {
                return BankpaymentChargeDeactivationConfirmDAO::getBankpaymentChargeDeactivationConfirm(t);
            }});
}

TEST(AutoChargeReplies, CancelReceipt103) {
    using R = BankpaymentChargeDeactivationReceiptDTO;
    // With no payload entry, the expiration date is "" and the maximum is absent. The transaction
    // number opens the payload and the company code closes it.
    run<R>({"cancellation receipt 103",
            {TXT("", accountNumber, "0000012345"), TXT("", reciveDate, "040315"), TXT("", expDate, ""),
             OPT("", maxAmount, "<none>"), TXT("000000123456", transactionNum, "000000123456"),
             TXT("0", simType, "0"), TXT("1", chargeType, "1"), TXT("9121234567", mobileNum, "9121234567"),
             TXT("520000", chargeAmount, "20000"), TXT("935", companyCode, "935")},
            [](const QString& p) {
                return BankpaymentChargeDeactivationReceiptDAO::getBankPaymentActivationReceipt(
                    archived(103, 1, "0000012345", p));
            }});
}

TEST(AutoChargeReplies, EditReceipt109) {
    using R = BankpaymentChargeEditionReceiptDTO;
    // The field order matches the 109 tails above, with the maximum last: length 6 followed by
    // 500000.
    run<R>({"edition receipt 109",
            {TXT("", accountNumber, "0000012345"), TXT("", reciveTime, "0942"),
             TXT("000000123456", transactionNum, "000000123456"), TXT("0", simType, "0"),
             TXT("1", chargeType, "1"), TXT("9121234567", mobileNum, "9121234567"),
             TXT("520000", chargeAmount, "20000"), TXT("935", companyCode, "935"),
             TXT("030520", expDate, "030520"), OPT("6500000", maxAmount, "500000")},
            [](const QString& p) {
                return BankpaymentChargeEditionReceiptDAO::getBankpaymentChargeEditionReceipt(
                    archived(109, 1, "0000012345", p));
            }});
}

TEST(AutoChargeReplies, Report123) {
    using R = BankpaymentChargeReportReceiptDTO;
    // requestStatus is compared through byte(), and its status "3" is expected as sent.
    run<R>({"report 123",
            {TXT("", accountNumber, "0000012345"), TXT("", reciveDate, "040315"),
             TXT("000000123456", transactionNum, "000000123456"),
             Seg<R>{"3", "requestStatus", byte(&R::requestStatus), "3"},
             TXT("9121234567", mobileNum, "9121234567"), TXT("520000", chargeAmount, "20000"),
             TXT("935", companyCode, "935"), TXT("030520", expDate, "030520"),
             // A length of 0 followed by the name gives "".
             group(OPT("0", maxAmount, ""), 1, Check::FullOnly), TXT(kName40, name, kName40)},
            [](const QString& p) {
                return BankpaymentChargeReportReceiptDAO::getBankpaymentChargeReportReceipt(
                    archived(123, 1, "0000012345", p));
            }});
}

// ---- Automatic bill payment ------------------------------------------------------

TEST(AutoBillReplies, ActivationOrder125) {
    using R = BankpaymentBillActivationFinalizeDTO;
    // "7D" is 125 in hex. The bill id drops its zeros, payment time A gives kTime10, the maximum
    // 6050000 gives 50000, and the raw company field gives kCompany.
    run<R>({"bill activation order 125",
            {NUM("7D", command, "125"), NUM("1", accountType, "1"), TXT("0000012345", accountNumber, "12345"),
             TXT("0000123456789", billId, "123456789"), NUM("2", billType, "2"),
             TXT("A", paymentTime, kTime10), TXT("123", companyCode, "123"),
             TXT("000000", expirationDate, "000000"), OPT("6050000", maxAmount, "50000"),
             TXT("00100", extraAmount, "00100"), TXT(kCompany25, companyName, kCompany)},
            [](const QString& t) {
                return BankpaymentBillActivationFinalizeDAO::getBankpaymentBillActivationFinalize(t);
            }});
    // A reply that stops right after the bill id still fills the bill id, but bill type stays 0,
    // payment time stays null, and the reply is not whole.
    const auto billOnly = BankpaymentBillActivationFinalizeDAO::getBankpaymentBillActivationFinalize(
        "7D10000012345"
        "0000123456789");
    EXPECT_EQ(billOnly.billId, QStringLiteral("123456789"));
    EXPECT_EQ(billOnly.billType, 0);
    EXPECT_TRUE(billOnly.paymentTime.isNull());
    EXPECT_FALSE(billOnly.readWhole);
}

TEST(AutoBillReplies, ActivationReceipt129) {
    using R = BankpaymentBillActivationReceiptDTO;
    // Payment time 0 gives kTime0, and the amount is "" even though no payload segment supplies
    // it.
    run<R>({"bill activation receipt 129",
            {NUM("", accountType, "1"), TXT("", accountNumber, "0000012345"), TXT("", amount, ""),
             TXT("0000123456789", billId, "123456789"), NUM("2", billType, "2"),
             TXT("0", paymentTime, kTime0), TXT("000000", expirationDate, "000000"),
             // A length of 0 leaves no value; the fee follows right after the digit.
             OPT("0", maxAmount, "<none>"), TXT("00500", commisionFee, "00500"),
             TXT("000000123456", requestNo, "000000123456"), TXT(kCompany25, companyName, kCompany)},
            [](const QString& p) {
                return BankpaymentBillActivationReceiptDAO::getBankpaymentBillActivationReceipt(
                    archived(129, 1, "0000012345", p));
            }});
}

TEST(AutoBillReplies, Report131) {
    using R = BankpaymentBillReportReceiptDTO;
    // Unlike 125 and 129, report 131 keeps the bill id's leading zeros and returns the company
    // field as sent. A limit of "0" reads as "".
    run<R>({"bill report 131",
            {NUM("", accountType, "1"), TXT("", accountNumber, "0000012345"), TXT("", receiveDate, "040315"),
             TXT("0000123456789", billId, "0000123456789"), NUM("2", billType, "2"),
             TXT("5", paymentTime, kTime5), TXT("030520", expirationDate, "030520"),
             TXT("0", amountLimitted, ""), TXT("000000123456", reqNo, "000000123456"),
             TXT(kCompany25, companyName, kCompany25)},
            [](const QString& p) {
                return BankpaymentBillReportReceiptDAO::getBankpaymentBillReportReceipt(
                    archived(131, 1, "0000012345", p));
            }});
}

TEST(AutoBillReplies, PaymentTimeCodes) {
    struct Row {
        const char* digit;
        QString text;
    };
    // "A" stands for 10, and "2" has no text, so paymentTime is expected to stay null.
    const Row rows[] = {{"0", kTime0}, {"5", kTime5}, {"A", kTime10}, {"2", QString()}};
    for (const Row& row : rows) {
        // Each code digit sits between the bill type and the expiration date, and the rest of the
        // payload matches report 131.
        const QString payload = QStringLiteral(
                                    "0000123456789"
                                    "2") +
                                row.digit +
                                "030520"
                                "0"
                                "000000123456" +
                                kCompany25;
        const auto r = BankpaymentBillReportReceiptDAO::getBankpaymentBillReportReceipt(
            archived(131, 1, "0000012345", payload));
        // QString's == treats a null string and an empty one as equal, so nullness is checked on
        // its own before the text.
        EXPECT_EQ(r.paymentTime.isNull(), row.text.isNull()) << row.digit;
        EXPECT_EQ(r.paymentTime, row.text) << row.digit;
        EXPECT_TRUE(r.readWhole);
    }
}

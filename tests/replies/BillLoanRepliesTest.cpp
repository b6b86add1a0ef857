// Bill payment and loan replies.
#include <gtest/gtest.h>

#include "ReplyCase.h"
#include "replies/BillPaymentReceiptDAO.h"
#include "replies/DelRegularFacilityConfirmDAO.h"
#include "replies/FacilityConfirmDAO.h"
#include "replies/FacilityPaymentRecieptDAO.h"
#include "replies/RegularFacilityConfirmDAO.h"
#include "replies/RegularFacilityPaymentRecieptDAO.h"

using namespace replytest;

namespace {
// kOwner40 fills a 40-character owner field, which replies 45, 47, 55, 57 and 61 return as kOwner.
const char kOwner40[] = "R8RA=CHT1SV00000000000000000000000000000";
const QString kOwner = U(u"\u0645\u062D\u0645\u062F \u0631\u0636\u0648\u0627\u0646\u064A");
}  // namespace

TEST(BillLoanReplies, BillPayment11) {
    using R = BillPaymentReceiptDTO;
    // The account from the archived record loses its zeros, and the fee "00500" becomes "500",
    // whereas reply 97 keeps the fee's zeros.
    run<R>({"bill payment 11",
            {NUM("", accountType, "1"), TXT("", accountNumber, "12345"), TXT("", reciveDate, "040315"),
             TXT("", reciveTime, "0942"), TXT("0000123456789", billIdentity, "123456789"),
             TXT("0000000050016", paymentIdentity, "50016"), TXT("6050000", amount, "50000"),
             TXT("00500", commissionFee, "500"), TXT("0000098765", billRefrenc, "98765"),
             NUM("2", billType, "2"), TXT("030520", actionDate, "030520"), TXT("1015", actionTime, "1015")},
            [](const QString& p) {
                return BillPaymentReceiptDAO::getBillPaymentReciept(archived(11, 1, "0000012345", p));
            }});
}

TEST(BillLoanReplies, LoanConfirm45) {
    using R = FacilityConfirmDTO;
    // "2D" is 45 in hex. The contract number and customer id lose their leading zeros, while the
    // facility status and the two codes keep theirs, and payerID is "".
    run<R>({"loan payment confirmation 45",
            {TXT("", payerID, ""), NUM("2D", command, "45"), NUM("1", accountType, "1"),
             TXT("0000012345", accountNumber, "12345"), TXT("000000000000123456", contractNumber, "123456"),
             TXT("6001000", amount, "1000"), TXT("3500", smPaymentAmount, "500"),
             TXT(kOwner40, ownerName, kOwner), TXT("000001", facilitySts, "000001"),
             TXT("001234", ctrctOrgUntCd, "001234"), TXT("000321", fcltyTypCd, "000321"),
             TXT("000123", intCustID, "123")},
            [](const QString& t) { return FacilityConfirmDAO::getFacilityConfirm(t); }});
}

TEST(BillLoanReplies, LoanReceipt47) {
    using R = FacilityPaymentRecieptDTO;
    // The amounts are length-prefixed. "70005000" keeps its zeros as 0005000, "10" gives 0,
    // "41200" gives 1200 and "6100000" gives 100000. The total checked is 5000 + 0 + 1200 + 100000
    // = 106200.
    run<R>({"loan payment receipt 47",
            {NUM("", accountType, "1"), TXT("", accountNumber, "0000012345"), TXT("", reciveDate, "040315"),
             TXT("000000000000123456", facilityIdentifier, "000000000000123456"),
             TXT("0123456789", transactionNumber, "0123456789"), TXT("05", repaymentCount, "05"),
             TXT("70005000", otherAmount, "0005000"), TXT("10", fineAmount, "0"),
             TXT("41200", gainAmount, "1200"), TXT("6100000", realAmount, "100000"),
             TXT("030520", actionDate, "030520"), TXT("1015", actionTime, "1015"),
             TXT(kOwner40, ownerName, kOwner), fullOnly(TXT("", facilityAmount, "106200"))},
            [](const QString& p) {
                return FacilityPaymentRecieptDAO::getChargeConfirmReciept(archived(47, 1, "0000012345", p));
            }});
}

// The total is the sum of the amounts read; it is set even when none was read.
TEST(BillLoanReplies, LoanReceiptTotal) {
    // These are the fields before the other amount; the rows cut the payload at different points
    // after it.
    const QString upToCount = QStringLiteral(
        "000000000000123456"
        "0123456789"
        "05");
    const QString none = QStringLiteral("<unset>");
    // show turns a null string into "<unset>", so unread fields and empty ones compare
    // differently.
    auto show = [&](const QString& s) { return s.isNull() ? none : s; };
    struct Row {
        const char* title;
        QString payload;
        QString other, fine, total;
    };
    // With only the other amount read, the total is 5000 without leading zeros, and with none read
    // it is "0". Two 15-digit amounts (length digit F) sum to 1999999999999998, more than 32 bits
    // hold. Every row stops before the date, time and name, so none is whole.
    const Row rows[] = {
        {"ends after the repayment count", upToCount, none, none, "0"},
        {"ends after the fine's length digit",
         upToCount + "70005000"
                     "5",
         "0005000", none, "5000"},
        {"empty payload", "", none, none, "0"},
        {"15-digit amounts",
         upToCount + "F999999999999999"
                     "F999999999999999"
                     "0"
                     "0",
         "999999999999999", "999999999999999", "1999999999999998"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.title);
        const auto r =
            FacilityPaymentRecieptDAO::getChargeConfirmReciept(archived(47, 1, "0000012345", row.payload));
        EXPECT_EQ(show(r.otherAmount), row.other);
        EXPECT_EQ(show(r.fineAmount), row.fine);
        EXPECT_EQ(r.facilityAmount, row.total);
        EXPECT_FALSE(r.readWhole);
    }
}

TEST(BillLoanReplies, StandingConfirm55) {
    using R = RegularFacilityConfirmDTO;
    // "37" is 55 in hex, and "3900" is length 3 followed by 900.
    run<R>({"standing payment confirmation 55",
            {TXT("", payerID, ""), NUM("37", command, "55"), NUM("1", accountType, "1"),
             TXT("0000012345", accountNumber, "12345"), TXT("000000000000123456", contractNumber, "123456"),
             TXT("3900", amount, "900"),
             // Dates sent in Persian digits come out in Latin digits.
             TXT("\u06F0\u06F3\u06F0\u06F5\u06F2\u06F0", fDate, "030520"), TXT("030620", sDate, "030620"),
             TXT(kOwner40, ownerName, kOwner)},
            [](const QString& t) { return RegularFacilityConfirmDAO::getRegularFacilityConfirm(t); }});
}

TEST(BillLoanReplies, StandingReceipt57) {
    using R = RegularFacilityPaymentRecieptDTO;
    // The amount "6050000" keeps its leading zero as 050000, while receipt 61 gives 50000 for the
    // same text.
    run<R>({"standing payment receipt 57",
            {NUM("", accountType, "1"), TXT("", accountNumber, "0001234567"), TXT("", reciveTime, "0942"),
             TXT("000000000000123456", facilityIdentifier, "000000000000123456"),
             TXT("6050000", facilityAmount, "050000"), TXT("0000054321", facilityPaymentNo, "0000054321"),
             TXT("030520", firstDate, "030520"), TXT("040520", secDate, "040520"),
             TXT(kOwner40, ownerName, kOwner)},
            [](const QString& p) {
                return RegularFacilityPaymentRecieptDAO::getRegularFacilityPaymentReciept(
                    archived(57, 1, "0001234567", p));
            }});
}

TEST(BillLoanReplies, StandingCancelList59) {
    using R = DelRegularFacilityConfirmDTO;
    // QList::value returns a default record when k is past the end, so a shorter list yields empty
    // fields rather than an out-of-range access.
    auto no = [](int k) { return [k](const R& r) { return r.payments.value(k).facilityPaymentNo; }; };
    auto first = [](int k) { return [k](const R& r) { return r.payments.value(k).firstDate; }; };
    // "3B" is 59 in hex, and the count digit 2 is skipped. Each payment is a 10-character number
    // and an 8-character date, and "00000000" as a date gives "".
    run<R>({"standing payments to cancel 59",
            {NUM("3B", command, "59"), NUM("1", accountType, "1"), TXT("0001234567", account, "1234567"),
             TXT("000000000000123456", contractNumber, "123456"), SKIP("2"),
             group(Seg<R>{"0000054321", "payments[0].facilityPaymentNo", no(0), "54321"}, 1),
             group(Seg<R>{"14030520", "payments[0].firstDate", first(0), "14030520"}, 1),
             group(Seg<R>{"0000054322", "payments[1].facilityPaymentNo", no(1), "54322"}, 2),
             group(Seg<R>{"00000000", "payments[1].firstDate", first(1), ""}, 2)},
            [](const QString& t) { return DelRegularFacilityConfirmDAO::getDelConfirm(t); },
            QStringLiteral("00"),
            [](const R& r) {
                // List entries carry only a number and a date, so amount and owner name stay null.
                for (const auto& p : r.payments) {
                    EXPECT_TRUE(p.facilityAmount.isNull());
                    EXPECT_TRUE(p.ownerName.isNull());
                }
            }});
    const QString head = QStringLiteral(
        "3B10001234567"
        "000000000000123456");
    // A count of 0 gives no payments and a whole reply.
    const auto none = DelRegularFacilityConfirmDAO::getDelConfirm(head + "0");
    EXPECT_TRUE(none.payments.isEmpty());
    EXPECT_TRUE(none.readWhole);
    // The count says 3, but after one payment only 8 characters remain, too few for a number and a
    // date. One payment is kept and the reply is not whole.
    const auto phantom = DelRegularFacilityConfirmDAO::getDelConfirm(head +
                                                                     "3"
                                                                     "0000054321"
                                                                     "14030520"
                                                                     "00000000");
    EXPECT_EQ(phantom.payments.size(), 1);
    EXPECT_FALSE(phantom.readWhole);
}

TEST(BillLoanReplies, StandingCancelReceipt61) {
    using R = RegularFacilityPaymentRecieptDTO;
    // Here the facility id drops its zeros to 123456 and the payment number to 54321, unlike
    // receipt 57, which keeps them.
    run<R>({"standing payment cancellation receipt 61",
            {NUM("", accountType, "1"), TXT("", accountNumber, "0001234567"), TXT("", reciveDate, "040315"),
             TXT("000000000000123456", facilityIdentifier, "123456"),
             TXT("0000054321", facilityPaymentNo, "54321"), TXT("14030520", firstDate, "14030520"),
             TXT("6050000", facilityAmount, "50000"), TXT(kOwner40, ownerName, kOwner)},
            [](const QString& p) {
                return DelRegularFacilityConfirmDAO::getDelReciept(archived(61, 1, "0001234567", p));
            }});
    // A length of 0: "" and the name from payload position 37.
    const auto zero = DelRegularFacilityConfirmDAO::getDelReciept(archived(61, 1, "0001234567",
                                                                           QStringLiteral("000000000000123456"
                                                                                          "0000054321"
                                                                                          "14030520"
                                                                                          "0") +
                                                                               kOwner40));
    EXPECT_EQ(zero.facilityAmount, QStringLiteral(""));
    EXPECT_EQ(zero.ownerName, kOwner);
    EXPECT_TRUE(zero.readWhole);
}

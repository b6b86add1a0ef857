// The four bills-and-loans receipts opened through the real archive screen:
// bill types and their pictures, and a reply not read whole.
#include "BillsLoansTestSupport.h"
#include "features/bills_loans/BillPaymentReceiptViewController.h"
#include "features/bills_loans/DelRegularFacilityPaymentConfirmVIewControl.h"
#include "features/bills_loans/FacilityPaymentRecieptViewController.h"
#include "platform/core/AlertPresenter.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"

using namespace bills_test;

namespace {

// Uses the shared bills-and-loans fixture unchanged, so each test starts at the main menu with the
// accounts and bills-and-loans features registered.
class BillsLoansReceiptsTest : public BillsLoansScreenTest {};

// Builds one stored bill reply from fixed pieces around the bill type. The pieces before it are
// 13+13+9+5+10 = 50 characters, so the type is always the 51st character, and ten digits follow
// it.
QString billPayload(char type) {
    return QStringLiteral("8612345670127") + QStringLiteral("0002500031292") + QStringLiteral("825000000") +
           QStringLiteral("05000") + QStringLiteral("0000123456") + QChar::fromLatin1(type) +
           QStringLiteral("0509221015");
}

}  // namespace

TEST_F(BillsLoansReceiptsTest, BillTypesAndTheirReceiptPictures) {
    struct Case {
        char type;
        const char* name;
        const char* picture;
    };
    const QList<Case> cases = {{'8', "مالیات", "bill_reciept_city.jpg"},
                               {'1', "آب", "bill_reciept_water.jpg"}};
    for (const Case& c : cases) {
        // Failures inside the loop are labelled with the bill type under test.
        SCOPED_TRACE(c.type);
        storeReply(11, billPayload(c.type));
        // The cast yields null if the archive's newest entry opens another kind of screen, which
        // the ASSERT then stops on.
        auto* receipt = qobject_cast<BillPaymentReceiptViewController*>(openNewestArchived());
        ASSERT_NE(receipt, nullptr);
        EXPECT_EQ(receipt->lblBillType()->text(), QString::fromUtf8(c.name));
        EXPECT_EQ(receipt->imgBillType()->image().name(), QString::fromLatin1(c.picture));
        // Amount and date are the same for both cases because only the type character differs. The
        // date matches the trailing 0509221015 read as yyMMddHHmm behind the century ۱۴.
        EXPECT_EQ(receipt->lblAmount()->text(), QStringLiteral("۲۵,۰۰۰,۰۰۰"));
        EXPECT_EQ(receipt->lblDateRTurn()->text(), QStringLiteral("۱۴۰۵/۰۹/۲۲-۱۰:۱۵"));
        // Returns to the main menu without animation and settles, so the next case opens the
        // archive from the same screen.
        navigation()->popToViewController(mainMenu(), false);
        driver().settle();
    }
}

// The 18+10+2+3 = 33 characters end before the receipt's amounts are complete.
TEST_F(BillsLoansReceiptsTest, AReplyNotReadWholeShowsWhatWasReadAndSaysSo) {
    // A loan instalment receipt cut inside its amounts.
    storeReply(47, QStringLiteral("000000000000012345") + QStringLiteral("0000004711") +
                       QStringLiteral("01") + QStringLiteral("412"));
    // Empties the alert record so that the alert checked below can only come from opening this
    // receipt.
    AlertPresenter::clearRecord();
    auto* receipt = qobject_cast<FacilityPaymentRecieptViewController*>(openNewestArchived());
    ASSERT_NE(receipt, nullptr);
    // The contract number drops its leading zeros: 000000000000012345 shows as ۱۲۳۴۵.
    EXPECT_EQ(receipt->lblContractNo()->text(), QStringLiteral("۱۲۳۴۵"));
    EXPECT_EQ(receipt->lblTransactionNo()->text(), QStringLiteral("۴۷۱۱"));
    // Asserted first, because back() on an empty record must not be reached.
    ASSERT_FALSE(AlertPresenter::recorded().empty());
    EXPECT_EQ(AlertPresenter::recorded().back().message, QStringLiteral("خطا در استخراج اطلاعات"));
    driver().savePng(QStringLiteral("bills_receipt_47_cut"));
    EXPECT_GE(dismissAlerts(), 1);

    // A first date shorter than yyyyMMdd shows as it is, never cut past its end.
    EXPECT_EQ(DelRegularFacilityPaymentConfirmVIewControl::shownFirstDate(QStringLiteral("1405")),
              QStringLiteral("۱۴۰۵"));
    // Eight digits get slashes after the fourth and sixth: 14050115 shows as ۱۴۰۵/۰۱/۱۵.
    EXPECT_EQ(DelRegularFacilityPaymentConfirmVIewControl::shownFirstDate(QStringLiteral("14050115")),
              QStringLiteral("۱۴۰۵/۰۱/۱۵"));
}

// The inquiry of the last charge purchases: sent at once from the top-up menu,
// archived, and shown by its receipt, which fills its two slots with the last
// two purchases the bank lists.
#include "TopupTestSupport.h"
#include "features/topup/ChargeInquiryRecieptViewController.h"
#include "store/ArchiveService.h"

using namespace topup_test;

namespace {

class TopupInquiryTest : public TopupScreenTest {
protected:
    // Builds one purchase record in the layout the receipt is expected to parse: the date, then
    // the serial and the PIN each preceded by its length as two uppercase hex digits, then the
    // product code. For example, purchase("030516", "1000000001", "100000000001", "1") gives
    // "030516" + "0A1000000001" + "0C100000000001" + "1", which is 33 characters.
    static QString purchase(const QString& date, const QString& serial, const QString& pin,
                            const QString& product) {
        auto len2 = [](const QString& s) {
            // The field width of 2 is only a minimum, so a length above 255 would take three hex
            // digits. toUpper turns 10 into "0A" rather than "0a".
            return QStringLiteral("%1").arg(s.size(), 2, 16, QLatin1Char('0')).toUpper();
        };
        return date + len2(serial) + serial + len2(pin) + pin + product;
    }
    // Keeps the labels' order, so both slots of a receipt compare with a QStringList in one
    // expectation.
    static QStringList texts(const QList<Label*>& labels) {
        QStringList out;
        for (Label* l : labels) out << l->text();
        return out;
    }
};

}  // namespace

TEST_F(TopupInquiryTest, InquiryGoesAtOnceAndItsReceiptShowsBothPurchases) {
    ScreenDriver& driver = this->driver();
    MainViewController* menu = showMainMenu(driver);
    // The inquiry goes from the top-up menu itself. Button 2 of that menu sends it with no form
    // opened in between.
    ASSERT_TRUE(tapTag(driver, MainViewController::kMobileCharge));
    auto* topup = topAs<MobileChargeViewController>(driver);
    ASSERT_NE(topup, nullptr);
    // tapButton does not settle the screens, so the send is left for waitForSend to watch until
    // the top-up menu has left the top.
    ASSERT_TRUE(tapButton(driver, 2));
    ASSERT_TRUE(waitForSend(driver, topup));
    // The menu closed on the main menu, whatever the outcome.
    EXPECT_EQ(top(driver), menu);

    const auto sent = executed();
    ASSERT_EQ(sent.size(), 1);
    // No account is chosen for the inquiry: account type 0, an account of fourteen zeros and an
    // empty company code.
    EXPECT_EQ(sent[0].op, 42);
    EXPECT_TRUE(sent[0].layoutMatched);
    EXPECT_EQ(sent[0].accountType, 0);
    EXPECT_EQ(sent[0].account, QStringLiteral("00000000000000"));
    EXPECT_EQ(field(sent[0], "companyCode"), QString());
    ASSERT_EQ(ArchiveService::getArchiveCountID(), 1);
    // The archived entry carries command 43, not the op 42 that was sent. The second test stores
    // its replies under 43 as well.
    EXPECT_EQ(ArchiveService::getCMDByID(DataBaseEngine::getArchiveMaxID()), 43);

    // qobject_cast yields null if the newest entry opens some other screen, and the next assertion
    // catches that.
    auto* receipt = qobject_cast<ChargeInquiryRecieptViewController*>(openNewestFromArchive(driver));
    ASSERT_NE(receipt, nullptr);
    // Each slot joins the purchase date, in Persian digits and with the year written in full, and
    // the operator's name with "-".
    EXPECT_EQ(texts(receipt->lblDateCompany()), (QStringList{"۱۴۰۳/۰۵/۲۰-ایرانسل", "۱۴۰۳/۰۵/۲۱-همراه اول"}));
    EXPECT_EQ(texts(receipt->lblSerialNo()), (QStringList{"۱۲۳۴۵۶۷۸۹۰", "۹۸۷۶۵۴۳۲۱۰"}));
    EXPECT_EQ(texts(receipt->lblPIN()), (QStringList{"۱۱۱۱۲۲۲۲۳۳۳۳", "۴۴۴۴۵۵۵۵۶۶۶۶"}));
    // Only the date part is compared, because the time after it changes from run to run.
    EXPECT_TRUE(receipt->lblRecieveDate()->text().startsWith(todayShown()));
    EXPECT_TRUE(AlertPresenter::recorded().empty());
    driver.savePng(QStringLiteral("topup_inquiry_receipt"));

    ASSERT_TRUE(tapTag(driver, 1));
    // The receipt object is still read after its back button, and both PIN slots have been
    // emptied.
    EXPECT_EQ(texts(receipt->lblPIN()), (QStringList{"", ""}));
}

TEST_F(TopupInquiryTest, ReceiptShowsTheLastTwoOfAnyCount) {
    // Each purchase has its own date, serial, PIN and product code, so every slot shows which
    // record filled it. Codes 6 and 9 reach the "رایتل" and "تعریف نشده" names.
    const QString p0 = purchase("030516", "1000000001", "100000000001", "1");
    const QString p1 = purchase("030517", "2000000002", "200000000002", "2");
    const QString p2 = purchase("030518", "3000000003", "300000000003", "3");
    const QString p3 = purchase("030519", "4000000004", "400000000004", "6");
    const QString p4 = purchase("030520", "5000000005", "500000000005", "9");
    struct Row {
        const char* title;
        QString payload;
        QStringList dates, serials, pins;
        bool whole;
    };
    // Each payload starts with the count of purchases. In the cut row, p2.left(9) keeps "030518",
    // "0A" and one serial digit, so the parse fails inside the third record; the slots then hold
    // records 0 and 1, not the last two.
    const Row rows[] = {
        {"none", "0", {"", ""}, {"", ""}, {"", ""}, true},
        {"three: records 1 and 2",
         "3" + p0 + p1 + p2,
         {"۱۴۰۳/۰۵/۱۷-همراه اول", "۱۴۰۳/۰۵/۱۸-اسپادان"},
         {"۲۰۰۰۰۰۰۰۰۲", "۳۰۰۰۰۰۰۰۰۳"},
         {"۲۰۰۰۰۰۰۰۰۰۰۲", "۳۰۰۰۰۰۰۰۰۰۰۳"},
         true},
        // More than the slots hold: the last two, the unknown product code named as such.
        {"five: records 3 and 4",
         "5" + p0 + p1 + p2 + p3 + p4,
         {"۱۴۰۳/۰۵/۱۹-رایتل", "۱۴۰۳/۰۵/۲۰-تعریف نشده"},
         {"۴۰۰۰۰۰۰۰۰۴", "۵۰۰۰۰۰۰۰۰۵"},
         {"۴۰۰۰۰۰۰۰۰۰۰۴", "۵۰۰۰۰۰۰۰۰۰۰۵"},
         true},
        // A reply cut inside its third purchase: the two read whole, and the alert.
        {"three, the third cut",
         "3" + p0 + p1 + p2.left(9),
         {"۱۴۰۳/۰۵/۱۶-ایرانسل", "۱۴۰۳/۰۵/۱۷-همراه اول"},
         {"۱۰۰۰۰۰۰۰۰۱", "۲۰۰۰۰۰۰۰۰۲"},
         {"۱۰۰۰۰۰۰۰۰۰۰۱", "۲۰۰۰۰۰۰۰۰۰۰۲"},
         false},
    };
    ScreenDriver& driver = this->driver();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.title);
        AlertPresenter::clearRecord();
        // The reply is put straight into the archive with no send. This is why the receive date
        // checked below is a fixed one and not today's.
        storeReply(43, row.payload, 0, QStringLiteral("0"));
        // Every row starts from the main menu, so the previous row must have ended there.
        ASSERT_EQ(top(driver), mainMenu());
        ASSERT_TRUE(tapTag(driver, MainViewController::kArchive));
        auto* archive = topAs<ArchiveViewController>(driver);
        ASSERT_NE(archive, nullptr);
        ASSERT_FALSE(archive->itemButtons().isEmpty());
        // The first archive item has to be the reply just stored, since each row checks the
        // receipt against its own payload. tap does not settle by itself, so settle follows it.
        driver.tap(archive->itemButtons().first());
        driver.settle();
        auto* receipt = topAs<ChargeInquiryRecieptViewController>(driver);
        ASSERT_NE(receipt, nullptr);
        EXPECT_EQ(texts(receipt->lblDateCompany()), row.dates);
        EXPECT_EQ(texts(receipt->lblSerialNo()), row.serials);
        EXPECT_EQ(texts(receipt->lblPIN()), row.pins);
        EXPECT_EQ(receipt->lblRecieveDate()->text(), QStringLiteral("۱۴۰۳/۰۱/۱۶-۱۰:۱۵"));
        const auto alerts = AlertPresenter::recorded();
        if (row.whole) {
            EXPECT_TRUE(alerts.empty());
        } else {
            ASSERT_EQ(alerts.size(), 1u);
            EXPECT_EQ(alerts[0].message, QStringLiteral("خطا در استخراج اطلاعات"));
            // The alert is dismissed before the back taps, and clearRecord starts the next row
            // with none recorded.
            dismissAlerts();
        }
        // Back to the main menu through the receipt's and the archive's back buttons.
        ASSERT_TRUE(tapTag(driver, 1));
        ASSERT_TRUE(tapTag(driver, ArchiveViewController::kBackButtonTag));
    }
}

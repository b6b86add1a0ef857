// The charge PIN bought end to end: main menu, top-up menu, buy panel, the
// PIN-charge form with its three pickers, the send to the demo bank, the
// archive and the receipt; and the form's checks.
#include <QLoggingCategory>
#include <QMutex>

#include "TopupTestSupport.h"
#include "features/topup/ChargeAmountsViewController.h"
#include "features/topup/ChargeBuyRecieptViewController.h"
#include "features/topup/ChargeBuyViewController.h"
#include "features/topup/ChargeOpratorsViewController.h"
#include "shell/AccountListViewController.h"
#include "store/ArchiveService.h"

using namespace topup_test;

namespace {

// Everything the app logs while a test runs, every category switched on.
class LogCapture {
public:
    LogCapture() {
        QLoggingCategory::setFilterRules(QStringLiteral("*=true"));
        previous_ = qInstallMessageHandler(&LogCapture::handle);
    }
    ~LogCapture() {
        qInstallMessageHandler(previous_);
        QLoggingCategory::setFilterRules(QString());
    }
    static QString text() {
        QMutexLocker locker(&lock());
        return captured();
    }

private:
    static QMutex& lock() {
        static QMutex m;
        return m;
    }
    static QString& captured() {
        static QString s;
        return s;
    }
    static void handle(QtMsgType, const QMessageLogContext& context, const QString& message) {
        QMutexLocker locker(&lock());
        captured() += QString::fromLatin1(context.category ? context.category : "") + QStringLiteral(": ") +
                      message + QLatin1Char('\n');
    }
    QtMessageHandler previous_ = nullptr;
};

class TopupPinChargeTest : public TopupScreenTest {};

}  // namespace

TEST_F(TopupPinChargeTest, PinChargeFromTheMenuToItsReceipt) {
    LogCapture log;
    ScreenDriver& driver = this->driver();
    showMainMenu(driver);
    ASSERT_TRUE(tapTag(driver, MainViewController::kMobileCharge));
    ASSERT_NE(topAs<MobileChargeViewController>(driver), nullptr);
    driver.savePng(QStringLiteral("topup_menu"));
    ASSERT_TRUE(tapTag(driver, 1));
    ASSERT_NE(topAs<ChargeBuyPanelViewController>(driver), nullptr);
    driver.savePng(QStringLiteral("topup_buy_panel"));
    ASSERT_TRUE(tapTag(driver, 1));
    auto* form = topAs<ChargeBuyViewController>(driver);
    ASSERT_NE(form, nullptr);

    // Account from the picker (code 34: deposit accounts, no cards).
    ASSERT_TRUE(tapTag(driver, 3));
    auto* picker = topAs<AccountListViewController>(driver);
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->CMD(), 34);
    ASSERT_TRUE(tapText(driver, QStringLiteral("۱۰۰۲۰۰۳۰۰")));
    ASSERT_EQ(top(driver), form);
    EXPECT_EQ(form->lblAccountNo()->text(), QStringLiteral("۱۰۰۲۰۰۳۰۰"));
    EXPECT_EQ(form->lblAccountNo()->tag(), 1);

    // Operator: all five in the normal mode.
    ASSERT_TRUE(tapTag(driver, 4));
    auto* operators = topAs<ChargeOpratorsViewController>(driver);
    ASSERT_NE(operators, nullptr);
    EXPECT_NE(visibleButton(driver, 5), nullptr);
    driver.savePng(QStringLiteral("topup_operator_chooser_normal"));
    ASSERT_TRUE(tapTag(driver, 2));
    ASSERT_EQ(top(driver), form);
    EXPECT_EQ(form->lblOperator()->text(), QStringLiteral("ایرانسل"));
    EXPECT_EQ(form->CompanyCode(), QStringLiteral("935"));

    // Amount: the PIN amounts of Irancell.
    ASSERT_TRUE(tapTag(driver, 5));
    auto* amounts = topAs<ChargeAmountsViewController>(driver);
    ASSERT_NE(amounts, nullptr);
    QStringList offered;
    for (Button* b : amounts->amountButtons()) offered << b->currentTitle();
    EXPECT_EQ(offered, (QStringList{"۱۰,۰۰۰", "۲۰,۰۰۰", "۵۰,۰۰۰", "۱۰۰,۰۰۰", "۲۰۰,۰۰۰"}));
    ASSERT_TRUE(tapText(driver, QStringLiteral("۲۰,۰۰۰")));
    ASSERT_EQ(top(driver), form);
    EXPECT_EQ(form->lblAmount()->text(), QStringLiteral("۲۰,۰۰۰"));
    driver.savePng(QStringLiteral("topup_pin_form_filled"));

    // Buy: the form closes on the buy panel.
    ASSERT_TRUE(tapButton(driver, 2));
    ASSERT_TRUE(waitForSend(driver, form));
    ASSERT_NE(topAs<ChargeBuyPanelViewController>(driver), nullptr);
    const auto sent = executed();
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].op, 40);
    EXPECT_TRUE(sent[0].layoutMatched);
    EXPECT_EQ(sent[0].accountType, 1);
    EXPECT_EQ(sent[0].account, QStringLiteral("0100200300"));
    EXPECT_EQ(field(sent[0], "companyCode"), QStringLiteral("935"));
    EXPECT_EQ(field(sent[0], "productCode"), QStringLiteral("1"));
    EXPECT_EQ(field(sent[0], "chargeAmount"), QStringLiteral("20000"));
    ASSERT_EQ(ArchiveService::getArchiveCountID(), 1);
    EXPECT_EQ(ArchiveService::getCMDByID(DataBaseEngine::getArchiveMaxID()), 41);

    auto* receipt = qobject_cast<ChargeBuyRecieptViewController*>(openNewestFromArchive(driver));
    ASSERT_NE(receipt, nullptr);
    EXPECT_EQ(receipt->lblAccount()->text(), QStringLiteral("زوب"));
    EXPECT_EQ(receipt->lblAccountNo()->text(), QStringLiteral("۱۰۰۲۰۰۳۰۰"));
    EXPECT_EQ(receipt->lblOperator()->text(), QStringLiteral("ایرانسل"));
    EXPECT_EQ(receipt->lblSerialNo()->text(), QStringLiteral("۵۵۱۲۳۴۵۶۷۸۹۰"));
    EXPECT_EQ(receipt->lblAmount()->text(), QStringLiteral("۲۰,۰۰۰"));
    EXPECT_EQ(receipt->lblPass()->text(), QStringLiteral("۷۳۶۱۹۰۲۴۵۸۱۷۳۶"));
    // The letters PIN stay: the user types the PIN there.
    EXPECT_EQ(receipt->lblActivationCode()->text(), QStringLiteral("*۱۴۱*PIN#"));
    EXPECT_EQ(receipt->lblAidNo()->text(), QStringLiteral("۲۱۸۸۸۸۸۸"));
    EXPECT_EQ(receipt->lblFollowNo()->text(), QStringLiteral("۴۱۲۳۴۵"));
    EXPECT_TRUE(receipt->lblActionDate()->text().startsWith(todayShown()));
    EXPECT_TRUE(AlertPresenter::recorded().empty());
    driver.savePng(QStringLiteral("topup_pin_receipt"));

    // Going back takes the PIN off the screen and out of the record.
    ASSERT_TRUE(tapTag(driver, 1));
    EXPECT_TRUE(receipt->lblPass()->text().isEmpty());
    EXPECT_TRUE(receipt->record().chargeCode.isEmpty());

    // The PIN reached no log, in either digit form.
    const QString logged = LogCapture::text();
    EXPECT_FALSE(logged.isEmpty());
    EXPECT_FALSE(logged.contains(QStringLiteral("73619024581736")));
    EXPECT_FALSE(logged.contains(QStringLiteral("۷۳۶۱۹۰۲۴۵۸۱۷۳۶")));
}

// The cheque operations end to end: main menu, form, send to the demo bank,
// (held reply, confirmation, confirm), archive, receipt.
#include "ChequesTestSupport.h"
#include "features/cheques/ChequeCardViewController.h"
#include "features/cheques/ChequeConfirmRecieptViewController.h"
#include "features/cheques/ChequeConfirmViewController.h"

using namespace cheques_test;

namespace {

class ChequesSendTest : public ChequeScreenTest {
protected:
    ChequeCardViewController* openChequeMenu(ScreenDriver& driver) {
        showMainMenu(driver);
        EXPECT_TRUE(driver.tapTag(MainViewController::kChequeCard));
        driver.settle();
        return qobject_cast<ChequeCardViewController*>(top());
    }
};

}  // namespace

TEST_F(ChequesSendTest, ChequeConfirmationPadsSeriesAndSerialAndSendsAZeroAmount) {
    ScreenDriver driver;
    ChequeCardViewController* menu = openChequeMenu(driver);
    ASSERT_NE(menu, nullptr);
    driver.savePng(QStringLiteral("cheques_menu"));
    ASSERT_TRUE(tapButton(driver, menu, 1));
    auto* form = qobject_cast<ChequeConfirmViewController*>(top());
    ASSERT_NE(form, nullptr);
    pick(driver, form, 3, QStringLiteral("۱۰۰۲۰۰۳۰۰"));
    EXPECT_EQ(form->lblAccount()->text(), QStringLiteral("۱۰۰۲۰۰۳۰۰"));
    EXPECT_EQ(form->lblAccount()->tag(), 1);
    typeInto(driver, form->txtSeries(), QStringLiteral("123"));
    typeInto(driver, form->txtSerialFirstPart(), QStringLiteral("12"));
    typeInto(driver, form->txtSerialSecPart(), QStringLiteral("34"));
    typeInto(driver, form->txtDate(), QStringLiteral("030115"));
    EXPECT_EQ(form->txtDate()->text(), QStringLiteral("۰۳/۰۱/۱۵"));
    EXPECT_TRUE(form->txtAmount()->isFirstResponder());
    driver.type(form->txtAmount(), QStringLiteral("0"));
    driver.savePng(QStringLiteral("cheques_confirm_form"));
    sendAndWait(driver, form, 1);

    const auto fields = lastFields(12);
    EXPECT_EQ(fields.value("head.accountType"), QStringLiteral("1"));
    EXPECT_EQ(fields.value("head.account"), QStringLiteral("0100200300"));
    EXPECT_EQ(fields.value("seri"), QStringLiteral("000123"));
    EXPECT_EQ(fields.value("serial"), QStringLiteral("00001234"));
    EXPECT_EQ(fields.value("okDate"), QStringLiteral("030115"));
    EXPECT_EQ(fields.value("okPrice"), QStringLiteral("0"));
    // The amount 0: a length byte 0 and the digit 0.
    EXPECT_EQ(bank_->received().last().bytes.right(2), QByteArray("\0\0", 2));
    EXPECT_EQ(top(), menu);

    auto* receipt = qobject_cast<ChequeConfirmRecieptViewController*>(openNewestFromArchive(driver, menu));
    ASSERT_NE(receipt, nullptr);
    EXPECT_EQ(receipt->lblAccountType()->text(), QStringLiteral("زوب"));
    EXPECT_EQ(receipt->lblAccount()->text(), QStringLiteral("۱۰۰۲۰۰۳۰۰"));
    EXPECT_EQ(receipt->lblChequeSeri()->text(), QStringLiteral("۱۲۳"));
    EXPECT_EQ(receipt->lblChequeSerial()->text(), QStringLiteral("۰۰۰۰۱۲/۳۴"));
    EXPECT_EQ(receipt->lblChequeAmount()->text(), QStringLiteral("۰"));
    EXPECT_EQ(receipt->lblChequeDate()->text(), QStringLiteral("۱۴۰۳/۰۱/۱۵"));
    EXPECT_TRUE(receipt->lblReceiveDate()->text().startsWith(todayShown()));
    EXPECT_TRUE(AlertPresenter::recorded().empty());
    driver.savePng(QStringLiteral("cheques_confirm_receipt"));
}

// The checks of the two purchase forms, through the screens: the message the
// user sees, nothing at the bank, and the form as it was when the user comes
// back from the message.
#include "TopupTestSupport.h"
#include "features/topup/ChargeAmountsViewController.h"
#include "features/topup/ChargeBuyTopUpGPRSViewController.h"
#include "features/topup/ChargeBuyViewController.h"

using namespace topup_test;

namespace {

class TopupChecksTest : public TopupScreenTest {
protected:
    // From the message page back to the main menu: notice, form, panel, menu.
    void leaveToMainMenu(ScreenDriver& driver) {
        while (top(driver) != mainMenu()) {
            ViewController* before = top(driver);
            if (qobject_cast<MessageViewController*>(before) ||
                qobject_cast<ChargeBuyViewController*>(before) ||
                qobject_cast<ChargeBuyTopUpGPRSViewController*>(before))
                ASSERT_TRUE(tapTag(driver, 1));
            else
                ASSERT_TRUE(tapTag(driver, 3));
            ASSERT_NE(top(driver), before);
        }
    }
    MessageViewController* expectNotice(ScreenDriver& driver, const QString& text) {
        auto* notice = topAs<MessageViewController>(driver);
        EXPECT_NE(notice, nullptr);
        if (notice) {
            EXPECT_EQ(notice->message(), text);
        }
        EXPECT_TRUE(receivedOps().isEmpty());
        return notice;
    }
};

}  // namespace

TEST_F(TopupChecksTest, TopUpFormChecks) {
    struct Case {
        const char* title;
        bool account;
        int type;             // type chooser tag, 0 none
        int op;               // operator chooser tag: 1 "091", 2 "935", 0 none
        const char* chosen;   // amount picked in the chooser
        const char* typed;    // amount typed
        const char* mobile;   // mobile typed
        const char* contact;  // first number of the one contact picked
        const char* message;
    };
    const Case cases[] = {
        // The amount range runs last and replaces the account message.
        {"empty form", false, 0, 0, nullptr, nullptr, nullptr, nullptr, "مبلغ صحیح نمیباشد"},
        {"no account", false, 1, 2, nullptr, "20000", nullptr, nullptr, "شماره حساب وارد نشده است"},
        {"no operator", true, 0, 0, nullptr, "20000", nullptr, nullptr, "شركت خدماتي انتخاب نشده است."},
        {"935 with a 0912 number", true, 1, 2, nullptr, "20000", "09121234567", nullptr,
         "شماره تلفن همراه صحیح نمیباشد"},
        {"935, 0912 and 5000", true, 1, 2, nullptr, "5000", "09121234567", nullptr, "مبلغ صحیح نمیباشد"},
        {"935 with a short number", true, 1, 2, nullptr, "20000", "093512", nullptr,
         "شماره موبایل معتبر نیست."},
        {"091 with 990 (no leading zero)", true, 1, 1, "۱۰,۰۰۰", nullptr, "9901234567", nullptr,
         "شماره تلفن همراه صحیح نمیباشد"},
        {"091's 1000000 from the chooser", true, 1, 1, "۱,۰۰۰,۰۰۰", nullptr, nullptr, nullptr,
         "مبلغ صحیح نمیباشد"},
        // A number that cannot be read keeps its blanks: they would reach the bank as other digits.
        {"contact +98 with two blanks together", true, 1, 2, nullptr, "20000", nullptr, "+98935  123 4567",
         "شماره موبایل معتبر نیست."},
        // A number read from its groups is checked as a typed one: ten digits after a "0" are too few.
        {"contact with a dash, a digit short", true, 1, 2, nullptr, "20000", nullptr, "0935-123456",
         "شماره موبایل معتبر نیست."},
        {"contact with a blank, a digit short", true, 1, 1, "۱۰,۰۰۰", nullptr, nullptr, "0912 123456",
         "شماره موبایل معتبر نیست."},
    };
    ScreenDriver& driver = this->driver();
    int file = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        ASSERT_NE(openBuyPanel(driver), nullptr);
        ASSERT_TRUE(tapTag(driver, 2));
        auto* form = topAs<ChargeBuyTopUpGPRSViewController>(driver);
        ASSERT_NE(form, nullptr);
        if (c.account) {
            ASSERT_TRUE(tapTag(driver, 3));
            ASSERT_TRUE(tapText(driver, QStringLiteral("۱۰۰۲۰۰۳۰۰")));
        }
        if (c.type) {
            ASSERT_TRUE(tapTag(driver, 4));
            ASSERT_TRUE(tapTag(driver, c.type));
        }
        if (c.op) {
            ASSERT_TRUE(tapTag(driver, 5));
            ASSERT_TRUE(tapTag(driver, c.op));
        }
        if (c.chosen) {
            ASSERT_TRUE(tapTag(driver, 6));
            ASSERT_TRUE(tapText(driver, QString::fromUtf8(c.chosen)));
        }
        if (c.typed) driver.type(form->txtAmount(), QString::fromLatin1(c.typed));
        if (c.mobile) driver.type(form->txtMobile(), QString::fromLatin1(c.mobile));
        if (c.contact) {
            const QByteArray card =
                "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Test\r\nTEL:" + QByteArray(c.contact) + "\r\nEND:VCARD\r\n";
            ContactsPicker::setTestHook(ContactsPicker::TestHook{
                writeFile(QStringLiteral("one%1.vcf").arg(++file), card), std::nullopt});
            ASSERT_TRUE(tapTag(driver, 7));
            ASSERT_TRUE(waitForContacts(form->picker()));
            ASSERT_EQ(top(driver), form);
        }
        ASSERT_EQ(top(driver), form);
        const QString account = form->lblAccountNo()->text();
        const QString amount = form->txtAmount()->text();
        const QString mobile = form->txtMobile()->text();

        ASSERT_TRUE(tapTag(driver, 2));
        ASSERT_NE(expectNotice(driver, QString::fromUtf8(c.message)), nullptr);
        // Back from the message: the form kept what it held.
        ASSERT_TRUE(tapTag(driver, 1));
        ASSERT_EQ(top(driver), form);
        EXPECT_EQ(form->lblAccountNo()->text(), account);
        EXPECT_EQ(form->txtAmount()->text(), amount);
        EXPECT_EQ(form->txtMobile()->text(), mobile);
        EXPECT_FALSE(form->ValidationError());
        if (c.contact && QByteArray(c.contact) == "+98935  123 4567") {
            // "+98" goes; the blanks stay for the check to refuse.
            EXPECT_EQ(mobile, QStringLiteral("۹۳۵  ۱۲۳ ۴۵۶۷"));
        }
        leaveToMainMenu(driver);
    }

    // The amount button before an operator: the message, and no chooser.
    ASSERT_NE(openBuyPanel(driver), nullptr);
    ASSERT_TRUE(tapTag(driver, 2));
    auto* form = topAs<ChargeBuyTopUpGPRSViewController>(driver);
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(tapTag(driver, 6));
    expectNotice(driver, QStringLiteral("شركت خدماتي انتخاب نشده است."));
    EXPECT_EQ(form->chargeAmountsViewController(), nullptr);
}

TEST_F(TopupChecksTest, PinChargeFormChecksKeepWhatWasPicked) {
    struct Case {
        const char* title;
        bool account;
        bool op;
        const char* message;
    };
    const Case cases[] = {
        {"nothing picked", false, false, "شماره حساب وارد نشده است"},
        {"account only", true, false, "شركت خدماتي انتخاب نشده است."},
        {"no amount", true, true, "مبلغ صحیح نمیباشد"},
        {"operator only", false, true, "شماره حساب وارد نشده است"},
    };
    ScreenDriver& driver = this->driver();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        ASSERT_NE(openBuyPanel(driver), nullptr);
        ASSERT_TRUE(tapTag(driver, 1));
        auto* form = topAs<ChargeBuyViewController>(driver);
        ASSERT_NE(form, nullptr);
        if (c.account) {
            ASSERT_TRUE(tapTag(driver, 3));
            ASSERT_TRUE(tapText(driver, QStringLiteral("۴۰۰۵۰۰۶۰۰")));
        }
        if (c.op) {
            ASSERT_TRUE(tapTag(driver, 4));
            ASSERT_TRUE(tapTag(driver, 3));
        }
        ASSERT_TRUE(tapTag(driver, 2));
        ASSERT_NE(expectNotice(driver, QString::fromUtf8(c.message)), nullptr);
        ASSERT_TRUE(tapTag(driver, 1));
        ASSERT_EQ(top(driver), form);
        // What was picked is still there, so only the missing value is to be added.
        EXPECT_EQ(form->lblAccountNo()->text(), c.account ? QStringLiteral("۴۰۰۵۰۰۶۰۰") : QString());
        EXPECT_EQ(form->lblAccountNo()->tag(), c.account ? 4 : -1);
        EXPECT_EQ(form->lblOperator()->text(), c.op ? QStringLiteral("رایتل") : QString());
        EXPECT_EQ(form->CompanyCode(), c.op ? QStringLiteral("920") : QString());
        if (c.account && c.op) driver.savePng(QStringLiteral("topup_pin_form_after_check"));
        leaveToMainMenu(driver);
    }

    // The amount button before an operator: the message, and no chooser.
    ASSERT_NE(openBuyPanel(driver), nullptr);
    ASSERT_TRUE(tapTag(driver, 1));
    auto* form = topAs<ChargeBuyViewController>(driver);
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(tapTag(driver, 5));
    expectNotice(driver, QStringLiteral("شركت خدماتي انتخاب نشده است."));
    EXPECT_EQ(form->chargeAmountsViewController(), nullptr);
    // Leaving the operator chooser by back with nothing waiting empties the form.
    ASSERT_TRUE(tapTag(driver, 1));
    ASSERT_TRUE(tapTag(driver, 3));
    ASSERT_TRUE(tapText(driver, QStringLiteral("۴۰۰۵۰۰۶۰۰")));
    ASSERT_TRUE(tapTag(driver, 4));
    ASSERT_TRUE(tapTag(driver, 0));
    ASSERT_EQ(top(driver), form);
    EXPECT_TRUE(form->lblAccountNo()->text().isEmpty());
}

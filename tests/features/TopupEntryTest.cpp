// The top-up form's two typed fields hold every edit, a paste or a replaced
// selection as much as a key, to the text it would leave; and a top-up with
// both at their most reaches the bank as the form showed them.
#include "TopupTestSupport.h"
#include "support/FieldEdit.h"
#include "features/topup/ChargeBuyTopUpGPRSViewController.h"
#include "features/topup/ChargeBuyViewController.h"
#include "features/topup/ChargeOpratorsViewController.h"
#include "features/topup/ChargeTypeViewController.h"
#include "shell/AccountListViewController.h"

using namespace topup_test;

namespace {

class TopupEntryTest : public TopupScreenTest {
protected:
    ChargeBuyTopUpGPRSViewController* openForm(ScreenDriver& driver) {
        if (!openBuyPanel(driver) || !tapTag(driver, 2)) return nullptr;
        return topAs<ChargeBuyTopUpGPRSViewController>(driver);
    }
};

}  // namespace

TEST_F(TopupEntryTest, TheAmountAndMobileHoldEveryEdit) {
    ScreenDriver& driver = this->driver();
    showMainMenu(driver);
    ChargeBuyTopUpGPRSViewController* form = openForm(driver);
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->txtAmount()->isEnabled());
    struct Case {
        const char* name;
        TextField* field;
        QString before;  // typed key by key first
        Edit edit;
        QString input;
        QString after;
    };
    TextField* amount = form->txtAmount();
    TextField* mobile = form->txtMobile();
    // Both fields take digits at the end, a paste over a selection in its
    // place, shown in Persian; the amount grouped by ",".
    const Case cases[] = {
        {"amount: a paste one longer than 12 digits", amount, "", Edit::Paste, "1234567890123", ""},
        {"amount: a paste that would pass 12 digits", amount, "123", Edit::Paste, "1234567890", "۱۲۳"},
        {"amount: a paste over a selection", amount, "12345", Edit::PasteOverLast2, "45678", "۱۲,۳۴۵,۶۷۸"},
        {"amount: Persian digits", amount, "", Edit::Type, "۵۰۰۰۰۰", "۵۰۰,۰۰۰"},
        {"amount: letters", amount, "5", Edit::Paste, "0000a", "۵"},
        {"mobile: a paste one longer than 11", mobile, "", Edit::Paste, "093512345678", ""},
        {"mobile: 11 digits without the leading 0", mobile, "", Edit::Paste, "93512345678", ""},
        {"mobile: a paste over a selection", mobile, "0935", Edit::PasteOverLast2, "351234567",
         "۰۹۳۵۱۲۳۴۵۶۷"},
        {"mobile: Persian digits", mobile, "", Edit::Type, "۰۹۳۵۱۲۳۴۵۶۷", "۰۹۳۵۱۲۳۴۵۶۷"},
        {"mobile: letters", mobile, "09", Edit::Paste, "35abc", "۰۹"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(editField(driver, c.field, c.before, c.edit, c.input));
        EXPECT_EQ(c.field->text(), c.after);
    }
}

// A normal Irancell top-up with the amount and the mobile pasted at their most
// (the amount's most the check lets through, 500000). The bank reads what the
// form showed, up to the form's own changes: the account padded with "0" to 10
// digits, a 10-digit mobile padded with "0" to 11.
TEST_F(TopupEntryTest, ATopUpAtItsMostReachesTheBankAsShown) {
    struct Case {
        QString mobile;     // pasted
        QString shown;      // what the field holds
        QString phoneSent;  // what the bank reads
    };
    const Case cases[] = {
        {"09351234567", "۰۹۳۵۱۲۳۴۵۶۷", "09351234567"},
        {"9351234567", "۹۳۵۱۲۳۴۵۶۷", "09351234567"},
    };
    ScreenDriver& driver = this->driver();
    showMainMenu(driver);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mobile.toStdString());
        bank_->clearReceived();
        ChargeBuyTopUpGPRSViewController* form = openForm(driver);
        ASSERT_NE(form, nullptr);
        ASSERT_TRUE(tapTag(driver, 3));
        ASSERT_NE(topAs<AccountListViewController>(driver), nullptr);
        ASSERT_TRUE(tapText(driver, QStringLiteral("۲۰۰۳۰۰۴۰۰")));
        ASSERT_EQ(top(driver), form);
        ASSERT_TRUE(tapTag(driver, 4));
        ASSERT_NE(topAs<ChargeTypeViewController>(driver), nullptr);
        ASSERT_TRUE(tapTag(driver, 1));
        ASSERT_TRUE(tapTag(driver, 5));
        ASSERT_NE(topAs<ChargeOpratorsViewController>(driver), nullptr);
        ASSERT_TRUE(tapTag(driver, 2));
        ASSERT_EQ(top(driver), form);
        ASSERT_TRUE(driver.paste(form->txtAmount(), QStringLiteral("500000")));
        ASSERT_TRUE(driver.paste(form->txtMobile(), c.mobile));
        EXPECT_EQ(form->txtAmount()->text(), QStringLiteral("۵۰۰,۰۰۰"));
        EXPECT_EQ(form->txtMobile()->text(), c.shown);

        ASSERT_TRUE(tapButton(driver, 2));
        ASSERT_TRUE(waitForSend(driver, form));
        const auto sent = executed();
        ASSERT_EQ(sent.size(), 1);
        EXPECT_EQ(sent[0].op, 68);
        EXPECT_TRUE(sent[0].layoutMatched);
        EXPECT_EQ(sent[0].accountType, 2);
        EXPECT_EQ(sent[0].account, QStringLiteral("0200300400"));
        EXPECT_EQ(field(sent[0], "companyCode"), QStringLiteral("935"));
        EXPECT_EQ(field(sent[0], "profileID"), QStringLiteral("20"));
        EXPECT_EQ(field(sent[0], "phoneNumber"), c.phoneSent);
        EXPECT_EQ(field(sent[0], "chargeAmount"), QStringLiteral("500000"));
        // Back to the menu for the next case: the buy panel is made anew.
        ASSERT_NE(topAs<ChargeBuyPanelViewController>(driver), nullptr);
        ASSERT_TRUE(tapTag(driver, 3));
        ASSERT_NE(topAs<MobileChargeViewController>(driver), nullptr);
        ASSERT_TRUE(tapTag(driver, 3));
        ASSERT_EQ(top(driver), mainMenu());
    }
}

// The PIN charge has no typed field: its largest amount, 1000000 of Hamrahe
// Avval, reaches the bank as the form showed it.
TEST_F(TopupEntryTest, APinChargeOfTheLargestAmountReachesTheBankAsShown) {
    ScreenDriver& driver = this->driver();
    showMainMenu(driver);
    ASSERT_NE(openBuyPanel(driver), nullptr);
    ASSERT_TRUE(tapTag(driver, 1));
    auto* form = topAs<ChargeBuyViewController>(driver);
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(tapTag(driver, 3));
    ASSERT_TRUE(tapText(driver, QStringLiteral("۲۰۰۳۰۰۴۰۰")));
    ASSERT_TRUE(tapTag(driver, 4));
    ASSERT_TRUE(tapTag(driver, 1));
    ASSERT_EQ(form->CompanyCode(), QStringLiteral("091"));
    ASSERT_TRUE(tapTag(driver, 5));
    ASSERT_TRUE(tapText(driver, QStringLiteral("۱,۰۰۰,۰۰۰")));
    ASSERT_EQ(top(driver), form);
    EXPECT_EQ(form->lblAmount()->text(), QStringLiteral("۱,۰۰۰,۰۰۰"));
    ASSERT_TRUE(tapButton(driver, 2));
    ASSERT_TRUE(waitForSend(driver, form));
    const auto sent = executed();
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].op, 40);
    EXPECT_TRUE(sent[0].layoutMatched);
    EXPECT_EQ(sent[0].account, QStringLiteral("0200300400"));
    EXPECT_EQ(field(sent[0], "companyCode"), QStringLiteral("091"));
    EXPECT_EQ(field(sent[0], "chargeAmount"), QStringLiteral("1000000"));
}

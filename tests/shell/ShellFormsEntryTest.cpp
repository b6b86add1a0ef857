// The shell's forms (registration, activation, login, password change,
// exchange key) hold every edit, a paste or a replaced selection as much as a
// key, to the text it would leave; and what is sent at each field's most is
// what the screen showed. Offscreen, through real keys and pastes, against the
// demo bank on loopback where something is sent.
#include <gtest/gtest.h>

#include <memory>

#include "ShellTestSupport.h"
#include "messaging/Globals.h"
#include "platform/core/AlertPresenter.h"
#include "platform/core/Settings.h"
#include "platform/core/SoundPlayer.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"
#include "shell/ActivationViewController.h"
#include "shell/AppNavigationController.h"
#include "shell/ChangePassViewController.h"
#include "shell/ExchangeKeyViewController.h"
#include "shell/FeatureRegistry.h"
#include "shell/FirstLoginMobileViewController.h"
#include "shell/LoginViewController.h"
#include "shell/MainViewController.h"
#include "shell/MessageViewController.h"
#include "shell/SettingViewController.h"
#include "store/AccountListDTO.h"
#include "store/DatabaseSqlHelper.h"
#include "store/UserInfoDAO.h"
#include "store/UserInfoDTO.h"
#include "support/FieldEdit.h"
#include "support/ScreenDriver.h"
#include "support/TempDataDir.h"
#include "support/TestUser.h"
#include "uikit/ImageUtil.h"
#include "util/CryptoGraphy.h"

namespace {

// The demo customer.
const QString kMobile = QStringLiteral("9121234567");
const QString kPassword = QStringLiteral("1234");
const QString kExchangeKey = QStringLiteral("abcd1234efgh5678");

const QString kNotSent = QStringLiteral("اطلاعات وارد شده معتبر نیست و درخواست ارسال نشد");
const QString kThanks = QStringLiteral(
    "با تشکر از انتخاب محصول قبل از هر اقدام با مراجعه به قسمت تنظیمات بروزرسانی حسابها را انجام دهید");

// One edit of one field: `before` typed key by key into the emptied field,
// then the edit; the field must then hold `after`. `alert`: the Latin-only
// alert of the exchange key shows (and is closed).
struct EditCase {
    const char* name;
    TextField* field;
    QString before;
    Edit edit;
    QString input;
    QString after;
    bool alert = false;
};

// The four edits of a password field (at most 8): a paste one longer, pastes
// over a selection (the result counts, not the old length), Persian digits,
// letters.
QList<EditCase> passwordEdits(const char* name, TextField* field) {
    return {
        {name, field, "", Edit::Paste, "123456789", ""},
        {name, field, "123456", Edit::PasteOverLast2, "78", "123478"},
        {name, field, "12345678", Edit::PasteOverLast2, "901", "12345678"},
        {name, field, "", Edit::Type, "۱۲۳۴۵۶۷۸", "۱۲۳۴۵۶۷۸"},
        {name, field, "12", Edit::Paste, "34ab", "12"},
    };
}

// The four edits of an exchange-key field (ASCII letters and digits, at most 16).
QList<EditCase> exchangeKeyEdits(const char* name, TextField* field) {
    return {
        {name, field, "", Edit::Paste, "abcd1234efgh56789", ""},
        {name, field, "abcd1234efgh5678", Edit::PasteOverLast2, "XY", "abcd1234efgh56XY"},
        {name, field, "abcd", Edit::Type, "۱", "abcd", true},
        {name, field, "", Edit::Paste, "abcdEFGH", "abcdEFGH"},
        {name, field, "ab", Edit::Paste, "کلید", "ab", true},
    };
}

class ShellFormsEntryTest : public ShellScreenTest {
protected:
    void SetUp() override {
        ShellScreenTest::SetUp();
        DatabaseSqlHelper::createDatabase();
        // The demo customer, registered (not yet activated).
        registerTestUser();
    }
    QList<demobank::ReceivedRequest> received(const char* endpoint) const {
        QList<demobank::ReceivedRequest> out;
        for (const demobank::ReceivedRequest& r : bank_->received())
            if (r.endpoint == QLatin1String(endpoint)) out.append(r);
        return out;
    }
    static QString field(const demobank::ReceivedRequest& r, const char* name) {
        return requestField(r, name);
    }

    static void runEdits(ScreenDriver& driver, const QList<EditCase>& cases) {
        for (const EditCase& c : cases) {
            SCOPED_TRACE(std::string(c.name) + ": " + c.before.toStdString() + " + " + c.input.toStdString());
            AlertPresenter::clearRecord();
            ASSERT_NO_FATAL_FAILURE(editField(driver, c.field, c.before, c.edit, c.input));
            driver.settle();
            EXPECT_EQ(c.field->text(), c.after);
            EXPECT_EQ(AlertPresenter::recorded().size(), c.alert ? 1u : 0u);
            for (AlertView* a : AlertView::visibleAlerts()) {
                EXPECT_TRUE(driver.tap(a->buttonAtIndex(0)));
                driver.settle();
            }
        }
    }
};

}  // namespace

// ---- The edits, field by field, with no bank ---------------------------------------

TEST_F(ShellFormsEntryTest, RegistrationFieldsHoldEveryEdit) {
    ScreenDriver driver;
    auto* s = show(driver, new FirstLoginMobileViewController());
    QList<EditCase> cases = passwordEdits("password", s->txtPass());
    cases += passwordEdits("confirmation", s->txtPassConfirm());
    cases += exchangeKeyEdits("exchange key", s->txtKey());
    // The mobile (a refused paste is told): digits shown in Persian, appended at the end, a paste over
    // a selection in its place; 11 with its leading "0", else 10.
    cases += QList<EditCase>{
        {"mobile", s->txtMobile(), "", Edit::Paste, "091212345678", "", true},
        {"mobile", s->txtMobile(), "", Edit::Paste, "91212345678", "", true},
        {"mobile", s->txtMobile(), "0912", Edit::PasteOverLast2, "121234567", "۰۹۱۲۱۲۳۴۵۶۷"},
        {"mobile", s->txtMobile(), "", Edit::Type, "۰۹۱۲۱۲۳۴۵۶۷", "۰۹۱۲۱۲۳۴۵۶۷"},
        {"mobile", s->txtMobile(), "09", Edit::Paste, "12ab", "۰۹", true},
    };
    runEdits(driver, cases);
}

TEST_F(ShellFormsEntryTest, ActivationLoginPasswordChangeAndKeyFieldsHoldEveryEdit) {
    {
        ScreenDriver driver;
        auto* s = show(driver, new ActivationViewController());
        // The code: digits as typed, placed where the edit is; at most 6.
        runEdits(driver, {
                             {"code", s->verification(), "", Edit::Paste, "1234567", ""},
                             {"code", s->verification(), "1234", Edit::PasteOverLast2, "5678", "125678"},
                             {"code", s->verification(), "", Edit::Type, "۱۲۳۴۵۶", "۱۲۳۴۵۶"},
                             {"code", s->verification(), "12", Edit::Paste, "34ab", "12", true},
                         });
    }
    {
        ScreenDriver driver;
        auto* s = show(driver, new LoginViewController());
        runEdits(driver, passwordEdits("login", s->txtPass()));
    }
    {
        ScreenDriver driver;
        auto* s = show(driver, new ChangePassViewController());
        runEdits(driver, passwordEdits("new password", s->txtPass()) +
                             passwordEdits("new password again", s->txtPassConfirm()));
    }
    {
        ScreenDriver driver;
        auto* s = show(driver, new ExchangeKeyViewController());
        runEdits(driver, exchangeKeyEdits("exchange key change", s->txtDESKey()));
    }
}

// ---- Sends at each field's most ----------------------------------------------------

// Registration with every field at its most, pasted, then activation with the
// pasted SMS code. What the bank and the store get is what the screen showed,
// up to the forms' own change: the mobile's leading "0" is not stored.
TEST_F(ShellFormsEntryTest, RegistrationAndActivationAtTheirMostReachTheBankAsShown) {
    startBank();
    ScreenDriver driver;
    auto* s = show(driver, new FirstLoginMobileViewController());
    const QString password = QStringLiteral("12345678");
    const QString mobile = QStringLiteral("09121234567");
    for (TextField* f : {s->txtPass(), s->txtPassConfirm(), s->txtKey(), s->txtMobile()})
        ASSERT_TRUE(driver.clear(f));
    ASSERT_TRUE(driver.paste(s->txtPass(), password));
    ASSERT_TRUE(driver.paste(s->txtPassConfirm(), password));
    ASSERT_TRUE(driver.paste(s->txtKey(), kExchangeKey));
    ASSERT_TRUE(driver.paste(s->txtMobile(), mobile));
    EXPECT_EQ(s->txtMobile()->text(), QStringLiteral("۰۹۱۲۱۲۳۴۵۶۷"));
    ASSERT_TRUE(driver.tapTag(2));
    ActivationViewController* activation = waitForTop<ActivationViewController>(driver);
    ASSERT_NE(activation, nullptr) << noticeText().toStdString();
    const auto verified = received("verify");
    ASSERT_EQ(verified.size(), 1);
    EXPECT_EQ(verified[0].mobile, mobile);
    UserInfoDTO::clear();
    ASSERT_TRUE(UserInfoDAO::getUserInfoSec());
    EXPECT_EQ(UserInfoDTO::getUserPass(), password);
    EXPECT_EQ(UserInfoDTO::getRawKey(), kExchangeKey);
    EXPECT_EQ(UserInfoDTO::getmobileNo(), kMobile);

    // A code one digit short is not sent: the notice, and the code stays.
    ASSERT_TRUE(driver.paste(activation->verification(), bank_->smsCode().left(5)));
    ASSERT_TRUE(driver.tapTag(2));
    driver.settle();
    EXPECT_EQ(noticeText(), kNotSent);
    EXPECT_TRUE(received("activate").isEmpty());
    ASSERT_TRUE(driver.tapTag(1));
    driver.settle();
    ASSERT_EQ(top<ActivationViewController>(), activation);
    EXPECT_EQ(activation->verification()->text(), bank_->smsCode().left(5));

    // The whole code pasted over it activates.
    ASSERT_TRUE(driver.clear(activation->verification()));
    ASSERT_TRUE(driver.paste(activation->verification(), bank_->smsCode()));
    ASSERT_TRUE(driver.tapTag(2));
    ASSERT_NE(waitForTop<MessageViewController>(driver), nullptr);
    EXPECT_EQ(noticeText(), kThanks);
    EXPECT_EQ(received("activate").size(), 1);
}

// A new password of 8, pasted into both fields, is what the bank reads and
// stores; the head of every later request still carries a one-digit length.
TEST_F(ShellFormsEntryTest, APasswordChangeAtItsMostReachesTheBankAsShown) {
    startBank();
    ScreenDriver driver;
    auto* menu = new MainViewController();
    show(driver, menu);
    ASSERT_TRUE(driver.tapTag(MainViewController::kSetting));
    driver.settle();
    auto* settings = top<SettingViewController>();
    ASSERT_NE(settings, nullptr);
    ASSERT_TRUE(driver.tapTag(2));
    driver.settle();
    auto* page = top<ChangePassViewController>();
    ASSERT_NE(page, nullptr);
    const QString password = QStringLiteral("12345678");
    ASSERT_TRUE(driver.paste(page->txtPass(), password));
    ASSERT_TRUE(driver.paste(page->txtPassConfirm(), password));
    ASSERT_TRUE(driver.tapTag(2));
    ASSERT_NE(waitForTop<SettingViewController>(driver), nullptr);
    const auto sent = received("execute");
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].op, 14);
    EXPECT_TRUE(sent[0].layoutMatched);
    EXPECT_EQ(field(sent[0], "newPassword"), password);
    EXPECT_EQ(bank_->customer(kMobile)->password, password);
    EXPECT_EQ(UserInfoDTO::getUserPass(), password);

    // The next request's head: one digit of length, then the 8 characters.
    bank_->clearReceived();
    ASSERT_TRUE(driver.tapTag(1));
    // The settings page closes once the update is over.
    ASSERT_TRUE(driver.waitFor([this, menu] { return top<MainViewController>() == menu; }, 35000));
    driver.settle();
    ASSERT_EQ(received("execute").size(), 1);
    EXPECT_EQ(received("execute").at(0).op, 0);
    EXPECT_EQ(received("execute").at(0).pinLength, 8);
}

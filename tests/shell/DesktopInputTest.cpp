// The shell's forms with a mouse and a keyboard: every field of registration,
// activation, login, password change and exchange-key change takes a real
// click and then real keys; Tab and Shift+Tab walk the registration fields in
// the order of the layout; the screen never slides for a keyboard.
#include <gtest/gtest.h>

#include <QPointer>
#include <functional>

#include "messaging/Globals.h"
#include "platform/core/AlertPresenter.h"
#include "platform/ui/TextField.h"
#include "platform/ui/View.h"
#include "shell/ActivationViewController.h"
#include "shell/AppNavigationController.h"
#include "shell/ChangePassViewController.h"
#include "shell/ExchangeKeyViewController.h"
#include "shell/FirstLoginMobileViewController.h"
#include "shell/LoginViewController.h"
#include "store/AccountListDTO.h"
#include "store/DatabaseSqlHelper.h"
#include "store/UserInfoDAO.h"
#include "store/UserInfoDTO.h"
#include "support/AppState.h"
#include "support/ScreenDriver.h"
#include "support/TempDataDir.h"
#include "support/TestUser.h"
#include "uikit/ImageUtil.h"
#include "util/CryptoGraphy.h"
#include "util/Utility.h"

namespace {

const QString kExchangeKey = QStringLiteral("abcd1234efgh5678");

class DesktopInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetAppState();
        DatabaseSqlHelper::createDatabase();
        // A registered user: the key-change screen shows the stored key.
        registerTestUser();
    }
    void TearDown() override { resetAppState(); }
    template <class T>
    T* show(ScreenDriver& driver) {
        auto* screen = new T();
        auto* nav = new AppNavigationController();
        nav->pushViewController(screen, false);
        driver.show(nav);
        return screen;
    }
    TempDataDir data_;
};

struct Entry {
    std::function<TextField*()> field;
    QString typed;
    QString shown;  // what the field holds afterwards
};

// Clicks each field and types into it; the text arrives, the field keeps the
// focus and the screen stays where it is.
void clickAndType(ScreenDriver& driver, View* screen, const QList<Entry>& entries) {
    const QRectF frame = screen->frame();
    for (const Entry& e : entries) {
        TextField* field = e.field();
        SCOPED_TRACE(e.typed.toStdString());
        ASSERT_TRUE(driver.tap(field));
        EXPECT_EQ(driver.focusedField(), field);
        EXPECT_TRUE(field->isFirstResponder());
        ASSERT_TRUE(driver.clear(field));
        ASSERT_TRUE(driver.typeKeys(e.typed));
        driver.settle();
        EXPECT_EQ(field->text(), e.shown);
        EXPECT_EQ(driver.focusedField(), field);
        EXPECT_EQ(screen->frame(), frame);
    }
}

}  // namespace

TEST_F(DesktopInputTest, EveryFieldOfTheShellFormsTakesAClickThenKeys) {
    {
        ScreenDriver driver;
        auto* s = show<FirstLoginMobileViewController>(driver);
        clickAndType(
            driver, s->view(),
            {{[s] { return s->txtPass(); }, QStringLiteral("1234"), QStringLiteral("1234")},
             {[s] { return s->txtPassConfirm(); }, QStringLiteral("1234"), QStringLiteral("1234")},
             {[s] { return s->txtMobile(); }, QStringLiteral("09121234567"), QStringLiteral("۰۹۱۲۱۲۳۴۵۶۷")},
             {[s] { return s->txtKey(); }, kExchangeKey, kExchangeKey}});
        driver.savePng(QStringLiteral("shell_registration_typed_by_keys"));
    }
    {
        ScreenDriver driver;
        auto* s = show<ActivationViewController>(driver);
        clickAndType(
            driver, s->view(),
            {{[s] { return s->verification(); }, QStringLiteral("123456"), QStringLiteral("123456")}});
    }
    {
        ScreenDriver driver;
        auto* s = show<LoginViewController>(driver);
        clickAndType(driver, s->view(),
                     {{[s] { return s->txtPass(); }, QStringLiteral("1234"), QStringLiteral("1234")}});
    }
    {
        ScreenDriver driver;
        auto* s = show<ChangePassViewController>(driver);
        // The new password's field has the keyboard as soon as the page shows.
        ASSERT_TRUE(driver.typeKeys(QStringLiteral("56")));
        EXPECT_EQ(s->txtPass()->text(), QStringLiteral("56"));
        clickAndType(driver, s->view(),
                     {{[s] { return s->txtPass(); }, QStringLiteral("5678"), QStringLiteral("5678")},
                      {[s] { return s->txtPassConfirm(); }, QStringLiteral("5678"), QStringLiteral("5678")}});
    }
    {
        ScreenDriver driver;
        auto* s = show<ExchangeKeyViewController>(driver);
        EXPECT_EQ(s->txtDESKey()->text(), kExchangeKey);
        clickAndType(driver, s->view(),
                     {{[s] { return s->txtDESKey(); }, QStringLiteral("NEWKEY12abcd3456"),
                       QStringLiteral("NEWKEY12abcd3456")}});
    }
    EXPECT_TRUE(AlertPresenter::recorded().empty());
}

TEST_F(DesktopInputTest, TabAndShiftTabWalkTheRegistrationFieldsInLayoutOrder) {
    ScreenDriver driver;
    auto* s = show<FirstLoginMobileViewController>(driver);
    const QList<TextField*> order = {s->txtPass(), s->txtPassConfirm(), s->txtMobile(), s->txtKey()};
    const QRectF frame = s->view()->frame();

    // The fields the screen fills (mobile, key) emptied; then one click and
    // the keyboard only: type, Tab, type...
    const QStringList typed = {QStringLiteral("1234"), QStringLiteral("1234"), QStringLiteral("09121234567"),
                               kExchangeKey};
    ASSERT_TRUE(driver.clear(s->txtMobile()));
    ASSERT_TRUE(driver.clear(s->txtKey()));
    ASSERT_TRUE(driver.tap(s->txtPass()));
    for (int i = 0; i < order.size(); ++i) {
        ASSERT_EQ(driver.focusedField(), order[i]) << "field " << i;
        ASSERT_TRUE(driver.typeKeys(typed[i]));
        ASSERT_TRUE(driver.pressTab());
    }
    EXPECT_EQ(driver.focusedField(), order[0]);  // around at the end
    EXPECT_EQ(s->txtPass()->text(), QStringLiteral("1234"));
    EXPECT_EQ(s->txtPassConfirm()->text(), QStringLiteral("1234"));
    EXPECT_EQ(s->txtMobile()->text(), QStringLiteral("۰۹۱۲۱۲۳۴۵۶۷"));
    EXPECT_EQ(s->txtKey()->text(), kExchangeKey);

    // Shift+Tab walks back.
    for (int i = order.size() - 1; i >= 0; --i) {
        ASSERT_TRUE(driver.pressBacktab());
        EXPECT_EQ(driver.focusedField(), order[i]) << "field " << i;
        EXPECT_TRUE(order[i]->isFirstResponder());
    }
    driver.settle();
    EXPECT_EQ(s->view()->frame(), frame);  // no slide on the way
    // Only one field edits at a time.
    int editing = 0;
    for (TextField* f : order) editing += f->isFirstResponder() ? 1 : 0;
    EXPECT_EQ(editing, 1);
}

TEST_F(DesktopInputTest, AnActivationAnswerIsShownWithoutTheCiphersFill) {
    // What the bank said, enciphered as the gateway does; the decryption puts
    // zero bytes where the padding was, and the decoding shows them as "0"s.
    const QString key = CryptoGraphy::GetDESedeKey(kExchangeKey);
    struct Case {
        QByteArray said;
        int fill;
    };
    const Case cases[] = {
        {QByteArrayLiteral("WRONGCODE"), 7},
        {QByteArrayLiteral("CODE0"), 3},     // the bank's own "0" stays
        {QByteArrayLiteral("EXPIRED0"), 8},  // whole blocks: a block of fill
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.said.constData());
        const QString cipher = CryptoGraphy::encrypt(c.said, key);
        const auto plain = CryptoGraphy::decryptWithFill(cipher, key);
        ASSERT_TRUE(plain.has_value());
        EXPECT_EQ(plain->fill, c.fill);
        const QString decoded = Utility::hextToChar(plain->hex);
        EXPECT_EQ(decoded, QString::fromLatin1(c.said) + QString(c.fill, QLatin1Char('0')));
        EXPECT_EQ(ActivationViewController::shownAnswer(decoded, c.fill), QString::fromLatin1(c.said));
    }
    EXPECT_EQ(ActivationViewController::shownAnswer(QStringLiteral("WRONGCODE0000000"), 0),
              QStringLiteral("WRONGCODE0000000"));
}

#pragma once
// The cheque screens against the demo bank on loopback, on the shared
// end-to-end fixture: two more Zub and savings accounts, the chequebook types
// of the tests' bank, and helpers to tap a screen's own buttons, pick an
// account, send and read what the bank decoded.
#include <QHash>

#include "BankScreenSupport.h"
#include "features/cheques/ChequeCardViewController.h"
#include "features/cheques/ChequeFormViewController.h"
#include "features/cheques/ChequesFeatures.h"
#include "features/cheques/SpecialChequePanleViewController.h"
#include "features/cheques/SpecialChequeReportViewController.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"
#include "shell/AccountListViewController.h"
#include "shell/MessageViewController.h"
#include "store/SeedTable.h"

namespace cheques_test {

// The chequebook types of the tests' bank: codes 1 and 2 have names.
inline const char* kChequeBookTypes =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict>"
    "<key>desc</key><array><string>دسته چک ۲۵ برگی</string><string>دسته چک ۵۰ برگی</string></array>"
    "<key>code</key><array><integer>1</integer><integer>2</integer></array></dict></plist>";

class ChequeScreenTest : public bank_screen_test::BankScreenTest {
protected:
    void SetUp() override {
        BankScreenTest::SetUp();
        registerChequesFeatures();
        // A savings account of seven digits and a second Zub account.
        ASSERT_TRUE(AccountListDAO::insertAccount(2, QStringLiteral("0001234567")));
        ASSERT_TRUE(AccountListDAO::insertAccount(1, QStringLiteral("0000700800")));
        ASSERT_TRUE(SeedTable::seed(SeedTable::Kind::ChequeBookTypes, QByteArray(kChequeBookTypes)));
    }

    // Opens the account picker with the form's picker button and taps `title`.
    void pick(ViewController* form, int pickerTag, const QString& title) {
        ASSERT_TRUE(tapButton(form, pickerTag));
        ASSERT_NE(topAs<AccountListViewController>(), nullptr);
        ASSERT_TRUE(driver().tapText(title)) << title.toStdString();
        driver().settle();
        ASSERT_EQ(top(), form);
    }
    // Taps the send button; the request must reach the bank and the screen close.
    void sendAndWait(ViewController* screen, int sendTag) {
        const int before = int(received().size());
        ASSERT_TRUE(tapButton(screen, sendTag));
        ASSERT_TRUE(shownMessage().isEmpty()) << shownMessage().toStdString();
        ASSERT_TRUE(waitForSend());
        ASSERT_EQ(int(received().size()), before + 1);
        ASSERT_NE(top(), screen);
    }
    // Taps the send button expecting a message: answers it; nothing reached the bank.
    QString sendRefused(ViewController* screen, int sendTag) {
        const int before = int(received().size());
        EXPECT_TRUE(tapButton(screen, sendTag));
        waitForSend();
        EXPECT_EQ(int(received().size()), before);
        return shownMessage();
    }
    // Back from a receipt through the archive to the screen under them.
    void leaveReceipt() {
        ASSERT_TRUE(tapButton(top(), 1));
        auto* archive = topAs<ArchiveViewController>();
        ASSERT_NE(archive, nullptr);
        ASSERT_TRUE(tapButton(archive, ArchiveViewController::kBackButtonTag));
    }
    // Back to the main menu through each screen's own back button.
    void backToMainMenu() {
        while (top() && top() != mainMenu()) {
            ViewController* screen = top();
            int backTag = 0;
            if (qobject_cast<ChequeCardViewController*>(screen)) backTag = 9;
            if (qobject_cast<SpecialChequePanleViewController*>(screen)) backTag = 5;
            if (screen->metaObject()->className() == QByteArray("BouncedChequePanelViewController"))
                backTag = 3;
            ASSERT_TRUE(tapButton(screen, backTag));
            ASSERT_NE(top(), screen);
        }
    }
    // The screen reached from the cheque-and-card menu by the rows `path`;
    // with `report`, the special-cheque report form, which no button opens,
    // put on the special-cheque menu's stack (reached by `path`) by the test.
    ViewController* openChequeScreen(const QList<int>& path, bool report = false) {
        EXPECT_TRUE(tapMainMenu(MainViewController::kChequeCard));
        for (int tag : path) EXPECT_TRUE(tapButton(top(), tag));
        if (report) {
            auto* panel = topAs<SpecialChequePanleViewController>();
            if (!panel) return nullptr;
            auto* form = new SpecialChequeReportViewController(panel);
            form->view()->setFrame(panel->view()->bounds());
            panel->presentModalViewController(form, true);
            driver().settle();
        }
        return top();
    }
    // A cheque form by its rows from the cheque-and-card menu; an empty path
    // is the special-cheque report form.
    ChequeFormViewController* openChequeForm(const QList<int>& path) {
        return qobject_cast<ChequeFormViewController*>(path.isEmpty() ? openChequeScreen({7}, true)
                                                                      : openChequeScreen(path));
    }
    static void typeInto(ScreenDriver& driver, TextField* field, const QString& text) {
        ASSERT_NE(field, nullptr);
        driver.type(field, text);
    }
};

}  // namespace cheques_test

// The transfer screens on the shorter 320 x 480 window: every form and
// confirmation reached by clicks from the main menu, saved to look at.
#include "AccountsTestSupport.h"
#include "features/transfers/GetIBANViewController.h"
#include "features/transfers/PayaCancelConfirmViewController.h"
#include "features/transfers/PayaCancelEnterTransViewController.h"
#include "features/transfers/PayaCancelViewController.h"
#include "features/transfers/PayaConfirmViewController.h"
#include "features/transfers/PayaPanelViewController.h"
#include "features/transfers/PayaViewController.h"
#include "features/transfers/TransferConfirmViewController.h"
#include "features/transfers/TransferPanelViewController.h"
#include "features/transfers/TransferViewController.h"
#include "features/transfers/TransfersFeatures.h"
#include "platform/ui/Button.h"
#include "platform/ui/NavigationController.h"
#include "shell/MainViewController.h"

using namespace accounts_test;

namespace {

// Fixture on FeatureScreenTest that registers the transfers area after the base setup and adds two
// helpers that both read the top screen of the navigation stack.
class TransfersScreensTest : public FeatureScreenTest {
protected:
    void SetUp() override {
        // The base setup runs first, and the transfers area is registered only after it.
        FeatureScreenTest::SetUp();
        registerTransfersFeatures();
    }
    // Taps the visible button with `tag` on the top screen and settles even when no button was
    // found, so the next check sees finished transitions. Returns false when the button is missing
    // or the tap did not land.
    bool tap(ScreenDriver& driver, int tag) {
        Button* b = visibleButton(driver, nav(driver)->topViewController(), tag);
        const bool landed = b && driver.tap(b);
        driver.settle();
        return landed;
    }
    // Returns the top screen cast to T, or null when another type is on top, which is what the
    // ASSERT_NE checks below rely on.
    template <class T>
    T* top(ScreenDriver& driver) {
        return qobject_cast<T*>(nav(driver)->topViewController());
    }
};

}  // namespace

TEST_F(TransfersScreensTest, FormsAndConfirmationsOnTheShortWindow) {
    // The driver window is 320 by 480, the shorter size whose screenshots this file saves.
    ScreenDriver driver(QSize(320, 480));
    auto* menu = new MainViewController;
    driver.show(new NavigationController(menu));
    EXPECT_TRUE(tap(driver, MainViewController::kTransfer));
    ASSERT_NE(top<TransferPanelViewController>(driver), nullptr);
    driver.savePng(QStringLiteral("transfers_480_menu"));

    // One transfer-menu entry: the tag tapped on the menu, the screenshot name, and the tag that
    // leads back from the opened form.
    struct Form {
        int menuTag;
        const char* png;
        int backTag;
    };
    // Menu tags 1, 2 and 4 open forms. Back is tag 0 on the first two and tag 1 on the IBAN form.
    // Tag 3 is the Paya menu, which is walked separately below.
    for (const Form f : {Form{1, "transfers_480_form_26", 0}, Form{2, "transfers_480_form_172", 0},
                         Form{4, "transfers_480_iban_form", 1}}) {
        EXPECT_TRUE(tap(driver, f.menuTag));
        // This only checks that the transfer menu has left the top, because the three entries open
        // different form types.
        EXPECT_EQ(qobject_cast<TransferPanelViewController*>(nav(driver)->topViewController()), nullptr);
        driver.savePng(QString::fromLatin1(f.png));
        EXPECT_TRUE(tap(driver, f.backTag));
        // ASSERT stops the test when back did not return to the transfer menu, since every later
        // tap assumes it is on top.
        ASSERT_NE(top<TransferPanelViewController>(driver), nullptr);
    }

    // The Paya menu, its form and the first cancellation step.
    EXPECT_TRUE(tap(driver, 3));
    ASSERT_NE(top<PayaPanelViewController>(driver), nullptr);
    EXPECT_TRUE(tap(driver, 1));
    ASSERT_NE(top<PayaViewController>(driver), nullptr);
    driver.savePng(QStringLiteral("transfers_480_paya_form"));
    // Tag 0 leaves the Paya form for the Paya menu, and tag 2 on that menu opens the first
    // cancellation step.
    EXPECT_TRUE(tap(driver, 0));
    EXPECT_TRUE(tap(driver, 2));
    ASSERT_NE(top<PayaCancelViewController>(driver), nullptr);
    driver.savePng(QStringLiteral("transfers_480_paya_cancel_step1"));
    EXPECT_TRUE(tap(driver, 1));
    ASSERT_NE(top<PayaPanelViewController>(driver), nullptr);

    // Held replies open their confirmations when the menus show again.
    struct Held {
        // The command number the reply is held under.
        int code;
        const char* reply;
        const char* png;
    };
    const QString iban = QStringLiteral("120170000000012345678901");
    for (const Held h : {Held{71,
                              "4720200300400"
                              "120170000000012345678901"
                              "73000000"
                              "050922"
                              "KQV0CH1VV000000",
                              "transfers_480_paya_confirm"},
                         Held{75,
                              "4B20200300400"
                              "2"
                              "19"
                              "0001234567890123401"
                              "000000111"
                              "19"
                              "0001234567890123402"
                              "000000222",
                              "transfers_480_paya_cancel_step2"},
                         Held{77,
                              "4D20200300400"
                              "120170000000012345678901"
                              "73000000"
                              "050101"
                              "000000222"
                              "KQV0CH1VV000000",
                              "transfers_480_paya_cancel_step3"}}) {
        // The reply is stored before leaving the Paya menu, so reopening the menu finds it
        // waiting.
        Globals::setPendingReply(QString::fromLatin1(h.reply), h.code);
        EXPECT_TRUE(tap(driver, 4));  // Paya menu back
        EXPECT_TRUE(tap(driver, 3));  // and in again
        // After reopening, the Paya menu is not left on top, because the held reply has pushed its
        // confirmation screen.
        EXPECT_EQ(qobject_cast<PayaPanelViewController*>(nav(driver)->topViewController()), nullptr);
        // The held reply is taken once, so the next iteration starts with nothing pending.
        EXPECT_TRUE(Globals::pendingCommand().isEmpty());
        driver.savePng(QString::fromLatin1(h.png));
        // Tag 0 closes the confirmation, and the ASSERT requires a return to the Paya menu before
        // the next reply is held.
        EXPECT_TRUE(tap(driver, 0));
        ASSERT_NE(top<PayaPanelViewController>(driver), nullptr);
    }
    Q_UNUSED(iban);
    // Tag 4 leaves the Paya menu for the transfer menu.
    EXPECT_TRUE(tap(driver, 4));

    // The transfer confirmation, with the CVV2 panel.
    Globals::setPendingReply(QStringLiteral("AD51234567890"
                                            "0006037991234567890"
                                            "RCVR018RAV000000000000000"
                                            "820000000"
                                            "123456"
                                            "101530"
                                            "1"),
                             173);
    // Tag 6 leaves the transfer menu for the main menu, so that kTransfer reopens the transfer
    // menu with reply 173 held and its confirmation pushed on top.
    EXPECT_TRUE(tap(driver, 6));
    EXPECT_TRUE(tap(driver, MainViewController::kTransfer));
    auto* confirm = top<TransferConfirmViewController>(driver);
    ASSERT_NE(confirm, nullptr);
    EXPECT_TRUE(confirm->transferConfirmDTO().readWhole);
    driver.savePng(QStringLiteral("transfers_480_confirm_173"));
    // Tag 1 on the confirmation opens the CVV2 panel, which the confirmation itself holds as
    // panel().
    EXPECT_TRUE(tap(driver, 1));
    ASSERT_NE(confirm->panel(), nullptr);
    driver.savePng(QStringLiteral("transfers_480_confirm_cvv2_panel"));
    // The panel's cancel closes the whole screen and empties it.
    EXPECT_TRUE(driver.tapText(QStringLiteral("انصراف")));
    // tapText does not settle by itself, so the screens are settled before the panel is checked.
    driver.settle();
    EXPECT_EQ(confirm->panel(), nullptr);
    EXPECT_NE(top<TransferPanelViewController>(driver), nullptr);
}

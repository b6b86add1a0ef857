// Tavesh and Dexal transfers from the main menu to the receipt, against the
// demo bank on loopback: the form, the held inquiry on its confirmation
// screen, favourites, the confirming request and the archived receipt.
#include "TransfersTestSupport.h"
#include "features/transfers/FavoritesAccountViewController.h"
#include "features/transfers/TransferConfirmViewController.h"
#include "features/transfers/TransferPanelViewController.h"
#include "features/transfers/TransferReceiptViewController.h"
#include "features/transfers/TransferViewController.h"
#include "store/FavoritesAccountsDAO.h"

using namespace transfers_test;

namespace {

class TransfersTaveshTest : public TransfersTest {
protected:
    // Main menu -> transfer menu -> the form for `menuTag` (1 Tavesh, 2 Dexal).
    TransferViewController* openForm(ScreenDriver& driver, int menuTag) {
        if (!top(driver) || !qobject_cast<TransferPanelViewController*>(top(driver))) {
            EXPECT_TRUE(tapButton(driver, MainViewController::kTransfer));
        }
        auto* panel = topAs<TransferPanelViewController>(driver);
        EXPECT_NE(panel, nullptr);
        if (!panel) return nullptr;
        panel_ = panel;
        EXPECT_TRUE(tapButton(driver, menuTag));
        return topAs<TransferViewController>(driver);
    }
    // The source picker, then the account shown as `title`.
    void pickSource(ScreenDriver& driver, TransferViewController* form, const QString& title) {
        EXPECT_TRUE(driver.tap(form->btnSearchFrom()));
        driver.settle();
        ASSERT_NE(topAs<AccountListViewController>(driver), nullptr);
        EXPECT_TRUE(tapTitle(driver, title));
        EXPECT_EQ(top(driver), form);
    }
    // Send and wait until the held reply's confirmation screen is on top.
    void send(ScreenDriver& driver, TransferViewController* form, int received) {
        EXPECT_TRUE(tapButton(driver, 1));
        EXPECT_TRUE(waitForSend(driver, form, received));
    }
    QPointer<TransferPanelViewController> panel_;
};

}  // namespace

TEST_F(TransfersTaveshTest, TaveshTransferFromTheMainMenuToItsReceipt) {
    ScreenDriver driver;
    showMainMenu(driver);
    TransferViewController* form = openForm(driver, 1);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->CMD(), 26);
    driver.savePng(QStringLiteral("transfers_form_26"));
    pickSource(driver, form, QStringLiteral("۱۰۰۲۰۰۳۰۰"));
    EXPECT_EQ(form->txtFrom()->text(), QStringLiteral("۱۰۰۲۰۰۳۰۰"));
    EXPECT_EQ(form->txtFrom()->tag(), 1);
    driver.type(form->txtTo(), QStringLiteral("0200300400"));
    driver.type(form->txtCost(), QStringLiteral("5000000"));
    EXPECT_EQ(form->txtTo()->text(), QStringLiteral("۰۲۰۰۳۰۰۴۰۰"));
    EXPECT_EQ(form->txtCost()->text(), QStringLiteral("۵,۰۰۰,۰۰۰"));
    driver.savePng(QStringLiteral("transfers_form_26_filled"));
    send(driver, form, 1);

    // The bank read the inquiry; reply 27 is held and the menu opened its confirmation.
    const auto inquiry = lastOf(26);
    ASSERT_TRUE(inquiry.has_value());
    EXPECT_TRUE(inquiry->layoutMatched);
    EXPECT_EQ(inquiry->accountType, 1);
    EXPECT_EQ(inquiry->account, QStringLiteral("0100200300"));
    EXPECT_EQ(field(26, QStringLiteral("desAccount")), QStringLiteral("0200300400"));
    EXPECT_EQ(field(26, QStringLiteral("price")), QStringLiteral("5000000"));
    EXPECT_EQ(field(26, QStringLiteral("cvv2")), QStringLiteral("000"));
    EXPECT_EQ(ArchiveService::getArchiveCountID(), 0);
    auto* confirm = topAs<TransferConfirmViewController>(driver);
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->lbltargetInfo()->text(), QStringLiteral("علي رضايي"));
    EXPECT_EQ(confirm->lbltargetNumber()->text(), QStringLiteral("۲۰۰۳۰۰۴۰۰"));
    EXPECT_EQ(confirm->lblwage()->text(), QStringLiteral("۵۰۰"));
    EXPECT_TRUE(Globals::pendingCommand().isEmpty());
    driver.savePng(QStringLiteral("transfers_confirm_27"));

    // Kept as a favourite account.
    EXPECT_TRUE(driver.tap(confirm->btnAddFavorite()));
    driver.settle();
    auto* notice = topAs<MessageViewController>(driver);
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->message(), QStringLiteral("حسابهاي برگزيده شما با موفقيت تغيير يافت"));
    EXPECT_EQ(FavoritesAccountsDAO().getFavoritesAccounts(1),
              (QList<QStringList>{{QStringLiteral("200300400"), QStringLiteral("علي رضايي")}}));
    EXPECT_TRUE(tapButton(driver, 1));
    ASSERT_EQ(top(driver), confirm);

    // Transfer type 0: the confirmation goes at once, and 28 carries what 27 held.
    EXPECT_TRUE(tapButton(driver, 1));
    EXPECT_TRUE(waitForSend(driver, confirm, 2));
    const auto confirmation = lastOf(28);
    ASSERT_TRUE(confirmation.has_value());
    EXPECT_TRUE(confirmation->layoutMatched);
    EXPECT_EQ(confirmation->accountType, 1);
    EXPECT_EQ(confirmation->account, QStringLiteral("0100200300"));
    EXPECT_EQ(field(28, QStringLiteral("accountDestinationType")), QStringLiteral("1"));
    EXPECT_EQ(field(28, QStringLiteral("desAccount")), QStringLiteral("0200300400"));
    EXPECT_EQ(field(28, QStringLiteral("price")), QStringLiteral("5000000"));
    EXPECT_EQ(field(28, QStringLiteral("cvv2")), QStringLiteral("000"));
    // A fresh transfer menu is on top; reply 9 is archived.
    EXPECT_NE(topAs<TransferPanelViewController>(driver), nullptr);
    EXPECT_NE(top(driver), panel_.data());
    ASSERT_EQ(ArchiveService::getArchiveCountID(), 1);

    auto* receipt = qobject_cast<TransferReceiptViewController*>(openNewestFromArchive(driver));
    ASSERT_NE(receipt, nullptr);
    QStringList shown;
    for (Label* l : receipt->labels()) shown.append(l->text());
    EXPECT_EQ(shown.mid(0, 9), (QStringList{"زوب", "۱۰۰۲۰۰۳۰۰", "", "زوب", "۲۰۰۳۰۰۴۰۰", "علي رضايي",
                                            "۵,۰۰۰,۰۰۰", "۱۲۳۴۵۶۷۸۹", "۵۰۰"}));
    EXPECT_TRUE(receipt->transferReceiptDTO().readWhole);
    EXPECT_TRUE(AlertPresenter::recorded().empty());
    driver.savePng(QStringLiteral("transfers_receipt_9"));

    // The star button of the form lists the favourite; a tap puts it into the destination.
    EXPECT_TRUE(tapButton(driver, 1));  // the receipt's back
    auto* archive = topAs<ArchiveViewController>(driver);
    ASSERT_NE(archive, nullptr);
    EXPECT_TRUE(driver.tap(archive->backButton()));
    driver.settle();
    form = openForm(driver, 1);
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(driver.tap(form->btnFavorite()));
    driver.settle();
    auto* favorites = topAs<FavoritesAccountViewController>(driver);
    ASSERT_NE(favorites, nullptr);
    ASSERT_EQ(favorites->numberButtons().size(), 1);
    EXPECT_TRUE(driver.findByText(QStringLiteral("علي رضايي")) != nullptr);
    driver.savePng(QStringLiteral("transfers_favorites_pick"));
    EXPECT_TRUE(driver.tap(favorites->numberButtons().first()));
    driver.settle();
    EXPECT_EQ(top(driver), form);
    EXPECT_EQ(form->txtTo()->text(), QStringLiteral("۲۰۰۳۰۰۴۰۰"));
    EXPECT_EQ(form->txtTo()->tag(), 0);
}

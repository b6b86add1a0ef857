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

// Fixture on TransfersTest with three flow steps; panel_ remembers the transfer menu the last form
// was opened from.
class TransfersTaveshTest : public TransfersTest {
protected:
    // Main menu -> transfer menu -> the form for `menuTag` (1 Tavesh, 2 Dexal).
    TransferViewController* openForm(ScreenDriver& driver, int menuTag) {
        // The test goes through the main menu only when the transfer menu is not already on top,
        // so a test that starts elsewhere still reaches it.
        if (!top(driver) || !qobject_cast<TransferPanelViewController*>(top(driver))) {
            EXPECT_TRUE(tapButton(driver, MainViewController::kTransfer));
        }
        auto* panel = topAs<TransferPanelViewController>(driver);
        EXPECT_NE(panel, nullptr);
        // The method returns null without tapping, so the caller's ASSERT_NE ends the test.
        if (!panel) return nullptr;
        panel_ = panel;
        EXPECT_TRUE(tapButton(driver, menuTag));
        // This is null when `menuTag` opened something other than a transfer form.
        return topAs<TransferViewController>(driver);
    }
    // The source picker, then the account shown as `title`.
    void pickSource(ScreenDriver& driver, TransferViewController* form, const QString& title) {
        // driver.tap does not settle, so the screens are settled before the account list is
        // expected on top.
        EXPECT_TRUE(driver.tap(form->btnSearchFrom()));
        driver.settle();
        ASSERT_NE(topAs<AccountListViewController>(driver), nullptr);
        EXPECT_TRUE(tapTitle(driver, title));
        // Picking a title closes the list and returns to the same form instance.
        EXPECT_EQ(top(driver), form);
    }
    // Send and wait until the held reply's confirmation screen is on top.
    void send(ScreenDriver& driver, TransferViewController* form, int received) {
        // Tag 1 on the form sends. `received` counts every request the bank has seen so far, not
        // only this one.
        EXPECT_TRUE(tapButton(driver, 1));
        EXPECT_TRUE(waitForSend(driver, form, received));
    }
    // QPointer becomes null if the menu is destroyed, so a later comparison with the top screen
    // never uses a dangling pointer.
    QPointer<TransferPanelViewController> panel_;
};

}  // namespace

TEST_F(TransfersTaveshTest, TaveshTransferFromTheMainMenuToItsReceipt) {
    ScreenDriver& driver = this->driver();
    showMainMenu(driver);
    TransferViewController* form = openForm(driver, 1);
    ASSERT_NE(form, nullptr);
    // Menu tag 1 opens the Tavesh form, which sends command 26.
    EXPECT_EQ(form->CMD(), 26);
    driver.savePng(QStringLiteral("transfers_form_26"));
    pickSource(driver, form, QStringLiteral("۱۰۰۲۰۰۳۰۰"));
    EXPECT_EQ(form->txtFrom()->text(), QStringLiteral("۱۰۰۲۰۰۳۰۰"));
    // Picking the source tags the field with account type 1, and the bank later reads that value
    // as accountType.
    EXPECT_EQ(form->txtFrom()->tag(), 1);
    driver.type(form->txtTo(), QStringLiteral("0200300400"));
    driver.type(form->txtCost(), QStringLiteral("5000000"));
    // Latin digits typed into the fields are shown in Persian digits, and the amount also gets
    // thousands separators. The bank still reads 5000000 without them.
    EXPECT_EQ(form->txtTo()->text(), QStringLiteral("۰۲۰۰۳۰۰۴۰۰"));
    EXPECT_EQ(form->txtCost()->text(), QStringLiteral("۵,۰۰۰,۰۰۰"));
    driver.savePng(QStringLiteral("transfers_form_26_filled"));
    // The inquiry is the bank's first request, hence 1.
    send(driver, form, 1);

    // The bank read the inquiry; reply 27 is held and the menu opened its confirmation.
    const auto inquiry = lastReceived(26);
    ASSERT_TRUE(inquiry.has_value());
    EXPECT_TRUE(inquiry->layoutMatched);
    EXPECT_EQ(inquiry->accountType, 1);
    // The source is shown as 100200300 but reaches the bank as the ten digits 0100200300.
    EXPECT_EQ(inquiry->account, QStringLiteral("0100200300"));
    EXPECT_EQ(field(26, QStringLiteral("desAccount")), QStringLiteral("0200300400"));
    EXPECT_EQ(field(26, QStringLiteral("price")), QStringLiteral("5000000"));
    // No CVV2 is asked for on this path, and the bank reads 000.
    EXPECT_EQ(field(26, QStringLiteral("cvv2")), QStringLiteral("000"));
    // Nothing is archived until the confirmation is sent.
    EXPECT_EQ(ArchiveService::getArchiveCountID(), 0);
    auto* confirm = topAs<TransferConfirmViewController>(driver);
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->lbltargetInfo()->text(), QStringLiteral("علي رضايي"));
    // The target typed as 0200300400 is shown as 200300400, without the leading zero.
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
    // The favourites for account type 1 hold exactly one entry: the number without its leading
    // zero and the name shown on the confirmation.
    EXPECT_EQ(FavoritesAccountsDAO().getFavoritesAccounts(1),
              (QList<QStringList>{{QStringLiteral("200300400"), QStringLiteral("علي رضايي")}}));
    // Tag 1 on the notice closes it, and the ASSERT requires the same confirmation instance back
    // on top.
    EXPECT_TRUE(tapButton(driver, 1));
    ASSERT_EQ(top(driver), confirm);

    // Transfer type 0: the confirmation goes at once, and 28 carries what 27 held.
    EXPECT_TRUE(tapButton(driver, 1));
    // The bank has seen 2 requests in total, the inquiry and this confirmation.
    EXPECT_TRUE(waitForSend(driver, confirm, 2));
    const auto confirmation = lastReceived(28);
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
    // The transfer menu on top is a new instance, not the one the form was opened from.
    EXPECT_NE(top(driver), panel_.data());
    // Exactly one archive entry exists, and the receipt is opened from it next.
    ASSERT_EQ(ArchiveService::getArchiveCountID(), 1);

    auto* receipt = qobject_cast<TransferReceiptViewController*>(openNewestArchived());
    ASSERT_NE(receipt, nullptr);
    QStringList shown;
    for (Label* l : receipt->labels()) shown.append(l->text());
    // The first nine receipt labels are checked. The third is empty here, while in the payer-ID
    // test it shows that ID.
    EXPECT_EQ(shown.mid(0, 9), (QStringList{"زوب", "۱۰۰۲۰۰۳۰۰", "", "زوب", "۲۰۰۳۰۰۴۰۰", "علي رضايي",
                                            "۵,۰۰۰,۰۰۰", "۱۲۳۴۵۶۷۸۹", "۵۰۰"}));
    EXPECT_TRUE(receipt->transferReceiptDTO().readWhole);
    // No alert was recorded along the whole flow.
    EXPECT_TRUE(AlertPresenter::recorded().empty());
    driver.savePng(QStringLiteral("transfers_receipt_9"));

    // The star button of the form lists the favourite; a tap puts it into the destination.
    EXPECT_TRUE(tapButton(driver, 1));  // the receipt's back
    // Back from the receipt leads to the archive list, whose own back button is tapped directly
    // rather than by tag.
    auto* archive = topAs<ArchiveViewController>(driver);
    ASSERT_NE(archive, nullptr);
    EXPECT_TRUE(driver.tap(archive->backButton()));
    driver.settle();
    // The transfer menu is not on top here, so openForm goes through the main menu and a new form
    // instance is created.
    form = openForm(driver, 1);
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(driver.tap(form->btnFavorite()));
    driver.settle();
    auto* favorites = topAs<FavoritesAccountViewController>(driver);
    ASSERT_NE(favorites, nullptr);
    // There is one number button, for the favourite saved above.
    ASSERT_EQ(favorites->numberButtons().size(), 1);
    EXPECT_TRUE(driver.findByText(QStringLiteral("علي رضايي")) != nullptr);
    driver.savePng(QStringLiteral("transfers_favorites_pick"));
    EXPECT_TRUE(driver.tap(favorites->numberButtons().first()));
    driver.settle();
    EXPECT_EQ(top(driver), form);
    EXPECT_EQ(form->txtTo()->text(), QStringLiteral("۲۰۰۳۰۰۴۰۰"));
    // A favourite fills the destination with tag 0, unlike the source picked from the account
    // list, which was tagged 1.
    EXPECT_EQ(form->txtTo()->tag(), 0);
}

TEST_F(TransfersTaveshTest, DexalWithCvv2PanelSendsTheSecretsOnceAndShowsTheFee) {
    ScreenDriver& driver = this->driver();
    showMainMenu(driver);
    TransferViewController* form = openForm(driver, 2);
    ASSERT_NE(form, nullptr);
    // Menu tag 2 opens the Dexal form, which sends command 172.
    EXPECT_EQ(form->CMD(), 172);
    pickSource(driver, form, QStringLiteral("۶۰۱۹۴۷۱۲۳۴۵۶۷۸۹۰"));
    // A card source is tagged 5, which reaches the bank as accountType 5.
    EXPECT_EQ(form->txtFrom()->tag(), 5);
    driver.type(form->txtTo(), QStringLiteral("6037991234567890"));
    driver.type(form->txtCost(), QStringLiteral("20000000"));
    driver.savePng(QStringLiteral("transfers_form_172_filled"));
    send(driver, form, 1);
    const auto inquiry = lastReceived(172);
    ASSERT_TRUE(inquiry.has_value());
    EXPECT_TRUE(inquiry->layoutMatched);
    EXPECT_EQ(inquiry->accountType, 5);
    EXPECT_EQ(inquiry->account, QStringLiteral("1234567890"));
    // The 16-digit card 6037991234567890 is left-padded with three zeros to 19 digits.
    EXPECT_EQ(field(172, QStringLiteral("desAccount")), QStringLiteral("0006037991234567890"));
    EXPECT_EQ(field(172, QStringLiteral("price")), QStringLiteral("20000000"));

    auto* confirm = topAs<TransferConfirmViewController>(driver);
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->lblsourceNumber()->text(), QStringLiteral("۶۰۱۹۴۷۱۲۳۴۵۶۷۸۹۰"));
    // The expected text is computed with getCardBinName from the destination card, not written
    // out.
    EXPECT_EQ(confirm->lbltargetAccount()->text(),
              Utility::getCardBinName(QStringLiteral("6037991234567890")));
    EXPECT_EQ(confirm->lblwage()->text(), QStringLiteral("۷,۰۰۰"));
    driver.savePng(QStringLiteral("transfers_confirm_173"));

    // Wrong lengths are refused with their message and nothing reaches the bank;
    // letters never reach the fields.
    struct Case {
        const char* cvv2;
        const char* ePass;
        const char* message;
    };
    // The first case has a two-digit CVV2 and the second a three-digit internet password. Each
    // also gets one letter typed after it, which the fields drop.
    for (const Case c :
         {Case{"12", "5678", "صحیح نمیباشد CVV2 عدد"}, Case{"123", "567", "رمز اینترنتی صحیح نمیباشد"}}) {
        SCOPED_TRACE(c.cvv2);
        EXPECT_TRUE(tapButton(driver, 1));
        ASSERT_NE(confirm->panel(), nullptr);
        driver.type(confirm->txtCVV2(), QString::fromUtf8(c.cvv2) + QStringLiteral("x"));
        driver.type(confirm->txtInternetPass(), QString::fromUtf8(c.ePass) + QStringLiteral("a"));
        // The CVV2 field may show Persian digits, so it is compared after conversion. The password
        // is compared as typed.
        EXPECT_EQ(Utility::persianToEnglishDigit(confirm->txtCVV2()->text()), QString::fromUtf8(c.cvv2));
        EXPECT_EQ(confirm->txtInternetPass()->text(), QString::fromUtf8(c.ePass));
        EXPECT_TRUE(tapTitle(driver, QStringLiteral("تایید")));
        auto* notice = topAs<MessageViewController>(driver);
        ASSERT_NE(notice, nullptr);
        EXPECT_EQ(notice->message(), QString::fromUtf8(c.message));
        // A refused entry closes the panel and leaves both secrets empty in the DTO.
        EXPECT_EQ(confirm->panel(), nullptr);
        EXPECT_TRUE(confirm->transferConfirmDTO().cvv2.isEmpty());
        EXPECT_TRUE(confirm->transferConfirmDTO().ePass.isEmpty());
        EXPECT_TRUE(tapButton(driver, 1));
        ASSERT_EQ(top(driver), confirm);
    }
    // Only the inquiry has reached the bank after both refusals.
    EXPECT_EQ(bank_->received().size(), 1);

    EXPECT_TRUE(tapButton(driver, 1));
    ASSERT_NE(confirm->panel(), nullptr);
    // A card with a CVV2 of four digits: the panel shows all four, and the
    // bank reads the first three.
    driver.type(confirm->txtCVV2(), QStringLiteral("۱۲۳۴"));
    EXPECT_EQ(confirm->txtCVV2()->text(), QStringLiteral("۱۲۳۴"));
    driver.type(confirm->txtInternetPass(), QStringLiteral("5678"));
    // The internet password field masks its text.
    EXPECT_TRUE(confirm->txtInternetPass()->isSecureTextEntry());
    driver.savePng(QStringLiteral("transfers_confirm_cvv2_panel"));
    EXPECT_TRUE(tapTitle(driver, QStringLiteral("تایید")));
    EXPECT_TRUE(waitForSend(driver, confirm, 2));
    // The confirming request goes out as op 174.
    const auto confirmation = lastReceived(174);
    ASSERT_TRUE(confirmation.has_value());
    EXPECT_TRUE(confirmation->layoutMatched);
    EXPECT_EQ(confirmation->account, QStringLiteral("1234567890"));
    // Four CVV2 digits were typed, and the bank reads 123.
    EXPECT_EQ(field(174, QStringLiteral("cvv2")), QStringLiteral("123"));
    EXPECT_EQ(field(174, QStringLiteral("internetPass")), QStringLiteral("5678"));
    // Neither value was typed on any screen in this test.
    EXPECT_EQ(field(174, QStringLiteral("dexalCHKDGTNumber")), QStringLiteral("123456"));
    EXPECT_EQ(field(174, QStringLiteral("dexalCHKDGTTime")), QStringLiteral("101530"));
    EXPECT_EQ(field(174, QStringLiteral("desAccount")), QStringLiteral("0006037991234567890"));
    // The secrets are gone from the screen once sent.
    EXPECT_TRUE(confirm->transferConfirmDTO().cvv2.isEmpty());
    EXPECT_TRUE(confirm->transferConfirmDTO().ePass.isEmpty());
    EXPECT_EQ(confirm->panel(), nullptr);

    auto* receipt = qobject_cast<TransferReceiptViewController*>(openNewestArchived());
    ASSERT_NE(receipt, nullptr);
    // Receipt labels 1, 4, 5 and 8 hold the source card, the destination card, the holder name and
    // the fee.
    EXPECT_EQ(receipt->labels().at(1)->text(), QStringLiteral("۶۰۱۹۴۷۱۲۳۴۵۶۷۸۹۰"));
    EXPECT_EQ(receipt->labels().at(4)->text(), QStringLiteral("۶۰۳۷۹۹۱۲۳۴۵۶۷۸۹۰"));
    EXPECT_EQ(receipt->labels().at(5)->text(), QStringLiteral("مريم احمدي"));
    EXPECT_EQ(receipt->labels().at(8)->text(), QStringLiteral("۷,۰۰۰"));
    driver.savePng(QStringLiteral("transfers_receipt_175"));
}

TEST_F(TransfersTaveshTest, AnInquiryAnsweredWithSevenIsConfirmedWithEight) {
    ScreenDriver& driver = this->driver();
    // This test does not call showMainMenu; openForm reaches the transfer menu by tapping
    // kTransfer.
    TransferViewController* form = openForm(driver, 1);
    ASSERT_NE(form, nullptr);
    pickSource(driver, form, QStringLiteral("۴۰۰۵۰۰۶۰۰"));
    driver.type(form->txtTo(), QStringLiteral("0100200300"));
    driver.type(form->txtCost(), QStringLiteral("2500000"));
    // The payer ID typed as 67890 is kept in the DTO in Persian digits and reaches the bank
    // left-padded with zeros to 18 digits.
    driver.type(form->txtIdentity(), QStringLiteral("67890"));
    send(driver, form, 1);
    auto* confirm = topAs<TransferConfirmViewController>(driver);
    ASSERT_NE(confirm, nullptr);
    // The held inquiry reply here is command 7, not 27 as in the first test.
    EXPECT_EQ(confirm->transferConfirmDTO().command, 7);
    EXPECT_EQ(confirm->transferConfirmDTO().payerID, QStringLiteral("۶۷۸۹۰"));
    EXPECT_TRUE(confirm->transferConfirmDTO().readWhole);
    EXPECT_EQ(confirm->lbltargetAccount()->text(), QStringLiteral("زوب"));
    // The demo bank answers with the destination and amount it was asked for.
    EXPECT_EQ(confirm->lbltargetNumber()->text(), QStringLiteral("۱۰۰۲۰۰۳۰۰"));
    EXPECT_EQ(confirm->lblamount()->text(), QStringLiteral("۲,۵۰۰,۰۰۰"));
    EXPECT_TRUE(tapButton(driver, 1));
    EXPECT_TRUE(waitForSend(driver, confirm, 2));
    // The bank saw exactly two requests: the inquiry 26 and the confirmation 8. Reply 27 in the
    // first test was confirmed with 28 instead.
    EXPECT_EQ(receivedOps(), (QList<int>{26, 8}));
    const auto confirmation = lastReceived(8);
    ASSERT_TRUE(confirmation.has_value());
    EXPECT_TRUE(confirmation->layoutMatched);
    // The source picked as 400500600 reaches the bank with accountType 4.
    EXPECT_EQ(confirmation->accountType, 4);
    EXPECT_EQ(field(8, QStringLiteral("desAccount")), QStringLiteral("0100200300"));
    EXPECT_EQ(field(8, QStringLiteral("price")), QStringLiteral("2500000"));
    EXPECT_EQ(field(8, QStringLiteral("payerID")), QStringLiteral("000000000000067890"));
    auto* receipt = qobject_cast<TransferReceiptViewController*>(openNewestArchived());
    ASSERT_NE(receipt, nullptr);
    EXPECT_EQ(receipt->transferReceiptDTO().command, 9);
    // Receipt label 2 shows the payer ID, which was empty in the first test.
    EXPECT_EQ(receipt->labels().at(2)->text(), QStringLiteral("۶۷۸۹۰"));
}

// Paya cancellation in three steps, the IBAN lookup and the management of
// favourites, through the real screens against the demo bank on loopback.
#include "TransfersTestSupport.h"
#include "features/transfers/FavoritesAccountViewController.h"
#include "features/transfers/GetIBANRecieptViewController.h"
#include "features/transfers/GetIBANViewController.h"
#include "features/transfers/PayaCancelConfirmViewController.h"
#include "features/transfers/PayaCancelEnterTransViewController.h"
#include "features/transfers/PayaCancelReceiptViewController.h"
#include "features/transfers/PayaCancelViewController.h"
#include "features/transfers/PayaPanelViewController.h"
#include "features/transfers/SelectAccountTypeViewController.h"
#include "features/transfers/TransferPanelViewController.h"
#include "platform/ui/AlertView.h"
#include "store/FavoritesAccountsDAO.h"
#include "uikit/RadioButton.h"

using namespace transfers_test;

namespace {

class TransfersMoreTest : public TransfersTest {
protected:
    TransferPanelViewController* openTransferMenu(ScreenDriver& driver) {
        EXPECT_TRUE(tapButton(driver, MainViewController::kTransfer));
        return topAs<TransferPanelViewController>(driver);
    }
    // Step 1: pick the account and ask for its cancellable transfers.
    PayaCancelEnterTransViewController* askForTransfers(ScreenDriver& driver, int received) {
        // Button 2 on the Paya panel opens the cancellation flow. `received` is the total number
        // of requests the bank should have seen once this step's send is done, counted across the
        // whole test. The first round passes 1, and the second passes 3 because step two's send
        // was the second request.
        EXPECT_TRUE(tapButton(driver, 2));
        auto* step1 = topAs<PayaCancelViewController>(driver);
        EXPECT_NE(step1, nullptr);
        // Returns null early so the caller's ASSERT_NE ends the test instead of dereferencing a
        // missing screen.
        if (!step1) return nullptr;
        // Button 3 opens the account list. Tapping the account's title returns to step one with
        // the label filled in, which the next check reads back.
        EXPECT_TRUE(tapButton(driver, 3));
        EXPECT_TRUE(tapTitle(driver, QStringLiteral("۱۰۰۲۰۰۳۰۰")));
        EXPECT_EQ(step1->lblAccountNumber()->text(), QStringLiteral("۱۰۰۲۰۰۳۰۰"));
        driver.savePng(QStringLiteral("transfers_paya_cancel_step1"));
        // Button 2 sends the request for this account's cancellable transfers. The helper then
        // waits until the bank has received `received` requests before looking for step two.
        EXPECT_TRUE(tapButton(driver, 2));
        EXPECT_TRUE(waitForSend(driver, step1, received));
        return topAs<PayaCancelEnterTransViewController>(driver);
    }
    // Searches only the last entry of AlertView::visibleAlerts() and taps the first button whose
    // title matches. It returns false without tapping anything when no alert is up or no title
    // matches. Otherwise it returns whether the tap landed.
    bool tapAlert(ScreenDriver& driver, const QString& title) {
        const QList<AlertView*> alerts = AlertView::visibleAlerts();
        if (alerts.isEmpty()) return false;
        AlertView* alert = alerts.last();
        for (int i = 0; i < alert->numberOfButtons(); ++i) {
            if (alert->buttonTitleAtIndex(i) == title) {
                const bool landed = driver.tap(alert->buttonAtIndex(i));
                // Settles after the tap so the alert's handler, and any store change or screen
                // change it causes, are finished before the caller checks.
                driver.settle();
                return landed;
            }
        }
        return false;
    }
};

}  // namespace

TEST_F(TransfersMoreTest, PayaCancellationByRadioAndByTypedNumber) {
    ScreenDriver& driver = this->driver();
    showMainMenu(driver);
    ASSERT_NE(openTransferMenu(driver), nullptr);
    // Button 3 on the transfer menu opens the Paya panel. It is kept as `menu` so the test can
    // check later that backing out of step three lands here.
    EXPECT_TRUE(tapButton(driver, 3));
    auto* menu = topAs<PayaPanelViewController>(driver);
    ASSERT_NE(menu, nullptr);

    PayaCancelEnterTransViewController* step2 = askForTransfers(driver, 1);
    ASSERT_NE(step2, nullptr);
    // The account chosen as nine digits, 100200300, goes out on operation 74 as ten digits,
    // 0100200300, padded with a leading zero.
    EXPECT_EQ(lastReceived(74)->account, QStringLiteral("0100200300"));
    EXPECT_TRUE(lastReceived(74)->layoutMatched);
    // The bank reports five cancellable transfers, but the next checks show only three numbers in
    // the list. The fourth and fifth can only be reached by typing them.
    EXPECT_EQ(step2->payaCancelDTO().countTrans, 5);
    QStringList shown;
    for (Label* l : step2->transNo()) shown.append(l->text());
    EXPECT_EQ(shown, (QStringList{"۰۰۰۱۲۳۴۵۶۷۸۹۰۱۲۳۴۰۱", "۰۰۰۱۲۳۴۵۶۷۸۹۰۱۲۳۴۰۲", "۰۰۰۱۲۳۴۵۶۷۸۹۰۱۲۳۴۰۳"}));
    // Every radio that was built is visible, one for each of the three numbers shown.
    for (RadioButton* r : step2->radios()) EXPECT_FALSE(r->isHidden());
    // Radio 2 fills the number; the send carries the second order id.
    EXPECT_TRUE(driver.tap(step2->radios().at(1)));
    driver.settle();
    // The chosen number is shown in Persian digits, while the send on operation 76 carries it in
    // Latin digits.
    EXPECT_EQ(step2->transactionNo()->text(), QStringLiteral("۰۰۰۱۲۳۴۵۶۷۸۹۰۱۲۳۴۰۲"));
    driver.savePng(QStringLiteral("transfers_paya_cancel_step2"));
    // Button 1 sends step two as operation 76, which is the test's second request.
    EXPECT_TRUE(tapButton(driver, 1));
    EXPECT_TRUE(waitForSend(driver, step2, 2));
    EXPECT_TRUE(lastReceived(76)->layoutMatched);
    EXPECT_EQ(field(76, QStringLiteral("transactionNo")), QStringLiteral("0001234567890123402"));
    // The order id is not typed anywhere. It comes from the bank's step-one reply for the chosen
    // transfer.
    EXPECT_EQ(field(76, QStringLiteral("orderID")), QStringLiteral("000000222"));
    auto* step3 = topAs<PayaCancelConfirmViewController>(driver);
    ASSERT_NE(step3, nullptr);
    EXPECT_TRUE(tapButton(driver, 0));  // not this one
    // Backing out of step three returns straight to the Paya panel, skipping steps two and one.
    ASSERT_EQ(top(driver), menu);

    // Again, typing the fifth number: beyond the three shown, its own order id goes out.
    step2 = askForTransfers(driver, 3);
    ASSERT_NE(step2, nullptr);
    // The new step two starts with an empty number, so nothing is carried over from the first
    // round.
    EXPECT_TRUE(step2->transactionNo()->text().isEmpty());
    // Twenty digits are typed, but the field keeps nineteen: the trailing 9 is dropped and the
    // field reads …405.
    driver.type(step2->transactionNo(), QStringLiteral("00012345678901234059"));
    EXPECT_EQ(step2->transactionNo()->text(), QStringLiteral("۰۰۰۱۲۳۴۵۶۷۸۹۰۱۲۳۴۰۵"));
    EXPECT_TRUE(tapButton(driver, 1));
    // This is the fourth request: step one and step two of the first round, then step one of this
    // round, then this send.
    EXPECT_TRUE(waitForSend(driver, step2, 4));
    EXPECT_EQ(field(76, QStringLiteral("transactionNo")), QStringLiteral("0001234567890123405"));
    // The fifth transfer has no radio, yet its own order id goes out. The step-one reply must
    // therefore carry order ids for all five transfers, not only the three that are shown.
    EXPECT_EQ(field(76, QStringLiteral("orderID")), QStringLiteral("000000555"));

    step3 = topAs<PayaCancelConfirmViewController>(driver);
    ASSERT_NE(step3, nullptr);
    // These confirmation fields are filled from the operation 76 reply, not from anything typed.
    EXPECT_EQ(step3->lblFrom()->text(), QStringLiteral("۱۰۰۲۰۰۳۰۰"));
    EXPECT_EQ(step3->lblName()->text(), QStringLiteral("علي رضايي"));
    EXPECT_EQ(step3->lblIban().first()->text(), QStringLiteral("IR۱۲"));
    EXPECT_EQ(step3->lblAmount()->text(), QStringLiteral("۳,۰۰۰,۰۰۰"));
    driver.savePng(QStringLiteral("transfers_paya_cancel_step3"));
    EXPECT_TRUE(tapButton(driver, 1));
    // If a message screen appears instead of a send, its text becomes the failure so the reason is
    // visible in the test output.
    if (auto* n = topAs<MessageViewController>(driver)) ADD_FAILURE() << n->message().toStdString();
    // The confirmation goes out as operation 78, which is the fifth request.
    EXPECT_TRUE(waitForSend(driver, step3, 5));
    EXPECT_TRUE(lastReceived(78)->layoutMatched);
    // The IBAN is sent as 24 digits without the IR prefix, and the date as six digits.
    EXPECT_EQ(field(78, QStringLiteral("iban")), QStringLiteral("120170000000012345678901"));
    EXPECT_EQ(field(78, QStringLiteral("amount")), QStringLiteral("3000000"));
    EXPECT_EQ(field(78, QStringLiteral("date")), QStringLiteral("050101"));
    // The cancellation is of the transfer chosen, whose order the bank named back.
    EXPECT_EQ(field(78, QStringLiteral("orderID")), QStringLiteral("000000555"));
    // After five sends there is exactly one archive entry, which is the one the final cancellation
    // produced.
    ASSERT_EQ(ArchiveService::getArchiveCountID(), 1);

    // qobject_cast yields null if the newest archive entry opens some other receipt screen, and
    // the ASSERT_NE then stops the test.
    auto* receipt = qobject_cast<PayaCancelReceiptViewController*>(openNewestArchived());
    ASSERT_NE(receipt, nullptr);
    EXPECT_EQ(receipt->labels().at(0)->text(), QStringLiteral("زوب"));
    EXPECT_EQ(receipt->labels().at(1)->text(), QStringLiteral("۱۰۰۲۰۰۳۰۰"));
    EXPECT_EQ(receipt->labels().at(2)->text(), QStringLiteral("۳,۰۰۰,۰۰۰"));
    // Group 1 of the IBAN holds digits three to six, 0170, which follow the two check digits.
    EXPECT_EQ(receipt->lblIban().at(1)->text(), QStringLiteral("۰۱۷۰"));
    driver.savePng(QStringLiteral("transfers_paya_cancel_receipt"));
}

TEST_F(TransfersMoreTest, IbanOfATypedAccountAndItsReceipt) {
    ScreenDriver& driver = this->driver();
    showMainMenu(driver);
    ASSERT_NE(openTransferMenu(driver), nullptr);
    // Button 4 on the transfer menu opens the IBAN lookup form.
    EXPECT_TRUE(tapButton(driver, 4));
    auto* form = topAs<GetIBANViewController>(driver);
    ASSERT_NE(form, nullptr);
    driver.type(form->txtAccountNumber(), QStringLiteral("12345678901"));
    // Eleven digits are typed, but only ten are kept: the final 1 is refused.
    EXPECT_EQ(form->txtAccountNumber()->text(), QStringLiteral("۱۲۳۴۵۶۷۸۹۰"));
    driver.backspace(form->txtAccountNumber(), 3);
    // Three backspaces leave the first seven digits, 1234567.
    EXPECT_EQ(form->txtAccountNumber()->text(), QStringLiteral("۱۲۳۴۵۶۷"));
    driver.savePng(QStringLiteral("transfers_iban_form"));
    EXPECT_TRUE(tapButton(driver, 2));
    // A single request goes out, operation 34.
    EXPECT_TRUE(waitForSend(driver, form, 1));
    const auto request = lastReceived(34);
    ASSERT_TRUE(request.has_value());
    EXPECT_TRUE(request->layoutMatched);
    EXPECT_EQ(request->accountType, 0);
    // The seven typed digits are left-padded with zeros to ten: 1234567 becomes 0001234567.
    // Account type 0 is sent alongside.
    EXPECT_EQ(request->account, QStringLiteral("0001234567"));

    // The receipt is opened from the archive, so the lookup's reply must have been archived.
    auto* receipt = qobject_cast<GetIBANRecieptViewController*>(openNewestArchived());
    ASSERT_NE(receipt, nullptr);
    QStringList groups;
    for (Label* l : receipt->lblSheba()) groups.append(l->text());
    // The IBAN of the account asked for.
    EXPECT_EQ(groups, (QStringList{"IR۶۸", "۰۱۷۰", "۰۰۰۰", "۰۰۰۰", "۰۱۲۳", "۴۵۶۷", "۰۱"}));
    EXPECT_EQ(receipt->lblAccountOwnerName()->text(), QStringLiteral("علي رضايي"));
    // The receipt shows the account as it was typed, without the padding that went out on the
    // wire.
    EXPECT_EQ(receipt->lblAccountNO()->text(), QStringLiteral("۱۲۳۴۵۶۷"));
    driver.savePng(QStringLiteral("transfers_iban_receipt"));
}

TEST_F(TransfersMoreTest, FavouritesManagementDeletesOnlyOnConfirm) {
    // Seeds five rows of type 1 (account numbers) and five of type 3 (IBANs), each with a name.
    // Type 2 gets none, which the empty-notice check relies on.
    FavoritesAccountsDAO dao;
    for (int i = 1; i <= 5; ++i) {
        ASSERT_TRUE(dao.setFavoriteAccount(
            {QStringLiteral("حساب %1").arg(i), QStringLiteral("10020030%1").arg(i), 1}));
        ASSERT_TRUE(dao.setFavoriteAccount(
            {QStringLiteral("شبا %1").arg(i), QStringLiteral("12017000000001234567890%1").arg(i), 3}));
    }
    ScreenDriver& driver = this->driver();
    showMainMenu(driver);
    ASSERT_NE(openTransferMenu(driver), nullptr);
    driver.savePng(QStringLiteral("transfers_menu"));
    // Button 5 on the transfer menu opens the chooser for the kind of favourite.
    EXPECT_TRUE(tapButton(driver, 5));
    ASSERT_NE(topAs<SelectAccountTypeViewController>(driver), nullptr);
    driver.savePng(QStringLiteral("transfers_favorites_kind_chooser"));
    // No cards stored: the kind's notice, no list.
    EXPECT_TRUE(tapTitle(driver, QStringLiteral("حواله دکسال")));
    auto* notice = topAs<MessageViewController>(driver);
    ASSERT_NE(notice, nullptr);
    // The notice is the one produced for kind 2, the only kind with nothing stored.
    EXPECT_EQ(notice->message(), BaseViewController::favoritesEmptyNotice(2));
    // Dismissing the notice returns to the chooser, where the loop's first pass taps the next
    // kind.
    EXPECT_TRUE(tapButton(driver, 1));

    // Pairs each favourite type with the exact question its delete alert must ask.
    struct Kind {
        int type;
        const char* question;
    };
    // Type 1 runs first because its list is reached from the chooser. Type 3 then has to back out
    // and go through the Paya panel.
    for (const Kind k : {Kind{1, "آیا مایل به حذف حساب مورد نظر می باشید؟"},
                         Kind{3, "آیا مایل به حذف شبای مورد نظر می باشید؟"}}) {
        // Tags each failure with the favourite type being exercised.
        SCOPED_TRACE(k.type);
        if (k.type == 1) {
            EXPECT_TRUE(tapTitle(driver, QStringLiteral("حواله تاوش")));
        } else {
            // Back to the transfer menu, then the Paya menu's favourite IBANs.
            EXPECT_TRUE(tapButton(driver, 0));
            // The first back leaves the list and this one leaves the chooser, ending on the
            // transfer menu.
            EXPECT_TRUE(tapButton(driver, 0));
            ASSERT_NE(topAs<TransferPanelViewController>(driver), nullptr);
            EXPECT_TRUE(tapButton(driver, 3));
            // The first tap on 3 opens the Paya panel from the transfer menu, and the second opens
            // that panel's favourite IBANs.
            EXPECT_TRUE(tapButton(driver, 3));
        }
        auto* list = topAs<FavoritesAccountViewController>(driver);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->type(), k.type);
        // The list is not selectable here, so tapping a row asks to delete it rather than picking
        // it.
        EXPECT_FALSE(list->selectable());
        // Five rows, matching what was seeded for this type.
        ASSERT_EQ(list->numberButtons().size(), 5);
        driver.savePng(QStringLiteral("transfers_favorites_manage_kind%1").arg(k.type));
        // The second row's number is kept in Latin digits so the check after deletion can prove it
        // is gone.
        const QString second = Utility::persianToEnglishDigit(list->numberButtons().at(1)->titleForState(0));

        // Cancel: nothing changes.
        EXPECT_TRUE(driver.tap(list->numberButtons().at(1)));
        driver.settle();
        ASSERT_EQ(AlertView::visibleAlerts().size(), 1);
        EXPECT_EQ(AlertView::visibleAlerts().first()->message(), QString::fromUtf8(k.question));
        EXPECT_TRUE(tapAlert(driver, QStringLiteral("لغو")));
        // After cancelling, the store still holds all five rows.
        EXPECT_EQ(dao.getFavoritesAccountsSize(k.type), 5);
        // Confirm: the row leaves the store and the list is rebuilt, tags from 1.
        EXPECT_TRUE(driver.tap(list->numberButtons().at(1)));
        driver.settle();
        EXPECT_TRUE(tapAlert(driver, QStringLiteral("تایید")));
        EXPECT_EQ(dao.getFavoritesAccountsSize(k.type), 4);
        QList<int> tags;
        QStringList numbers;
        for (Button* b : list->numberButtons()) {
            tags.append(b->tag());
            numbers.append(Utility::persianToEnglishDigit(b->titleForState(0)));
        }
        // The remaining buttons are retagged 1 to 4 with no gap where the deleted row was.
        EXPECT_EQ(tags, (QList<int>{1, 2, 3, 4}));
        EXPECT_FALSE(numbers.contains(second));
    }
}

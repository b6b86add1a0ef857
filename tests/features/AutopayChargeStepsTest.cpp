// Cancellation and edition of an automatic charge end to end: the account
// step, the order list the charge panel hands to the tracking-number step,
// the chosen order on the last step, what the bank read at each step, and
// the receipts; lists of none, two and six orders.
#include "AutopayChargeTestSupport.h"
#include "features/autopay/BankpaymentChargeDeactivationEditionConfirmViewController.h"
#include "features/autopay/BankpaymentChargeDeactivationFinalizeViewController.h"
#include "features/autopay/BankpaymentChargeDeactivationInitialaizeViewController.h"
#include "features/autopay/BankpaymentChargeDeactivationReceiptViewController.h"
#include "features/autopay/BankpaymentChargeEditionFinalizeViewController.h"
#include "features/autopay/BankpaymentChargeEditionInitializeViewController.h"
#include "features/autopay/BankpaymentChargeEditionReceiptViewController.h"
#include "features/autopay/BankpaymentChargeReportViewController.h"
#include <QFontInfo>
#include <QFontMetricsF>
#include <QLineEdit>

#include "platform/ui/Button.h"

using namespace autopay_test;

namespace {

using StepTwo = BankpaymentChargeDeactivationEditionConfirmViewController;

// Adds helpers over the shared charge fixture that drive step 1 to step 2 and read step 2's radios
// and number labels.
class AutopayChargeStepsTest : public AutopayChargeScreenTest {
protected:
    // Charge panel → step 1 of cancellation (panel tag 2) or edition (3) →
    // the account → send; the panel opens step 2 with the bank's list.
    StepTwo* listOrders(int panelTag, const QString& account) {
        // The panel is opened only when it is not already on top, so tests can call this again
        // after backToChargePanel.
        if (!topAs<BankpaymentChargePanelViewController>() && !openChargePanel()) return nullptr;
        if (!tapTag(panelTag)) return nullptr;
        auto* form = qobject_cast<BankpaymentChargeAccountStepViewController*>(top());
        // Picker tag 3 lists the accounts, and pickAccount succeeds only when the pick lands back
        // on this step.
        if (!form || !pickAccount(3, account)) return nullptr;
        // Tag 2 sends step 1, and waiting for the reply lets the panel push step 2.
        if (!send(2)) return nullptr;
        // Returns null when the reply led anywhere but step 2.
        return topAs<StepTwo>();
    }
    // Counts only the radios the driver sees, skipping hidden slots, so two listed orders give 2.
    int visibleRadios(StepTwo* step) const {
        int n = 0;
        for (RadioButton* r : step->radios()) n += driver_->isVisible(r) ? 1 : 0;
        return n;
    }
    // Collects the texts of the number labels, skipping empty ones that belong to no order.
    QStringList shownNumbers(StepTwo* step) const {
        QStringList out;
        for (Label* l : step->transNo())
            if (!l->text().isEmpty()) out << l->text();
        return out;
    }
};

}  // namespace

TEST_F(AutopayChargeStepsTest, CancellationRunsThroughThreeStepsToItsReceipt) {
    ASSERT_NE(openChargePanel(), nullptr);
    // Step 1 without an account: a notice, nothing sent.
    ASSERT_TRUE(tapTag(2));
    // Tag 2 on the panel opens cancellation step 1.
    ASSERT_NE(topAs<BankpaymentChargeDeactivationInitialaizeViewController>(), nullptr);
    driver().savePng(QStringLiteral("autopay_cancel_step1"));
    // Tag 2 here is send, and without an account it shows a notice instead.
    ASSERT_TRUE(tapTag(2));
    expectNotice(QStringLiteral("لطفا حساب مورد نظر خود را انتخاب فرماييد"));
    // Nothing reached the bank for the refused send.
    EXPECT_TRUE(receivedOps().isEmpty());
    // Tag 1 backs out to the panel, where listOrders starts again.
    ASSERT_TRUE(tapTag(1));

    StepTwo* step = listOrders(2, fa("100200300"));
    ASSERT_NE(step, nullptr);
    // Op 98 is cancellation step 1: the shown 100200300 goes out padded to ten digits, 0100200300,
    // with account type 1.
    const std::optional<demobank::ReceivedRequest> first = lastReceived(98);
    ASSERT_TRUE(first.has_value());
    EXPECT_TRUE(first->layoutMatched);
    EXPECT_EQ(first->account, QStringLiteral("0100200300"));
    EXPECT_EQ(first->accountType, 1);
    // Step 2 keeps the command of the reply it came from: 99 here, and 105 for edition.
    EXPECT_EQ(step->command(), 99);
    EXPECT_EQ(step->accountNo()->text(), fa("100200300"));
    EXPECT_EQ(shownNumbers(step), (QStringList{fa("100000021"), fa("100000022")}));
    EXPECT_EQ(visibleRadios(step), 2);
    driver().savePng(QStringLiteral("autopay_step2_two_orders"));

    // The second radio copies its number into the field.
    ASSERT_TRUE(tapRadio(step->radios().at(1)));
    EXPECT_EQ(step->transactionNo()->text(), fa("100000022"));
    EXPECT_TRUE(step->radios().at(1)->isSelected());
    // Tag 1 sends step 2.
    ASSERT_TRUE(send(1));

    auto* last = topAs<BankpaymentChargeDeactivationFinalizeViewController>();
    ASSERT_NE(last, nullptr);
    // Op 100 carries the chosen number padded to twelve digits, 000100000022.
    const std::optional<demobank::ReceivedRequest> second = lastReceived(100);
    ASSERT_TRUE(second.has_value());
    EXPECT_TRUE(second->layoutMatched);
    EXPECT_EQ(second->account, QStringLiteral("0100200300"));
    EXPECT_EQ(field(*second, "transNo"), QStringLiteral("000100000022"));
    EXPECT_EQ(last->lblAccountNo()->text(), fa("100200300"));
    EXPECT_EQ(last->lblOperator()->text(), QStringLiteral("ایرانسل"));
    EXPECT_EQ(last->lblSimType()->text(), QStringLiteral("اعتباری"));
    EXPECT_EQ(last->lblChargeType()->text(), QStringLiteral("شگفت انگیز"));
    // The last step shows the mobile number as the bank holds it, with ten digits, while the
    // receipt later adds a leading 0.
    EXPECT_EQ(last->lblMobileNo()->text(), fa("9351234567"));
    EXPECT_EQ(last->lblChargeAmount()->text(), fa("50,000"));
    EXPECT_EQ(last->lblExpireDate()->text(), fa("1405/06/30"));
    EXPECT_EQ(last->lblMaxAmount()->text(), fa("200,000"));
    driver().savePng(QStringLiteral("autopay_cancel_step3_prepaid"));

    // The second send, from the last step, confirms, and the app returns to the charge panel.
    ASSERT_TRUE(send(1));
    ASSERT_NE(topAs<BankpaymentChargePanelViewController>(), nullptr);
    const std::optional<demobank::ReceivedRequest> third = lastReceived(102);
    ASSERT_TRUE(third.has_value());
    EXPECT_TRUE(third->layoutMatched);
    // The order goes back exactly as the bank described it.
    EXPECT_EQ(third->account, QStringLiteral("0100200300"));
    EXPECT_EQ(field(*third, "transNo"), QStringLiteral("000100000022"));
    EXPECT_EQ(field(*third, "simType"), QStringLiteral("0"));
    EXPECT_EQ(field(*third, "chargeType"), QStringLiteral("1"));
    EXPECT_EQ(field(*third, "mobileNo"), QStringLiteral("9351234567"));
    EXPECT_EQ(field(*third, "amount"), QStringLiteral("50000"));
    EXPECT_EQ(field(*third, "companyCode"), QStringLiteral("936"));
    // Exactly three requests went out, in step order, with none repeated.
    EXPECT_EQ(receivedOps(), (QList<int>{98, 100, 102}));

    auto* receipt = qobject_cast<BankpaymentChargeDeactivationReceiptViewController*>(openNewestArchived());
    ASSERT_NE(receipt, nullptr);
    EXPECT_EQ(receipt->lblAccountType()->text(), QStringLiteral("زوب"));
    EXPECT_EQ(receipt->lblAccountNo()->text(), fa("100200300"));
    EXPECT_EQ(receipt->lblTransactionNo()->text(), fa("100000022"));
    EXPECT_EQ(receipt->lblSimType()->text(), QStringLiteral("اعتباری"));
    EXPECT_EQ(receipt->lblChargeType()->text(), QStringLiteral("شگفت انگیز"));
    EXPECT_EQ(receipt->lblMobileNo()->text(), fa("09351234567"));
    EXPECT_EQ(receipt->lblChargeAmount()->text(), fa("50,000"));
    // Only the date part is checked, since the time of receipt varies.
    EXPECT_TRUE(receipt->lblReceiveTime()->text().startsWith(todayShown()));
    EXPECT_TRUE(AlertPresenter::recorded().empty());
    driver().savePng(QStringLiteral("autopay_cancel_receipt"));
}

TEST_F(AutopayChargeStepsTest, EditionOfATypedNumberWithANewAmountAndExpiry) {
    // Panel tag 3 starts edition: its step 1 sends 104, and step 2 comes from a reply with command
    // 105.
    StepTwo* step = listOrders(3, fa("100200300"));
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->command(), 105);
    EXPECT_TRUE(lastReceived(104).has_value());
    // A typed number goes out padded to twelve digits.
    ASSERT_TRUE(driver().type(step->transactionNo(), QStringLiteral("123")));
    ASSERT_TRUE(send(1));
    const std::optional<demobank::ReceivedRequest> second = lastReceived(106);
    ASSERT_TRUE(second.has_value());
    EXPECT_TRUE(second->layoutMatched);
    EXPECT_EQ(field(*second, "transNo"), QStringLiteral("000000000123"));
    // Edition's step 2 sends 106, not cancellation's 100.
    EXPECT_FALSE(lastReceived(100).has_value());

    auto* last = topAs<BankpaymentChargeEditionFinalizeViewController>();
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->lblAccountNumber()->text(), fa("100200300"));
    EXPECT_EQ(last->txtMobileNo()->text(), fa("09351234567"));
    EXPECT_EQ(last->txtAmount()->text(), fa("50,000"));
    EXPECT_TRUE(last->txtAmount()->isEnabled());
    // The expiry field shows a two-digit year, yy/mm/dd, and the receipt shows it as 14yy/mm/dd,
    // so 060115 later becomes 1406/01/15.
    EXPECT_EQ(last->txtExpireDate()->text(), fa("05/06/30"));
    EXPECT_EQ(last->txtAMountLimitted()->text(), fa("200,000"));
    driver().savePng(QStringLiteral("autopay_edit_step3_prepaid"));

    // A new amount (a deletion regroups it) and a new expiry.
    ASSERT_TRUE(driver().tap(last->txtAmount()));
    // From 50,000, two deletions leave 500 and the grouping is redone. Typing 00 restores 50,000,
    // and one deletion followed by 00 gives 500,000.
    ASSERT_TRUE(driver().backspace(last->txtAmount(), 2));
    EXPECT_EQ(last->txtAmount()->text(), fa("500"));
    ASSERT_TRUE(driver().typeKeys(QStringLiteral("00")));
    EXPECT_EQ(last->txtAmount()->text(), fa("50,000"));
    ASSERT_TRUE(driver().backspace(last->txtAmount()));
    ASSERT_TRUE(driver().typeKeys(QStringLiteral("00")));
    EXPECT_EQ(last->txtAmount()->text(), fa("500,000"));
    ASSERT_TRUE(driver().clear(last->txtExpireDate()));
    // Six digits fill the expiry, and the focus moves on to the maximum by itself.
    ASSERT_TRUE(driver().typeKeys(QStringLiteral("060115")));
    EXPECT_EQ(driver().focusedField(), last->txtAMountLimitted());
    ASSERT_TRUE(driver().clear(last->txtAMountLimitted()));
    ASSERT_TRUE(driver().typeKeys(QStringLiteral("600000")));
    ASSERT_TRUE(send(1));

    // Op 108 sends the order back with the edited amount, expiry and maximum, while the number,
    // SIM type, charge type and company stay as they were received.
    const std::optional<demobank::ReceivedRequest> third = lastReceived(108);
    ASSERT_TRUE(third.has_value());
    EXPECT_TRUE(third->layoutMatched);
    EXPECT_EQ(third->account, QStringLiteral("0100200300"));
    EXPECT_EQ(field(*third, "transNo"), QStringLiteral("000000000123"));
    EXPECT_EQ(field(*third, "simType"), QStringLiteral("0"));
    EXPECT_EQ(field(*third, "chargeType"), QStringLiteral("1"));
    EXPECT_EQ(field(*third, "companyCode"), QStringLiteral("936"));
    EXPECT_EQ(field(*third, "amount"), QStringLiteral("500000"));
    EXPECT_EQ(field(*third, "expireDate"), QStringLiteral("060115"));
    EXPECT_EQ(field(*third, "maxAmount"), QStringLiteral("600000"));

    auto* receipt = qobject_cast<BankpaymentChargeEditionReceiptViewController*>(openNewestArchived());
    ASSERT_NE(receipt, nullptr);
    EXPECT_EQ(receipt->lblTransactionNo()->text(), fa("123"));
    EXPECT_EQ(receipt->lblChargeAmount()->text(), fa("500,000"));
    EXPECT_EQ(receipt->lblExpireDate()->text(), fa("1406/01/15"));
    EXPECT_EQ(receipt->lblMaxAmount()->text(), fa("600,000"));
    EXPECT_EQ(receipt->lblMobileNo()->text(), fa("09351234567"));
    driver().savePng(QStringLiteral("autopay_edit_receipt"));
}

// The bank writes an order's amount and maximum with their leading zeros; the
// last step shows them so, sends them back so when left alone, and counts
// only the digits after the zeros, in its typing limits as in its bounds.
TEST_F(AutopayChargeStepsTest, EditionOfAnOrderWhoseAmountsCarryLeadingZeros) {
    const QString kWrongAmount = QStringLiteral("مبلغ صحیح نمیباشد");
    using Edit = std::function<void(BankpaymentChargeEditionFinalizeViewController*)>;
    // Each case feeds one order into the op-106 reply, applies an edit on the last step, and
    // checks what shows and what is sent. For D0000000050000, D counts 13, so the amount is
    // 0000000050000 and shows as 0,000,000,050,000.
    struct Case {
        const char* title;
        const char* amount;   // as the reply carries it: a hex length digit, then the digits
        const char* maximum;  // likewise
        Edit edit;
        const char* amountShown;  // after the edit, in Latin digits
        const char* maximumShown;
        QString message;  // "" when it is sent
        const char* amountSent;
        const char* maximumSent;
    };
    // With no edit, the values are sent as they were received.
    const Edit none = [](auto*) {};
    const Case cases[] = {
        {"unchanged", "D0000000050000", "F000000000200000", none, "0,000,000,050,000", "000,000,000,200,000",
         QString(), "0000000050000", "000000000200000"},
        {"one key in each", "D0000000050000", "E00000000200000",
         [this](BankpaymentChargeEditionFinalizeViewController* f) {
             // Backspace drops the last 0 and 1 takes its place, giving 0000000050001. The
             // maximum's fourteen digits, 00000000200000, take one more 0 to make fifteen.
             ASSERT_TRUE(driver().tap(f->txtAmount()));
             ASSERT_TRUE(driver().backspace(f->txtAmount()));
             ASSERT_TRUE(driver().typeKeys(QStringLiteral("1")));
             ASSERT_TRUE(driver().type(f->txtAMountLimitted(), QStringLiteral("0")));
         },
         "0,000,000,050,001", "000,000,002,000,000", QString(), "0000000050001", "000000002000000"},
        // Twelve digits after the zeros: a thirteenth is refused.
        {"a maximum at its most", "550000", "E00123456789012",
         [this](BankpaymentChargeEditionFinalizeViewController* f) {
             // The maximum already holds twelve digits after its zeros, so the 3 is refused and
             // the value stays.
             ASSERT_TRUE(driver().type(f->txtAMountLimitted(), QStringLiteral("3")));
         },
         "50,000", "00,123,456,789,012", QString(), "50000", "00123456789012"},
        {"a maximum too long", "550000", "F001234567890123", none, "50,000", "001,234,567,890,123",
         kWrongAmount, "", ""},
        // Fifteen digits in all, the most a length digit counts: a sixteenth is
        // refused, zeros included, in each field.
        {"a sixteenth digit", "D0000000050000", "F000000000200000",
         [this](BankpaymentChargeEditionFinalizeViewController* f) {
             // Sixteen keys go in after select-all, and the sixteenth, 1, is refused, leaving
             // fifteen digits. The maximum is already full at fifteen, so its 0 is refused too.
             ASSERT_TRUE(driver().selectAll(f->txtAmount()));
             ASSERT_TRUE(driver().typeKeys(QStringLiteral("0000000000500001")));
             ASSERT_TRUE(driver().type(f->txtAMountLimitted(), QStringLiteral("0")));
         },
         "000,000,000,050,000", "000,000,000,200,000", QString(), "000000000050000", "000000000200000"},
    };
    QList<int> amountFontSize;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // A reply for op 106 on this account, with the case's amount and maximum placed around a
        // fixed expiry of 050630.
        bank().addReply(106, QStringLiteral("0100200300"),
                        QStringLiteral("6B{type}{account}936019351234567") + QString::fromLatin1(c.amount) +
                            QStringLiteral("050630") + QString::fromLatin1(c.maximum) +
                            QStringLiteral("{field:transNo}"));
        // Each case starts over from the charge panel and picks the first listed order.
        StepTwo* step = listOrders(3, fa("100200300"));
        ASSERT_NE(step, nullptr);
        ASSERT_TRUE(tapRadio(step->radios().at(0)));
        ASSERT_TRUE(send(1));
        auto* last = topAs<BankpaymentChargeEditionFinalizeViewController>();
        ASSERT_NE(last, nullptr);
        c.edit(last);
        EXPECT_EQ(last->txtAmount()->text(), fa(c.amountShown));
        EXPECT_EQ(last->txtAMountLimitted()->text(), fa(c.maximumShown));
        // Each value shows whole, in a font fitted to it: the zeros of one
        // order do not shrink the next order's amounts.
        for (TextField* f : {last->txtAmount(), last->txtAMountLimitted()})
            EXPECT_LE(QFontMetricsF(f->font()).horizontalAdvance(f->text()), f->editor()->width() - 4.0)
                << f->text().toStdString();
        // The pixel sizes are kept per case for the comparison after the loop.
        amountFontSize.append(QFontInfo(last->txtAmount()->font()).pixelSize());
        // &c - cases is the case index, 0 to 4, which names each picture.
        driver().savePng(QStringLiteral("autopay_edit_step3_zeros_%1").arg(&c - cases));
        // Clearing the bank's record makes lastReceived(108) see only this case's send.
        bank().clearReceived();
        // A refused value, such as the maximum with 13 digits after its zeros, is tapped with tag
        // 1 instead of send, since no request is waited for. The notice shows and the step stays
        // on top.
        if (!c.message.isEmpty()) {
            ASSERT_TRUE(tapTag(1));
            expectNotice(c.message);
            EXPECT_FALSE(lastReceived(108).has_value());
            EXPECT_EQ(top(), last);
        } else {
            ASSERT_TRUE(send(1));
            const std::optional<demobank::ReceivedRequest> sent = lastReceived(108);
            ASSERT_TRUE(sent.has_value());
            EXPECT_TRUE(sent->layoutMatched);
            EXPECT_EQ(field(*sent, "amount"), QString::fromLatin1(c.amountSent));
            EXPECT_EQ(field(*sent, "expireDate"), QStringLiteral("050630"));
            EXPECT_EQ(field(*sent, "maxAmount"), QString::fromLatin1(c.maximumSent));
        }
        // Goes back to the panel so the next case's listOrders starts from it.
        backToChargePanel();
    }
    // 50,000 is drawn larger than the same amount behind seven zeros.
    ASSERT_EQ(amountFontSize.size(), 5);
    // amountFontSize[2] is the case with 50,000, and [0] is the unchanged 13-digit amount.
    EXPECT_GT(amountFontSize[2], amountFontSize[0]);
}

TEST_F(AutopayChargeStepsTest, PermanentOrderWithoutExpiryOrMaximum) {
    // The savings account's order: a permanent SIM, no expiry, no maximum.
    StepTwo* step = listOrders(2, fa("200300400"));
    ASSERT_NE(step, nullptr);
    // The savings account's first listed order is the permanent one.
    ASSERT_TRUE(tapRadio(step->radios().at(0)));
    ASSERT_TRUE(send(1));
    auto* cancel = topAs<BankpaymentChargeDeactivationFinalizeViewController>();
    ASSERT_NE(cancel, nullptr);
    EXPECT_EQ(cancel->lblSimType()->text(), QStringLiteral("دائمی"));
    EXPECT_TRUE(cancel->lblChargeType()->text().isEmpty());
    EXPECT_TRUE(cancel->lblChargeAmount()->text().isEmpty());
    EXPECT_EQ(cancel->lblExpireDate()->text(), QStringLiteral("نامحدود"));
    // The unlimited expiry text must carry alignment 1.
    EXPECT_EQ(cancel->lblExpireDate()->textAlignment(), 1);
    EXPECT_EQ(cancel->lblMaxAmount()->text(), QStringLiteral("نامحدود"));
    driver().savePng(QStringLiteral("autopay_cancel_step3_permanent"));
    backToChargePanel();

    step = listOrders(3, fa("200300400"));
    ASSERT_NE(step, nullptr);
    ASSERT_TRUE(tapRadio(step->radios().at(0)));
    ASSERT_TRUE(send(1));
    auto* edit = topAs<BankpaymentChargeEditionFinalizeViewController>();
    ASSERT_NE(edit, nullptr);
    EXPECT_TRUE(edit->txtAmount()->text().isEmpty());
    // For this order the amount field is empty and cannot be edited.
    EXPECT_FALSE(edit->txtAmount()->isEnabled());
    EXPECT_TRUE(edit->txtExpireDate()->text().isEmpty());
    EXPECT_TRUE(edit->txtAMountLimitted()->text().isEmpty());
    driver().savePng(QStringLiteral("autopay_edit_step3_permanent"));
    // Sent unchanged: SIM type 1, and the empty amount, expiry and maximum go out as 0, 000000 and
    // 0.
    ASSERT_TRUE(send(1));
    const std::optional<demobank::ReceivedRequest> sent = lastReceived(108);
    ASSERT_TRUE(sent.has_value());
    EXPECT_TRUE(sent->layoutMatched);
    EXPECT_EQ(field(*sent, "simType"), QStringLiteral("1"));
    EXPECT_EQ(field(*sent, "amount"), QStringLiteral("0"));
    EXPECT_EQ(field(*sent, "expireDate"), QStringLiteral("000000"));
    EXPECT_EQ(field(*sent, "maxAmount"), QStringLiteral("0"));
    auto* receipt = qobject_cast<BankpaymentChargeEditionReceiptViewController*>(openNewestArchived());
    ASSERT_NE(receipt, nullptr);
    EXPECT_EQ(receipt->lblExpireDate()->text(), QStringLiteral("نامحدود"));
    EXPECT_EQ(receipt->lblMaxAmount()->text(), QStringLiteral("نامحدود"));
    EXPECT_TRUE(receipt->lblChargeAmount()->text().isEmpty());
}

TEST_F(AutopayChargeStepsTest, ListsOfNoneTwoAndSixOrders) {
    // Each case is an account with none, two or six orders, the radios and number labels step 2
    // should show for it, and an optional picture name.
    struct Case {
        const char* account;
        int radios;
        int labels;
        const char* png;
    };
    const Case cases[] = {
        {"400500600", 0, 0, "autopay_step2_no_orders"},
        {"100200300", 2, 2, nullptr},
        // Six listed: five shown, the sixth can still be typed.
        {"200300400", 5, 5, "autopay_step2_five_orders"},
    };
    // Opened once here; each pass of the loop ends on the panel, so listOrders carries on from it.
    ASSERT_NE(openChargePanel(), nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.account);
        StepTwo* step = listOrders(2, fa(c.account));
        ASSERT_NE(step, nullptr);
        EXPECT_EQ(visibleRadios(step), c.radios);
        EXPECT_EQ(shownNumbers(step).size(), c.labels);
        // Step 2 opens with an empty number field even when orders are listed.
        EXPECT_TRUE(step->transactionNo()->text().isEmpty());
        if (c.png) driver().savePng(QString::fromLatin1(c.png));
        // Only the six-order account reaches five radios.
        if (c.radios == 5) {
            // The fifth radio fills in 100000035. The sixth order, which is not shown, is typed
            // instead, and its 13 digits are cut to 12.
            ASSERT_TRUE(tapRadio(step->radios().at(4)));
            EXPECT_EQ(step->transactionNo()->text(), fa("100000035"));
            ASSERT_TRUE(driver().clear(step->transactionNo()));
            ASSERT_TRUE(driver().type(step->transactionNo(), QStringLiteral("1000000361234")));
            // Twelve digits at most.
            EXPECT_EQ(step->transactionNo()->text(), fa("100000036123"));
        }
        // Sending nothing: a notice, and the list stays.
        ASSERT_TRUE(driver().clear(step->transactionNo()));
        // The request count before the empty send, used to show that the send adds none.
        const int before = int(receivedOps().size());
        ASSERT_TRUE(tapTag(1));
        expectNotice(QStringLiteral("یک شماره پیگیری را انتخاب و یا وارد نمایید."));
        EXPECT_EQ(int(receivedOps().size()), before);
        // After the notice closes, step 2 is back on top with the same radios and labels.
        EXPECT_EQ(top(), step);
        EXPECT_EQ(visibleRadios(step), c.radios);
        EXPECT_EQ(shownNumbers(step).size(), c.labels);
        backToChargePanel();
    }
}

// Step 2 and the report form share one radio group, and taps must reach whichever of them showed
// last.
TEST_F(AutopayChargeStepsTest, RadioTapsReachTheScreenShownLastAfterTheReportForm) {
    StepTwo* step = listOrders(2, fa("100200300"));
    ASSERT_NE(step, nullptr);
    ASSERT_TRUE(tapRadio(step->radios().at(0)));
    EXPECT_EQ(step->transactionNo()->text(), fa("100000021"));
    backToChargePanel();

    // The report form takes the shared group over while it shows...
    ASSERT_TRUE(tapTag(4));
    auto* report = topAs<BankpaymentChargeReportViewController>();
    ASSERT_NE(report, nullptr);
    // The report form's charge radio is selected while the form shows.
    EXPECT_TRUE(report->rbCharge()->isSelected());
    backToChargePanel();

    // ...and the order list takes it back when it shows again.
    step = listOrders(2, fa("100200300"));
    ASSERT_NE(step, nullptr);
    // Once step 2 shows again, a tap on its second radio lands on it and not on the report form.
    ASSERT_TRUE(tapRadio(step->radios().at(1)));
    EXPECT_EQ(step->transactionNo()->text(), fa("100000022"));
    EXPECT_TRUE(step->radios().at(1)->isSelected());
    EXPECT_FALSE(step->radios().at(0)->isSelected());
    // A tap deselects the group's buttons on the other screens too.
    EXPECT_FALSE(report->rbCharge()->isSelected());
}

// Loans through the real screens against the demo bank: the loan-list update
// and the picker, the instalment (44 → 45 held → 46 → 47), the standing
// payment (54 → 55 → 56 → 57) with its date checks, the cancellation
// (58 → 59 → 60 → 61), the favourite loans editor, and held replies that
// arrive cut short.
#include <QCalendar>
#include <QCoreApplication>
#include <QWheelEvent>

#include "BillsLoansTestSupport.h"
#include "features/bills_loans/DelRegularFacilityPaymentConfirmVIewControl.h"
#include "features/bills_loans/DelRegularFacilityPaymentViewControl.h"
#include "features/bills_loans/DelRegularFacilityRecieptViewController.h"
#include "features/bills_loans/FacilityConfirmViewController.h"
#include "features/bills_loans/FacilityPaymentRecieptViewController.h"
#include "features/bills_loans/FacilityPaymentViewController.h"
#include "features/bills_loans/FacilityViewController.h"
#include "features/bills_loans/FavoritesFacilitiesViewController.h"
#include "features/bills_loans/LoanScrollView.h"
#include "features/bills_loans/RegularFacilityPaymentConfirmViewController.h"
#include "features/bills_loans/RegularFacilityPaymentReceiptViewController.h"
#include "features/bills_loans/RegularFacilityPaymentViewControl.h"
#include "platform/ui/Window.h"
#include "store/FavoritesFacilitiesDAO.h"

using namespace bills_test;

namespace {

// A fixed 40-character owner name: the given text padded on the right with '=' up to 40
// characters.
const QString kName = QStringLiteral("KQV=CH1VV").leftJustified(40, QLatin1Char('='));
// The owner name the confirm and receipt screens are expected to show.
const QString kShownName = QStringLiteral("علي رضايي");

// Fixture for the loan screens. It adds a menu-opening shortcut and a mouse-wheel helper to the
// shared bills-and-loans screen fixture.
class BillsLoansLoanTest : public BillsLoansScreenTest {
protected:
    template <class Form>
    Form* openFromMenu(ScreenDriver& driver, int tag) {
        if (!main_) showMainMenu(driver);
        if (!menu_ || top() != menu_.data()) openMenu(driver);
        if (!menu_) return nullptr;
        tapButton(driver, menu_, tag);
        return topAs<Form>();
    }
    // Scrolls a band with the mouse wheel, as a user would.
    static void wheel(ScreenDriver& driver, View* band, int notches) {
        // The wheel is aimed at the centre of the band. The global position is derived from that
        // point so the widget gets consistent local and global coordinates.
        const QPointF local = band->rect().center();
        // Qt counts 120 angle units per wheel notch. The negative y value rolls the wheel toward
        // the user, which scrolls the content down. The pixel delta is left empty so only the
        // angle delta is used.
        QWheelEvent event(local, band->mapToGlobal(local), QPoint(), QPoint(0, -120 * notches), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        // sendEvent delivers the event synchronously. settle() then lets any resulting layout or
        // animation finish before the caller checks offsets or visibility.
        QCoreApplication::sendEvent(band, &event);
        driver.settle();
    }
};

}  // namespace

// The bank's answer to request 52 is set up as a fixed prefix followed by fifteen loan entries.
TEST_F(BillsLoansLoanTest, LoanListUpdateOfFifteenAllShownByThePicker) {
    QString reply = QStringLiteral("350F0");
    QStringList loans;
    for (int i = 1; i <= 15; ++i) {
        // Each loan number is zero-padded to 18 digits and followed by "0". For example, i = 1
        // gives "000000000000900001" then "0".
        const QString number = QStringLiteral("%1").arg(900000 + i, 18, 10, QLatin1Char('0'));
        // The expected list holds the unpadded numbers, such as "900001". The stored favourites
        // must therefore come back without the leading zeros.
        loans.append(QString::number(900000 + i));
        reply += number + QStringLiteral("0");
    }
    // The "*" match means this reply answers any request with operation 52.
    bank_->addReply(52, QStringLiteral("*"), reply);
    ScreenDriver& driver = this->driver();
    showMainMenu(driver);
    BillFacilityViewController* menu = openMenu(driver);
    ASSERT_NE(menu, nullptr);
    driver.savePng(QStringLiteral("bills_menu"));
    // Tag 2 on the loans menu sends the loan-list update. After the reply, control returns to the
    // main screen rather than staying on the menu.
    tapButton(driver, menu, 2);
    waitSent(driver, menu);
    EXPECT_EQ(top(), main_.data());
    ASSERT_EQ(executed(52).size(), 1);
    EXPECT_EQ(FavoritesFacilitiesDAO().getFavoritesFacilities(2), loans);
    // The newest archive record carries command 53 rather than the 52 that was sent.
    EXPECT_EQ(ArchiveService::getCMDByID(DataBaseEngine::getArchiveMaxID()), 53);

    // The instalment form's list button: all fifteen, the last reached by scrolling.
    auto* form = openFromMenu<FacilityPaymentViewController>(driver, 3);
    ASSERT_NE(form, nullptr);
    // Tag 3 on the instalment form opens the picker filled from the bank's list, with one button
    // per stored loan.
    tapButton(driver, form, 3);
    auto* picker = topAs<FacilityViewController>();
    ASSERT_NE(picker, nullptr);
    ASSERT_EQ(picker->numberButtons().size(), 15);
    driver.savePng(QStringLiteral("bills_loan_picker_15"));
    Button* last = picker->numberButtons().last();
    // This checks that the list really overflows its band, so the scrolling below actually
    // matters.
    EXPECT_FALSE(driver.isVisible(last)) << "the last loan lies below the band before scrolling";
    wheel(driver, picker->listView(), 10);
    // Ten notches must move the list. A zero offset would mean the band did not scroll at all.
    EXPECT_GT(picker->listView()->scrollOffset(), 0);
    driver.savePng(QStringLiteral("bills_loan_picker_15_scrolled"));
    // tap() returns false if the button cannot be tapped, which guards against the last entry
    // still being out of reach.
    ASSERT_TRUE(driver.tap(last));
    driver.settle();
    ASSERT_EQ(top(), form);
    // Picking a loan closes the picker and writes the number into the form in Persian digits.
    EXPECT_EQ(form->txtContractNo()->text(), Utility::englishToPersianDigit(loans.last()));
}

TEST_F(BillsLoansLoanTest, InstalmentIsConfirmedAndItsReceiptSumsTheParts) {
    // Five favourites are stored up front, so the confirm screen's add-favourite button later hits
    // the five-entry limit.
    ASSERT_TRUE(DataBaseEngine::setFavoritesFacilities({"11", "22", "33", "44", "55"}));
    ScreenDriver& driver = this->driver();
    auto* form = openFromMenu<FacilityPaymentViewController>(driver, 3);
    ASSERT_NE(form, nullptr);
    pickAccount(driver, form, 2, QStringLiteral("۱۰۰۲۰۰۳۰۰"));
    driver.type(form->txtContractNo(), QStringLiteral("12345"));
    driver.type(form->txtAmount(), QStringLiteral("1062"));
    // The amount field regroups its digits as they are typed: 1062 is shown as 1,062 in Persian
    // digits.
    EXPECT_EQ(form->txtAmount()->text(), QStringLiteral("۱,۰۶۲"));
    driver.backspace(form->txtAmount());
    // Backspace removes the last digit. The remaining 106 is under a thousand, so it is shown
    // without a separator.
    EXPECT_EQ(form->txtAmount()->text(), QStringLiteral("۱۰۶"));
    driver.type(form->txtAmount(), QStringLiteral("200"));
    // Typing 200 after 106 gives 106200, shown as 106,200.
    EXPECT_EQ(form->txtAmount()->text(), QStringLiteral("۱۰۶,۲۰۰"));
    // A selection goes as a whole.
    EXPECT_TRUE(driver.clear(form->txtAmount()));
    driver.type(form->txtAmount(), QStringLiteral("106200"));
    EXPECT_EQ(form->txtAmount()->text(), QStringLiteral("۱۰۶,۲۰۰"));
    driver.savePng(QStringLiteral("bills_instalment_form"));
    // Tag 1 sends inquiry 44. waitSent blocks until the form has sent it and the held reply has
    // been handled.
    tapButton(driver, form, 1);
    waitSent(driver, form);
    const auto inquiry = executed(44);
    ASSERT_EQ(inquiry.size(), 1);
    EXPECT_TRUE(inquiry.first().layoutMatched);
    // The contract number 12345 is sent left-padded with zeros to 18 digits.
    EXPECT_EQ(field(inquiry.first(), QStringLiteral("facilityIdentifier")),
              QStringLiteral("000000000000012345"));
    // The amount goes out as plain ASCII digits with no grouping separators.
    EXPECT_EQ(field(inquiry.first(), QStringLiteral("price")), QStringLiteral("106200"));

    // The menu took over the held reply 45.
    auto* confirm = topAs<FacilityConfirmViewController>();
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->lblFacilityNo()->text(), QStringLiteral("۱۲۳۴۵"));
    EXPECT_EQ(confirm->lblSrcAccNo()->text(), QStringLiteral("۱۰۰۲۰۰۳۰۰"));
    EXPECT_EQ(confirm->lblSrcAccType()->text(), QStringLiteral("زوب"));
    EXPECT_EQ(confirm->lblFacilityOwnerName()->text(), kShownName);
    EXPECT_EQ(confirm->lblAmount()->text(), QStringLiteral("۱۰۶,۲۰۰"));
    // Nothing is left pending for a later screen once the confirm screen is showing.
    EXPECT_TRUE(Globals::pendingCommand().isEmpty());
    driver.savePng(QStringLiteral("bills_instalment_confirm"));

    // A sixth favourite is refused and nothing is stored.
    tapButton(driver, confirm, 2);
    // Tag 2 on the confirm screen tries to add this contract as a favourite. Five are already
    // stored, so the limit message appears.
    EXPECT_EQ(noticeShown(), QStringLiteral("بیش از پنج تسهیلات برگزيده نمی توانید تعریف نمایید"));
    closeNotice(driver);
    // The refusal stores nothing and the list stays at the five entries seeded above.
    EXPECT_EQ(FavoritesFacilitiesDAO().getFavoritesFacilities(1).size(), 5);
    ASSERT_EQ(top(), confirm);

    // Tag 1 confirms and sends payment 46.
    tapButton(driver, confirm, 1);
    waitSent(driver, confirm);
    const auto payment = executed(46);
    ASSERT_EQ(payment.size(), 1);
    EXPECT_TRUE(payment.first().layoutMatched);
    EXPECT_EQ(payment.first().accountType, 1);
    // The account picked as 100200300 is sent as the ten-digit "0100200300", with a leading zero.
    EXPECT_EQ(payment.first().account, QStringLiteral("0100200300"));
    EXPECT_EQ(field(payment.first(), QStringLiteral("facilityIdentifier")),
              QStringLiteral("000000000000012345"));
    EXPECT_EQ(field(payment.first(), QStringLiteral("price")), QStringLiteral("106200"));
    // These three codes are never typed on the form but still appear, zero-padded to six digits,
    // in the payment request.
    EXPECT_EQ(field(payment.first(), QStringLiteral("cntRctOrgUntCd")), QStringLiteral("000123"));
    EXPECT_EQ(field(payment.first(), QStringLiteral("facilityTypeCd")), QStringLiteral("000045"));
    EXPECT_EQ(field(payment.first(), QStringLiteral("intCustId")), QStringLiteral("000789"));

    // qobject_cast gives nullptr if the newest archived screen is not an instalment receipt, and
    // the assertion then stops the test.
    auto* receipt = qobject_cast<FacilityPaymentRecieptViewController*>(openNewestFromArchive(driver));
    ASSERT_NE(receipt, nullptr);
    EXPECT_EQ(receipt->lblReceiveAmount()->text(), QStringLiteral("۱۰۶,۲۰۰"));
    EXPECT_EQ(receipt->lblInstallmentAmount()->text(), QStringLiteral("۱"));
    // The bank books a fifth as profit and the rest as principal.
    EXPECT_EQ(receipt->lblGainAmount()->text(), QStringLiteral("۲۱,۲۴۰"));
    EXPECT_EQ(receipt->lblMainAmount()->text(), QStringLiteral("۸۴,۹۶۰"));
    EXPECT_EQ(receipt->lblContractNo()->text(), QStringLiteral("۱۲۳۴۵"));
    EXPECT_EQ(receipt->lblTransactionNo()->text(), QStringLiteral("۴۷۱۱"));
    EXPECT_EQ(receipt->lblOwnerName()->text(), kShownName);
    // No alert was raised anywhere along the path from the form to the receipt.
    EXPECT_TRUE(AlertPresenter::recorded().empty());
    driver.savePng(QStringLiteral("bills_receipt_47"));
}

TEST_F(BillsLoansLoanTest, StandingPaymentChecksThenConfirmAndReceipt) {
    const QString today = Utility::getPersianDate();
    // The first and last dates are six-digit yyMMdd strings, built two and six months ahead.
    const QString first = monthsAhead(2, 10);
    const QString last = monthsAhead(6, 10);
    struct Case {
        const char* name;
        QString contract, amount, firstDate, lastDate, message;
    };
    const QString contract = QStringLiteral("12345");
    // Each case breaks exactly one rule while the other fields stay valid. Each expects the form's
    // notice and no request to the bank.
    const QList<Case> cases = {
        {"contract over 18 digits", QStringLiteral("1234567890123456789"), QStringLiteral("5000"), first,
         last, QStringLiteral("شماره قرار داد اشتباه است")},
        {"amount zero", contract, QStringLiteral("0"), first, last, QStringLiteral("مبلغ صحیح نمیباشد")},
        {"first date today", contract, QStringLiteral("5000"), today, last,
         QStringLiteral("تاريخ اولين پرداخت نامعتبر مي باشد")},
        {"a 1399 first date", contract, QStringLiteral("5000"), QStringLiteral("991210"), last,
         QStringLiteral("تاريخ اولين پرداخت نامعتبر مي باشد")},
        {"day 31 of month 7", contract, QStringLiteral("5000"), first.left(2) + QStringLiteral("0731"), last,
         QStringLiteral("تاریخ اولین پرداخت صحیح نمی باشد.")},
        {"different days", contract, QStringLiteral("5000"), first, last.left(4) + QStringLiteral("11"),
         QStringLiteral("مقدار روز تاريخ آخرين پرداخت بايد با روز مربوط به اولين پرداخت برابر باشد")},
    };
    ScreenDriver& driver = this->driver();
    auto* form = openFromMenu<RegularFacilityPaymentViewControl>(driver, 4);
    ASSERT_NE(form, nullptr);
    pickAccount(driver, form, 2, QStringLiteral("۲۰۰۳۰۰۴۰۰"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fields are emptied with setText rather than by typing, so nothing from the previous
        // case carries over.
        for (TextField* f :
             {form->txtContractNo(), form->txtAmount(), form->txtFirstDate(), form->txtLastDate()})
            f->setText(QString());
        driver.type(form->txtContractNo(), c.contract);
        driver.type(form->txtFirstDate(), c.firstDate);
        driver.type(form->txtLastDate(), c.lastDate);
        driver.type(form->txtAmount(), c.amount);
        tapButton(driver, form, 1);
        EXPECT_EQ(noticeShown(), c.message);
        closeNotice(driver);
        // A refused check leaves the user on the form, with the typed contract and the chosen
        // account still in place.
        ASSERT_EQ(top(), form);
        EXPECT_EQ(form->txtContractNo()->text(), Utility::englishToPersianDigit(c.contract));
        EXPECT_EQ(form->lblAccount()->text(), QStringLiteral("۲۰۰۳۰۰۴۰۰"));
    }
    // None of the six refusals reached the bank.
    EXPECT_EQ(executedCount(), 0);

    // Six digits show as yy/MM/dd and move on to the next field.
    for (TextField* f : {form->txtContractNo(), form->txtAmount(), form->txtFirstDate(), form->txtLastDate()})
        f->setText(QString());
    driver.type(form->txtContractNo(), contract);
    driver.type(form->txtFirstDate(), first);
    // Six digits such as abcdef are expected as ab/cd/ef in Persian digits.
    const QString firstShown =
        Utility::englishToPersianDigit(first.left(2) + "/" + first.mid(2, 2) + "/" + first.mid(4));
    EXPECT_EQ(form->txtFirstDate()->text(), firstShown);
    // Completing the first date moves focus to the last-date field on its own.
    EXPECT_TRUE(form->txtLastDate()->isFirstResponder());
    driver.type(form->txtFirstDate(), QStringLiteral("9"));  // a seventh digit is ignored
    EXPECT_EQ(form->txtFirstDate()->text(), firstShown);
    driver.type(form->txtLastDate(), last);
    driver.type(form->txtAmount(), QStringLiteral("5000"));
    driver.savePng(QStringLiteral("bills_standing_form"));
    tapButton(driver, form, 1);
    waitSent(driver, form);
    const auto inquiry = executed(54);
    ASSERT_EQ(inquiry.size(), 1);
    EXPECT_TRUE(inquiry.first().layoutMatched);
    // Both dates go out as the plain six digits that were typed, without slashes.
    EXPECT_EQ(field(inquiry.first(), QStringLiteral("fDate")), first);
    EXPECT_EQ(field(inquiry.first(), QStringLiteral("sDate")), last);

    auto* confirm = topAs<RegularFacilityPaymentConfirmViewController>();
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->lblFDate()->text(),
              Utility::englishToPersianDigit(first.left(2) + "/" + first.mid(2, 2) + "/" + first.mid(4)));
    EXPECT_EQ(confirm->lblAmount()->text(), QStringLiteral("۵,۰۰۰"));
    EXPECT_EQ(confirm->lblFacilityOwnerName()->text(), kShownName);
    driver.savePng(QStringLiteral("bills_standing_confirm"));
    // Tag 1 on the confirm screen sends order 56.
    tapButton(driver, confirm, 1);
    waitSent(driver, confirm);
    const auto order = executed(56);
    ASSERT_EQ(order.size(), 1);
    EXPECT_TRUE(order.first().layoutMatched);
    // This order is sent with account type 2.
    EXPECT_EQ(order.first().accountType, 2);
    EXPECT_EQ(field(order.first(), QStringLiteral("facilityIdentifier")),
              QStringLiteral("000000000000012345"));
    EXPECT_EQ(field(order.first(), QStringLiteral("price")), QStringLiteral("5000"));
    EXPECT_EQ(field(order.first(), QStringLiteral("fDate")), first);
    EXPECT_EQ(field(order.first(), QStringLiteral("sDate")), last);

    auto* receipt = qobject_cast<RegularFacilityPaymentReceiptViewController*>(openNewestFromArchive(driver));
    ASSERT_NE(receipt, nullptr);
    EXPECT_EQ(receipt->lblTransactionNo()->text(), QStringLiteral("۵۵۰۱"));
    EXPECT_EQ(receipt->lblAmount()->text(), QStringLiteral("۵,۰۰۰"));
    EXPECT_EQ(receipt->lblFirstDate()->text(), Utility::dateStringAddDash(first, true));
    EXPECT_EQ(receipt->lblAccountType()->text(), QStringLiteral("قرض الحسنه"));
    driver.savePng(QStringLiteral("bills_receipt_57"));
}

TEST_F(BillsLoansLoanTest, CancellationListsFivePaymentsAndCancelsTheFifth) {
    // The reply to request 58 is a fixed prefix followed by five payment rows.
    QString reply = QStringLiteral("3B10100200300000000000000012345") + QStringLiteral("5");
    for (int i = 1; i <= 5; ++i)
        reply += QStringLiteral("00000055%1").arg(i, 2, 10, QLatin1Char('0')) +
                 QStringLiteral("140501%1").arg(10 + i);
    bank_->addReply(58, QStringLiteral("*"), reply);
    ScreenDriver& driver = this->driver();
    auto* form = openFromMenu<DelRegularFacilityPaymentViewControl>(driver, 5);
    ASSERT_NE(form, nullptr);
    // Empty or over 18 digits: the form's message, nothing sent.
    for (const QString& typed : {QString(), QStringLiteral("1234567890123456789")}) {
        form->txtContractNo()->setText(QString());
        driver.type(form->txtContractNo(), typed);
        tapButton(driver, form, 2);
        EXPECT_EQ(noticeShown(), QStringLiteral("لطفا حساب مورد نظر خود را انتخاب فرماييد"));
        closeNotice(driver);
    }
    EXPECT_EQ(executedCount(), 0);
    form->txtContractNo()->setText(QString());
    driver.type(form->txtContractNo(), QStringLiteral("12345"));
    driver.savePng(QStringLiteral("bills_cancel_form"));
    // Tag 2 on the cancellation form sends request 58.
    tapButton(driver, form, 2);
    waitSent(driver, form);
    ASSERT_EQ(executed(58).size(), 1);
    EXPECT_EQ(field(executed(58).first(), QStringLiteral("facilityIdentifier")),
              QStringLiteral("000000000000012345"));
    // The contract field is emptied once the request has gone out.
    EXPECT_TRUE(form->txtContractNo()->text().isEmpty());

    auto* confirm = topAs<DelRegularFacilityPaymentConfirmVIewControl>();
    ASSERT_NE(confirm, nullptr);
    ASSERT_EQ(confirm->payNos().size(), 5);
    // The fifth number "0000005505" is shown without its leading zeros as 5505.
    EXPECT_EQ(confirm->payNos().at(4)->text(), QStringLiteral("۵۵۰۵"));
    // The first row's eight-digit date is shown with slashes as yyyy/MM/dd.
    EXPECT_EQ(confirm->payDates().at(0)->text(), QStringLiteral("۱۴۰۵/۰۱/۱۱"));
    EXPECT_EQ(confirm->contractNo()->text(), QStringLiteral("۱۲۳۴۵"));
    driver.savePng(QStringLiteral("bills_cancel_confirm_5"));
    // The fifth row is reached by scrolling; its radio copies its number.
    wheel(driver, confirm->rowsView(), 5);
    driver.savePng(QStringLiteral("bills_cancel_confirm_5_scrolled"));
    ASSERT_TRUE(driver.tap(confirm->radios().at(4)->button()));
    driver.settle();
    // Choosing a row copies its payment number into the confirm screen's payment-number label.
    EXPECT_EQ(confirm->paymentNo()->text(), QStringLiteral("۵۵۰۵"));
    tapButton(driver, confirm, 1);
    waitSent(driver, confirm);
    const auto cancel = executed(60);
    ASSERT_EQ(cancel.size(), 1);
    EXPECT_TRUE(cancel.first().layoutMatched);
    EXPECT_EQ(cancel.first().accountType, 1);
    EXPECT_EQ(cancel.first().account, QStringLiteral("0100200300"));
    // The chosen payment goes out in the same ten-digit form the reply used.
    EXPECT_EQ(field(cancel.first(), QStringLiteral("regularNo")), QStringLiteral("0000005505"));
    EXPECT_EQ(field(cancel.first(), QStringLiteral("facilityIdentifier")),
              QStringLiteral("000000000000012345"));

    auto* receipt = qobject_cast<DelRegularFacilityRecieptViewController*>(openNewestFromArchive(driver));
    ASSERT_NE(receipt, nullptr);
    EXPECT_EQ(receipt->lblTransactionNo()->text(), QStringLiteral("۵۵۰۵"));
    // The receipt shows the fifth row's date, the one ending in 15.
    EXPECT_EQ(receipt->lblFirstDate()->text(), QStringLiteral("۱۴۰۵/۰۱/۱۵"));
    EXPECT_EQ(receipt->lblAmount()->text(), QStringLiteral("۵۰۰,۰۰۰"));
    EXPECT_EQ(receipt->lblOwnerName()->text(), kShownName);
    driver.savePng(QStringLiteral("bills_receipt_61"));
}

TEST_F(BillsLoansLoanTest, FavouritesEditorSavesTheFilledFieldsInOrder) {
    ScreenDriver& driver = this->driver();
    auto* editor = openFromMenu<FavoritesFacilitiesViewController>(driver, 6);
    ASSERT_NE(editor, nullptr);
    // Fields 0 and 2 are filled and field 1 is left empty, to show that gaps are dropped when
    // saving.
    driver.type(editor->txtField().at(0), QStringLiteral("111"));
    driver.type(editor->txtField().at(2), QStringLiteral("333"));
    driver.savePng(QStringLiteral("bills_favourites_editor"));
    // Tag 1 saves. The stored list keeps the field order and skips the empty field.
    tapButton(driver, editor, 1);
    EXPECT_EQ(FavoritesFacilitiesDAO().getFavoritesFacilities(1), (QStringList{"111", "333"}));
    // The menu tells the user.
    EXPECT_EQ(noticeShown(), QStringLiteral("تسهیلات برگزيده شما با موفقيت تغيير يافت"));
    closeNotice(driver);
    // After the notice closes, the loans menu is back on top.
    EXPECT_EQ(top(), menu_.data());

    // The picker of favourites offers them to the instalment form.
    auto* form = openFromMenu<FacilityPaymentViewController>(driver, 3);
    ASSERT_NE(form, nullptr);
    // Tag 4 opens the favourites picker, which offers only the two saved numbers.
    tapButton(driver, form, 4);
    auto* picker = topAs<FacilityViewController>();
    ASSERT_NE(picker, nullptr);
    ASSERT_EQ(picker->numberButtons().size(), 2);
    // The second button is 333, and tapping it writes that number into the form.
    ASSERT_TRUE(driver.tap(picker->numberButtons().at(1)));
    driver.settle();
    EXPECT_EQ(form->txtContractNo()->text(), QStringLiteral("۳۳۳"));
    // The bank's list is empty: its notice, and the form keeps its fields.
    tapButton(driver, form, 3);
    EXPECT_EQ(noticeShown(), FacilityViewController::emptyNotice(2));
    closeNotice(driver);
    // The notice leaves the form's contract number untouched.
    EXPECT_EQ(form->txtContractNo()->text(), QStringLiteral("۳۳۳"));
}

TEST_F(BillsLoansLoanTest, TruncatedHeldRepliesSendNothing) {
    // Each case gives the request operation, the menu tag that opens its form, the confirm
    // screen's send tag, and the fault text for the demo bank.
    struct Case {
        const char* name;
        int op, menuTag, confirmSendTag;
        QString fault;
    };
    // Each held reply cut inside its last fields.
    const QList<Case> cases = {
        {"45", 44, 3, 1, QStringLiteral("truncate:44:60")},
        {"55", 54, 4, 1, QStringLiteral("truncate:54:50")},
        {"59", 58, 5, 1, QStringLiteral("truncate:58:40")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Received requests are cleared at the start of each case, so the counts below cover only
        // that case.
        bank_->clearReceived();
        // parse returns an optional that is dereferenced directly. The fault strings here are
        // expected to parse.
        bank_->setFault(*demobank::FaultSetting::parse(c.fault));
        ScreenDriver& driver = this->driver();
        // Each case starts again from the main menu, because the previous case ended there.
        showMainMenu(driver);
        ASSERT_NE(openMenu(driver), nullptr);
        tapButton(driver, menu_, c.menuTag);
        ViewController* form = top();
        // The instalment and standing-payment forms share this base class. The standing form also
        // needs both dates before it will send.
        if (auto* f = qobject_cast<FacilityFormViewController*>(form)) {
            pickAccount(driver, f, 2, QStringLiteral("۱۰۰۲۰۰۳۰۰"));
            driver.type(f->txtContractNo(), QStringLiteral("12345"));
            if (auto* regular = qobject_cast<RegularFacilityPaymentViewControl*>(f)) {
                driver.type(regular->txtFirstDate(), monthsAhead(2, 10));
                driver.type(regular->txtLastDate(), monthsAhead(3, 10));
            }
            driver.type(f->txtAmount(), QStringLiteral("5000"));
            tapButton(driver, f, 1);
        } else if (auto* d = qobject_cast<DelRegularFacilityPaymentViewControl*>(form)) {
            driver.type(d->txtContractNo(), QStringLiteral("12345"));
            tapButton(driver, d, 2);
        }
        waitSent(driver, qobject_cast<FeatureViewController*>(form));
        ASSERT_EQ(executed(c.op).size(), 1);
        auto* confirm = qobject_cast<FeatureConfirmViewController*>(top());
        ASSERT_NE(confirm, nullptr);
        // The confirm screen still opens, but it reports that the held reply was not read in full.
        EXPECT_FALSE(confirm->recordReadWhole());
        // Sending from a confirm screen with a cut record shows the extraction error instead of a
        // request.
        tapButton(driver, confirm, c.confirmSendTag);
        EXPECT_EQ(noticeShown(), QStringLiteral("خطا در استخراج اطلاعات"));
        closeNotice(driver);
        // Only the inquiry reached the bank. The second step was never sent.
        EXPECT_EQ(executedCount(), 1) << "nothing after the cut reply";
        // The fault is reset before leaving, so the next case and later steps get whole replies.
        bank_->setFault(demobank::FaultSetting());
        // Back to the main menu for the next case.
        tapButton(driver, confirm, 0);
        tapButton(driver, menu_, 7);
        ASSERT_EQ(top(), main_.data());
        // The fixture drops its reference to the closed menu. The next case then opens a fresh one
        // with openMenu.
        menu_ = nullptr;
    }
}

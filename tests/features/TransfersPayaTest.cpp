// Paya transfers and their cancellation against the demo bank on loopback:
// the IBAN typed through seven fields, the bank-name lookup before the
// inquiry, the owner's name on the confirmation, IBAN favourites, the
// receipts; the date checks on a pinned clock.
#include "TransfersTestSupport.h"
#include "features/transfers/FavoritesAccountViewController.h"
#include "features/transfers/PayaCancelConfirmViewController.h"
#include "features/transfers/PayaCancelEnterTransViewController.h"
#include "features/transfers/PayaCancelReceiptViewController.h"
#include "features/transfers/PayaCancelViewController.h"
#include "features/transfers/PayaConfirmViewController.h"
#include "features/transfers/PayaPanelViewController.h"
#include "features/transfers/PayaReceiptViewController.h"
#include "features/transfers/PayaViewController.h"
#include "features/transfers/TransferPanelViewController.h"
#include "platform/core/PersianCalendar.h"
#include "platform/ui/AlertView.h"
#include "store/BankDAO.h"
#include "store/FavoritesAccountsDAO.h"
#include "uikit/RadioButton.h"

using namespace transfers_test;

namespace {

// The destination IBAN as 24 digits, without the IR prefix. Its third to fifth digits, 017, are
// the bank code that the lookup sends as 17.
const QString kIban = QStringLiteral("120170000000012345678901");

class TransfersPayaTest : public TransfersTest {
protected:
    // Goes from the main menu through the transfer menu, where button 3 opens the Paya panel. It
    // returns null if the panel is not on top.
    PayaPanelViewController* openPayaMenu(ScreenDriver& driver) {
        EXPECT_TRUE(tapButton(driver, MainViewController::kTransfer));
        EXPECT_NE(topAs<TransferPanelViewController>(driver), nullptr);
        EXPECT_TRUE(tapButton(driver, 3));
        return topAs<PayaPanelViewController>(driver);
    }
    // Button 1 on the Paya panel opens the transfer form.
    PayaViewController* openPayaForm(ScreenDriver& driver) {
        EXPECT_TRUE(tapButton(driver, 1));
        return topAs<PayaViewController>(driver);
    }
    // Button 2 opens the account list, and tapping `title` must pop back to this same form.
    void pickSource(ScreenDriver& driver, PayaViewController* form, const QString& title) {
        EXPECT_TRUE(tapButton(driver, 2));
        EXPECT_NE(topAs<AccountListViewController>(driver), nullptr);
        EXPECT_TRUE(tapTitle(driver, title));
        EXPECT_EQ(top(driver), form);
    }
    // Key by key into whichever field has the focus, as a user typing straight on.
    static void typeOn(ScreenDriver& driver, PayaViewController* form, const QString& text) {
        // Fields are gathered in focus order: the seven IBAN groups, then date, amount and payer
        // id. Each character goes to whichever of them holds the focus, so the form's own
        // auto-advance decides where text lands.
        QList<TextField*> fields = form->txtIban();
        fields << form->txtDate() << form->txtAmount() << form->txtPayerID();
        for (QChar c : text) {
            TextField* focused = nullptr;
            for (TextField* f : fields)
                if (f->isFirstResponder()) focused = f;
            // An ASSERT here returns only from this helper, so the caller carries on after the
            // failure is recorded.
            ASSERT_NE(focused, nullptr);
            driver.type(focused, QString(c));
        }
    }
    void fillForm(ScreenDriver& driver, PayaViewController* form, const QString& account, const QString& date,
                  const QString& amount, const QString& payer) {
        pickSource(driver, form, account);
        // The first digit is typed straight into the first IBAN group to give it focus. The rest
        // then rely on auto-advance.
        driver.type(form->txtIban().first(), kIban.left(1));
        // The date follows the IBAN with no tap in between. Focus must move from the last IBAN
        // group to the date field, and after six date digits on to the amount, which the next line
        // checks.
        typeOn(driver, form, kIban.mid(1) + date);
        EXPECT_TRUE(form->txtAmount()->isFirstResponder());
        // A mistyped amount, selected and deleted as a whole.
        driver.type(form->txtAmount(), QStringLiteral("98765"));
        EXPECT_TRUE(driver.clear(form->txtAmount()));
        driver.type(form->txtAmount(), amount);
        // The payer id is left untouched when none is given.
        if (!payer.isEmpty()) driver.type(form->txtPayerID(), payer);
    }
    // The confirmation alert's button titled `title`.
    bool tapAlert(ScreenDriver& driver, const QString& title) {
        const QList<AlertView*> alerts = AlertView::visibleAlerts();
        if (alerts.isEmpty()) return false;
        // Only the newest visible alert is searched, and only the first button with the title is
        // tapped.
        AlertView* alert = alerts.last();
        for (int i = 0; i < alert->numberOfButtons(); ++i) {
            if (alert->buttonTitleAtIndex(i) == title) {
                const bool landed = driver.tap(alert->buttonAtIndex(i));
                driver.settle();
                return landed;
            }
        }
        return false;
    }
};

// The clock pinned at a moment for the length of a test.
class PinnedClock {
public:
    // Pins PersianCalendar's notion of now for as long as the object lives.
    explicit PinnedClock(const QDateTime& moment) { PersianCalendar::setNowForTesting(moment); }
    // Hands PersianCalendar a default-constructed QDateTime on destruction, so the pin ends with
    // the test's scope.
    ~PinnedClock() { PersianCalendar::setNowForTesting(QDateTime()); }
};

}  // namespace

TEST_F(TransfersPayaTest, PayaFromTheMenuToItsReceipt) {
    ScreenDriver& driver = this->driver();
    showMainMenu(driver);
    PayaPanelViewController* menu = openPayaMenu(driver);
    ASSERT_NE(menu, nullptr);
    driver.savePng(QStringLiteral("transfers_paya_menu"));
    PayaViewController* form = openPayaForm(driver);
    ASSERT_NE(form, nullptr);
    // Today as six digits, yymmdd, as the pinned-clock test shows with 030615.
    const QString today = Utility::getPersianDate();
    fillForm(driver, form, QStringLiteral("۲۰۰۳۰۰۴۰۰"), today, QStringLiteral("3000000"), QString());
    // The 24 digits split 2 + 4 × 5 + 2: "12", then five groups of four, then "01".
    const QStringList groups = {"۱۲", "۰۱۷۰", "۰۰۰۰", "۰۰۰۱", "۲۳۴۵", "۶۷۸۹", "۰۱"};
    QStringList shown;
    for (TextField* f : form->txtIban()) shown.append(f->text());
    EXPECT_EQ(shown, groups);
    // The date field shows the six digits as yy/mm/dd.
    EXPECT_EQ(Utility::persianToEnglishDigit(form->txtDate()->text()),
              today.left(2) + "/" + today.mid(2, 2) + "/" + today.mid(4, 2));
    driver.savePng(QStringLiteral("transfers_paya_form_filled"));
    EXPECT_TRUE(tapButton(driver, 1));
    // A single tap on Send produces both requests, so the bank sees two.
    EXPECT_TRUE(waitForSend(driver, form, 2));

    // The bank's name was asked for first, from the same send, then the inquiry.
    EXPECT_EQ(receivedOps(), (QList<int>{252, 70}));
    // The lookup sends the bank code 17, taken from kIban's 017 without its leading zero.
    EXPECT_EQ(field(252, QStringLiteral("bankCode")), QStringLiteral("17"));
    const auto inquiry = lastReceived(70);
    ASSERT_TRUE(inquiry.has_value());
    EXPECT_TRUE(inquiry->layoutMatched);
    EXPECT_EQ(inquiry->accountType, 2);
    EXPECT_EQ(field(70, QStringLiteral("iban")), kIban);
    EXPECT_EQ(field(70, QStringLiteral("amount")), QStringLiteral("3000000"));
    // The inquiry carries the date in the same six-digit form that getPersianDate returns.
    EXPECT_EQ(field(70, QStringLiteral("payaDate")), today);
    // With no payer id typed, eighteen zeros go out.
    EXPECT_EQ(field(70, QStringLiteral("payerID")), QStringLiteral("000000000000000000"));
    // The lookup's reply was written to the bank table and can be found with the three-digit code
    // 017.
    EXPECT_EQ(BankDAO().getBankNameByCode(QStringLiteral("017")), QStringLiteral("بانک سپه"));

    auto* confirm = topAs<PayaConfirmViewController>(driver);
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->lblBankName()->text(), QStringLiteral("بانک سپه"));
    EXPECT_EQ(confirm->lblIban().first()->text(), QStringLiteral("IR۱۲"));
    EXPECT_EQ(confirm->lblAccountType()->text(), QStringLiteral("قرض الحسنه"));
    EXPECT_TRUE(confirm->txtName()->text().isEmpty());
    // No payer id (the reply's zero fill reads as an empty one).
    EXPECT_TRUE(confirm->payaConfirmDTO().payerID.value_or(QString()).isEmpty());
    EXPECT_TRUE(confirm->lblPayerID()->text().isEmpty());
    driver.savePng(QStringLiteral("transfers_paya_confirm"));

    // No name: the message, no alert.
    EXPECT_TRUE(tapButton(driver, 1));
    auto* notice = topAs<MessageViewController>(driver);
    ASSERT_NE(notice, nullptr);
    // The empty name is caught before any alert or send. The message comes from
    // PayaConfirmViewController::nameMessage().
    EXPECT_EQ(notice->message(), PayaConfirmViewController::nameMessage());
    EXPECT_TRUE(AlertView::visibleAlerts().isEmpty());
    EXPECT_TRUE(tapButton(driver, 1));
    // Dismissing the message returns to the same confirmation screen.
    ASSERT_EQ(top(driver), confirm);

    // A favourite IBAN named with a quote.
    driver.type(confirm->txtName(), QStringLiteral("ali's"));
    EXPECT_TRUE(tapButton(driver, 2));
    notice = topAs<MessageViewController>(driver);
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->message(), QStringLiteral("شبای برگزيده شما با موفقيت تغيير يافت"));
    EXPECT_TRUE(tapButton(driver, 1));
    // The favourite is stored under type 3 with the quote in the name kept as typed.
    EXPECT_EQ(FavoritesAccountsDAO().getFavoritesAccounts(3),
              (QList<QStringList>{{kIban, QStringLiteral("ali's")}}));

    // "ali" goes out upper-cased, after the confirmation alert.
    driver.clear(confirm->txtName());
    driver.type(confirm->txtName(), QStringLiteral("ali"));
    EXPECT_TRUE(tapButton(driver, 1));
    ASSERT_EQ(AlertView::visibleAlerts().size(), 1);
    // The alert's title shows the name as typed, in lower case. The send shows it upper-cased.
    EXPECT_EQ(AlertView::visibleAlerts().first()->title(), QStringLiteral("ali"));
    driver.savePng(QStringLiteral("transfers_paya_confirm_alert"));
    // Confirming the alert sends operation 72, the test's third request.
    EXPECT_TRUE(tapAlert(driver, QStringLiteral("تایید")));
    EXPECT_TRUE(waitForSend(driver, confirm, 3));
    const auto confirmation = lastReceived(72);
    ASSERT_TRUE(confirmation.has_value());
    EXPECT_TRUE(confirmation->layoutMatched);
    // The name goes out as twelve zeros followed by the Unicode send format of ALI.
    EXPECT_EQ(field(72, QStringLiteral("name")),
              QStringLiteral("000000000000") + Utility::getUnicodeSendNameFormat(QStringLiteral("ALI")));
    EXPECT_EQ(field(72, QStringLiteral("payerID")), QStringLiteral("000000000000000000"));
    EXPECT_EQ(field(72, QStringLiteral("iban")), kIban);
    EXPECT_EQ(ArchiveService::getArchiveCountID(), 1);

    auto* receipt = qobject_cast<PayaReceiptViewController*>(openNewestArchived());
    ASSERT_NE(receipt, nullptr);
    QStringList texts;
    for (Label* l : receipt->labels()) texts.append(l->text());
    // The owner's name as confirmed.
    EXPECT_EQ(texts.mid(0, 9), (QStringList{"قرض الحسنه", "۲۰۰۳۰۰۴۰۰", "", "ALI", "بانک سپه",
                                            Utility::dateStringAddDashSixDig(today, true), "دارد",
                                            "۳,۰۰۰,۰۰۰", "۱۲۳۴۵۶۷۸۹۰"}));
    shown.clear();
    for (Label* l : receipt->lblIban()) shown.append(l->text());
    EXPECT_EQ(shown, groups);
    driver.savePng(QStringLiteral("transfers_paya_receipt"));
    // No error alert was raised anywhere in the flow.
    EXPECT_TRUE(AlertPresenter::recorded().empty());
}

TEST_F(TransfersPayaTest, AKnownBankIsNotAskedForAgainAndAFailedLookupLeavesNoNotice) {
    // The lookup's reply is cut short: the bank table stays as it was and the inquiry goes anyway.
    bank_->addReply(252, QStringLiteral("*"), QStringLiteral("FD0017"));
    ScreenDriver& driver = this->driver();
    showMainMenu(driver);
    ASSERT_NE(openPayaMenu(driver), nullptr);
    PayaViewController* form = openPayaForm(driver);
    ASSERT_NE(form, nullptr);
    // A different source account this time, with payer id 123.
    fillForm(driver, form, QStringLiteral("۱۰۰۲۰۰۳۰۰"), Utility::getPersianDate(), QStringLiteral("1000"),
             QStringLiteral("123"));
    EXPECT_TRUE(tapButton(driver, 1));
    EXPECT_TRUE(waitForSend(driver, form, 2));
    EXPECT_EQ(receivedOps(), (QList<int>{252, 70}));
    // The payer id is left-padded with zeros to eighteen digits: 123 becomes 000000000000000123.
    EXPECT_EQ(field(70, QStringLiteral("payerID")), QStringLiteral("000000000000000123"));
    // The broken lookup reply raises no alert, and the inquiry still goes out.
    EXPECT_TRUE(AlertPresenter::recorded().empty());
    auto* confirm = topAs<PayaConfirmViewController>(driver);
    ASSERT_NE(confirm, nullptr);
    // With the lookup failed, the bank name stays blank on the confirmation.
    EXPECT_TRUE(confirm->lblBankName()->text().isEmpty());
    // For this source account the confirmation arrives with the owner's name already filled in.
    EXPECT_EQ(confirm->txtName()->text(), QStringLiteral("علي رضايي"));
    // The payer id is shown unpadded, in Persian digits.
    EXPECT_EQ(confirm->lblPayerID()->text(), QStringLiteral("۱۲۳"));

    // With the bank in the table, a second transfer sends no lookup and shows no error.
    BankDTO bank;
    bank.bankCode = QStringLiteral("17");
    bank.bankName = QStringLiteral("بانک سپه");
    // Writes the bank under the two-digit code 17, the form the lookup sent. That is enough for
    // the next transfer to skip the lookup.
    ASSERT_TRUE(DataBaseEngine::setBankInfo(bank));
    EXPECT_TRUE(tapButton(driver, 0));  // leave the confirmation unsent
    // Backing out of the confirmation lands on the Paya panel.
    auto* menu = topAs<PayaPanelViewController>(driver);
    ASSERT_NE(menu, nullptr);
    form = openPayaForm(driver);
    ASSERT_NE(form, nullptr);
    fillForm(driver, form, QStringLiteral("۱۰۰۲۰۰۳۰۰"), Utility::getPersianDate(), QStringLiteral("1000"),
             QString());
    EXPECT_TRUE(tapButton(driver, 1));
    EXPECT_TRUE(waitForSend(driver, form, 3));
    // The second transfer adds only another 70; no second 252 is sent.
    EXPECT_EQ(receivedOps(), (QList<int>{252, 70, 70}));
    EXPECT_TRUE(AlertPresenter::recorded().empty());
    confirm = topAs<PayaConfirmViewController>(driver);
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->lblBankName()->text(), QStringLiteral("بانک سپه"));
}

TEST_F(TransfersPayaTest, IbanTypingAndDateChecksOnAPinnedClock) {
    // 1403/06/15 in Tehran.
    const PinnedClock clock(QDateTime(QDate(2024, 9, 5), QTime(8, 0), QTimeZone("Asia/Tehran")));
    // The pinned moment reads as 030615 in yymmdd form.
    ASSERT_EQ(Utility::getPersianDate(), QStringLiteral("030615"));
    ScreenDriver& driver = this->driver();
    showMainMenu(driver);
    ASSERT_NE(openPayaMenu(driver), nullptr);
    PayaViewController* form = openPayaForm(driver);
    ASSERT_NE(form, nullptr);

    // Deleting the only digit of field 3 empties it and moves back to field 2.
    driver.type(form->txtIban().first(), QStringLiteral("1"));
    // The first group takes "12", the second takes "3456", and the 7 spills into the third group.
    typeOn(driver, form,
           QStringLiteral("23456"
                          "7"));
    EXPECT_EQ(form->txtIban().at(2)->text(), QStringLiteral("۷"));
    EXPECT_TRUE(form->txtIban().at(2)->isFirstResponder());
    driver.backspace(form->txtIban().at(2));
    EXPECT_TRUE(form->txtIban().at(2)->text().isEmpty());
    // Focus goes back to the second group, which keeps its four digits.
    EXPECT_TRUE(form->txtIban().at(1)->isFirstResponder());
    driver.savePng(QStringLiteral("transfers_paya_form_typing"));

    struct Case {
        QString date;
        const char* message;  // "" passes every date check (then the amount check speaks)
    };
    // The first four cases count days from the pinned today: 0 and 185 pass the date checks, −1 is
    // in the past, and 186 is beyond the limit. 991229 is numerically larger than 030615 but is
    // earlier. 031331 has month 13, and its message is a differently spelled string.
    const QList<Case> cases = {
        {Utility::rollDaysAfterToday(0), "مبلغ صحیح نمیباشد"},
        {Utility::rollDaysAfterToday(-1), "تاریخ صحیح نمی باشد."},
        {Utility::rollDaysAfterToday(185), "مبلغ صحیح نمیباشد"},
        {Utility::rollDaysAfterToday(186), "تاریخ انجام می تواند حداکثر تا ۶ ماه آینده باشد."},
        // 1399: earlier than today, though larger as a six-digit number.
        {QStringLiteral("991229"), "تاریخ صحیح نمی باشد."},
        {QStringLiteral("031331"), "تاريخ صحيح نمي باشد"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.date.toStdString());
        // Out to the menu and in again: the form opens empty.
        EXPECT_TRUE(tapButton(driver, 0));
        form = openPayaForm(driver);
        ASSERT_NE(form, nullptr);
        EXPECT_TRUE(form->txtIban().first()->text().isEmpty());
        pickSource(driver, form, QStringLiteral("۱۰۰۲۰۰۳۰۰"));
        // 24 digits straight through, and the 25th is the date's first digit.
        driver.type(form->txtIban().first(), kIban.left(1));
        typeOn(driver, form, kIban.mid(1) + c.date);
        // The date field adds slashes, which are stripped before comparing with the typed digits.
        EXPECT_EQ(Utility::persianToEnglishDigit(form->txtDate()->text()).remove('/'), c.date);
        // Every case fails a check on the form before anything is sent.
        EXPECT_TRUE(tapButton(driver, 1));
        auto* notice = topAs<MessageViewController>(driver);
        ASSERT_NE(notice, nullptr);
        // The message must match the expected text exactly, byte for byte.
        EXPECT_EQ(notice->message(), QString::fromUtf8(c.message));
        EXPECT_TRUE(tapButton(driver, 1));
        ASSERT_EQ(top(driver), form);
        // The form kept what was typed.
        EXPECT_EQ(Utility::persianToEnglishDigit(form->txtIban().at(6)->text()), QStringLiteral("01"));
    }
    // Across all six cases no request reached the bank.
    EXPECT_TRUE(bank_->received().isEmpty());
    // The other checks, in order.
    EXPECT_EQ(PayaViewController::check("", kIban, "030615", "1"),
              QStringLiteral("شماره حساب مبدا صحیح نمیباشد"));
    // Arguments are source, IBAN, date and amount. A 23-digit IBAN fails the destination check
    // once the source is present.
    EXPECT_EQ(PayaViewController::check("1", kIban.left(23), "030615", "1"),
              QStringLiteral("شماره حساب مقصد صحیح نمیباشد"));
    // An empty date is reported before any other date check.
    EXPECT_EQ(PayaViewController::check("1", kIban, "", "1"), QStringLiteral("تاریخ را وارد کنید."));
    // When every check passes, the result is an empty string.
    EXPECT_EQ(PayaViewController::check("1", kIban, "030615", "1"), QString());
}

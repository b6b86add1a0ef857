// The checks of every cheque form, one row per message: the message shown,
// no request at the bank, and every field kept for the user to correct when
// the notice page is left.
#include "ChequesTestSupport.h"
#include "features/cheques/BouncedChequePanelViewController.h"
#include "features/cheques/ChequeBookRequestViewController.h"
#include "features/cheques/ChequeCardViewController.h"
#include "features/cheques/ChequeFormViewController.h"
#include "features/cheques/SpecialChequeConfirmViewController.h"
#include "features/cheques/SpecialChequeEditConfirmViewController.h"
#include "features/cheques/SpecialChequePanleViewController.h"
#include "features/cheques/SpecialChequeReportViewController.h"

using namespace cheques_test;

namespace {

// Each text below is compared whole with what sendRefused returns, so one changed character fails
// every row that expects it.
const QString kNoAccount = QStringLiteral("شماره حساب وارد نشده است");
const QString kSeries = QStringLiteral("شماره سري اشتباه است");
const QString kSerial = QStringLiteral("شماره سريال اشتباه است");
const QString kDate = QStringLiteral("اطلاعات تاريخ صحيح نميباشد");
const QString kAmount = QStringLiteral("مبلغ صحیح نمیباشد");
// Used both by the special-cheque table's tomorrow row and by the direct checkValidation calls at
// the end, whose date is one day past their given today.
const QString kAfterToday = QStringLiteral("تاریخ چک باید مساوی تاریخ روز و بزرگتر مساوی تاریخ تخصیص باشد.");

// What a row types; an empty text types nothing.
struct Input {
    // When set, fill picks the account shown in picker 3; left unset, the row expects kNoAccount
    // on forms that check the account first.
    bool account = false;
    // Typed in this order into series, serial first part, serial second part, date and amount;
    // fill skips any empty one.
    QString series, first, sec, date, amount;
    // When set, fill picks from picker 4; the bounced-cheque fund-supply table shows that a
    // missing pick there is refused with kNoAccount too.
    bool supplier = false;
};
// Positional, so each row reads as the form's fields from the top.
Input in(bool account, const char* series = "", const char* first = "", const char* sec = "",
         const char* date = "", const char* amount = "", bool supplier = false) {
    // Converts from UTF-8 so a row can hold Persian or Latin digits alike.
    return {account,
            QString::fromUtf8(series),
            QString::fromUtf8(first),
            QString::fromUtf8(sec),
            QString::fromUtf8(date),
            QString::fromUtf8(amount),
            supplier};
}
struct Row {
    const char* what;
    Input in;
    // The expected result of sendRefused, compared whole.
    QString message;
};

class ChequesValidationTest : public ChequeScreenTest {
protected:
    void SetUp() override {
        ChequeScreenTest::SetUp();
        ASSERT_TRUE(tapMainMenu(MainViewController::kChequeCard));
        menu_ = topAs<ChequeCardViewController>();
        // Every test below starts on this menu; open() compares the top screen with it to decide
        // whether the first tag is still to be tapped.
        ASSERT_NE(menu_, nullptr);
    }
    // Opens a form from the screen on top with its row `tag` (and `then`, a
    // row of the panel it opened).
    ChequeFormViewController* open(int tag, int then = 0) {
        // Back from a panel's form, the panel is on top.
        if (!then || top() == menu_.data()) {
            // On the first row the menu is on top, so both taps are made; on later rows of a
            // panel's table the back button has left the panel on top, so only `then` is tapped.
            EXPECT_TRUE(tapButton(top(), tag));
        }
        if (then) {
            EXPECT_TRUE(tapButton(top(), then));
        }
        // Null if the taps led to some other screen; runTable asserts on that.
        return topAs<ChequeFormViewController>();
    }
    void fill(ChequeFormViewController* form, const Input& in) {
        const ChequeEntry& e = form->entry();
        if (in.account) pick(form, 3, QStringLiteral("۱۰۰۲۰۰۳۰۰"));
        if (in.supplier) pick(form, 4, QStringLiteral("۷۰۰۸۰۰"));
        // Paired in form order so that the earliest check that fails is the one whose message
        // comes back.
        const std::pair<TextField*, QString> typed[] = {{e.series, in.series},
                                                        {e.serialFirstPart, in.first},
                                                        {e.serialSecPart, in.sec},
                                                        {e.date, in.date},
                                                        {e.amount, in.amount}};
        for (const auto& [field, text] : typed)
            if (!text.isEmpty()) typeInto(driver(), field, text);
    }
    // Each row on a freshly opened form; the form is left with its back
    // button (tag 0) after each row, so the next opening finds it empty.
    void runTable(const std::function<ChequeFormViewController*()>& openForm, const QList<Row>& rows) {
        for (const Row& row : rows) {
            SCOPED_TRACE(row.what);
            ChequeFormViewController* form = openForm();
            ASSERT_NE(form, nullptr);
            const ChequeEntry& e = form->entry();
            for (TextField* f : {e.series, e.serialFirstPart, e.serialSecPart, e.date, e.amount})
                if (f) {
                    // A field that survives from the last row would hide the row's own refusal, so
                    // each form must come back empty after its back button.
                    EXPECT_EQ(f->text(), QString()) << "the form was not emptied";
                }
            fill(form, row.in);
            // Read without a null check, so each form run through this table must have a series
            // field; the amount field may be absent and is checked first.
            const QString series = e.series->text();
            const QString amount = e.amount ? e.amount->text() : QString();
            // Button 1 is the send; the returned text is the notice shown, and the bank must not
            // get a request.
            EXPECT_EQ(sendRefused(form, 1), row.message);
            leaveMessage();
            // Leaving the notice must land on the same form instance, not a new one.
            ASSERT_EQ(top(), form);
            // Kept for the user to correct.
            EXPECT_EQ(e.series->text(), series);
            if (e.amount) {
                EXPECT_EQ(e.amount->text(), amount);
            }
            // Back with tag 0 so the next open() starts from a fresh, empty form.
            ASSERT_TRUE(tapButton(form, 0));
        }
    }

    // A QPointer, so it reads null once the menu is destroyed instead of dangling.
    QPointer<ChequeCardViewController> menu_;
};

}  // namespace

TEST_F(ChequesValidationTest, ChequeConfirmation) {
    // Rows follow the check order: account, series, serial, date, amount; the month-13 row has an
    // empty first part with a two-digit second part and still gets past the serial check.
    runTable([&] { return open(1); }, {{"nothing", in(false), kNoAccount},
                                       {"no series", in(true), kSeries},
                                       {"one-digit second part", in(true, "1", "123456", "7"), kSerial},
                                       {"month 13, no amount", in(true, "1", "", "12", "031301"), kDate},
                                       {"no amount", in(true, "1", "", "12", "030115"), kAmount}});
    driver().savePng(QStringLiteral("cheques_confirm_validation"));
}

TEST_F(ChequesValidationTest, ChequeInquiry) {
    runTable([&] { return open(2); }, {{"nothing", in(false), kNoAccount},
                                       {"no series", in(true), kSeries},
                                       {"no second part", in(true, "1", "123456"), kSerial}});
}

TEST_F(ChequesValidationTest, BouncedChequeFundSupply) {
    // The supplier row has a full serial and an amount but no supplier pick, and the refusal text
    // is the one used for a missing account.
    runTable([&] { return open(5, 1); }, {{"nothing", in(false), kNoAccount},
                                          {"no series", in(true), kSeries},
                                          {"one-digit second part", in(true, "1", "1", "1"), kSerial},
                                          {"no supplier", in(true, "1", "", "12", "", "5"), kNoAccount},
                                          {"no amount", in(true, "1", "", "12", "", "", true), kAmount}});
}

TEST_F(ChequesValidationTest, BouncedChequeReport) {
    runTable([&] { return open(5, 2); }, {{"nothing", in(false), kNoAccount},
                                          {"no series", in(true), kSeries},
                                          {"one-digit second part", in(true, "1", "", "1"), kSerial}});
}

TEST_F(ChequesValidationTest, ChequebookRequest) {
    // Tag 6 opens a form without the cheque fields, so it is not run through runTable; its send is
    // button 2.
    ASSERT_TRUE(tapButton(menu_, 6));
    auto* form = topAs<ChequeBookRequestViewController>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(sendRefused(form, 2), QStringLiteral("لطفا حساب مورد نظر خود را انتخاب فرماييد"));
}

TEST_F(ChequesValidationTest, SpecialChequeConfirmation) {
    // Computed when the test runs, so the row is one day ahead of the real date.
    const QString tomorrow = Utility::rollDaysAfterToday(1);
    Input future = in(true, "1", "", "12", "", "5");
    future.date = tomorrow;
    // The no-amount row's 030115 gets past the date check against the real date, so only the
    // amount is refused.
    runTable([&] { return open(7, 1); }, {{"nothing", in(false), kNoAccount},
                                          {"no series", in(true), kSeries},
                                          {"one-digit second part", in(true, "1", "123456", "7"), kSerial},
                                          {"year 1388", in(true, "1", "", "12", "881229", "5"), kDate},
                                          {"no amount", in(true, "1", "", "12", "030115"), kAmount},
                                          {"tomorrow", future, kAfterToday}});
}

TEST_F(ChequesValidationTest, SpecialChequeReservation) {
    // This form makes no account check: an empty form is refused for its amount first, so every
    // later row types an amount of 5.
    runTable([&] { return open(7, 4); },
             {{"nothing: the amount first", in(false), kAmount},
              {"no series", in(false, "", "", "", "", "5"), kSeries},
              {"one-digit second part", in(false, "1", "123456", "7", "", "5"), kSerial}});
}

TEST_F(ChequesValidationTest, SpecialChequeEdit) {
    // The second row shows that a one-digit second part is refused before a missing series is.
    runTable([&] { return open(7, 2); },
             {{"no series, whole serial", in(false, "", "123456", "78"), kSeries},
              {"no series, one-digit second part: the serial first", in(false, "", "", "7"), kSerial}});
}

TEST_F(ChequesValidationTest, SpecialChequeDeletion) {
    // A four-digit series with a leading 0 passes, so only the five-digit first part is refused in
    // the second row.
    runTable([&] { return open(7, 3); },
             {{"three-digit series", in(false, "123", "123456", "78"), kSeries},
              {"five-digit first part", in(false, "0123", "12345", "78"), kSerial}});
}

TEST_F(ChequesValidationTest, SpecialChequeReport) {
    ASSERT_TRUE(tapButton(menu_, 7));
    auto* panel = topAs<SpecialChequePanleViewController>();
    ASSERT_NE(panel, nullptr);
    // No button leads to this form; the test puts it on the stack itself.
    auto* form = new SpecialChequeReportViewController(panel);
    // Sized to the panel so its fields lie where taps reach them.
    form->view()->setFrame(panel->view()->bounds());
    runTable(
        [&]() -> ChequeFormViewController* {
            panel->presentModalViewController(form, true);
            driver().settle();
            return form;
        },
        {{"nothing", in(false), kSeries}, {"one-digit second part", in(false, "1", "123456", "7"), kSerial}});
}

// The edit's second step, on the held reply's series (four digits as
// received, a leading 0 included) and the edited date and amount.
TEST(ChequesEditConfirmChecks, OneRowPerMessage) {
    // Fixed, so the cases do not depend on the real date.
    const QString today = QStringLiteral("040615");
    struct Case {
        const char* what;
        QString seri, serial, date, amount, message;
    };
    const Case cases[] = {
        {"a series with a leading 0 passes", "0123", "۱۲۳۴۵۶۷۸", "040615", "5", ""},
        {"a short series", "123", "۱۲۳۴۵۶۷۸", "040615", "5", kSeries},
        {"no serial", "0123", "", "040615", "5", kSerial},
        {"no date", "0123", "۱۲۳۴۵۶۷۸", "", "5", QStringLiteral("لطفا تاریخ را وارد نمایید.")},
        {"month 13", "0123", "۱۲۳۴۵۶۷۸", "041315", "5", kDate},
        {"tomorrow, before the amount", "0123", "۱۲۳۴۵۶۷۸", "040616", "", kAfterToday},
        // 991229 is 1399: earlier than today, though larger as a number.
        {"a 1399 date passes", "0123", "۱۲۳۴۵۶۷۸", "991229", "5", ""},
        {"no amount", "0123", "۱۲۳۴۵۶۷۸", "040615", "", QStringLiteral("لطفا مبلغ را وارد نمایید.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // An empty expected message means the values pass every check.
        EXPECT_EQ(SpecialChequeEditConfirmViewController::checkValidation(c.seri, c.serial, c.date, c.amount,
                                                                          today),
                  c.message);
    }
    // The same century rule on the first step of confirm and assign.
    EXPECT_EQ(
        SpecialChequeConfirmViewController::checkValidation("1", "1", "12", "12", "991229", "5", "040615"),
        QString());
    // The first step takes seven arguments, today last, and orders 99 before 04 the same way.
    EXPECT_EQ(
        SpecialChequeConfirmViewController::checkValidation("1", "1", "12", "12", "040616", "5", "040615"),
        kAfterToday);
}

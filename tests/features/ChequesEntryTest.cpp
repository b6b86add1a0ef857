// The cheque-number typing rules, one row per form: the series width, the
// serial's jump to its second part (and back, where the form has it), the
// date's yy/MM/dd with its jump to the amount, the amount's grouping, its
// cap of 15 digits and its deletion (one digit, or a selection as a whole).
#include "ChequesTestSupport.h"
#include "features/cheques/ChequeCardViewController.h"
#include "features/cheques/ChequeFormViewController.h"
#include "features/cheques/SpecialChequeEditConfirmViewController.h"
#include "features/cheques/SpecialChequePanleViewController.h"
#include "features/cheques/SpecialChequeReportViewController.h"

using namespace cheques_test;

namespace {

QString persian(const QString& latin) {
    return Utility::englishToPersianDigit(latin);
}

struct FormRules {
    const char* form;
    QList<int> path;  // rows tapped from the cheque-and-card menu; empty: the report form
    int seriesWidth;
    bool serialBackJump;
    bool hasDate;
    int amountCap;  // digits; 0 no amount field
};

class ChequesEntryTest : public ChequeScreenTest {
protected:
    void checkAmount(TextField* amount, int cap) {
        ScreenDriver& d = driver();
        d.type(amount, QStringLiteral("1234"));
        EXPECT_EQ(amount->text(), QStringLiteral("۱,۲۳۴"));
        d.backspace(amount);
        EXPECT_EQ(amount->text(), QStringLiteral("۱۲۳"));
        d.backspace(amount, 3);
        EXPECT_EQ(amount->text(), QString());
        d.type(amount, QString(16, u'9'));
        const QString digits = Utility::persianToEnglishDigit(amount->text()).remove(u',');
        EXPECT_EQ(int(digits.size()), cap);
        EXPECT_EQ(amount->text(), Utility::commaSeparaetdCurrency(digits, true));
        // Select all and delete: the whole amount goes, not just its last digit.
        EXPECT_TRUE(d.clear(amount));
        EXPECT_EQ(amount->text(), QString());
    }
};

}  // namespace

TEST_F(ChequesEntryTest, OneRowPerForm) {
    const FormRules forms[] = {
        // Every cheque amount holds 15 digits at most, the confirmation's and
        // the fund supply's as the special cheques' do.
        {"cheque confirmation", {1}, 6, false, true, 15},
        {"cheque inquiry", {2}, 6, false, false, 0},
        {"bounced-cheque fund supply", {5, 1}, 6, false, false, 15},
        {"bounced-cheque report", {5, 2}, 6, false, false, 0},
        {"special cheque, confirm and assign", {7, 1}, 6, false, true, 15},
        {"special cheque, reservation", {7, 4}, 6, false, false, 15},
        {"special cheque, edit", {7, 2}, 4, true, false, 0},
        {"special cheque, deletion", {7, 3}, 4, true, false, 0},
        {"special cheque, report", {}, 6, false, false, 0},
    };
    for (const FormRules& rules : forms) {
        SCOPED_TRACE(rules.form);
        ChequeFormViewController* form = openChequeForm(rules.path);
        ASSERT_NE(form, nullptr);
        const ChequeEntry& e = form->entry();
        ScreenDriver& d = driver();

        d.type(e.series, QStringLiteral("1234567"));
        EXPECT_EQ(e.series->text(), persian(QStringLiteral("1234567").left(rules.seriesWidth)));

        d.type(e.serialFirstPart, QStringLiteral("1234567"));
        EXPECT_EQ(e.serialFirstPart->text(), QStringLiteral("۱۲۳۴۵۶"));
        EXPECT_EQ(e.serialSecPart->text(), QStringLiteral("۷"));
        EXPECT_TRUE(e.serialSecPart->isFirstResponder());
        d.type(e.serialSecPart, QStringLiteral("89"));
        EXPECT_EQ(e.serialSecPart->text(), QStringLiteral("۷۸"));
        d.backspace(e.serialSecPart);
        EXPECT_EQ(e.serialSecPart->text(), QStringLiteral("۷"));
        d.backspace(e.serialSecPart);
        EXPECT_EQ(e.serialSecPart->text(), QString());
        // Only the edit and deletion forms go back to the first part.
        EXPECT_EQ(e.serialFirstPart->isFirstResponder(), rules.serialBackJump);

        ASSERT_EQ(e.date != nullptr, rules.hasDate);
        if (e.date) {
            d.type(e.date, QStringLiteral("01"));
            EXPECT_EQ(e.date->text(), QStringLiteral("۰۱"));
            d.type(e.date, QStringLiteral("0203"));
            EXPECT_EQ(e.date->text(), QStringLiteral("۰۱/۰۲/۰۳"));
            EXPECT_TRUE(e.amount->isFirstResponder());
            // A seventh digit changes nothing.
            d.type(e.date, QStringLiteral("7"));
            EXPECT_EQ(e.date->text(), QStringLiteral("۰۱/۰۲/۰۳"));
        }
        ASSERT_EQ(e.amount != nullptr, rules.amountCap != 0);
        if (e.amount) checkAmount(e.amount, rules.amountCap);
        ASSERT_TRUE(tapButton(form, 0));
        backToMainMenu();
    }
}

TEST_F(ChequesEntryTest, TheEditSecondStepGroupsItsAmountAndCapsIt) {
    // A held edit reply: account, series 0123, serial 12345678, date 030115, amount 2,500,000.
    Globals::setPendingReply(QStringLiteral("85101002003000123123456780301157") + QStringLiteral("2500000"),
                             133);
    ASSERT_TRUE(tapMainMenu(MainViewController::kChequeCard));
    ASSERT_TRUE(tapButton(top(), 7));
    auto* confirm = topAs<SpecialChequeEditConfirmViewController>();
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->txtChequeDate()->text(), QStringLiteral("۰۳/۰۱/۱۵"));
    // A whole date takes no more digits; its deletion is the system's.
    driver().type(confirm->txtChequeDate(), QStringLiteral("9"));
    EXPECT_EQ(confirm->txtChequeDate()->text(), QStringLiteral("۰۳/۰۱/۱۵"));
    // A click into the amount, the caret to its end, then the deletions.
    ASSERT_TRUE(driver().tap(confirm->txtAmount()));
    ASSERT_TRUE(driver().pressKey(Qt::Key_End));
    driver().backspace(confirm->txtAmount(), 7);
    EXPECT_EQ(confirm->txtAmount()->text(), QString());
    checkAmount(confirm->txtAmount(), 15);
}

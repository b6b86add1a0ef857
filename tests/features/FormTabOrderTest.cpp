// Tab and Shift+Tab walk a form in the order it is filled: a number split over
// several fields goes the way its digits are typed (the IBAN's seven groups
// left to right, a cheque serial's first part before its second), then on
// down the form, around at the ends. A form that declares no order keeps the
// reading order, top to bottom and right to left, as registration shows.
// Every move is a real Tab or Shift+Tab sent to the focused field.
#include <QRegularExpression>
#include <functional>

#include "AccountsTestSupport.h"
#include "features/cheques/BouncedChequeReportViewController.h"
#include "features/cheques/BouncedChequeViewController.h"
#include "features/cheques/ChequeConfirmViewController.h"
#include "features/cheques/ChequeEntry.h"
#include "features/cheques/ChequeInquiryViewController.h"
#include "features/cheques/SpecialChequeClosedViewController.h"
#include "features/cheques/SpecialChequeConfirmViewController.h"
#include "features/cheques/SpecialChequeDeleteViewController.h"
#include "features/cheques/SpecialChequeEditViewController.h"
#include "features/cheques/SpecialChequeReportViewController.h"
#include "features/transfers/PayaViewController.h"
#include "features/transfers/TransferViewController.h"
#include "platform/ui/TextField.h"
#include "shell/AppNavigationController.h"
#include "shell/FirstLoginMobileViewController.h"

using namespace accounts_test;

namespace {

using Order = QList<TextField*>;

struct FormRow {
    const char* form;
    std::function<ViewController*()> make;
    std::function<Order(ViewController*)> order;  // the fields in the order Tab reaches them
};

template <class T>
FormRow row(const char* form, std::function<Order(T*)> order) {
    return {form, [] { return new T(); },
            [order](ViewController* screen) {
                auto* t = qobject_cast<T*>(screen);
                return t ? order(t) : Order();
            }};
}

using Part = TextField* ChequeEntry::*;
const QList<Part> kChequeNumber = {&ChequeEntry::series, &ChequeEntry::serialFirstPart,
                                   &ChequeEntry::serialSecPart};

// A cheque form's fields named by `parts`, in that order, then `more`.
template <class T>
FormRow chequeRow(const char* form, QList<Part> parts, std::function<Order(T*)> more = {}) {
    return row<T>(form, [parts, more](T* f) {
        Order order;
        for (Part p : parts) order.append(f->entry().*p);
        if (more) order += more(f);
        return order;
    });
}

class FormTabOrderTest : public FeatureScreenTest {
protected:
    void SetUp() override {
        FeatureScreenTest::SetUp();
        registerTestUser();
    }
    static ViewController* show(ScreenDriver& driver, ViewController* form) {
        auto* nav = new AppNavigationController();
        nav->pushViewController(form, false);
        driver.show(nav);
        return form;
    }
};

TEST_F(FormTabOrderTest, TabAndShiftTabFollowTheOrderTheFormIsFilled) {
    const QList<FormRow> rows = {
        row<PayaViewController>(
            "Paya",
            [](PayaViewController* f) {
                return f->txtIban() + Order{f->txtDate(), f->txtAmount(), f->txtPayerID()};
            }),
        chequeRow<ChequeConfirmViewController>(
            "cheque confirmation", kChequeNumber + QList<Part>{&ChequeEntry::date, &ChequeEntry::amount}),
        chequeRow<ChequeInquiryViewController>("cheque inquiry", kChequeNumber),
        chequeRow<BouncedChequeViewController>("bounced-cheque fund supply",
                                               kChequeNumber + QList<Part>{&ChequeEntry::amount}),
        chequeRow<BouncedChequeReportViewController>("bounced-cheque report", kChequeNumber),
        chequeRow<SpecialChequeConfirmViewController>(
            "special cheque, confirm and assign",
            kChequeNumber + QList<Part>{&ChequeEntry::date, &ChequeEntry::amount},
            [](SpecialChequeConfirmViewController* f) { return Order{f->txtNationalCode()}; }),
        chequeRow<SpecialChequeClosedViewController>("special cheque, reservation",
                                                     kChequeNumber + QList<Part>{&ChequeEntry::amount}),
        chequeRow<SpecialChequeReportViewController>("special cheque, report", kChequeNumber),
        chequeRow<SpecialChequeEditViewController>("special cheque, edit", kChequeNumber),
        chequeRow<SpecialChequeDeleteViewController>("special cheque, deletion", kChequeNumber),
        // No order declared: the reading order, past the source account,
        // which only the account picker fills.
        row<TransferViewController>(
            "Tavesh transfer",
            [](TransferViewController* f) { return Order{f->txtTo(), f->txtCost(), f->txtIdentity()}; }),
        // No order declared: the reading order.
        row<FirstLoginMobileViewController>(
            "registration",
            [](FirstLoginMobileViewController* f) {
                return Order{f->txtPass(), f->txtPassConfirm(), f->txtMobile(), f->txtKey()};
            }),
    };
    for (const FormRow& r : rows) {
        SCOPED_TRACE(r.form);
        ScreenDriver driver;
        ViewController* form = show(driver, r.make());
        const Order order = r.order(form);
        const int n = int(order.size());
        ASSERT_GE(n, 2);
        ASSERT_FALSE(order.contains(nullptr));

        // From the first field, Tab reaches each field once and comes back
        // around: no other field of the form lies on the way. (A field out of
        // the order shows as index -1.)
        ASSERT_TRUE(driver.tap(order.first()));
        for (int i = 1; i <= n; ++i) {
            ASSERT_TRUE(driver.pressTab());
            EXPECT_EQ(order.indexOf(driver.focusedField()), i % n) << "Tab " << i;
            EXPECT_TRUE(order[i % n]->isFirstResponder()) << "Tab " << i;
            if (i == 1)
                driver.savePng(QStringLiteral("tab_order_") +
                               QString::fromLatin1(r.form).replace(QRegularExpression("[^A-Za-z]+"), "_"));
        }
        // Shift+Tab goes back along the same order.
        for (int i = n - 1; i >= 0; --i) {
            ASSERT_TRUE(driver.pressBacktab());
            EXPECT_EQ(order.indexOf(driver.focusedField()), i) << "Shift+Tab " << n - i;
            EXPECT_TRUE(order[i]->isFirstResponder()) << "Shift+Tab to " << i;
        }
    }
}

// A customer who tabs from the series to the serial and types its eight digits
// gets them all: six in the first part, the last two carried on to the second.
TEST_F(FormTabOrderTest, ASerialTypedAfterTabFromTheSeriesArrivesWhole) {
    ScreenDriver driver;
    auto* form = qobject_cast<ChequeConfirmViewController*>(show(driver, new ChequeConfirmViewController()));
    ASSERT_NE(form, nullptr);
    const ChequeEntry& e = form->entry();
    ASSERT_TRUE(driver.type(e.series, QStringLiteral("123")));
    ASSERT_TRUE(driver.pressTab());
    ASSERT_TRUE(driver.typeKeys(QStringLiteral("123456")));
    // The full first part hands the next digit on to the second part.
    ASSERT_TRUE(driver.typeKeys(QStringLiteral("7")));
    EXPECT_EQ(driver.focusedField(), e.serialSecPart);
    ASSERT_TRUE(driver.typeKeys(QStringLiteral("8")));
    EXPECT_EQ(e.serialFirstPart->text(), QStringLiteral("۱۲۳۴۵۶"));
    EXPECT_EQ(e.serialSecPart->text(), QStringLiteral("۷۸"));
    EXPECT_EQ(e.serialDigits(), QStringLiteral("12345678"));
    // And on to the date.
    ASSERT_TRUE(driver.pressTab());
    EXPECT_EQ(driver.focusedField(), e.date);
}

}  // namespace

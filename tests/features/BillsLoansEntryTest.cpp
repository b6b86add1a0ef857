// What the customer types or pastes into the bill and loan forms is what the
// bank receives: every field held to its rule through real keys and pastes,
// the send-time checks bounding every value, and one send per form with every
// field at its longest, read back from the demo bank.
//
// The bank's decoded value equals the one shown, up to these changes of the
// forms themselves:
//   - the paying account is padded with "0" to 10 digits;
//   - a contract number is padded with "0" to 18 digits (58, 44, 54 and the
//     confirmations' 46, 56, 60), a standing payment's number to 10 (60);
//   - a bill id of 6 to 12 digits goes behind zeros to 13, a payment id is
//     padded with "0" to 13;
//   - the amount loses its "," groups; the bill's amount is the payment id's
//     digits without its last five, followed by three zeros;
//   - a date loses its "/".
#include <QCalendar>

#include "BillsLoansTestSupport.h"
#include "features/bills_loans/BillPaymentViewController.h"
#include "features/bills_loans/DelRegularFacilityPaymentConfirmVIewControl.h"
#include "features/bills_loans/DelRegularFacilityPaymentViewControl.h"
#include "features/bills_loans/FacilityConfirmViewController.h"
#include "features/bills_loans/FacilityPaymentViewController.h"
#include "features/bills_loans/FavoritesFacilitiesViewController.h"
#include "features/bills_loans/RegularFacilityPaymentConfirmViewController.h"
#include "features/bills_loans/RegularFacilityPaymentViewControl.h"
#include "store/FavoritesFacilitiesDAO.h"

using namespace bills_test;

namespace {

// An electricity bill id (type digit 2, check digit 7).
const QString kBillId = QStringLiteral("8612345670127");

// A payment id for kBillId: `amountThousands`, three more digits, then its
// own check digit and the check digit over bill id and payment id.
QString paymentIdFor(const QString& amountThousands) {
    QString head = amountThousands + QStringLiteral("901");
    head += QString::number(Utility::calculateBillCheckDigit(head));
    return head + QString::number(Utility::calculateBillCheckDigit(kBillId + head));
}

// The longest payment id the request carries (13 digits) and one digit more,
// both with check digits that pass.
const QString kPayment13 = paymentIdFor(QStringLiteral("12345678"));
const QString kPayment14 = paymentIdFor(QStringLiteral("123456789"));

const QString kContract18 = QStringLiteral("123456789012345678");
const QString kContract19 = QStringLiteral("1234567890123456789");
const QString kAmount12 = QStringLiteral("123456789012");
const QString kAmount13 = QStringLiteral("1234567890123");

QString persian(const QString& latin) {
    return Utility::englishToPersianDigit(latin);
}

QString shownDate(const QString& yyMMdd) {
    return persian(yyMMdd.left(2) + "/" + yyMMdd.mid(2, 2) + "/" + yyMMdd.mid(4));
}

QString shownAmount(const QString& digits) {
    return Utility::commaSeparaetdCurrency(digits, true);
}

// The digits a label or field shows, in Latin form, without "," and "/".
QString digitsOf(const QString& shown) {
    return Utility::persianToEnglishDigit(shown).remove(QLatin1Char(',')).remove(QLatin1Char('/'));
}

class BillsLoansEntryTest : public BillsLoansScreenTest {
protected:
    // The form behind the bills-and-loans menu's button `tag`.
    template <class Form>
    Form* openFromMenu(ScreenDriver& driver, int tag) {
        if (!menu_ || top() != menu_.data()) openMenu(driver);
        if (!menu_) return nullptr;
        tapButton(driver, menu_, tag);
        return topAs<Form>();
    }
    // Back from the held reply's confirmation screen (or a form) to the menu.
    void backToMenu(ScreenDriver& driver, int backTag) {
        tapButton(driver, top(), backTag);
        ASSERT_EQ(top(), menu_.data());
    }
};

// The four edits of every field, one row per field.
struct FieldRow {
    const char* name;
    std::function<TextField*(ViewController*)> field;
    QString overlong;        // one longer than the field's limit (or the send's bound)
    QString afterOverlong;   // what the field holds after that paste
    QString afterSelection;  // "1234" typed, its last two selected, "56" pasted
    QString afterPersian;    // "۱۴۰۵۰۱" typed
    QString afterLetters;    // "12" typed, "1a2b" pasted
};

struct FormRows {
    const char* name;
    int menuTag;
    int backTag;
    QList<FieldRow> rows;
};

template <class Form>
std::function<TextField*(ViewController*)> fieldOf(TextField* (Form::*getter)() const) {
    return [getter](ViewController* screen) -> TextField* {
        auto* form = qobject_cast<Form*>(screen);
        return form ? (form->*getter)() : nullptr;
    };
}

std::function<TextField*(ViewController*)> favouriteField(int i) {
    return [i](ViewController* screen) -> TextField* {
        auto* editor = qobject_cast<FavoritesFacilitiesViewController*>(screen);
        return editor ? editor->txtField().value(i) : nullptr;
    };
}

// Runs the four edits of a row through the real field; keys and pastes only.
void runEdits(ScreenDriver& driver, TextField* field, const FieldRow& row) {
    ASSERT_NE(field, nullptr);
    ASSERT_TRUE(driver.clear(field));
    ASSERT_TRUE(driver.paste(field, row.overlong));
    EXPECT_EQ(field->text(), row.afterOverlong) << "a paste one longer than the limit";

    ASSERT_TRUE(driver.clear(field));
    ASSERT_TRUE(driver.type(field, QStringLiteral("1234")));
    ASSERT_TRUE(driver.selectLast(field, 2));
    ASSERT_TRUE(driver.paste(field, QStringLiteral("56")));
    EXPECT_EQ(field->text(), row.afterSelection) << "a paste over a selected part";

    ASSERT_TRUE(driver.clear(field));
    ASSERT_TRUE(driver.type(field, QStringLiteral("۱۴۰۵۰۱")));
    EXPECT_EQ(field->text(), row.afterPersian) << "Persian digits typed";

    ASSERT_TRUE(driver.clear(field));
    ASSERT_TRUE(driver.type(field, QStringLiteral("12")));
    ASSERT_TRUE(driver.paste(field, QStringLiteral("1a2b")));
    EXPECT_EQ(field->text(), row.afterLetters) << "letters pasted";
    ASSERT_TRUE(driver.clear(field));
}

}  // namespace

TEST_F(BillsLoansEntryTest, EveryFieldHoldsItsRuleOverPastesSelectionsAndPersianDigits) {
    // The forms append what is typed or pasted at the end of the text; a paste
    // over a selection replaces it; a paste is taken or refused whole. The
    // contract, amount and favourite fields have no typing limit: their
    // send-time checks bound them (see SendTimeChecksBoundEveryTypedValue).
    const QString held1256 = persian(QStringLiteral("1256"));
    const QString held140501 = persian(QStringLiteral("140501"));
    const QString held12 = persian(QStringLiteral("12"));
    const FieldRow contractRow{"contract", {},         kContract19, persian(kContract19),
                               held1256,   held140501, held12};
    const FieldRow amountRow{"amount",
                             {},
                             kAmount13,
                             shownAmount(kAmount13),
                             shownAmount(QStringLiteral("1256")),
                             shownAmount(QStringLiteral("140501")),
                             held12};
    const FieldRow dateRow{
        // A paste over part of a date starts the date again.
        "date", {}, QStringLiteral("1405011"), QString(), persian("56"), shownDate("140501"), held12};
    auto with = [](FieldRow row, const char* name, std::function<TextField*(ViewController*)> field) {
        row.name = name;
        row.field = std::move(field);
        return row;
    };
    QList<FieldRow> favourites;
    static const char* const kFavouriteNames[] = {"favourite 1", "favourite 2", "favourite 3", "favourite 4",
                                                  "favourite 5"};
    for (int i = 0; i < 5; ++i) favourites.append(with(contractRow, kFavouriteNames[i], favouriteField(i)));

    const QList<FormRows> forms = {
        {"bill payment",
         1,
         1,
         {
             {"bill id", fieldOf(&BillPaymentViewController::txtBillIdentity), kBillId + "9", QString(),
              held1256, held140501, held12},
             // The 14-digit payment id whose check digits pass never enters the field.
             {"payment id", fieldOf(&BillPaymentViewController::txtPaymentIdentity), kPayment14, QString(),
              held1256, held140501, held12},
         }},
        {"loan instalment",
         3,
         0,
         {with(contractRow, "contract", fieldOf(&FacilityPaymentViewController::txtContractNo)),
          with(amountRow, "amount", fieldOf(&FacilityPaymentViewController::txtAmount))}},
        {"standing payment",
         4,
         0,
         {with(contractRow, "contract", fieldOf(&RegularFacilityPaymentViewControl::txtContractNo)),
          with(dateRow, "first date", fieldOf(&RegularFacilityPaymentViewControl::txtFirstDate)),
          with(dateRow, "last date", fieldOf(&RegularFacilityPaymentViewControl::txtLastDate)),
          with(amountRow, "amount", fieldOf(&RegularFacilityPaymentViewControl::txtAmount))}},
        {"cancellation",
         5,
         1,
         {with(contractRow, "contract", fieldOf(&DelRegularFacilityPaymentViewControl::txtContractNo))}},
        {"favourite loans", 6, 0, favourites},
    };
    ScreenDriver& driver = this->driver();
    ASSERT_NE(openMenu(driver), nullptr);
    for (const FormRows& form : forms) {
        SCOPED_TRACE(form.name);
        tapButton(driver, menu_, form.menuTag);
        ViewController* screen = top();
        ASSERT_NE(screen, menu_.data());
        for (const FieldRow& row : form.rows) {
            SCOPED_TRACE(row.name);
            runEdits(driver, row.field(screen), row);
        }
        backToMenu(driver, form.backTag);
    }
    EXPECT_EQ(executedCount(), 0);
}

TEST(BillsLoansBillChecks, APaymentIdLongerThanTheRequestCarriesIsRefused) {
    const QString account = QStringLiteral("100200300");
    const QString payInvalid = QStringLiteral("شناسه پرداخت نامعتبر است");
    // Its check digits pass: only the length tells it from a payable one.
    ASSERT_TRUE(BillPaymentViewController::isValidPayNo(kPayment14, kBillId, 123456789000));
    struct Case {
        const char* name;
        QString billId, paymentId;
        qint64 amount;
        QString message;
    };
    const Case cases[] = {
        {"13 digits", kBillId, kPayment13, 12345678000, QString()},
        {"14 digits, check digits pass", kBillId, kPayment14, 123456789000, payInvalid},
        {"14 digits with a leading zero", kBillId, "0" + kPayment13, 12345678000, payInvalid},
        {"14-digit bill id", kBillId + "0", kPayment13, 12345678000,
         QStringLiteral("شناسه قبض حداقل شش و حداكثر سيزده رقم است")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(BillPaymentViewController::checkBillInfo(account, c.billId, c.paymentId, c.amount),
                  c.message);
    }
}

TEST_F(BillsLoansEntryTest, SendTimeChecksBoundEveryTypedValue) {
    // Values the fields take but the requests cannot carry: each check's own
    // message, the form keeps what was typed, nothing is sent.
    const QString contractWrong = QStringLiteral("شماره قرار داد اشتباه است");
    const QString amountWrong = QStringLiteral("مبلغ صحیح نمیباشد");
    const QString choose = QStringLiteral("لطفا حساب مورد نظر خود را انتخاب فرماييد");
    const QString first = monthsAhead(2, 10);
    const QString last = monthsAhead(6, 10);
    struct Case {
        const char* name;
        int menuTag;
        QString contract, amount, message;
        QString firstDate;  // the standing form's; a valid one when empty
    };
    // The bounds come after the forms' own checks: their messages come first.
    const Case cases[] = {
        {"instalment: 19-digit contract", 3, kContract19, kAmount12, contractWrong, {}},
        {"instalment: 13-digit amount", 3, kContract18, kAmount13, amountWrong, {}},
        {"instalment: 19-digit contract, no amount", 3, kContract19, QString(), amountWrong, {}},
        {"standing: 19-digit contract", 4, kContract19, kAmount12, contractWrong, {}},
        {"standing: 13-digit amount", 4, kContract18, kAmount13, amountWrong, {}},
        {"standing: 13-digit amount, first date today", 4, kContract18, kAmount13,
         QStringLiteral("تاريخ اولين پرداخت نامعتبر مي باشد"), Utility::getPersianDate()},
        {"cancellation: 19-digit contract", 5, kContract19, QString(), choose, {}},
    };
    ScreenDriver& driver = this->driver();
    ASSERT_NE(openMenu(driver), nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tapButton(driver, menu_, c.menuTag);
        FeatureViewController* form = topAs<FeatureViewController>();
        ASSERT_NE(form, menu_.data());
        TextField* contract = nullptr;
        int sendTag = 1, backTag = 0;
        if (auto* loan = qobject_cast<FacilityFormViewController*>(form)) {
            pickAccount(driver, loan, 2, QStringLiteral("۱۰۰۲۰۰۳۰۰"));
            contract = loan->txtContractNo();
            ASSERT_TRUE(driver.paste(contract, c.contract));
            if (!c.amount.isEmpty()) {
                ASSERT_TRUE(driver.paste(loan->txtAmount(), c.amount));
            }
            if (auto* standing = qobject_cast<RegularFacilityPaymentViewControl*>(loan)) {
                ASSERT_TRUE(
                    driver.paste(standing->txtFirstDate(), c.firstDate.isEmpty() ? first : c.firstDate));
                ASSERT_TRUE(driver.paste(standing->txtLastDate(), last));
            }
        } else {
            auto* cancel = qobject_cast<DelRegularFacilityPaymentViewControl*>(form);
            ASSERT_NE(cancel, nullptr);
            contract = cancel->txtContractNo();
            ASSERT_TRUE(driver.paste(contract, c.contract));
            sendTag = 2;
            backTag = 1;
        }
        tapButton(driver, form, sendTag);
        EXPECT_EQ(noticeShown(), c.message);
        closeNotice(driver);
        ASSERT_EQ(top(), form);
        EXPECT_EQ(contract->text(), persian(c.contract));
        backToMenu(driver, backTag);
    }
    EXPECT_EQ(executedCount(), 0);
}

TEST_F(BillsLoansEntryTest, BillWithBothIdsAtThirteenDigitsReachesTheBankAsShown) {
    ScreenDriver& driver = this->driver();
    auto* form = openFromMenu<BillPaymentViewController>(driver, 1);
    ASSERT_NE(form, nullptr);
    pickAccount(driver, form, 3, QStringLiteral("۱۰۰۲۰۰۳۰۰"));
    ASSERT_TRUE(driver.paste(form->txtBillIdentity(), kBillId));
    ASSERT_TRUE(driver.paste(form->txtPaymentIdentity(), kPayment13));
    // A 14th digit, typed or pasted, leaves the 13.
    ASSERT_TRUE(driver.paste(form->txtPaymentIdentity(), QStringLiteral("7")));
    ASSERT_TRUE(driver.type(form->txtBillIdentity(), QStringLiteral("7")));
    EXPECT_EQ(form->txtBillIdentity()->text(), persian(kBillId));
    EXPECT_EQ(form->txtPaymentIdentity()->text(), persian(kPayment13));
    tapButton(driver, form, 2);
    waitSent(driver, form);
    EXPECT_EQ(form->lblAmount()->text(), QStringLiteral("۱۲,۳۴۵,۶۷۸,۰۰۰"));

    const auto sent = executed(10);
    ASSERT_EQ(sent.size(), 1);
    EXPECT_TRUE(sent.first().layoutMatched);
    EXPECT_EQ(sent.first().account, QStringLiteral("0100200300"));
    EXPECT_EQ(field(sent.first(), QStringLiteral("billIdentity")), kBillId);
    EXPECT_EQ(field(sent.first(), QStringLiteral("paymentIdentity")), kPayment13);
    EXPECT_EQ(field(sent.first(), QStringLiteral("amount")), QStringLiteral("12345678000"));
}

TEST_F(BillsLoansEntryTest, InstalmentAtItsLongestReachesTheBankAsShown) {
    ScreenDriver& driver = this->driver();
    auto* form = openFromMenu<FacilityPaymentViewController>(driver, 3);
    ASSERT_NE(form, nullptr);
    pickAccount(driver, form, 2, QStringLiteral("۲۰۰۳۰۰۴۰۰"));
    ASSERT_TRUE(driver.paste(form->txtContractNo(), kContract18));
    ASSERT_TRUE(driver.paste(form->txtAmount(), kAmount12));
    EXPECT_EQ(form->txtAmount()->text(), shownAmount(kAmount12));
    tapButton(driver, form, 1);
    waitSent(driver, form);
    const auto inquiry = executed(44);
    ASSERT_EQ(inquiry.size(), 1);
    EXPECT_TRUE(inquiry.first().layoutMatched);
    EXPECT_EQ(inquiry.first().account, QStringLiteral("0200300400"));
    EXPECT_EQ(field(inquiry.first(), QStringLiteral("facilityIdentifier")), kContract18);
    EXPECT_EQ(field(inquiry.first(), QStringLiteral("price")), kAmount12);

    // The confirmation shows the same digits and sends them on.
    auto* confirm = topAs<FacilityConfirmViewController>();
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->lblFacilityNo()->text(), persian(kContract18));
    EXPECT_EQ(confirm->lblAmount()->text(), shownAmount(kAmount12));
    tapButton(driver, confirm, 1);
    waitSent(driver, confirm);
    const auto payment = executed(46);
    ASSERT_EQ(payment.size(), 1);
    EXPECT_TRUE(payment.first().layoutMatched);
    EXPECT_EQ(field(payment.first(), QStringLiteral("facilityIdentifier")), kContract18);
    EXPECT_EQ(field(payment.first(), QStringLiteral("price")), kAmount12);
}

TEST_F(BillsLoansEntryTest, StandingPaymentAtItsLongestReachesTheBankAsShown) {
    const QString first = monthsAhead(2, 10);
    const QString last = monthsAhead(6, 10);
    ScreenDriver& driver = this->driver();
    auto* form = openFromMenu<RegularFacilityPaymentViewControl>(driver, 4);
    ASSERT_NE(form, nullptr);
    pickAccount(driver, form, 2, QStringLiteral("۱۰۰۲۰۰۳۰۰"));
    ASSERT_TRUE(driver.paste(form->txtContractNo(), kContract18));
    ASSERT_TRUE(driver.paste(form->txtFirstDate(), first));
    ASSERT_TRUE(driver.paste(form->txtLastDate(), last));
    ASSERT_TRUE(driver.paste(form->txtAmount(), kAmount12));
    EXPECT_EQ(form->txtFirstDate()->text(), shownDate(first));
    EXPECT_EQ(form->txtLastDate()->text(), shownDate(last));
    tapButton(driver, form, 1);
    waitSent(driver, form);
    const auto inquiry = executed(54);
    ASSERT_EQ(inquiry.size(), 1);
    EXPECT_TRUE(inquiry.first().layoutMatched);
    EXPECT_EQ(field(inquiry.first(), QStringLiteral("facilityIdentifier")), kContract18);
    EXPECT_EQ(field(inquiry.first(), QStringLiteral("price")), kAmount12);
    EXPECT_EQ(field(inquiry.first(), QStringLiteral("fDate")), first);
    EXPECT_EQ(field(inquiry.first(), QStringLiteral("sDate")), last);

    auto* confirm = topAs<RegularFacilityPaymentConfirmViewController>();
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->lblFacilityNo()->text(), persian(kContract18));
    EXPECT_EQ(confirm->lblAmount()->text(), shownAmount(kAmount12));
    EXPECT_EQ(confirm->lblFDate()->text(), shownDate(first));
    EXPECT_EQ(confirm->lblSDate()->text(), shownDate(last));
    tapButton(driver, confirm, 1);
    waitSent(driver, confirm);
    const auto order = executed(56);
    ASSERT_EQ(order.size(), 1);
    EXPECT_TRUE(order.first().layoutMatched);
    EXPECT_EQ(field(order.first(), QStringLiteral("facilityIdentifier")), kContract18);
    EXPECT_EQ(field(order.first(), QStringLiteral("price")), kAmount12);
    EXPECT_EQ(field(order.first(), QStringLiteral("fDate")), first);
    EXPECT_EQ(field(order.first(), QStringLiteral("sDate")), last);
}

TEST_F(BillsLoansEntryTest, CancellationAtItsLongestReachesTheBankAsShown) {
    ScreenDriver& driver = this->driver();
    auto* form = openFromMenu<DelRegularFacilityPaymentViewControl>(driver, 5);
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(driver.paste(form->txtContractNo(), kContract18));
    tapButton(driver, form, 2);
    waitSent(driver, form);
    const auto list = executed(58);
    ASSERT_EQ(list.size(), 1);
    EXPECT_EQ(field(list.first(), QStringLiteral("facilityIdentifier")), kContract18);

    auto* confirm = topAs<DelRegularFacilityPaymentConfirmVIewControl>();
    ASSERT_NE(confirm, nullptr);
    const QString shownContract = confirm->contractNo()->text();
    EXPECT_EQ(shownContract, persian(kContract18));
    // The payment number is typed as every digit field is: shown in Persian
    // digits, each key at the end wherever the caret stands, a selection
    // replaced, letters refused.
    TextField* paymentNo = confirm->paymentNo();
    struct Edit {
        const char* name;
        QString typed, pasteOverLast2, pasted;
        bool homeFirst;  // Home, then "3" typed
        QString after;
    };
    const Edit edits[] = {
        {"letters pasted", "12", QString(), "1a2b", false, "۱۲"},
        {"Latin digits typed", "0123", QString(), QString(), false, "۰۱۲۳"},
        {"Persian digits typed", "۱۴۰۵۰۱", QString(), QString(), false, "۱۴۰۵۰۱"},
        {"a paste over a selected part", "1234", "56", QString(), false, "۱۲۵۶"},
        {"a key after Home", "12", QString(), QString(), true, "۱۲۳"},
    };
    for (const Edit& e : edits) {
        SCOPED_TRACE(e.name);
        ASSERT_TRUE(driver.clear(paymentNo));
        ASSERT_TRUE(driver.type(paymentNo, e.typed));
        if (!e.pasteOverLast2.isEmpty()) {
            ASSERT_TRUE(driver.selectLast(paymentNo, 2));
            ASSERT_TRUE(driver.paste(paymentNo, e.pasteOverLast2));
        }
        if (!e.pasted.isEmpty()) {
            ASSERT_TRUE(driver.paste(paymentNo, e.pasted));
        }
        if (e.homeFirst) {
            ASSERT_TRUE(driver.pressKey(Qt::Key_Home));
            ASSERT_TRUE(driver.typeKeys(QStringLiteral("3")));
        }
        EXPECT_EQ(paymentNo->text(), e.after);
    }
    driver.savePng(QStringLiteral("bills_cancellation_payment_number_typed"));
    // Eleven digits are more than the request's ten: the check refuses them.
    ASSERT_TRUE(driver.clear(paymentNo));
    ASSERT_TRUE(driver.paste(paymentNo, QStringLiteral("12345678901")));
    EXPECT_EQ(paymentNo->text(), persian(QStringLiteral("12345678901")));
    tapButton(driver, confirm, 1);
    EXPECT_EQ(noticeShown(), QStringLiteral("لطفا حساب مورد نظر خود را انتخاب فرماييد"));
    closeNotice(driver);
    ASSERT_EQ(top(), confirm);
    EXPECT_TRUE(executed(60).isEmpty());

    // Ten digits go out whole, with the contract the screen shows.
    ASSERT_TRUE(driver.clear(paymentNo));
    ASSERT_TRUE(driver.paste(paymentNo, QStringLiteral("1234567890")));
    tapButton(driver, confirm, 1);
    waitSent(driver, confirm);
    const auto cancel = executed(60);
    ASSERT_EQ(cancel.size(), 1);
    EXPECT_TRUE(cancel.first().layoutMatched);
    EXPECT_EQ(cancel.first().account, QStringLiteral("0100200300"));
    EXPECT_EQ(field(cancel.first(), QStringLiteral("facilityIdentifier")), digitsOf(shownContract));
    EXPECT_EQ(field(cancel.first(), QStringLiteral("regularNo")), QStringLiteral("1234567890"));
}

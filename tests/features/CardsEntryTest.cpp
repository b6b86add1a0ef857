// What the customer types into the card and cardless forms is what the bank
// receives: every field under a paste past its limit, a paste over a
// selection, Persian digits and letters (no bank); each form sent with its
// fields at their most, the bank's decoded values compared with the screen;
// accounts that only a picker could make too long; and the registered mobile
// number of the cancellation.
#include <functional>

#include "CardsTestSupport.h"
#include "features/cards/CardSecondaryAccountConnectionConfirmViewController.h"
#include "features/cards/CardSecondaryAccountConnectionViewController.h"
#include "features/cards/CardSecondaryAccountListViewController.h"
#include "features/cards/CardSecondaryAccountSeparationViewController.h"
#include "features/cards/WithDrawalTransferCancelConfirmViewController.h"
#include "features/cards/WithDrawalTransferCancelViewController.h"
#include "features/cards/WithDrawalTransferConfirmViewController.h"
#include "features/cards/WithDrawalTransferPanelViewController.h"
#include "features/cards/WithDrawalTransferViewController.h"
#include "features/transfers/FavoritesAccountViewController.h"
#include "platform/ui/NavigationController.h"

using namespace cards_test;

namespace {

// ---- The edits, per field, with no bank ------------------------------------------------

using FieldOf = std::function<TextField*(ViewController*)>;

template <class Form>
FieldOf fieldOf(TextField* (Form::*getter)() const) {
    return [getter](ViewController* form) {
        auto* f = qobject_cast<Form*>(form);
        return f ? (f->*getter)() : nullptr;
    };
}

// One field of a form and what it holds after each of four edits. Every edit
// starts from an empty field.
struct FieldRow {
    const char* name;
    int panelRow;   // the panel button that opens the form
    int backTag;    // the form's back button
    FieldOf field;
    QString longer;  // pasted: one past the field's limit (a long card where the field has none)
    QString longerAfter;
    QString before;  // typed; the last two characters selected, then `pasted` pasted
    QString pasted;
    QString pastedAfter;
    QString persian;  // typed key by key
    QString persianAfter;
    QString beforeShown;  // `before` as the field shows it: a paste of letters leaves it so
};

class CardsEntryTest : public accounts_test::FeatureScreenTest {
protected:
    // Opens each row's form from `panel`, drives the four edits, and goes back.
    static void runRows(ScreenDriver& driver, ViewController* panel, const QList<FieldRow>& rows) {
        for (const FieldRow& row : rows) {
            SCOPED_TRACE(row.name);
            ASSERT_TRUE(driver.tap(visibleButton(driver, panel, row.panelRow)));
            driver.settle();
            ViewController* form = panel->navigationController()->topViewController();
            ASSERT_NE(form, panel);
            TextField* field = row.field(form);
            ASSERT_NE(field, nullptr);

            ASSERT_TRUE(driver.clear(field));
            ASSERT_TRUE(driver.paste(field, row.longer));
            EXPECT_EQ(field->text(), row.longerAfter) << "a paste one past the limit";

            ASSERT_TRUE(driver.clear(field));
            ASSERT_TRUE(driver.type(field, row.before));
            ASSERT_TRUE(driver.selectLast(field, 2));
            ASSERT_TRUE(driver.paste(field, row.pasted));
            EXPECT_EQ(field->text(), row.pastedAfter) << "a paste over a selection";

            ASSERT_TRUE(driver.clear(field));
            ASSERT_TRUE(driver.type(field, row.persian));
            EXPECT_EQ(field->text(), row.persianAfter) << "Persian digits typed";

            ASSERT_TRUE(driver.clear(field));
            ASSERT_TRUE(driver.type(field, row.before));
            ASSERT_TRUE(driver.paste(field, QStringLiteral("12ab")));
            EXPECT_EQ(field->text(), row.beforeShown) << "letters pasted";

            ASSERT_TRUE(driver.tap(visibleButton(driver, form, row.backTag)));
            driver.settle();
            ASSERT_EQ(panel->navigationController()->topViewController(), panel);
        }
    }
};

}  // namespace

// A paste over a selection replaces it, and an edit whose result breaks the
// field's rule is refused whole.
TEST_F(CardsEntryTest, SecondaryAccountFieldsHoldEveryEditToTheirRule) {
    ScreenDriver driver;
    auto* panel = new CardSecondaryAccountPanelViewController;
    driver.show(new NavigationController(panel));
    using List = CardSecondaryAccountListViewController;
    using Link = CardSecondaryAccountConnectionViewController;
    using Separation = CardSecondaryAccountSeparationViewController;
    // The fee account of the link takes no edit at all (CardsLinkTest): only its picker fills it.
    const QList<FieldRow> rows = {
        // No typing limit on the card of the list and of the separation: their checks refuse a long one.
        {"list: card", 1, 1, fieldOf(&List::txtCardNumber), "60194712345678901234", "۶۰۱۹۴۷۱۲۳۴۵۶۷۸۹۰۱۲۳۴",
         "60194712", "1234567890", "۶۰۱۹۴۷۱۲۳۴۵۶۷۸۹۰", "۶۰۱۹۴۷", "۶۰۱۹۴۷", "۶۰۱۹۴۷۱۲"},
        {"link: card", 2, 1, fieldOf(&Link::txtCardNumber), "60194712345678901234", "", "601947123456789",
         "890123", "۶۰۱۹۴۷۱۲۳۴۵۶۷۸۹۰۱۲۳", "۶۰۱۹۴۷", "۶۰۱۹۴۷", "۶۰۱۹۴۷۱۲۳۴۵۶۷۸۹"},
        {"link: account", 2, 1, fieldOf(&Link::txtAccountNumber), "12345678901", "", "123456", "567890",
         "۱۲۳۴۵۶۷۸۹۰", "۱۰۰۲۰۰", "۱۰۰۲۰۰", "۱۲۳۴۵۶"},
        {"separation: card", 3, 1, fieldOf(&Separation::txtCardNumber), "60194712345678901234",
         "۶۰۱۹۴۷۱۲۳۴۵۶۷۸۹۰۱۲۳۴", "60194712", "1234567890", "۶۰۱۹۴۷۱۲۳۴۵۶۷۸۹۰", "۶۰۱۹۴۷", "۶۰۱۹۴۷",
         "۶۰۱۹۴۷۱۲"},
        {"separation: account", 3, 1, fieldOf(&Separation::txtAccountNumber), "12345678901", "", "1234567",
         "67890", "۱۲۳۴۵۶۷۸۹۰", "۷۰۰۸۰۰", "۷۰۰۸۰۰", "۱۲۳۴۵۶۷"},
    };
    runRows(driver, panel, rows);
}

TEST_F(CardsEntryTest, CardlessFieldsHoldEveryEditToTheirRule) {
    ScreenDriver driver;
    auto* panel = new WithDrawalTransferPanelViewController;
    driver.show(new NavigationController(panel));
    using Order = WithDrawalTransferViewController;
    using Cancel = WithDrawalTransferCancelViewController;
    const QList<FieldRow> rows = {
        // No typing limit on the card: the check wants sixteen digits.
        {"order: card", 1, 0, fieldOf(&Order::txtCardNo), "60194770011223345", "۶۰۱۹۴۷۷۰۰۱۱۲۲۳۳۴۵", "6019477",
         "77001122334", "۶۰۱۹۴۷۷۰۰۱۱۲۲۳۳۴", "۶۰۱۹۴۷", "۶۰۱۹۴۷", "۶۰۱۹۴۷۷"},
        // Seven digits and 2,000,000 at most.
        {"order: amount", 1, 0, fieldOf(&Order::txtAmount), "20000000", "", "10", "1000000", "۱,۰۰۰,۰۰۰",
         "۲۰۰۰۰۰", "۲۰۰,۰۰۰", "۱۰"},
        // The secrets keep the digits as typed.
        {"order: internet password", 1, 0, fieldOf(&Order::txtCardPass), "1234567890123", "", "1234567890",
         "9012", "123456789012", "۱۲۳۴", "۱۲۳۴", "1234567890"},
        {"order: PIN", 1, 0, fieldOf(&Order::txtOTP), "12345", "", "12", "1234", "1234", "۱۳۵۷", "۱۳۵۷",
         "12"},
        {"order: PIN again", 1, 0, fieldOf(&Order::txtIterateOTP), "12345", "", "12", "1234", "1234", "۱۳۵۷",
         "۱۳۵۷", "12"},
        {"order: mobile", 1, 0, fieldOf(&Order::txtMobileNo), "091212345678", "", "0912", "121234567",
         "۰۹۱۲۱۲۳۴۵۶۷", "۰۹۱۲", "۰۹۱۲", "۰۹۱۲"},
        {"cancel: order number", 2, 1, fieldOf(&Cancel::txtTransferNo), "00123456789012345", "", "0012",
         "12345678901234", "۰۰۱۲۳۴۵۶۷۸۹۰۱۲۳۴", "۰۰۱۲", "۰۰۱۲", "۰۰۱۲"},
    };
    runRows(driver, panel, rows);
}

// ---- Sends to the demo bank --------------------------------------------------------------

namespace {

class CardsEntrySendTest : public CardScreenTest {
protected:
    WithDrawalTransferPanelViewController* openCardlessMenu() {
        ChequeCardViewController* menu = openChequeCardMenu();
        EXPECT_NE(menu, nullptr);
        if (!menu) return nullptr;
        EXPECT_TRUE(tapButton(menu, 8));
        return topAs<WithDrawalTransferPanelViewController>();
    }
    static QStringList texts(const QList<Label*>& labels) {
        QStringList out;
        for (Label* l : labels) out << l->text();
        return out;
    }
};

const QString kNoAccount = QStringLiteral("شماره حساب وارد نشده است");

}  // namespace

// Every field at its most. What the bank decodes differs from what the screen
// shows only by the requests' own changes:
// - Persian digits arrive as Latin digits;
// - a card is padded to 19 digits and an account to 10 with leading zeros;
// - a card's confirmation shows the bank's prefix and the ten digits of the reply.
TEST_F(CardsEntrySendTest, SecondaryAccountFormsSendWhatTheyShow) {
    const QString card19 = QStringLiteral("6019471234567890123");
    CardSecondaryAccountPanelViewController* panel = openPanel();
    ASSERT_NE(panel, nullptr);

    // 62: the card alone.
    ASSERT_TRUE(tapButton(panel, 1));
    auto* list = topAs<CardSecondaryAccountListViewController>();
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(driver().paste(list->txtCardNumber(), card19));
    EXPECT_EQ(list->txtCardNumber()->text(), Utility::englishToPersianDigit(card19));
    sendAndWait(list, 2);
    auto sent = lastFields(62);
    EXPECT_EQ(sent.value("card"), card19);
    EXPECT_EQ(sent.value("head.account"), QStringLiteral("0000000000"));

    // 120: the card and the account in the head.
    ASSERT_TRUE(tapButton(panel, 3));
    auto* separation = topAs<CardSecondaryAccountSeparationViewController>();
    ASSERT_NE(separation, nullptr);
    ASSERT_TRUE(driver().paste(separation->txtCardNumber(), card19));
    ASSERT_TRUE(driver().paste(separation->txtAccountNumber(), QStringLiteral("1234567890")));
    EXPECT_EQ(separation->txtAccountNumber()->text(), QStringLiteral("۱۲۳۴۵۶۷۸۹۰"));
    sendAndWait(separation, 2);
    sent = lastFields(120);
    EXPECT_EQ(sent.value("card"), card19);
    EXPECT_EQ(sent.value("head.accountType"), QStringLiteral("0"));
    EXPECT_EQ(sent.value("head.account"), QStringLiteral("1234567890"));

    // 64: the card, the account to link in the head, the picked fee account; then 66.
    ASSERT_TRUE(tapButton(panel, 2));
    auto* link = topAs<CardSecondaryAccountConnectionViewController>();
    ASSERT_NE(link, nullptr);
    ASSERT_TRUE(driver().paste(link->txtCardNumber(), card19));
    ASSERT_TRUE(driver().paste(link->txtAccountNumber(), QStringLiteral("۱۲۳۴۵۶۷۸۹۰")));
    pick(link, 5, QStringLiteral("۲۰۰۳۰۰۴۰۰"));
    sendAndWait(link, 2);
    sent = lastFields(64);
    EXPECT_EQ(sent.value("card"), card19);
    EXPECT_EQ(sent.value("head.account"), QStringLiteral("1234567890"));
    EXPECT_EQ(sent.value("accNumCom"), QStringLiteral("0200300400"));
    auto* confirm = topAs<CardSecondaryAccountConnectionConfirmViewController>();
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->lblAccNo()->text(), QStringLiteral("۱۲۳۴۵۶۷۸۹۰"));
    EXPECT_EQ(confirm->lblAccNoCom()->text(), QStringLiteral("۲۰۰۳۰۰۴۰۰"));
    EXPECT_EQ(confirm->lblPin()->text(), Utility::englishToPersianDigit(QStringLiteral("601947") + card19.right(10)));
    sendAndWait(confirm, 1);
    sent = lastFields(66);
    EXPECT_EQ(sent.value("head.account"), QStringLiteral("1234567890"));
    EXPECT_EQ(sent.value("card"), QStringLiteral("000601947") + card19.right(10));
    EXPECT_EQ(sent.value("accNumCom"), QStringLiteral("0200300400"));
}

// An account only a picker could make longer than the ten digits of the
// request's head is refused by the form's check, with the field's message:
// nothing is sent and the form keeps it.
TEST_F(CardsEntrySendTest, APickedAccountPastTenDigitsIsRefused) {
    ASSERT_TRUE(AccountListDAO::insertAccount(1, QStringLiteral("12345678901")));
    ASSERT_TRUE(DataBaseEngine::replaceSecondaryAccounts(QStringLiteral("1234567890"),
                                                         {QStringLiteral("123456789012")}));
    CardSecondaryAccountPanelViewController* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    struct Case {
        const char* name;
        int panelRow;
        int pickerTag;
        QString account;  // the picked account as shown
    };
    const Case cases[] = {
        {"the account to link", 2, 4, QStringLiteral("۱۲۳۴۵۶۷۸۹۰۱")},
        {"the fee account", 2, 5, QStringLiteral("۱۲۳۴۵۶۷۸۹۰۱")},
        {"the account to separate", 3, 4, QStringLiteral("۱۲۳۴۵۶۷۸۹۰۱۲")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(tapButton(panel, c.panelRow));
        ViewController* form = top();
        TextField* cardField = nullptr;
        TextField* accountField = nullptr;
        if (auto* link = qobject_cast<CardSecondaryAccountConnectionViewController*>(form)) {
            cardField = link->txtCardNumber();
            pick(link, 4, c.pickerTag == 4 ? c.account : QStringLiteral("۱۰۰۲۰۰۳۰۰"));
            pick(link, 5, c.pickerTag == 5 ? c.account : QStringLiteral("۲۰۰۳۰۰۴۰۰"));
            accountField = c.pickerTag == 4 ? link->txtAccountNumber() : link->txtAccountNumberCommision();
        } else if (auto* separation = qobject_cast<CardSecondaryAccountSeparationViewController*>(form)) {
            cardField = separation->txtCardNumber();
            ASSERT_TRUE(driver().type(cardField, QStringLiteral("6019471234567890")));
            ASSERT_TRUE(tapButton(separation, 4));
            ASSERT_NE(topAs<FavoritesAccountViewController>(), nullptr);
            ASSERT_TRUE(driver().tapText(c.account));
            driver().settle();
            ASSERT_EQ(top(), form);
            accountField = separation->txtAccountNumber();
        }
        ASSERT_NE(accountField, nullptr);
        if (cardField->text().isEmpty()) {
            ASSERT_TRUE(driver().type(cardField, QStringLiteral("6019471234567890")));
        }
        EXPECT_EQ(accountField->text(), c.account);
        const QString expected =
            c.pickerTag == 5 ? QStringLiteral("شماره حساب کسر کارمزد وارد نشده است") : kNoAccount;
        EXPECT_EQ(sendRefused(form, 2), expected);
        leaveMessage();
        ASSERT_EQ(top(), form);
        EXPECT_EQ(accountField->text(), c.account);
        ASSERT_TRUE(tapButton(form, 1));
    }
    EXPECT_TRUE(receivedOps().isEmpty());
}

// The order with every field at its most, the PIN typed in Persian digits.
// The bank decodes what the screen shows but for: the card's prefix (601947),
// which its head does not carry; the mobile number's leading "0"; and the
// Persian digits, which arrive as Latin. The confirmation shows the same
// digits, and its request carries them back.
TEST_F(CardsEntrySendTest, CardlessOrderSendsWhatItShows) {
    WithDrawalTransferPanelViewController* panel = openCardlessMenu();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(tapButton(panel, 1));
    auto* form = topAs<WithDrawalTransferViewController>();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(driver().paste(form->txtCardNo(), QStringLiteral("6019477001122334")));
    ASSERT_TRUE(driver().paste(form->txtAmount(), QStringLiteral("2000000")));
    ASSERT_TRUE(driver().paste(form->txtCardPass(), QStringLiteral("123456789012")));
    ASSERT_TRUE(driver().type(form->txtOTP(), QStringLiteral("۱۳۵۷")));
    ASSERT_TRUE(driver().paste(form->txtIterateOTP(), QStringLiteral("1357")));
    ASSERT_TRUE(driver().clear(form->txtMobileNo()));
    ASSERT_TRUE(driver().paste(form->txtMobileNo(), QStringLiteral("09351112233")));
    const QString shownCard = form->txtCardNo()->text();
    EXPECT_EQ(shownCard, QStringLiteral("۶۰۱۹۴۷۷۰۰۱۱۲۲۳۳۴"));
    EXPECT_EQ(form->txtAmount()->text(), QStringLiteral("۲,۰۰۰,۰۰۰"));
    EXPECT_EQ(form->txtMobileNo()->text(), QStringLiteral("۰۹۳۵۱۱۱۲۲۳۳"));
    sendAndWait(form, 1);
    const auto order = lastFields(80);
    EXPECT_EQ(order.value("head.accountType"), QStringLiteral("5"));
    EXPECT_EQ(order.value("head.account"), QStringLiteral("7001122334"));
    EXPECT_EQ(order.value("amount"), QStringLiteral("2000000"));
    EXPECT_EQ(order.value("ePass"), QStringLiteral("123456789012"));
    EXPECT_EQ(order.value("otp"), QStringLiteral("1357"));
    EXPECT_EQ(order.value("mobileNumber"), QStringLiteral("9351112233"));

    auto* confirm = topAs<WithDrawalTransferConfirmViewController>();
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->lblPan()->text(), shownCard);
    EXPECT_EQ(confirm->lblAmount()->text(), QStringLiteral("۲,۰۰۰,۰۰۰"));
    EXPECT_EQ(confirm->lblMobile()->text(), QStringLiteral("۰۹۳۵۱۱۱۲۲۳۳"));
    sendAndWait(confirm, 1);
    const auto confirmed = lastFields(82);
    EXPECT_EQ(confirmed.value("pin"), QStringLiteral("7001122334"));
    EXPECT_EQ(confirmed.value("amount"), QStringLiteral("2000000"));
    EXPECT_EQ(confirmed.value("epass"), QStringLiteral("123456789012"));
    EXPECT_EQ(confirmed.value("otp"), QStringLiteral("1357"));
    EXPECT_EQ(confirmed.value("mobileNumber"), QStringLiteral("9351112233"));
}

// The source card leaves its prefix once, in the request's head: a picked
// card whose own ten digits begin with the prefix keeps them.
TEST_F(CardsEntrySendTest, CardlessOrderCardLosesItsPrefixOnce) {
    ASSERT_TRUE(AccountListDAO::insertAccount(5, QStringLiteral("6019471234")));
    WithDrawalTransferPanelViewController* panel = openCardlessMenu();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(tapButton(panel, 1));
    auto* form = topAs<WithDrawalTransferViewController>();
    ASSERT_NE(form, nullptr);
    pick(form, 2, QStringLiteral("۶۰۱۹۴۷۶۰۱۹۴۷۱۲۳۴"));
    EXPECT_EQ(form->txtCardNo()->tag(), 5);
    ASSERT_TRUE(driver().type(form->txtAmount(), QStringLiteral("100000")));
    ASSERT_TRUE(driver().type(form->txtCardPass(), QStringLiteral("4321")));
    ASSERT_TRUE(driver().type(form->txtOTP(), QStringLiteral("1357")));
    ASSERT_TRUE(driver().type(form->txtIterateOTP(), QStringLiteral("1357")));
    sendAndWait(form, 1);
    const auto order = lastFields(80);
    EXPECT_EQ(order.value("head.accountType"), QStringLiteral("5"));
    EXPECT_EQ(order.value("head.account"), QStringLiteral("6019471234"));
    EXPECT_EQ(order.value("mobileNumber"), QStringLiteral("9121234567"));
    auto* confirm = topAs<WithDrawalTransferConfirmViewController>();
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->lblPan()->text(), QStringLiteral("۶۰۱۹۴۷۶۰۱۹۴۷۱۲۳۴"));
}

// The cancellation: the order number at its sixteen digits, then the
// confirmation with the customer's registered mobile number. The request
// carries its ten digits whether the store keeps them with a leading "0" or
// not; a stored number the request cannot carry is not sent, and the screen
// says so and stays.
TEST_F(CardsEntrySendTest, CardlessCancellationSendsTheCustomersMobile) {
    struct Case {
        const char* name;
        QString stored;  // the registered mobile number as kept
        QString sent;    // what the bank reads; "" when nothing may be sent
    };
    const Case cases[] = {
        {"kept without its 0", QStringLiteral("9121234567"), QStringLiteral("9121234567")},
        {"kept with its 0", QStringLiteral("09121234567"), QStringLiteral("9121234567")},
        {"nine digits", QStringLiteral("912123456"), QString()},
    };
    WithDrawalTransferPanelViewController* panel = openCardlessMenu();
    ASSERT_NE(panel, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(tapButton(panel, 2));
        auto* form = topAs<WithDrawalTransferCancelViewController>();
        ASSERT_NE(form, nullptr);
        ASSERT_TRUE(driver().paste(form->txtTransferNo(), QStringLiteral("0012345678901234")));
        sendAndWait(form, 2);
        EXPECT_EQ(lastFields(84).value("requestNo"), QStringLiteral("0012345678901234"));
        auto* confirm = topAs<WithDrawalTransferCancelConfirmViewController>();
        ASSERT_NE(confirm, nullptr);
        EXPECT_EQ(texts(confirm->labels()).value(0), QStringLiteral("۱۲۳۴۵۶۷۸۹۰۱۲۳۴"));

        const int before = int(received().size());
        // The request is built at the tap, from the number registered then.
        UserInfoDTO::setmobileNo(c.stored);
        ASSERT_TRUE(tapButton(confirm, 1));
        UserInfoDTO::setmobileNo(QString::fromLatin1(kMobile));
        if (c.sent.isEmpty()) {
            EXPECT_EQ(shownMessage(), FeatureViewController::notBuiltText());
            leaveMessage();
            EXPECT_EQ(top(), confirm);
            EXPECT_EQ(int(received().size()), before);
            ASSERT_TRUE(tapButton(confirm, 0));
        } else {
            ASSERT_TRUE(shownMessage().isEmpty()) << shownMessage().toStdString();
            ASSERT_TRUE(waitForSend());
            ASSERT_EQ(int(received().size()), before + 1);
            const auto cancel = lastFields(86);
            EXPECT_EQ(cancel.value("requestNo"), QStringLiteral("0012345678901234"));
            EXPECT_EQ(cancel.value("mobileNo"), c.sent);
        }
        ASSERT_EQ(top(), panel);
    }
}

// An account field that the picker fills and the customer may also type into:
// a pick sends the picked account's type, a number the customer typed (or
// changed) sends type 0, and a new pick sends its type again. One row per
// form whose request carries that type, through real clicks, keys and pastes,
// checked in what the demo bank decoded. A type is decided at each send from
// the number then on screen: a send the form refused leaves nothing of its
// number's type behind for the number typed over it.
#include "CardsTestSupport.h"
#include "features/cards/CardSecondaryAccountListViewController.h"
#include "features/cards/WithDrawalTransferPanelViewController.h"
#include "features/cards/WithDrawalTransferViewController.h"
#include "features/transfers/GetIBANViewController.h"
#include "features/transfers/TransferPanelViewController.h"
#include "features/transfers/TransferViewController.h"

using namespace cards_test;

namespace {

class TypedOverPickTest : public CardScreenTest {
protected:
    // Back to the main menu between rows (the request is read by then).
    void backToMainMenu() {
        navigation()->popToViewController(mainMenu(), false);
        driver().settle();
    }
    // The main menu's button, then the menu's row: the form on top.
    ViewController* openForm(int mainTag, int row) {
        if (!tapMainMenu(mainTag)) return nullptr;
        ViewController* menu = top();
        if (!tapButton(menu, row)) return nullptr;
        return top() == menu ? nullptr : top();
    }
};

// How the customer changes the picked number.
enum class Change { None, TypedOver, DigitDeleted };

struct Row {
    const char* name;
    std::function<ViewController*()> open;
    std::function<TextField*(ViewController*)> field;
    int pickerTag;
    QString pickTitle;
    int pickType;
    QString typed;  // typed over the whole pick
    // The other fields, filled for the send; then the send button's tag.
    std::function<void(ViewController*)> fillRest;
    int sendTag;
    int op;
    const char* typeField;                     // the field of the decoded request that carries the type
    const char* accountField;                  // and the one that carries the number
    QString pickSent, typedSent, deletedSent;  // the number the bank read after each change
};

}  // namespace

TEST_F(TypedOverPickTest, ATypedNumberGoesAsTypeZeroAndANewPickAsItsType) {
    const QList<Row> rows = {
        {"IBAN lookup", [this] { return openForm(MainViewController::kTransfer, 4); },
         [](ViewController* f) { return qobject_cast<GetIBANViewController*>(f)->txtAccountNumber(); }, 3,
         QStringLiteral("۴۰۰۵۰۰۶۰۰"), 4, QStringLiteral("5556667778"), [](ViewController*) {}, 2, 34,
         "head.accountType", "head.account", QStringLiteral("0400500600"), QStringLiteral("5556667778"),
         QStringLiteral("0040050060")},
        {"Tavesh transfer destination", [this] { return openForm(MainViewController::kTransfer, 1); },
         [](ViewController* f) { return qobject_cast<TransferViewController*>(f)->txtTo(); }, 4,
         QStringLiteral("۴۰۰۵۰۰۶۰۰"), 4, QStringLiteral("9876543210"),
         [this](ViewController* f) {
             auto* form = qobject_cast<TransferViewController*>(f);
             if (form->txtFrom()->text().isEmpty()) pick(form, 2, QStringLiteral("۱۰۰۲۰۰۳۰۰"));
             ASSERT_TRUE(driver().clear(form->txtCost()));
             ASSERT_TRUE(driver().paste(form->txtCost(), QStringLiteral("1000")));
         },
         1, 26, "accountDestinationType", "desAccount", QStringLiteral("0400500600"),
         QStringLiteral("9876543210"), QStringLiteral("0040050060")},
        {"cardless withdrawal card",
         [this]() -> ViewController* {
             ViewController* panel = openForm(MainViewController::kChequeCard, 8);
             if (!panel || !tapButton(panel, 1)) return nullptr;
             return top();
         },
         [](ViewController* f) { return qobject_cast<WithDrawalTransferViewController*>(f)->txtCardNo(); }, 2,
         kDemoCardShown, 5, QStringLiteral("6037991234567890"),
         [this](ViewController* f) {
             auto* form = qobject_cast<WithDrawalTransferViewController*>(f);
             ScreenDriver& d = driver();
             for (TextField* field :
                  {form->txtAmount(), form->txtCardPass(), form->txtOTP(), form->txtIterateOTP()})
                 ASSERT_TRUE(d.clear(field));
             ASSERT_TRUE(d.paste(form->txtAmount(), QStringLiteral("2000000")));
             ASSERT_TRUE(d.paste(form->txtCardPass(), QStringLiteral("12345678")));
             ASSERT_TRUE(d.paste(form->txtOTP(), QStringLiteral("1357")));
             ASSERT_TRUE(d.paste(form->txtIterateOTP(), QStringLiteral("1357")));
         },
         1, 80, "head.accountType", "head.account", QStringLiteral("1234567890"),
         QStringLiteral("1234567890"), QString()},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        struct Send {
            Change change;
            int type;
            QString number;
        };
        QList<Send> sends = {{Change::TypedOver, 0, row.typedSent},
                             {Change::None, row.pickType, row.pickSent}};
        // A deletion alone (the field applies it itself) makes the number typed too.
        if (!row.deletedSent.isEmpty()) sends.prepend({Change::DigitDeleted, 0, row.deletedSent});
        for (const Send& send : sends) {
            ViewController* form = row.open();
            ASSERT_NE(form, nullptr);
            TextField* field = row.field(form);
            ASSERT_NE(field, nullptr);
            pick(form, row.pickerTag, row.pickTitle);
            ASSERT_FALSE(field->text().isEmpty());
            EXPECT_EQ(field->tag(), row.pickType);
            if (send.change == Change::TypedOver) {
                ASSERT_TRUE(driver().selectAll(field));
                ASSERT_TRUE(driver().typeKeys(row.typed));
                EXPECT_EQ(field->text(), Utility::englishToPersianDigit(row.typed));
            } else if (send.change == Change::DigitDeleted) {
                ASSERT_TRUE(driver().tap(field));
                ASSERT_TRUE(driver().pressKey(Qt::Key_End));
                ASSERT_TRUE(driver().backspace(field));
            }
            row.fillRest(form);
            if (send.change == Change::TypedOver && row.op == 34)
                driver().savePng(QStringLiteral("typed_over_pick_iban"));
            sendAndWait(form, row.sendTag);
            const QHash<QString, QString> sent = lastFields(row.op);
            EXPECT_EQ(sent.value(QString::fromLatin1(row.typeField)), QString::number(send.type));
            EXPECT_EQ(sent.value(QString::fromLatin1(row.accountField)), send.number);
            backToMainMenu();
        }
    }
}

namespace {

// A number put in the field, a send the form refuses (the form stays with its
// fields), then maybe another number typed over the first (a double-click
// selects it whole, then keys), what the refused send lacked, and the send.
struct Resend {
    const char* name;
    std::function<ViewController*()> open;
    std::function<TextField*(ViewController*)> field;
    QString first;  // typed into the empty field; "" when the picker fills it
    int pickerTag;
    QString pickTitle;
    std::function<void(ViewController*)> fillRest;  // the rest of the form before the refused send
    QString refusal;
    QString retyped;  // "" leaves the first number (the pick) standing
    std::function<void(ViewController*)> complete;  // what the refused send lacked
    int sendTag;
    int op;
    const char* typeField;  // nullptr where the request carries no type for the number
    const char* accountField;
    int type;
    QString number;
};

}  // namespace

TEST_F(TypedOverPickTest, ANumberGoesWithTheTypeOfWhatIsOnScreenAtItsSend) {
    const auto transfer = [this](int row) {
        return [this, row] { return openForm(MainViewController::kTransfer, row); };
    };
    const auto to = [](ViewController* f) { return qobject_cast<TransferViewController*>(f)->txtTo(); };
    const auto source = [this](const QString& title) {
        return [this, title](ViewController* f) { pick(f, 2, title); };
    };
    const auto amount = [this](const QString& digits) {
        return [this, digits](ViewController* f) {
            ASSERT_TRUE(driver().paste(qobject_cast<TransferViewController*>(f)->txtCost(), digits));
        };
    };
    const std::function<ViewController*()> cardless = [this]() -> ViewController* {
        ViewController* panel = openForm(MainViewController::kChequeCard, 8);
        if (!panel || !tapButton(panel, 1)) return nullptr;
        return top();
    };
    const auto card = [](ViewController* f) {
        return qobject_cast<WithDrawalTransferViewController*>(f)->txtCardNo();
    };
    const auto orderSecrets = [this](ViewController* f) {
        auto* form = qobject_cast<WithDrawalTransferViewController*>(f);
        ASSERT_TRUE(driver().paste(form->txtCardPass(), QStringLiteral("12345678")));
        ASSERT_TRUE(driver().paste(form->txtOTP(), QStringLiteral("1357")));
        ASSERT_TRUE(driver().paste(form->txtIterateOTP(), QStringLiteral("1357")));
    };
    const auto orderAmount = [this](ViewController* f) {
        ASSERT_TRUE(driver().paste(qobject_cast<WithDrawalTransferViewController*>(f)->txtAmount(),
                                   QStringLiteral("2000000")));
    };
    const auto nothing = [](ViewController*) {};
    const QString badAmount = QStringLiteral("مبلغ صحیح نمیباشد");
    const QString badCard = QStringLiteral("شماره کارت مقصد نامعتبر است");
    const QString tavesh = QStringLiteral("۱۰۰۲۰۰۳۰۰");

    const QList<Resend> rows = {
        {"Tavesh: a card refused, an account typed over it", transfer(1), to, "6019477123456789", 0, {},
         source(tavesh), badAmount, "0200300400", amount("1000"), 1, 26, "accountDestinationType", "desAccount",
         0, "0200300400"},
        {"Tavesh: an old card refused, an account typed over it", transfer(1), to, "6019472123456789", 0, {},
         source(tavesh), QStringLiteral("امکان برداشت یا واریز از تاوش کارت های قدیمی وجود ندارد."),
         "0200300400", amount("1000"), 1, 26, "accountDestinationType", "desAccount", 0, "0200300400"},
        {"Tavesh: an account refused, a card typed over it", transfer(1), to, "0200300400", 0, {},
         source(tavesh), badAmount, "6019477123456789", amount("1000"), 1, 26, "accountDestinationType",
         "desAccount", 5, "7123456789"},
        {"Tavesh: a picked account refused, the pick kept", transfer(1), to, {}, 4, "۴۰۰۵۰۰۶۰۰",
         source(tavesh), badAmount, {}, amount("1000"), 1, 26, "accountDestinationType", "desAccount", 4,
         "0400500600"},
        // The Dexal inquiry carries no destination type: a type kept from the
        // refused card would refuse the next one.
        {"Dexal: a bank card refused, another card typed over it", transfer(2), to, "601947212345678", 0, {},
         source(kDemoCardShown), badCard, "6037991234567890", amount("1000"), 1, 172, nullptr, "desAccount", 0,
         "0006037991234567890"},
        {"cardless: a centralised card refused, another typed over it", cardless, card, "6019477123456789", 0,
         {}, orderSecrets, badAmount, "6037991234567890", orderAmount, 1, 80, "head.accountType", "head.account",
         0, "1234567890"},
        {"cardless: a picked card refused, the pick kept", cardless, card, {}, 2, kDemoCardShown, orderSecrets,
         badAmount, {}, orderAmount, 1, 80, "head.accountType", "head.account", 5, "1234567890"},
        {"IBAN lookup: a pick deleted and refused, an account typed",
         [this] { return openForm(MainViewController::kTransfer, 4); },
         [](ViewController* f) { return qobject_cast<GetIBANViewController*>(f)->txtAccountNumber(); }, {}, 3,
         "۴۰۰۵۰۰۶۰۰",
         [this](ViewController* f) {
             TextField* field = qobject_cast<GetIBANViewController*>(f)->txtAccountNumber();
             ASSERT_TRUE(driver().doubleClick(field));
             ASSERT_TRUE(driver().backspace(field));
             ASSERT_TRUE(field->text().isEmpty());
         },
         QStringLiteral("لطفا حساب مورد نظر خود را انتخاب فرماييد"), "5556667778", nothing, 2, 34,
         "head.accountType", "head.account", 0, "5556667778"},
        // The secondary accounts' requests carry type 0 whatever the card.
        {"secondary accounts: a short card refused, a centralised card typed over it",
         [this]() -> ViewController* {
             ViewController* panel = openForm(MainViewController::kChequeCard, 4);
             if (!panel || !tapButton(panel, 1)) return nullptr;
             return top();
         },
         [](ViewController* f) { return qobject_cast<CardSecondaryAccountListViewController*>(f)->txtCardNumber(); },
         "601947712", 0, {}, nothing, QStringLiteral("شماره کارت وارد شده معتبر نمی باشد"), "6019477123456789",
         nothing, 2, 62, "head.accountType", "card", 0, "0006019477123456789"},
    };
    for (const Resend& row : rows) {
        SCOPED_TRACE(row.name);
        ViewController* form = row.open();
        ASSERT_NE(form, nullptr);
        TextField* field = row.field(form);
        ASSERT_NE(field, nullptr);
        if (row.first.isEmpty()) {
            pick(form, row.pickerTag, row.pickTitle);
        } else {
            ASSERT_TRUE(driver().type(field, row.first));
        }
        row.fillRest(form);
        EXPECT_EQ(sendRefused(form, row.sendTag), row.refusal);
        leaveMessage();
        ASSERT_EQ(top(), form);
        if (!row.retyped.isEmpty()) {
            ASSERT_TRUE(driver().doubleClick(field));
            ASSERT_TRUE(driver().typeKeys(row.retyped));
            ASSERT_EQ(field->text(), Utility::englishToPersianDigit(row.retyped));
        }
        row.complete(form);
        sendAndWait(form, row.sendTag);
        const QHash<QString, QString> sent = lastFields(row.op);
        if (row.typeField) {
            EXPECT_EQ(sent.value(QString::fromLatin1(row.typeField)), QString::number(row.type));
        }
        EXPECT_EQ(sent.value(QString::fromLatin1(row.accountField)), row.number);
        backToMainMenu();
    }
}

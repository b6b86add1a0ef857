// An account field that the picker fills and the customer may also type into:
// a pick sends the picked account's type, a number the customer typed (or
// changed) sends type 0, and a new pick sends its type again. One row per
// form whose request carries that type, through real clicks, keys and pastes,
// checked in what the demo bank decoded.
#include "CardsTestSupport.h"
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

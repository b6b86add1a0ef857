// Secret fields (the CVV2 and the exchange key shown in clear, the masked
// passwords and PINs) keep what they hold inside the app: no key copies or
// cuts it, and no selection made there is offered to other programs, while a
// selection still works for the next key to replace; a paste is taken as it
// stands or refused silently, by one rule in every secret field; a masked
// field shows every dot of its longest entry inside its box; every secret
// field asks the input method to keep and predict nothing of it. An amount, no
// secret, still copies. Offscreen, through real clicks and keys.
//
// The offscreen platform has no primary selection: there the tests read what
// a field would have offered it (TextField::offeredSelection, noted wherever
// Qt offers it); on a platform that has one (X11), the selection itself too.
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QInputMethodQueryEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <functional>
#include <ostream>

#include "TransfersTestSupport.h"
#include "features/cards/CardsFeatures.h"
#include "features/cards/WithDrawalTransferViewController.h"
#include "features/cheques/ChequesFeatures.h"
#include "features/transfers/TransferConfirmViewController.h"
#include "features/transfers/TransferViewController.h"
#include "platform/core/AlertPresenter.h"
#include "shell/ChangePassViewController.h"
#include "shell/ExchangeKeyViewController.h"
#include "util/Utility.h"

using namespace transfers_test;

namespace {

const QString kMarker = QStringLiteral("marker set before");

// Puts the marker on the clipboard, and on the primary selection where the
// platform has one.
void setMarkers() {
    QClipboard* clipboard = QApplication::clipboard();
    clipboard->setText(kMarker);
    if (clipboard->supportsSelection()) clipboard->setText(kMarker, QClipboard::Selection);
}

// Where the caret is and what is selected in an editor.
struct Caret {
    int at = 0;
    int start = -1;
    int length = 0;
    static Caret of(const QLineEdit* e) {
        return {e->cursorPosition(), e->selectionStart(), e->hasSelectedText() ? int(e->selectionLength()) : 0};
    }
    bool operator==(const Caret&) const = default;
};
void PrintTo(const Caret& c, std::ostream* os) {
    *os << "caret " << c.at << ", selected " << c.start << "+" << c.length;
}

// Where Qt's own editor, holding what `editor` holds and selected alike, puts
// the caret and the selection on a key. It offers its selection to other
// programs as it goes: the markers are set after it.
Caret caretAfter(const QLineEdit* editor, int key, Qt::KeyboardModifiers modifiers) {
    QLineEdit plain;
    plain.setEchoMode(editor->echoMode());
    plain.setText(editor->text());
    plain.setLayoutDirection(editor->layoutDirection());
    plain.setCursorMoveStyle(editor->cursorMoveStyle());
    const int at = editor->cursorPosition();
    if (editor->hasSelectedText()) {
        const int start = editor->selectionStart(), end = editor->selectionEnd();
        const int anchor = at == start ? end : start;
        plain.setSelection(anchor, at - anchor);
    } else {
        plain.setCursorPosition(at);
    }
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(&plain, &press);
    return Caret::of(&plain);
}

class SecretFieldsTest : public TransfersTest {
protected:
    void SetUp() override {
        TransfersTest::SetUp();
        registerChequesFeatures();
        registerCardsFeatures();
    }

    // Main menu > transfers > Dexal, a card picked and a destination card,
    // sent; on its confirmation the send button opens the CVV2 panel.
    TransferConfirmViewController* openCvv2Panel() {
        ScreenDriver& d = driver();
        EXPECT_TRUE(tapMainMenu(MainViewController::kTransfer));
        EXPECT_TRUE(tapButton(d, 2));
        auto* form = topAs<TransferViewController>(d);
        if (!form) return nullptr;
        EXPECT_TRUE(tapButton(d, 2));
        EXPECT_TRUE(tapTitle(d, QStringLiteral("۶۰۱۹۴۷۱۲۳۴۵۶۷۸۹۰")));
        EXPECT_TRUE(d.type(form->txtTo(), QStringLiteral("6037991234567890")));
        EXPECT_TRUE(d.type(form->txtCost(), QStringLiteral("1000")));
        EXPECT_TRUE(tapButton(d, 1));
        EXPECT_TRUE(TransfersTest::waitForSend(d, form, 1));
        auto* confirm = topAs<TransferConfirmViewController>(d);
        if (!confirm) return nullptr;
        EXPECT_TRUE(tapButton(d, 1));
        EXPECT_NE(confirm->panel(), nullptr);
        return confirm;
    }
    // Main menu > settings > exchange key.
    ExchangeKeyViewController* openExchangeKey() {
        EXPECT_TRUE(tapMainMenu(MainViewController::kSetting));
        EXPECT_TRUE(tapButton(driver(), 3));
        return topAs<ExchangeKeyViewController>(driver());
    }
    // Back to the main menu from a screen the settings opened.
    void backToMainMenu() {
        EXPECT_TRUE(tapButton(driver(), 1));  // the screen's back
        EXPECT_TRUE(tapButton(driver(), 0));  // the settings' back
        EXPECT_EQ(top(driver()), mainMenu());
    }

    // Holds the selection it is given and what the selection and the
    // clipboard held before.
    void expectNothingLeft(TextField* field, const char* what) {
        SCOPED_TRACE(what);
        QClipboard* clipboard = QApplication::clipboard();
        EXPECT_EQ(clipboard->text(), kMarker);
        if (clipboard->supportsSelection()) {
            EXPECT_EQ(clipboard->text(QClipboard::Selection), kMarker);
        }
        EXPECT_EQ(field->offeredSelection(), QString());
    }

    // Every way to select the whole text of a secret field that holds
    // `text`, then every key that copies or cuts: the clipboard and the
    // primary selection keep the marker, and the selection is there for a
    // key to replace (`key`, shown afterwards as `replaced`).
    void checkSecret(TextField* field, const QString& text, const QString& key, const QString& replaced) {
        ScreenDriver& d = driver();
        ASSERT_TRUE(field->isSecret());
        struct Gesture {
            const char* name;
            std::function<bool()> select;
        };
        const QList<Gesture> gestures = {
            {"a double-click", [&] { return d.doubleClick(field); }},
            {"a drag over the text", [&] { return d.dragSelect(field, 0, int(text.size())); }},
            {"End, then Shift+Home",
             [&] {
                 return d.type(field, QString()) && d.pressKey(Qt::Key_End) &&
                        d.pressKey(Qt::Key_Home, Qt::ShiftModifier);
             }},
            {"Ctrl+A", [&] { return d.selectAll(field); }},
        };
        struct Key {
            QByteArray name;
            int key;
            Qt::KeyboardModifiers modifiers;
            bool moves = false;  // a caret key
        };
        QList<Key> keys = {
            {"Ctrl+C", Qt::Key_C, Qt::ControlModifier},
            {"Ctrl+Insert", Qt::Key_Insert, Qt::ControlModifier},
            {"Ctrl+X", Qt::Key_X, Qt::ControlModifier},
        };
        // Every caret key under every mix of Ctrl, Alt, Meta, Shift and the
        // keypad: Qt offers whatever a key it takes leaves selected.
        const QList<QPair<const char*, int>> caret = {{"Left", Qt::Key_Left}, {"Right", Qt::Key_Right},
                                                      {"Home", Qt::Key_Home}, {"End", Qt::Key_End},
                                                      {"Up", Qt::Key_Up},     {"Down", Qt::Key_Down}};
        const QList<QPair<const char*, Qt::KeyboardModifier>> modifiers = {
            {"Ctrl+", Qt::ControlModifier}, {"Alt+", Qt::AltModifier},         {"Meta+", Qt::MetaModifier},
            {"Shift+", Qt::ShiftModifier},  {"keypad ", Qt::KeypadModifier}};
        for (const auto& c : caret)
            for (int mix = 0; mix < (1 << modifiers.size()); ++mix) {
                Key k{QByteArray(), c.second, Qt::NoModifier, true};
                for (int i = 0; i < modifiers.size(); ++i)
                    if (mix & (1 << i)) {
                        k.name += modifiers[i].first;
                        k.modifiers |= modifiers[i].second;
                    }
                k.name += c.first;
                keys.append(k);
            }
        for (const Gesture& g : gestures) {
            SCOPED_TRACE(g.name);
            ASSERT_TRUE(d.clear(field));
            ASSERT_TRUE(d.type(field, text));
            const QString shown = field->text();
            setMarkers();
            ASSERT_TRUE(g.select());
            EXPECT_EQ(field->editor()->selectedText(), shown);
            expectNothingLeft(field, "after the selection");
            for (const Key& k : keys) {
                // Each key on a fresh selection; a caret key leaves the caret
                // and the selection where Qt's own editor would.
                ASSERT_TRUE(g.select());
                const Caret expected = caretAfter(field->editor(), k.key, k.modifiers);
                setMarkers();
                ASSERT_TRUE(d.pressKey(k.key, k.modifiers));
                expectNothingLeft(field, k.name.constData());
                EXPECT_EQ(field->text(), shown) << k.name.constData();
                if (k.moves) {
                    EXPECT_EQ(Caret::of(field->editor()), expected) << k.name.constData();
                }
            }
            // Shift+Delete deletes the selection and copies nothing.
            ASSERT_TRUE(d.pressKey(Qt::Key_Delete, Qt::ShiftModifier));
            expectNothingLeft(field, "Shift+Delete");
            EXPECT_EQ(field->text(), QString());
            // Selected again, the text is replaced by the next key.
            ASSERT_TRUE(d.type(field, text));
            ASSERT_TRUE(g.select());
            ASSERT_TRUE(d.typeKeys(key));
            EXPECT_EQ(field->text(), replaced);
            expectNothingLeft(field, "the replacing key");
        }
    }
};

// The number of dots a masked field shows whole: each a run of ink at least
// two points wide (the caret is one) on a row through them, none cut by the
// box's left or right edge. `cut`: set when a run touches either edge.
int dotsShown(TextField* field, bool& cut) {
    const QImage image = field->editor()->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    int most = 0;
    cut = false;
    for (int y = 0; y < image.height(); ++y) {
        int runs = 0;
        int start = -1;
        for (int x = 0; x <= image.width(); ++x) {
            const bool ink = x < image.width() && qAlpha(image.pixel(x, y)) > 128 && qGray(image.pixel(x, y)) < 128;
            if (ink && start < 0) start = x;
            if (!ink && start >= 0) {
                if (x - start >= 2) {
                    ++runs;
                    cut = cut || start == 0 || x == image.width();
                }
                start = -1;
            }
        }
        most = std::max(most, runs);
    }
    return most;
}

}  // namespace

// The CVV2 and the internet password on the transfer confirmation's panel.
TEST_F(SecretFieldsTest, TheCvv2AndTheInternetPasswordStayInTheApp) {
    TransferConfirmViewController* confirm = openCvv2Panel();
    ASSERT_NE(confirm, nullptr);
    ASSERT_NO_FATAL_FAILURE(checkSecret(confirm->txtCVV2(), QStringLiteral("123"), QStringLiteral("9"),
                                        QStringLiteral("۹")));
    ASSERT_NO_FATAL_FAILURE(checkSecret(confirm->txtInternetPass(), QStringLiteral("123456"), QStringLiteral("9"),
                                        QStringLiteral("9")));
    driver().savePng(QStringLiteral("secret_cvv2_panel"));
}

// The exchange key in the settings, shown as typed.
TEST_F(SecretFieldsTest, TheExchangeKeyStaysInTheApp) {
    ExchangeKeyViewController* page = openExchangeKey();
    ASSERT_NE(page, nullptr);
    ASSERT_NO_FATAL_FAILURE(checkSecret(page->txtDESKey(), QStringLiteral("abcd1234efgh5678"), QStringLiteral("k"),
                                        QStringLiteral("k")));
    driver().savePng(QStringLiteral("secret_exchange_key"));
}

// An amount is no secret: a double-click offers its number, and Ctrl+C and
// Ctrl+Insert copy it.
TEST_F(SecretFieldsTest, AnAmountDoubleClickedStillCopies) {
    ASSERT_TRUE(tapMainMenu(MainViewController::kTransfer));
    ASSERT_TRUE(tapButton(driver(), 1));
    auto* form = topAs<TransferViewController>(driver());
    ASSERT_NE(form, nullptr);
    TextField* amount = form->txtCost();
    ASSERT_TRUE(driver().type(amount, QStringLiteral("2500000")));
    const QString shown = amount->text();
    ASSERT_EQ(shown, QStringLiteral("۲,۵۰۰,۰۰۰"));
    for (const int key : {int(Qt::Key_C), int(Qt::Key_Insert)}) {
        SCOPED_TRACE(key);
        setMarkers();
        ASSERT_TRUE(driver().doubleClick(amount));
        EXPECT_EQ(amount->offeredSelection(), shown);
        QClipboard* clipboard = QApplication::clipboard();
        if (clipboard->supportsSelection()) {
            EXPECT_EQ(clipboard->text(QClipboard::Selection), shown);
        }
        ASSERT_TRUE(driver().pressKey(key, Qt::ControlModifier));
        EXPECT_EQ(clipboard->text(), shown);
    }
}

// One rule for every secret field's paste: taken as it stands where each
// character is one the field's keys take and the result fits; otherwise the
// field stays as it was, with no alert. The CVV2 (shown in clear, its digits
// in Persian) beside the internet password (masked, kept as typed).
TEST_F(SecretFieldsTest, ASecretFieldsPasteIsTakenAsItStandsOrRefusedSilently) {
    TransferConfirmViewController* confirm = openCvv2Panel();
    ASSERT_NE(confirm, nullptr);
    struct Field {
        const char* name;
        TextField* field;
        int most;
        bool persian;  // shows its digits in Persian
    };
    const QList<Field> fields = {
        {"CVV2", confirm->txtCVV2(), 4, true},
        {"internet password", confirm->txtInternetPass(), 12, false},
    };
    struct Row {
        const char* name;
        QString before;
        QString pasted;
        bool taken;
    };
    for (const Field& f : fields) {
        const QString full(f.most, QLatin1Char('7'));
        const QList<Row> rows = {
            {"digits", "", "456", true},
            {"Persian digits", "", "۴۵۶", true},
            {"after what is there", "1", "23", true},
            {"the field's length", "", full, true},
            {"one more than its length", "", full + QStringLiteral("7"), false},
            {"one more over what is there", full.left(f.most - 1), "12", false},
            {"digits with a space", "", "4 56", false},
            {"digits with a dash", "", "4-56", false},
            {"a space before", "", " 456", false},
            {"a letter", "", "12a", false},
            {"Arabic-Indic digits", "", "٤٥٦", false},
        };
        for (const Row& r : rows) {
            SCOPED_TRACE(std::string(f.name) + ": " + r.name);
            ASSERT_TRUE(driver().clear(f.field));
            if (!r.before.isEmpty()) {
                ASSERT_TRUE(driver().type(f.field, r.before));
            }
            const QString before = f.field->text();
            AlertPresenter::clearRecord();
            ASSERT_TRUE(driver().paste(f.field, r.pasted));
            driver().settle();
            const QString typed = r.before + r.pasted;
            const QString expected =
                !r.taken ? before : f.persian ? Utility::englishToPersianDigit(typed) : typed;
            EXPECT_EQ(f.field->text(), expected);
            EXPECT_TRUE(AlertPresenter::recorded().empty());
            EXPECT_TRUE(driver().pasteAlerts().isEmpty());
        }
    }
}

// Every dot of a masked field's longest entry shows inside its box: the
// internet password's 12, the cardless withdrawal's password (12) and PINs
// (4), the new password and its confirmation (8). Each screen is opened from
// the main menu.
TEST_F(SecretFieldsTest, AMaskedFieldShowsItsLongestEntryWhole) {
    ScreenDriver& d = driver();
    const auto cardless = [this]() -> WithDrawalTransferViewController* {
        EXPECT_TRUE(tapMainMenu(MainViewController::kChequeCard));
        EXPECT_TRUE(tapButton(driver(), 8));
        EXPECT_TRUE(tapButton(driver(), 1));
        return topAs<WithDrawalTransferViewController>(driver());
    };
    const auto changePass = [this]() -> ChangePassViewController* {
        EXPECT_TRUE(tapMainMenu(MainViewController::kSetting));
        EXPECT_TRUE(tapButton(driver(), 2));
        return topAs<ChangePassViewController>(driver());
    };
    struct Row {
        const char* name;
        std::function<TextField*()> open;
        int most;
    };
    const QList<Row> rows = {
        {"internet password", [&]() -> TextField* {
             TransferConfirmViewController* c = openCvv2Panel();
             return c ? c->txtInternetPass() : nullptr;
         }, 12},
        {"cardless password", [&]() -> TextField* {
             auto* f = cardless();
             return f ? f->txtCardPass() : nullptr;
         }, 12},
        {"cardless PIN", [&]() -> TextField* {
             auto* f = cardless();
             return f ? f->txtOTP() : nullptr;
         }, 4},
        {"cardless PIN again", [&]() -> TextField* {
             auto* f = cardless();
             return f ? f->txtIterateOTP() : nullptr;
         }, 4},
        {"new password", [&]() -> TextField* {
             auto* p = changePass();
             return p ? p->txtPass() : nullptr;
         }, 8},
        {"new password again", [&]() -> TextField* {
             auto* p = changePass();
             return p ? p->txtPassConfirm() : nullptr;
         }, 8},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // Each row starts from the main menu, as the app is left by the last.
        navigation()->popToViewController(mainMenu(), false);
        d.settle();
        TextField* f = r.open();
        ASSERT_NE(f, nullptr);
        ASSERT_TRUE(f->isSecureTextEntry());
        ASSERT_TRUE(d.clear(f));
        // One key more than the field takes: it changes nothing.
        ASSERT_TRUE(d.type(f, QString(r.most + 1, QLatin1Char('8'))));
        ASSERT_EQ(f->text().size(), r.most);
        d.settle();
        bool cut = false;
        EXPECT_EQ(dotsShown(f, cut), r.most);
        EXPECT_FALSE(cut);
        d.savePng(QStringLiteral("secret_masked_") + QString::fromLatin1(r.name).replace(QLatin1Char(' '), QLatin1Char('_')));
    }
}

// Every secret field, masked or shown in clear, asks the input method for
// sensitive handling: no prediction or history of what is typed, no capitals
// put in; a masked one also hides its text. A card number and an amount, no
// secrets, ask none of it. Each field is tapped on its own screen and then
// asked as an input method asks the focused object.
TEST_F(SecretFieldsTest, EverySecretFieldAsksTheInputMethodForSensitiveHandling) {
    ScreenDriver& d = driver();
    const Qt::InputMethodHints secretHints =
        Qt::ImhSensitiveData | Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase;
    const auto transferForm = [this]() -> TransferViewController* {
        EXPECT_TRUE(tapMainMenu(MainViewController::kTransfer));
        EXPECT_TRUE(tapButton(driver(), 1));
        return topAs<TransferViewController>(driver());
    };
    const auto cardless = [this]() -> WithDrawalTransferViewController* {
        EXPECT_TRUE(tapMainMenu(MainViewController::kChequeCard));
        EXPECT_TRUE(tapButton(driver(), 8));
        EXPECT_TRUE(tapButton(driver(), 1));
        return topAs<WithDrawalTransferViewController>(driver());
    };
    const auto changePass = [this]() -> ChangePassViewController* {
        EXPECT_TRUE(tapMainMenu(MainViewController::kSetting));
        EXPECT_TRUE(tapButton(driver(), 2));
        return topAs<ChangePassViewController>(driver());
    };
    struct Row {
        const char* name;
        std::function<TextField*()> open;
        bool secret;
        bool masked;
    };
    const QList<Row> rows = {
        {"CVV2, shown in clear", [&]() -> TextField* {
             TransferConfirmViewController* c = openCvv2Panel();
             return c ? c->txtCVV2() : nullptr;
         }, true, false},
        {"exchange key, shown in clear", [&]() -> TextField* {
             ExchangeKeyViewController* p = openExchangeKey();
             return p ? p->txtDESKey() : nullptr;
         }, true, false},
        {"internet password, masked", [&]() -> TextField* {
             TransferConfirmViewController* c = openCvv2Panel();
             return c ? c->txtInternetPass() : nullptr;
         }, true, true},
        {"cardless PIN, masked", [&]() -> TextField* {
             auto* f = cardless();
             return f ? f->txtOTP() : nullptr;
         }, true, true},
        {"new password, masked", [&]() -> TextField* {
             auto* p = changePass();
             return p ? p->txtPass() : nullptr;
         }, true, true},
        {"destination card, no secret", [&]() -> TextField* {
             auto* f = transferForm();
             return f ? f->txtTo() : nullptr;
         }, false, false},
        {"amount, no secret", [&]() -> TextField* {
             auto* f = transferForm();
             return f ? f->txtCost() : nullptr;
         }, false, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        navigation()->popToViewController(mainMenu(), false);
        d.settle();
        TextField* field = r.open();
        ASSERT_NE(field, nullptr);
        ASSERT_EQ(field->isSecret(), r.secret);
        ASSERT_EQ(field->isSecureTextEntry(), r.masked);
        ASSERT_TRUE(d.tap(field));
        d.settle();
        // What an input method reads: the focused object's answer to its query.
        QObject* focus = QGuiApplication::focusObject();
        ASSERT_EQ(focus, field->editor());
        QInputMethodQueryEvent query(Qt::ImHints | Qt::ImEnabled);
        QCoreApplication::sendEvent(focus, &query);
        EXPECT_TRUE(query.value(Qt::ImEnabled).toBool());
        const auto asked = Qt::InputMethodHints(query.value(Qt::ImHints).toInt());
        EXPECT_EQ(asked, field->editor()->inputMethodHints());
        EXPECT_EQ(asked & secretHints, r.secret ? secretHints : Qt::InputMethodHints());
        EXPECT_EQ(bool(asked & Qt::ImhHiddenText), r.masked);
    }
}

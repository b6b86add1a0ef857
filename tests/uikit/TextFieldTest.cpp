#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodQueryEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <functional>

#include "UiTestSupport.h"
#include "platform/ui/Button.h"
#include "platform/ui/TapGestureRecognizer.h"
#include "platform/ui/TextField.h"
#include "platform/ui/View.h"

namespace {

// A screen that is its fields' delegate and records what they tell it.
class FieldScreen : public TestScreen, public TextFieldDelegate {
public:
    explicit FieldScreen(QStringList* log) : TestScreen(QStringLiteral("F"), nullptr), log_(log) {}
    std::function<bool(TextField*, TextRange, const QString&)> filter;
    bool shouldChangeCharactersInRange(TextField* f, TextRange r, const QString& s) override {
        log_->append(QStringLiteral("change %1 %2,%3 '%4'%5")
                         .arg(f->tag())
                         .arg(r.location)
                         .arg(r.length)
                         .arg(s, r.selected ? QStringLiteral(" selected") : QString()));
        return filter ? filter(f, r, s) : true;
    }
    void textFieldDidBeginEditing(TextField* f) override {
        log_->append(QStringLiteral("begin %1").arg(f->tag()));
    }
    void textFieldDidEndEditing(TextField* f) override {
        log_->append(QStringLiteral("end %1").arg(f->tag()));
    }
    bool textFieldShouldReturn(TextField* f) override {
        log_->append(QStringLiteral("return %1").arg(f->tag()));
        return false;
    }

private:
    QStringList* log_;
};

TextField* addField(View* v, int tag, double y, TextFieldDelegate* d) {
    auto* f = new TextField(QRectF(20, y, 200, 30));
    f->setTag(tag);
    f->setBorderStyle(3);
    f->setDelegate(d);
    v->addSubview(f);
    return f;
}

}  // namespace

class TextFieldTest : public UiTest {
protected:
    QStringList log;
};

TEST_F(TextFieldTest, EveryChangeGoesThroughTheFilter) {
    ScreenDriver driver;
    auto* screen = new FieldScreen(&log);
    TextField* field = nullptr;
    screen->onLoad = [&](TestScreen* s) { field = addField(s->view(), 1, 100, screen); };
    driver.show(screen);
    driver.type(field, QStringLiteral("ab"));
    driver.backspace(field);
    EXPECT_EQ(field->text(), QStringLiteral("a"));
    EXPECT_EQ(log, (QStringList{"begin 1", "change 1 0,0 'a'", "change 1 1,0 'b'", "change 1 1,1 ''"}));
    log.clear();

    // A filter that refuses and sets the text itself (the digit entry of the forms).
    screen->filter = [](TextField* f, TextRange, const QString& s) {
        if (s.isEmpty()) return true;
        f->setText(f->text() + s + s);
        return false;
    };
    driver.type(field, QStringLiteral("c"));
    EXPECT_EQ(field->text(), QStringLiteral("acc"));
    // Paste is a change like any other; undo and other editing shortcuts do nothing.
    QApplication::clipboard()->setText(QStringLiteral("xy"));
    QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
    QCoreApplication::sendEvent(field->editor(), &paste);
    EXPECT_EQ(field->text(), QStringLiteral("accxyxy"));
    EXPECT_EQ(log.last(), QStringLiteral("change 1 3,0 'xy'"));
    QKeyEvent undo(QEvent::KeyPress, Qt::Key_Z, Qt::ControlModifier);
    QCoreApplication::sendEvent(field->editor(), &undo);
    QKeyEvent killLine(QEvent::KeyPress, Qt::Key_K, Qt::ControlModifier);
    QCoreApplication::sendEvent(field->editor(), &killLine);
    EXPECT_EQ(field->text(), QStringLiteral("accxyxy"));
    EXPECT_FALSE(field->editor()->acceptDrops());
    EXPECT_EQ(field->editor()->contextMenuPolicy(), Qt::NoContextMenu);
}

// A Backspace beside a character and a Backspace over that character
// selected reach the filter as the same range; only the second is a selection.
TEST_F(TextFieldTest, TheFilterTellsASelectionFromTheCaret) {
    ScreenDriver driver;
    auto* screen = new FieldScreen(&log);
    TextField* field = nullptr;
    screen->onLoad = [&](TestScreen* s) { field = addField(s->view(), 1, 100, screen); };
    driver.show(screen);
    ASSERT_TRUE(driver.type(field, QStringLiteral("abc")));
    log.clear();
    ASSERT_TRUE(driver.pressKey(Qt::Key_Home));
    ASSERT_TRUE(driver.pressKey(Qt::Key_Right));
    ASSERT_TRUE(driver.backspace(field));  // "a", beside the caret
    ASSERT_TRUE(driver.pressKey(Qt::Key_Right, Qt::ShiftModifier));
    ASSERT_TRUE(driver.backspace(field));  // "b", selected
    ASSERT_TRUE(driver.selectAll(field));
    ASSERT_TRUE(driver.type(field, QStringLiteral("de")));
    ASSERT_TRUE(driver.dragSelectLast(field, 1));  // "e", with the mouse
    ASSERT_TRUE(driver.type(field, QStringLiteral("f")));
    EXPECT_EQ(field->text(), QStringLiteral("df"));
    EXPECT_EQ(log, (QStringList{"change 1 0,1 ''", "change 1 0,1 '' selected", "change 1 0,1 'd' selected",
                                "change 1 1,0 'e'", "change 1 1,1 'f' selected"}));
}

TEST_F(TextFieldTest, NumberPadTakesDigitsOnly) {
    ScreenDriver driver;
    auto* screen = new FieldScreen(&log);
    TextField* field = nullptr;
    screen->onLoad = [&](TestScreen* s) {
        field = addField(s->view(), 1, 100, screen);
        field->setKeyboardType(KeyboardType::NumberPad);
    };
    driver.show(screen);
    driver.type(field, QStringLiteral("1a۲-3 "));
    EXPECT_EQ(field->text(), QStringLiteral("1۲3"));
    EXPECT_FALSE(log.join('|').contains(QStringLiteral("'a'")));
}

TEST_F(TextFieldTest, EditingEndsBeforeTheNextBeginsAndButtonsDoNotEndIt) {
    ScreenDriver driver;
    auto* screen = new FieldScreen(&log);
    TextField *one = nullptr, *two = nullptr;
    int taps = 0;
    screen->onLoad = [&](TestScreen* s) {
        one = addField(s->view(), 1, 100, screen);
        two = addField(s->view(), 2, 150, screen);
        auto* b = new Button(Button::System, QRectF(20, 300, 100, 40));
        b->setTitle(QStringLiteral("ارسال"), Button::Normal);
        b->setTag(9);
        b->addTarget(s, [&](Control*) { ++taps; });
        s->view()->addSubview(b);
    };
    driver.show(screen);
    driver.tap(one);
    driver.tap(two);
    EXPECT_EQ(log, (QStringList{"begin 1", "end 1", "begin 2"}));
    EXPECT_TRUE(driver.tapTag(9));
    EXPECT_EQ(taps, 1);
    EXPECT_TRUE(two->isFirstResponder());
    EXPECT_EQ(View::currentFirstResponder(), two);
    EXPECT_EQ(driver.find<Button>(9)->focusPolicy(), Qt::NoFocus);

    // Tab moves to the next field, around at the end; Shift+Tab back.
    log.clear();
    ASSERT_TRUE(driver.pressTab());
    EXPECT_EQ(driver.focusedField(), one);
    EXPECT_TRUE(one->isFirstResponder());
    ASSERT_TRUE(driver.pressBacktab());
    EXPECT_EQ(driver.focusedField(), two);
    EXPECT_EQ(log, (QStringList{"end 2", "begin 1", "end 1", "begin 2"}));

    // Enter acts as return (the delegate, then end-on-exit).
    int exits = 0;
    two->addTarget(
        screen,
        [&](Control* c) {
            ++exits;
            static_cast<TextField*>(c)->resignFirstResponder();
        },
        ControlEvent::EditingDidEndOnExit);
    log.clear();
    ASSERT_TRUE(driver.pressReturn(two));
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(log, (QStringList{"return 2", "end 2"}));
    EXPECT_EQ(View::currentFirstResponder(), nullptr);
    EXPECT_EQ(driver.focusedField(), nullptr);
    // A view's endEditing resigns a field inside it.
    ASSERT_TRUE(driver.tap(one));
    screen->view()->endEditing();
    EXPECT_FALSE(one->isFirstResponder());
}

TEST_F(TextFieldTest, ATapRecogniserHearsTapsWithoutTakingThem) {
    ScreenDriver driver;
    auto* screen = new FieldScreen(&log);
    TextField* field = nullptr;
    int dismissals = 0, taps = 0;
    screen->onLoad = [&](TestScreen* s) {
        field = addField(s->view(), 1, 100, screen);
        auto* b = new Button(Button::Custom, QRectF(20, 300, 100, 40));
        b->setTag(9);
        b->addTarget(s, [&](Control*) { ++taps; });
        s->view()->addSubview(b);
        auto* tap = new TapGestureRecognizer(s->view(), [&] {
            ++dismissals;
            field->resignFirstResponder();
        });
        tap->setShouldReceiveTouch([](View* touched) {
            return !qobject_cast<Button*>(touched) && !qobject_cast<TextField*>(touched);
        });
    };
    driver.show(screen);
    ASSERT_TRUE(driver.tap(field));  // a field: it takes the editing and keeps it
    EXPECT_EQ(dismissals, 0);
    EXPECT_TRUE(field->isFirstResponder());
    EXPECT_TRUE(driver.tapTag(9));  // a button: the recogniser stays out of it
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(dismissals, 0);
    EXPECT_TRUE(field->isFirstResponder());
    driver.tapAt(QPointF(160, 450));  // the bare screen
    EXPECT_EQ(dismissals, 1);
    EXPECT_FALSE(field->isFirstResponder());
}

TEST_F(TextFieldTest, ADisabledFieldTakesNoFocusAndKeepsItsLook) {
    struct Case {
        const char* name;
        bool otherEditing;  // another field is being edited when the disabled one is tapped
    };
    const Case cases[] = {{"nothing edited", false}, {"another field edited", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        ScreenDriver driver;
        auto* screen = new FieldScreen(&log);
        TextField *other = nullptr, *disabled = nullptr;
        screen->onLoad = [&](TestScreen* s) {
            other = addField(s->view(), 1, 100, screen);
            disabled = addField(s->view(), 2, 150, screen);
            disabled->setText(QStringLiteral("۱۰۰۲۰۰۳۰۰"));
            disabled->setEnabled(false);
        };
        driver.show(screen);
        if (c.otherEditing) {
            ASSERT_TRUE(driver.type(other, QStringLiteral("1")));
        }
        log.clear();
        const QImage before = disabled->grab().toImage();

        ASSERT_TRUE(driver.tap(disabled));  // the tap lands on the field, which ignores it
        driver.settle();
        EXPECT_FALSE(disabled->isFirstResponder());
        EXPECT_FALSE(disabled->editor()->hasFocus());
        EXPECT_FALSE(disabled->editor()->hasSelectedText());
        EXPECT_TRUE(log.isEmpty()) << log.join('|').toStdString();
        // No caret, and the text drawn as before.
        EXPECT_EQ(disabled->grab().toImage(), before);
        EXPECT_EQ(disabled->editor()->cursor().shape(), Qt::ArrowCursor);
        if (c.otherEditing) {
            // The field being edited keeps the editing and the keys.
            EXPECT_EQ(driver.focusedField(), other);
            EXPECT_TRUE(other->isFirstResponder());
            ASSERT_TRUE(driver.typeKeys(QStringLiteral("2")));
            EXPECT_EQ(other->text(), QStringLiteral("12"));
            // Tab passes it by.
            ASSERT_TRUE(driver.pressTab());
            EXPECT_EQ(driver.focusedField(), other);
        } else {
            EXPECT_EQ(driver.focusedField(), nullptr);  // a key would reach no field
        }
        EXPECT_EQ(disabled->text(), QStringLiteral("۱۰۰۲۰۰۳۰۰"));

        // Enabled again, a tap edits it as any field.
        disabled->setEnabled(true);
        ASSERT_TRUE(driver.type(disabled, QStringLiteral("4")));
        EXPECT_EQ(disabled->text(), QStringLiteral("۱۰۰۲۰۰۳۰۰4"));
        EXPECT_EQ(disabled->editor()->cursor().shape(), Qt::IBeamCursor);
        // Disabled while it is edited: the editing ends and the keys go nowhere.
        disabled->setEnabled(false);
        EXPECT_FALSE(disabled->isFirstResponder());
        EXPECT_EQ(View::currentFirstResponder(), nullptr);
        EXPECT_EQ(driver.focusedField(), nullptr);
    }
}

namespace {

// What the focused object tells the input method it wants, asked as an input
// method asks: an input-method query sent to the application's focus object.
Qt::InputMethodHints hintsAskedOfInputMethod() {
    QObject* focus = QGuiApplication::focusObject();
    if (!focus) return {};
    QInputMethodQueryEvent query(Qt::ImHints);
    QCoreApplication::sendEvent(focus, &query);
    return Qt::InputMethodHints(query.value(Qt::ImHints).toInt());
}

}  // namespace

// A secret field asks the input method for what Qt asks for a masked one
// (sensitive data, no prediction, no capitals put in), whether it is masked
// or shown in clear, through every change of its echo mode; a field that
// stops holding a secret asks none of it. Only a masked field's text is hidden.
TEST_F(TextFieldTest, ASecretAsksTheInputMethodForSensitiveHandlingMaskedOrNot) {
    const Qt::InputMethodHints secretHints =
        Qt::ImhSensitiveData | Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase;
    ScreenDriver driver;
    auto* screen = new FieldScreen(&log);
    TextField* field = nullptr;
    screen->onLoad = [&](TestScreen* s) { field = addField(s->view(), 1, 100, screen); };
    driver.show(screen);
    ASSERT_TRUE(driver.type(field, QStringLiteral("a")));
    ASSERT_EQ(QGuiApplication::focusObject(), field->editor());
    struct Step {
        const char* name;
        std::function<void()> change;
        bool secret;
        bool masked;
    };
    const Step steps[] = {
        {"a plain field", [] {}, false, false},
        {"made secret, shown in clear", [&] { field->setSecret(true); }, true, false},
        {"then masked", [&] { field->setSecureTextEntry(true); }, true, true},
        {"shown in clear again", [&] { field->setSecureTextEntry(false); }, true, false},
        {"no longer secret", [&] { field->setSecret(false); }, false, false},
        {"masked only", [&] { field->setSecureTextEntry(true); }, true, true},
        {"made secret while masked", [&] { field->setSecret(true); }, true, true},
        {"unmarked while masked: a masked field holds a secret", [&] { field->setSecret(false); }, true,
         true},
        {"shown in clear", [&] { field->setSecureTextEntry(false); }, false, false},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        s.change();
        ASSERT_EQ(field->isSecret(), s.secret);
        for (const Qt::InputMethodHints hints :
             {field->editor()->inputMethodHints(), hintsAskedOfInputMethod()}) {
            EXPECT_EQ(hints & secretHints, s.secret ? secretHints : Qt::InputMethodHints());
            EXPECT_EQ(bool(hints & Qt::ImhHiddenText), s.masked);
        }
    }
}

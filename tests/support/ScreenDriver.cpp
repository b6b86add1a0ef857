/*
 * Drives a window of views from a test the way a customer would: mouse and key events go to the
 * window's QWindow handle, so Qt's own hit-testing and focus decide who receives them. Before
 * sending, the driver checks that the target shows, is on top or has the focus; when a check fails
 * it adds a test failure that describes the widgets involved and sends nothing. Time runs on the
 * manual platform clock, which only settle, advance and waitFor move, each also running events and
 * deferred deletes. The constructor must run before any screen is shown, and the destructor clears
 * the hooks that capture the driver before it deletes the window.
 */
#include "support/ScreenDriver.h"

#include <QtTest/qtestkeyboard.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QThread>
#include <QWindow>
#include <algorithm>
#include <optional>

#include "platform/core/AlertPresenter.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/PlatformClock.h"
#include "platform/ui/TextField.h"
#include "platform/ui/TransitionQueue.h"
#include "platform/ui/View.h"
#include "platform/ui/ViewController.h"
#include "platform/ui/Window.h"
#include "uikit/Art.h"
#include "uikit/UiAlertPresenter.h"

namespace {
// Depth-first, each view before its subviews and in subview order; the reverse scans in findByTag
// and findByText depend on this order.
void collect(View* v, QList<View*>& out) {
    out.append(v);
    for (View* s : v->subviews()) collect(s, out);
}
}  // namespace

// The clock goes manual before any window or animation exists, so time moves only when the driver
// steps it; the exit hook records every exit code asked for in exits_.
ScreenDriver::ScreenDriver(const QSize& windowSize) {
    PlatformClock::setManual(true);
    Art::load();
    window_ = new Window(windowSize);
    UiAlertPresenter::install();
    Application::setExitHook([this](int code) { exits_.append(code); });
}

// Lets animations run out for up to 5 seconds of clock time. It then removes the exit hook, which
// captures this driver, and the presenter before deleting the window; flushDeletes afterwards runs
// the deleteLater calls the teardown queued.
ScreenDriver::~ScreenDriver() {
    settle(5);
    Application::setExitHook({});
    AlertPresenter::install(nullptr);
    delete window_;
    flushDeletes();
}

View* ScreenDriver::rootView() const {
    return window_->contentView();
}

// settle runs the appearance transitions, so the screen is at rest when show returns.
void ScreenDriver::show(ViewController* root) {
    window_->setRootViewController(root);
    window_->makeKeyAndVisible();
    settle();
}

// Deferred deletes are sent before and after the event pass, because handling those events can
// queue more deleteLater calls.
void ScreenDriver::flushDeletes() const {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Steps the manual clock an eighth of a second at a time up to maxSeconds and stops after three
// quiet steps in a row, with no clock work and no transition running; any busy step starts the
// count again. Example: idle from the start, the steps at 0, 1/8 and 2/8 are quiet and the loop
// breaks on the third before advancing, so only 2/8 second passes.
void ScreenDriver::settle(double maxSeconds) {
    // The clock's own advance still runs every animation at 60 frames a
    // second; only the painting between steps is sparse. Painting each of a
    // page curl's 30 frames under the sanitizers cost a screen test most of
    // its time and told it nothing the last frame does not.
    constexpr double kFrame = 1.0 / 8.0;
    int quiet = 0;
    for (double t = 0; t <= maxSeconds; t += kFrame) {
        QCoreApplication::processEvents();
        flushDeletes();
        if (!PlatformClock::hasPendingWork() && !TransitionQueue::isBusy()) {
            if (++quiet >= 3) break;
        } else {
            quiet = 0;
        }
        PlatformClock::advance(kFrame);
    }
    // One more pass handles what the last clock step posted.
    QCoreApplication::processEvents();
}

// One jump of `seconds`, not frame by frame as in settle; events run before it for what is pending
// and after it for what the jump set off.
void ScreenDriver::advance(double seconds) {
    QCoreApplication::processEvents();
    PlatformClock::advance(seconds);
    QCoreApplication::processEvents();
}

// Waits in real time, for conditions that hang on another thread or process. Each turn runs events
// for up to 5 ms, flushes deletes, moves the clock one sixtieth of a second so animations keep
// going, and sleeps 1 ms. It gives up once more than timeoutMs real milliseconds have passed.
bool ScreenDriver::waitFor(const std::function<bool()>& condition, int timeoutMs) {
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > timeoutMs) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        flushDeletes();
        PlatformClock::advance(1.0 / 60.0);
        QThread::msleep(1);
    }
    return true;
}

// Shown down to the window, not almost transparent (alpha under 0.01 counts as hidden) and
// overlapping the window somewhere; whether another view covers it is left to reaches and tap.
bool ScreenDriver::isVisible(const View* view) const {
    if (!view || !view->isVisibleTo(window_)) return false;
    if (view->effectiveAlpha() < 0.01) return false;
    const QRect r(view->mapTo(window_, QPoint(0, 0)), view->size());
    return r.intersects(window_->rect());
}

View* ScreenDriver::findByTag(int tag) const {
    QList<View*> all;
    collect(rootView(), all);
    // The topmost visible match: later in the tree is drawn above.
    for (int i = all.size() - 1; i >= 0; --i)
        if (all[i]->tag() == tag && isVisible(all[i])) return all[i];
    return nullptr;
}

// Only exact whole-text matches count, on a label, a button's current title or a field's text,
// topmost visible first as in findByTag.
View* ScreenDriver::findByText(const QString& text) const {
    QList<View*> all;
    collect(rootView(), all);
    for (int i = all.size() - 1; i >= 0; --i) {
        View* v = all[i];
        if (!isVisible(v)) continue;
        if (auto* l = qobject_cast<Label*>(v); l && l->text() == text) return v;
        if (auto* b = qobject_cast<Button*>(v); b && b->currentTitle() == text) return v;
        if (auto* f = qobject_cast<TextField*>(v); f && f->text() == text) return v;
    }
    return nullptr;
}

// Never null: with no child at the point the window itself is the answer.
QWidget* ScreenDriver::widgetAt(const QPointF& p) const {
    QWidget* w = window_->childAt(p.toPoint());
    return w ? w : window_;
}

namespace {

// Who a view is, for a failure message: class, tag, title or text, place.
std::string describe(const QWidget* w) {
    // Takes null, so callers can pass a missing receiver or focus widget straight into a failure
    // message.
    if (!w) return "nothing";
    QString out = QString::fromLatin1(w->metaObject()->className());
    if (!w->objectName().isEmpty()) out += QStringLiteral(" '%1'").arg(w->objectName());
    const QWidget* v = w;
    // A field's editor speaks for its field.
    if (!qobject_cast<const View*>(w) && qobject_cast<const TextField*>(w->parentWidget())) {
        v = w->parentWidget();
        out += QStringLiteral(" (editor of TextField)");
    }
    if (auto* view = qobject_cast<const View*>(v)) out += QStringLiteral(" tag %1").arg(view->tag());
    if (auto* b = qobject_cast<const Button*>(v); b && !b->currentTitle().isEmpty())
        out += QStringLiteral(" \"%1\"").arg(b->currentTitle());
    if (auto* l = qobject_cast<const Label*>(v); l && !l->text().isEmpty())
        out += QStringLiteral(" \"%1\"").arg(l->text());
    if (auto* f = qobject_cast<const TextField*>(v)) {
        // A secure field's contents never go into a test log.
        if (f->isSecureTextEntry())
            out += QStringLiteral(" (masked)");
        else
            out += QStringLiteral(" \"%1\"").arg(f->text());
    }
    // The place is in the top-level window's coordinates, followed by the widget's size.
    const QWidget* top = v->window();
    const QPoint at = v->mapTo(top, QPoint(0, 0));
    out += QStringLiteral(" at (%1,%2 %3x%4)").arg(at.x()).arg(at.y()).arg(v->width()).arg(v->height());
    return out.toStdString();
}

// Notes the first widget a mouse press is delivered to: the one Qt's
// hit-testing chose, before any parent sees it.
class PressWitness : public QObject {
public:
    // Installed on the application, the filter sees every event before the receiving widget does,
    // and it is removed when the witness goes.
    PressWitness() { QCoreApplication::instance()->installEventFilter(this); }
    ~PressWitness() override { QCoreApplication::instance()->removeEventFilter(this); }
    // A QPointer, so a receiver deleted after the press reads as null rather than dangling.
    QPointer<QWidget> receiver;
    // Only the first press counts; when the first receiver ignores it, Qt passes it on to the
    // parent, and that second sighting must not replace the first.
    bool seen = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!seen && event->type() == QEvent::MouseButtonPress && watched->isWidgetType()) {
            seen = true;
            receiver = static_cast<QWidget*>(watched);
        }
        // Only watches: the event always goes on.
        return false;
    }
};

// The target itself or any widget under it; a null widget is never inside.
bool isInside(const QWidget* target, const QWidget* w) {
    return w && (w == target || target->isAncestorOf(w));
}

}  // namespace

// Sends a left press and release through the native window handle, as the window system would.
// delivered tells whether any widget got the press, and reached whether the one that got it is
// target or lies inside it. A hidden window is shown first; with no handle nothing is sent and the
// Press is returned as constructed.
ScreenDriver::Press ScreenDriver::pressAt(const QPointF& p, const QWidget* target) {
    Press out;
    if (!window_->isVisible()) window_->makeKeyAndVisible();
    QWindow* handle = window_->windowHandle();
    if (!handle) return out;
    const QPointF global = window_->mapToGlobal(p.toPoint());
    {
        PressWitness witness;
        QMouseEvent press(QEvent::MouseButtonPress, p, global, Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(handle, &press);
        // Judged at once: the release may close the screen and its views.
        out.delivered = witness.seen;
        out.reached = target && isInside(target, witness.receiver.data());
        out.receiver = describe(witness.receiver.data());
    }
    QMouseEvent release(QEvent::MouseButtonRelease, p, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(handle, &release);
    // Runs what the tap posted before returning.
    QCoreApplication::processEvents();
    return out;
}

// Aimed at a point, not a view, so the only check is that some widget got the press.
bool ScreenDriver::tapAt(const QPointF& p) {
    return pressAt(p, nullptr).delivered;
}

namespace {
// The middle of the part of the view that shows (its superviews clip it), or
// nothing when no part shows.
std::optional<QPointF> shownCentre(const View* view, const Window* window) {
    // Cuts the view's rectangle by each ancestor's up to the window, then by the window. Example:
    // a 100x40 view at (0,0) in a parent 60 wide at (0,0) keeps 60x40, centre (30,20).
    QRectF shown(QPointF(view->mapTo(window, QPoint(0, 0))), QSizeF(view->size()));
    for (QWidget* p = view->parentWidget(); p && p != window; p = p->parentWidget())
        shown &= QRectF(QPointF(p->mapTo(window, QPoint(0, 0))), QSizeF(p->size()));
    shown &= QRectF(window->rect());
    if (shown.isEmpty()) return std::nullopt;
    return shown.center();
}
}  // namespace

// Asks the hit-test only and sends no event: false when a covering view, or nothing of the view,
// is under its shown centre.
bool ScreenDriver::reaches(View* view) const {
    if (!view || !isVisible(view)) return false;
    const std::optional<QPointF> centre = shownCentre(view, window_);
    return centre && isInside(view, widgetAt(*centre));
}

// For tests that expect a tap to fail. A missing, hidden or fully clipped view counts as a miss
// with nothing sent; otherwise a real press goes to its shown centre and misses when it lands
// outside the view. It never adds a test failure.
bool ScreenDriver::tapMisses(View* view) {
    if (!view) return true;
    const std::optional<QPointF> centre = shownCentre(view, window_);
    if (!centre || !isVisible(view)) return true;
    return !pressAt(*centre, view).reached;
}

// Checks in turn that there is a view, that part of it shows, and that the hit-test puts it or a
// child on top at its centre, each failure a test failure with nothing sent. Then the press is
// sent, and the receiver Qt actually chose is checked again.
bool ScreenDriver::tap(View* view) {
    if (!view) {
        ADD_FAILURE() << "tap: no view to tap (none visible with that tag or text)";
        return false;
    }
    const std::optional<QPointF> centre = shownCentre(view, window_);
    if (!centre || !isVisible(view)) {
        ADD_FAILURE() << "tap: " << describe(view) << " does not show in the window";
        return false;
    }
    QWidget* expected = widgetAt(*centre);
    if (!isInside(view, expected)) {
        // A user aiming at the view would hit what covers it: no tap is sent.
        ADD_FAILURE() << "tap: aimed at " << describe(view) << ", but " << describe(expected) << " is there";
        return false;
    }
    // Described before the press, while the view surely still exists.
    const std::string aimed = describe(view);
    const Press press = pressAt(*centre, view);
    if (!press.reached) {
        ADD_FAILURE() << "tap: aimed at " << aimed << ", but the press went to " << press.receiver;
        return false;
    }
    return true;
}

// Its failure names the tag, which tap could not, as it would only see a null view.
bool ScreenDriver::tapTag(int tag) {
    View* v = findByTag(tag);
    if (!v) {
        ADD_FAILURE() << "tapTag: no visible view with tag " << tag;
        return false;
    }
    return tap(v);
}

bool ScreenDriver::tapText(const QString& text) {
    View* v = findByText(text);
    if (!v) {
        ADD_FAILURE() << "tapText: no visible view showing \"" << text.toStdString() << "\"";
        return false;
    }
    return tap(v);
}

// ---- Keys ------------------------------------------------------------------------

TextField* ScreenDriver::focusedField() const {
    // The focus sits on a field's inner line editor, so the field is its parent; any other focus
    // widget, even one inside a field, gives null.
    QWidget* focus = QApplication::focusWidget();
    if (!focus) return nullptr;
    auto* field = qobject_cast<TextField*>(focus->parentWidget());
    return field && field->editor() == focus ? field : nullptr;
}

// Keys go to the window and land wherever the focus is, so the focus is checked first: a key that
// would reach no field, or a field other than `expected`, is a test failure and is not sent. A
// null `expected` accepts any focused field, and `what` names the caller in messages.
bool ScreenDriver::sendKey(int key, const QString& text, Qt::KeyboardModifiers modifiers, TextField* expected,
                           const char* what) {
    TextField* focused = focusedField();
    if (!focused) {
        ADD_FAILURE() << what << ": the key would go to no text field; the focus is on "
                      << describe(QApplication::focusWidget())
                      << (expected ? ", expected " + describe(expected) : std::string());
        return false;
    }
    if (expected && focused != expected) {
        ADD_FAILURE() << what << ": the key would go to " << describe(focused) << ", expected "
                      << describe(expected);
        return false;
    }
    QWindow* handle = window_->windowHandle();
    if (!handle) return false;
    // A click is a press followed by a release.
    QTest::sendKeyEvent(QTest::Click, handle, Qt::Key(key), text, modifiers);
    QCoreApplication::processEvents();
    return true;
}

// No focus check, for screens whose keys go to something other than a text field. An ASCII letter
// or digit carries its upper-case code as the Qt key, so 'a' becomes Qt::Key_A; any other
// character goes as key 0 with only its text.
void ScreenDriver::typeAnywhere(const QString& text) {
    QWindow* handle = window_->windowHandle();
    if (!handle) return;
    for (QChar c : text) {
        const int code = c.unicode() < 128 && c.isLetterOrNumber() ? c.toUpper().unicode() : 0;
        QTest::sendKeyEvent(QTest::Click, handle, Qt::Key(code), QString(c), Qt::NoModifier);
        QCoreApplication::processEvents();
    }
}

void ScreenDriver::pressAnywhere(int key, Qt::KeyboardModifiers modifiers) {
    QWindow* handle = window_->windowHandle();
    if (!handle) return;
    QTest::sendKeyEvent(QTest::Click, handle, Qt::Key(key), QString(), modifiers);
    QCoreApplication::processEvents();
}

// Holds one character down: a first press, `repeats` release and press pairs 40 ms apart, then the
// last release. Repeats::Marked sends them through qt_handleKeyEvent with the repeat flag set on
// the pairs; otherwise plain QKeyEvents go without the flag, each pair sharing one timestamp. A
// key longer or shorter than one character fails.
bool ScreenDriver::holdKey(const QString& key, int repeats, Repeats how) {
    TextField* focused = focusedField();
    if (!focused || key.size() != 1) {
        ADD_FAILURE() << "holdKey: the key would go to no text field; the focus is on "
                      << describe(QApplication::focusWidget());
        return false;
    }
    QWindow* handle = window_->windowHandle();
    if (!handle) return false;
    const QChar c = key.at(0);
    const int code = c.unicode() < 128 && c.isLetterOrNumber() ? c.toUpper().unicode() : 0;
    // A keyboard's code for the key and the window system's clock, for the
    // unmarked repeats: each repeat's release and press share an instant.
    const quint32 scanCode = c.unicode();
    // Static, so timestamps keep rising from call to call, each call starting 500 ms after the
    // last ended. Example: a first call with 2 repeats presses at 1000500, pairs at 1000540 and
    // 1000580, and releases at 1000620.
    static quint64 clock = 1000000;
    const auto send = [&](QEvent::Type type, bool repeat, quint64 time) {
        if (how == Repeats::Marked) {
            qt_handleKeyEvent(handle, type, code, Qt::NoModifier, key, repeat);
        } else {
            QKeyEvent event(type, code, Qt::NoModifier, scanCode, 0, 0, key);
            event.setTimestamp(time);
            QCoreApplication::sendEvent(handle, &event);
        }
        QCoreApplication::processEvents();
    };
    send(QEvent::KeyPress, false, clock += 500);
    for (int i = 0; i < repeats; ++i) {
        clock += 40;
        send(QEvent::KeyRelease, true, clock);
        send(QEvent::KeyPress, true, clock);
    }
    send(QEvent::KeyRelease, false, clock += 40);
    return true;
}

// A field without focus gets it by a real tap first; an empty text only focuses, which clear,
// paste, selectLast and selectAll rely on. Each character then goes to the field as one key, and a
// surrogate pair goes as one key with both units as its text. Only ASCII letters, digits and space
// get a key code, an upper-case letter adding Shift.
bool ScreenDriver::type(TextField* field, const QString& text) {
    if (!field) {
        ADD_FAILURE() << "type: no field";
        return false;
    }
    if (focusedField() != field) {
        if (!tap(field)) return false;
        if (focusedField() != field) {
            ADD_FAILURE() << "type: a click on " << describe(field) << " left the focus on "
                          << describe(QApplication::focusWidget());
            return false;
        }
    }
    // A key can set off code that deletes the field; the guard then ends the typing instead of
    // using the deleted field.
    QPointer<TextField> guard(field);
    for (int i = 0; i < text.size(); ++i) {
        QString key(text.at(i));
        if (text.at(i).isHighSurrogate() && i + 1 < text.size()) key += text.at(++i);
        if (!guard) return false;
        const QChar c = key.at(0);
        int code = 0;
        Qt::KeyboardModifiers mods = Qt::NoModifier;
        if (c.unicode() < 128 && c.isLetterOrNumber()) {
            code = c.toUpper().unicode();
            if (c.isUpper()) mods = Qt::ShiftModifier;
        } else if (c == QLatin1Char(' ')) {
            code = Qt::Key_Space;
        }
        if (!sendKey(code, key, mods, guard.data(), "type")) return false;
    }
    return true;
}

// Finds only dialogs that have the window as an ancestor, the first visible one in Qt's child
// order.
QFileDialog* ScreenDriver::fileDialog() const {
    for (QFileDialog* dialog : window_->findChildren<QFileDialog*>())
        if (dialog->isVisible()) return dialog;
    return nullptr;
}

// Types `path` into the dialog's focused line edit and presses Return, or with an empty path
// presses Escape to cancel. Keys go to the dialog's own window handle, whatever the main window's
// focus. Answers whether the dialog is gone or hidden after settling.
bool ScreenDriver::answerFileDialog(const QString& path) {
    QPointer<QFileDialog> dialog = fileDialog();
    if (!dialog) {
        ADD_FAILURE() << "answerFileDialog: no file dialog shows over the window";
        return false;
    }
    QWindow* handle = dialog->windowHandle();
    if (!handle) return false;
    const auto click = [&](QWindow* to, Qt::Key key, const QString& text) {
        QTest::sendKeyEvent(QTest::Click, to, key, text, Qt::NoModifier);
        QCoreApplication::processEvents();
    };
    if (!path.isEmpty()) {
        if (!qobject_cast<QLineEdit*>(dialog->focusWidget())) {
            ADD_FAILURE() << "answerFileDialog: the dialog's focus is on " << describe(dialog->focusWidget());
            return false;
        }
        for (QChar c : path) {
            if (!dialog) return false;
            // Printable ASCII keys have their character's code (upper case).
            const Qt::Key key = c.unicode() < 128 ? Qt::Key(c.toUpper().unicode()) : Qt::Key_unknown;
            click(handle, key, QString(c));
        }
        // Typing can open a completion popup, which would take the next key, so Escape goes to it
        // first and the Return goes to the dialog.
        if (QWidget* popup = QApplication::activePopupWidget())
            if (popup->windowHandle()) click(popup->windowHandle(), Qt::Key_Escape, QString());
    }
    if (!dialog) return false;
    click(handle, path.isEmpty() ? Qt::Key_Escape : Qt::Key_Return, QString());
    settle();
    // The QPointer turns null when closing deletes the dialog, and that counts as answered.
    return !dialog || !dialog->isVisible();
}

// Unlike answerFileDialog, the target is chosen again at each key: an open popup's window, else
// the last visible file dialog among the top-level widgets. A non-zero `key` is pressed after the
// text, Backspace carrying its own character. It always answers true once a dialog was found.
bool ScreenDriver::typeInFileDialog(const QString& text, int key) {
    QPointer<QFileDialog> dialog = fileDialog();
    if (!dialog || !dialog->windowHandle()) {
        ADD_FAILURE() << "typeInFileDialog: no file dialog shows over the window";
        return false;
    }
    // While a completion list is open, keys go to it first, as the window
    // system would send them to the popup's window.
    const auto click = [](Qt::Key key, const QString& character) {
        // A popup without a native window is passed over.
        QWidget* popup = QApplication::activePopupWidget();
        QWindow* to = popup && popup->windowHandle() ? popup->windowHandle() : nullptr;
        if (!to) {
            QFileDialog* shown = nullptr;
            for (QWidget* top : QApplication::topLevelWidgets())
                if (auto* d = qobject_cast<QFileDialog*>(top); d && d->isVisible()) shown = d;
            if (!shown) return;
            to = shown->windowHandle();
        }
        QTest::sendKeyEvent(QTest::Click, to, key, character, Qt::NoModifier);
        QCoreApplication::processEvents();
    };
    for (QChar c : text) {
        if (!dialog) return false;
        const Qt::Key key = c.unicode() < 128 ? Qt::Key(c.toUpper().unicode()) : Qt::Key_unknown;
        click(key, QString(c));
    }
    if (key != 0 && dialog) click(Qt::Key(key), key == Qt::Key_Backspace ? QStringLiteral("\b") : QString());
    settle();
    return true;
}

// Types into whichever field has the focus, failing when none has it.
bool ScreenDriver::typeKeys(const QString& text) {
    TextField* field = focusedField();
    if (!field) {
        ADD_FAILURE() << "typeKeys: \"" << text.toStdString()
                      << "\" would go to no text field; the focus is on "
                      << describe(QApplication::focusWidget());
        return false;
    }
    return type(field, text);
}

// Focuses first; an already empty field needs no keys. Otherwise Ctrl+A then Backspace, and the
// field must then be empty, so one that refuses the deletion fails here.
bool ScreenDriver::clear(TextField* field) {
    if (!type(field, QString())) return false;
    if (field->text().isEmpty()) return true;
    if (!sendKey(Qt::Key_A, QStringLiteral("a"), Qt::ControlModifier, field, "clear")) return false;
    if (!sendKey(Qt::Key_Backspace, QStringLiteral("\b"), Qt::NoModifier, field, "clear")) return false;
    if (!field->text().isEmpty()) {
        ADD_FAILURE() << "clear: " << describe(field) << " still holds text after Ctrl+A, Backspace";
        return false;
    }
    return true;
}

// pasteAlerts_ is emptied first so it ends up holding only the messages of alerts this paste
// raised. The clipboard gets the text, then Ctrl+V goes to the field with its control character as
// text.
bool ScreenDriver::paste(TextField* field, const QString& text) {
    pasteAlerts_.clear();
    if (!type(field, QString())) return false;
    QApplication::clipboard()->setText(text);
    const QList<AlertView*> before = AlertView::visibleAlerts();
    if (!sendKey(Qt::Key_V, QStringLiteral("\x16"), Qt::ControlModifier, field, "paste")) return false;
    // An alert the paste brought up (a refused paste is told): read, then
    // closed with a click on its button, as the customer would.
    QCoreApplication::processEvents();
    // Comparing the alert lists tells a new alert from ones already showing; with none new, no
    // settle is spent.
    if (AlertView::visibleAlerts() == before) return true;
    settle();
    for (AlertView* alert : AlertView::visibleAlerts()) {
        if (before.contains(alert)) continue;
        pasteAlerts_.append(alert->message());
        // An alert with no buttons is recorded but left open.
        if (alert->numberOfButtons() > 0 && !tap(alert->buttonAtIndex(0))) return false;
        settle();
    }
    return true;
}

// End, then Shift+Left `count` times, selects by keyboard rather than by mouse.
bool ScreenDriver::selectLast(TextField* field, int count) {
    if (!type(field, QString())) return false;
    if (!sendKey(Qt::Key_End, QString(), Qt::NoModifier, field, "selectLast")) return false;
    for (int i = 0; i < count; ++i)
        if (!sendKey(Qt::Key_Left, QString(), Qt::ShiftModifier, field, "selectLast")) return false;
    return true;
}

// Clamps to the text: count 5 on "abc" gives from 0, and all three characters are selected.
bool ScreenDriver::dragSelectLast(TextField* field, int count) {
    if (!field) {
        ADD_FAILURE() << "dragSelectLast: no field";
        return false;
    }
    const int length = int(field->text().size());
    const int from = std::max(0, length - count);
    return dragSelect(field, from, length - from);
}

// The first click is a full tap, which also checks the field is on top and focuses it; the press,
// double-click and release that follow form the second click as Qt receives it from a window
// system. It fails unless the field still has the focus afterwards.
bool ScreenDriver::doubleClick(TextField* field) {
    if (!field) {
        ADD_FAILURE() << "doubleClick: no field";
        return false;
    }
    if (!tap(field)) return false;
    const std::optional<QPointF> centre = shownCentre(field, window_);
    QWindow* handle = window_->windowHandle();
    if (!centre || !handle) return false;
    const QPointF global = window_->mapToGlobal(centre->toPoint());
    // The second press of a double-click, as the window system reports it.
    QMouseEvent press(QEvent::MouseButtonPress, *centre, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(handle, &press);
    QMouseEvent twice(QEvent::MouseButtonDblClick, *centre, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(handle, &twice);
    QMouseEvent release(QEvent::MouseButtonRelease, *centre, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(handle, &release);
    QCoreApplication::processEvents();
    if (focusedField() != field) {
        ADD_FAILURE() << "doubleClick: the focus is on " << describe(QApplication::focusWidget());
        return false;
    }
    return true;
}

// Selects `count` characters from `from` by a press, a move with the button held, and a release,
// with the end clamped to the text's length.
bool ScreenDriver::dragSelect(TextField* field, int from, int count) {
    if (!field) {
        ADD_FAILURE() << "dragSelect: no field";
        return false;
    }
    QLineEdit* editor = field->editor();
    // Example: "ab,cd" with from 2 and count 9 gives length 5, the position after the last
    // character.
    const int length = std::min(int(field->text().size()), from + count);
    // Where along its middle line the editor itself puts the caret before
    // `from` and after the last character: the middle of each run of points
    // that maps there, so neither the text's direction nor its font is guessed.
    const int y = editor->height() / 2;
    int fromLeft = -1, fromRight = -1, endLeft = -1, endRight = -1;
    for (int x = 0; x < editor->width(); ++x) {
        const int at = editor->cursorPositionAt(QPoint(x, y));
        if (at == from) {
            if (fromLeft < 0) fromLeft = x;
            fromRight = x;
        }
        if (at == length) {
            if (endLeft < 0) endLeft = x;
            endRight = x;
        }
    }
    // A position that no point along the middle line maps to cannot be reached by a drag.
    if (fromLeft < 0 || endLeft < 0) {
        ADD_FAILURE() << "dragSelect: no point of " << describe(field) << " puts the caret at " << from
                      << " or " << length;
        return false;
    }
    // The middle of each run rather than its edge keeps the point away from where the caret would
    // switch to the neighbouring position.
    const QPointF start(editor->mapTo(window_, QPoint((fromLeft + fromRight) / 2, y)));
    const QPointF end(editor->mapTo(window_, QPoint((endLeft + endRight) / 2, y)));
    QWindow* handle = window_->windowHandle();
    if (!handle) return false;
    const std::string aimed = describe(field);
    {
        PressWitness witness;
        QMouseEvent press(QEvent::MouseButtonPress, start, window_->mapToGlobal(start), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(handle, &press);
        if (!isInside(field, witness.receiver.data())) {
            ADD_FAILURE() << "dragSelect: aimed at " << aimed << ", but the press went to "
                          << describe(witness.receiver.data());
            QMouseEvent release(QEvent::MouseButtonRelease, start, window_->mapToGlobal(start),
                                Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(handle, &release);
            return false;
        }
    }
    // The move carries the held left button, which the editor reads as a drag.
    QMouseEvent move(QEvent::MouseMove, end, window_->mapToGlobal(end), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(handle, &move);
    QMouseEvent release(QEvent::MouseButtonRelease, end, window_->mapToGlobal(end), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(handle, &release);
    QCoreApplication::processEvents();
    // The focus and the exact selection are both checked, so a field that moved or refused the
    // selection fails here.
    if (focusedField() != field || editor->selectionStart() != from ||
        editor->selectionLength() != length - from) {
        ADD_FAILURE() << "dragSelect: " << aimed << " has " << editor->selectionLength()
                      << " characters selected from " << editor->selectionStart() << ", expected "
                      << length - from << " from " << from;
        return false;
    }
    return true;
}

bool ScreenDriver::selectAll(TextField* field) {
    if (!type(field, QString())) return false;
    return sendKey(Qt::Key_A, QStringLiteral("a"), Qt::ControlModifier, field, "selectAll");
}

// Does not focus: the field must already have it.
bool ScreenDriver::pressReturn(TextField* field) {
    return sendKey(Qt::Key_Return, QStringLiteral("\r"), Qt::NoModifier, field, "pressReturn");
}

bool ScreenDriver::backspace(TextField* field, int times) {
    for (int i = 0; i < times; ++i)
        if (!sendKey(Qt::Key_Backspace, QStringLiteral("\b"), Qt::NoModifier, field, "backspace"))
            return false;
    return true;
}

// Any focused field takes it, since no field is expected.
bool ScreenDriver::pressKey(int key, Qt::KeyboardModifiers modifiers) {
    return sendKey(key, QString(), modifiers, nullptr, "pressKey");
}

bool ScreenDriver::pressTab() {
    return sendKey(Qt::Key_Tab, QStringLiteral("\t"), Qt::NoModifier, nullptr, "pressTab");
}

bool ScreenDriver::pressBacktab() {
    return sendKey(Qt::Key_Backtab, QString(), Qt::ShiftModifier, nullptr, "pressBacktab");
}

// Tree order, parents first; only labels with text that show are listed.
QStringList ScreenDriver::visibleLabels() const {
    QList<View*> all;
    collect(rootView(), all);
    QStringList out;
    for (View* v : all)
        if (auto* l = qobject_cast<Label*>(v); l && !l->text().isEmpty() && isVisible(l))
            out.append(l->text());
    return out;
}

// Labels, button titles and field texts that show, in tree order; empty ones are left out.
QStringList ScreenDriver::visibleTexts() const {
    QList<View*> all;
    collect(rootView(), all);
    QStringList out;
    for (View* v : all) {
        if (!isVisible(v)) continue;
        QString t;
        if (auto* l = qobject_cast<Label*>(v)) t = l->text();
        if (auto* b = qobject_cast<Button*>(v)) t = b->currentTitle();
        if (auto* f = qobject_cast<TextField*>(v)) t = f->text();
        if (!t.isEmpty()) out.append(t);
    }
    return out;
}

// Falls back to the system temporary folder when TAVESH_BINARY_DIR is unset. Pending events are
// handled before grab renders the window. The path is returned even when the save failed.
QString ScreenDriver::savePng(const QString& name) const {
    QString base = qEnvironmentVariable("TAVESH_BINARY_DIR");
    if (base.isEmpty()) base = QDir::tempPath();
    QDir dir(base);
    dir.mkpath(QStringLiteral("screens"));
    const QString path = dir.filePath(QStringLiteral("screens/") + name + QStringLiteral(".png"));
    QCoreApplication::processEvents();
    window_->grab().save(path, "PNG");
    return path;
}

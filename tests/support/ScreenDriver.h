#pragma once
#include <QList>
#include <QPointF>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>
#include <string>

class Label;
class TextField;
class View;
class ViewController;
class Window;
class QWidget;
class QFileDialog;

// Runs screens offscreen for tests, as a user would, and nothing more than a
// user could: a tap is a press and a release sent to the window at a point, so
// Qt's hit-testing and every event filter decide who gets it; a key is sent to
// the window and reaches whatever widget has the focus. The driver never gives
// a field the focus itself, never calls a slot or a target action.
//
// When a tap does not land on the view it was aimed at, or a key would reach no
// text field (or another field than the one named), the driver records a test
// failure that names the expected widget and what was there instead; the call
// also answers false. A test that checks a view is covered or clipped asks
// `reaches` or `tapMisses`, which record nothing.
//
// It also moves the platform clock until transitions and animations have
// finished, reads what the labels show and saves a PNG. The platform clock is
// manual while a driver exists; the app's exit hook records exits instead of
// ending the test.
class ScreenDriver {
public:
    explicit ScreenDriver(const QSize& windowSize = QSize());
    ~ScreenDriver();
    ScreenDriver(const ScreenDriver&) = delete;
    ScreenDriver& operator=(const ScreenDriver&) = delete;

    Window* window() const { return window_; }
    View* rootView() const;
    // Makes the controller the window's root, shows the window and settles.
    void show(ViewController* root);

    // Processes events and advances the clock until no transition, animation
    // or delayed call is waiting (at most `maxSeconds` of clock time).
    void settle(double maxSeconds = 30.0);
    void advance(double seconds);
    // Processes events (and advances the clock) until the condition holds;
    // for work on other threads. Answers whether it held in time.
    bool waitFor(const std::function<bool()>& condition, int timeoutMs = 5000);

    // Visible views only: shown, not transparent, inside the window.
    View* findByTag(int tag) const;
    View* findByText(const QString& text) const;
    template <class T>
    T* find(int tag) const {
        return qobject_cast<T*>(findByTag(tag));
    }
    bool isVisible(const View* view) const;

    // Taps the middle of the shown part of the view; answers whether the press
    // landed on that view or inside it. A miss (or no view) is a test failure.
    bool tap(View* view);
    bool tapTag(int tag);  // the topmost visible view of that tag
    bool tapText(const QString& text);
    // A tap at a point of the window, whatever is there (no expectation).
    bool tapAt(const QPointF& windowPoint);
    // Whether a tap at the middle of the view would reach it (nothing is sent).
    bool reaches(View* view) const;
    // Taps where the view shows and answers true when the press went elsewhere
    // (a covered or clipped view); records no failure either way.
    bool tapMisses(View* view);
    // The widget a tap at the point would reach.
    QWidget* widgetAt(const QPointF& windowPoint) const;

    // Keys, each a press and release sent to the window; Qt hands them to the
    // focus widget. `type` clicks the field first when it has not the focus;
    // when the click leaves the focus elsewhere nothing is typed and the test
    // fails. `typeKeys` types into whatever field has the focus.
    bool type(TextField* field, const QString& text);
    bool typeKeys(const QString& text);
    // Keys sent to the window wherever the focus is, even where no text
    // field has it (then they may reach nothing): what a customer's keys do
    // after the editing ended.
    void typeAnywhere(const QString& text);
    // Any other key (Tab, Shift+Tab...) sent the same way, wherever the focus is.
    void pressAnywhere(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // How a held key's repeats reach the app: marked as repeats
    // (QKeyEvent::isAutoRepeat), or unmarked, as Qt often passes X11's on:
    // each a release and a press of the same keyboard key at the same instant.
    enum class Repeats { Marked, SameInstant };
    // A key held down, as the window system reports it: its press, then
    // `repeats` repeats (each a release and a press), then its release. The
    // press goes to the focused field (a test failure when no field has the
    // focus); the repeats go wherever the focus is by then.
    bool holdKey(const QString& key, int repeats, Repeats how = Repeats::Marked);
    // Clicks the field when it has not the focus, then Ctrl+A and Backspace;
    // a field left with text is a test failure.
    bool clear(TextField* field);
    // A paste as a customer makes it: clicks the field when it has not the
    // focus, puts `text` on the clipboard and presses Ctrl+V. An alert the
    // paste brings up is read (pasteAlerts) and closed with a click on its
    // first button.
    bool paste(TextField* field, const QString& text);
    // The messages of the alerts the last paste brought up.
    QStringList pasteAlerts() const { return pasteAlerts_; }
    // Selects the last `count` characters of the field's text (click when
    // needed, End, then Shift+Left `count` times); Ctrl+A for all of it.
    bool selectLast(TextField* field, int count);
    bool selectAll(TextField* field);
    // Selects the last `count` characters with the mouse: a press before the
    // first of them, a move with the button held to the end of the text, a
    // release, all on the field's editor. A press that lands elsewhere, or a
    // selection that is not those characters, is a test failure.
    bool dragSelectLast(TextField* field, int count);
    // The same over `count` characters from `from`.
    bool dragSelect(TextField* field, int from, int count);
    // A double-click in the middle of the field: a click, then the second
    // press the window system reports as a double-click, and its release.
    bool doubleClick(TextField* field);
    // Enter, Backspace, Tab and Shift+Tab to the focus. With a field named, the
    // focus must be in that field.
    bool pressReturn(TextField* field = nullptr);
    bool backspace(TextField* field = nullptr, int times = 1);
    bool pressTab();
    bool pressBacktab();
    // Any other key (End, Home, arrows...) to the focused field.
    bool pressKey(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // The text field whose editor has the application's focus, or none.
    TextField* focusedField() const;

    // The file dialog showing over the window, or none.
    QFileDialog* fileDialog() const;
    // Answers it as a customer would, with keys to the dialog's focus (its
    // name field): the path typed and Enter; an empty path is Escape. A
    // completion list that opens on the way is closed first. Answers whether
    // the dialog closed.
    bool answerFileDialog(const QString& path);
    // Keys to the file dialog's focus as a customer types them, nothing
    // closed on the way (a completion list that opens stays open): the
    // text, then, when given, one more key (Enter, Backspace...). Answers
    // whether a dialog was there to take them.
    bool typeInFileDialog(const QString& text, int key = 0);

    // The texts of every visible label, in view-tree order.
    QStringList visibleLabels() const;
    // Also button titles and field texts.
    QStringList visibleTexts() const;

    // Saves the window to <build>/screens/<name>.png; answers the path.
    QString savePng(const QString& name) const;

    QList<int> exitCodes() const { return exits_; }

private:
    void flushDeletes() const;
    struct Press {
        bool delivered = false;  // some widget took the press
        bool reached = false;    // the target or a view inside it took it
        std::string receiver;    // who took it, for messages
    };
    Press pressAt(const QPointF& windowPoint, const QWidget* target);
    bool sendKey(int key, const QString& text, Qt::KeyboardModifiers modifiers, TextField* expected,
                 const char* what);
    Window* window_;
    QList<int> exits_;
    QStringList pasteAlerts_;
};

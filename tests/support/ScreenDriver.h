#pragma once
#include <QList>
#include <QPointF>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>

class Label;
class TextField;
class View;
class ViewController;
class Window;
class QWidget;

// Runs screens offscreen for tests, as a user would: finds views by tag or
// text, taps them through the window's own hit-testing, types through the
// fields' change filters, moves the platform clock until transitions and
// animations have finished, reads what the labels show and saves a PNG.
// The platform clock is manual while a driver exists; the app's exit hook
// records exits instead of ending the test.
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

    // Taps the middle of the view (or a point of the window); answers whether
    // the press landed on that view or inside it.
    bool tap(View* view);
    bool tapAt(const QPointF& windowPoint);
    bool tapTag(int tag);
    bool tapText(const QString& text);
    // The widget a tap at the point would reach.
    QWidget* widgetAt(const QPointF& windowPoint) const;

    // Key by key through the field's change filter (tapping the field first).
    void type(TextField* field, const QString& text);
    void pressReturn(TextField* field);
    void backspace(TextField* field, int times = 1);

    // The texts of every visible label, in view-tree order.
    QStringList visibleLabels() const;
    // Also button titles and field texts.
    QStringList visibleTexts() const;

    // Saves the window to <build>/screens/<name>.png; answers the path.
    QString savePng(const QString& name) const;

    QList<int> exitCodes() const { return exits_; }

private:
    void flushDeletes() const;
    Window* window_;
    QList<int> exits_;
};

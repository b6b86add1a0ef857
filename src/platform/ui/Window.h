#pragma once
#include <QList>
#include <QPointer>
#include <QRectF>
#include <QWidget>
#include <functional>

class View;
#include "platform/ui/ViewController.h"

// The app's one window: a fixed portrait size in points (Settings::windowSize(),
// 320×568 by default), no status bar. It holds the root screen's view, the
// modal screens above it and, on top, alerts. Minimising it sends the app to
// the background and restoring it brings the app back to the foreground.
// Closing it ends the app, and so does the window system destroying it (a
// window manager or another client may destroy a window without closing it;
// nothing could be shown any more).
class Window : public QWidget {
    Q_OBJECT
public:
    explicit Window(const QSize& size = QSize());
    ~Window() override;

    // The app's own window (the first one made that still exists).
    static Window* mainWindow();
    // The screen's bounds in points: the main window's, else the setting.
    static QRectF screenBounds();

    QRectF bounds() const;
    View* contentView() const { return content_; }
    // Adds a view above everything the window shows (alerts, overlays).
    void addSubview(View* view);

    void setRootViewController(ViewController* controller);
    ViewController* rootViewController() const { return root_.data(); }
    void makeKeyAndVisible();

    // The screen the user sees: the top modal one, else the root's visible one.
    ViewController* visibleViewController() const;

    // Modal presentation (ViewController::presentViewController uses these).
    void present(ViewController* presenter, ViewController* controller, bool animated,
                 std::function<void()> completion);
    void dismiss(ViewController* controller, bool animated, std::function<void()> completion);

    // The window system destroyed this window's native window: the app ends.
    void nativeWindowDestroyed();

    // For tests: behave as if the user minimised or restored the window.
    void simulateBackground();
    void simulateForeground();

signals:
    void didEnterBackground();
    void willEnterForeground();

protected:
    void changeEvent(QEvent* event) override;
    // Tab and Shift+Tab reach the window itself only when no text field takes
    // the keys (Enter left one, or none was clicked yet): the screen shown
    // hands them to its fields (TextField::tabWithoutEditing), never to a button.
    bool focusNextPrevChild(bool next) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    View* content_;
    QPointer<ViewController> root_;
    QList<QPointer<ViewController>> modals_;  // shown, bottom to top
    bool background_ = false;
};

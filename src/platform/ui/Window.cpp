/*
 * Keeps a top-level window whose content view holds every screen. Live windows are listed, and the
 * first one still alive is the main window. The root controller's view sits at the bottom of the
 * content. Modal screens go above it, each presentation or dismissal being a TransitionQueue step
 * whose appearance callbacks and slide end before the next step starts. present and dismiss update
 * the presenting and presented links at once and leave the view work to the step. Minimising the
 * window maps to background and foreground notifications, and destruction of the native window
 * quits the application.
 */
#include "platform/ui/Window.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QWindow>
#include <cstdint>
#include <cstring>

#include "platform/core/Settings.h"
#include "platform/ui/Application.h"
#include "platform/ui/NotificationCenter.h"
#include "platform/ui/TextField.h"
#include "platform/ui/TransitionQueue.h"
#include "platform/ui/View.h"
#include "platform/ui/ViewController.h"

namespace {
QList<QPointer<Window>>& windows() {
    static QList<QPointer<Window>> w;
    return w;
}
// Length of each modal slide, in platform clock time.
constexpr double kModalDuration = 0.3;

// Hears the X11 window system (through Qt's xcb platform) tell that a window
// was destroyed. Qt itself only marks such a window unexposed, so the app
// would run on with no window at all. The event is read by its wire layout
// (X11 protocol, DestroyNotify = 17: type, detail, sequence, event window,
// destroyed window), so no X11 library is needed; other platforms never pass
// "xcb_generic_event_t" events.
class DestroyNotifyFilter : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
        if (eventType != "xcb_generic_event_t" || !message) return false;
        const auto* bytes = static_cast<const unsigned char*>(message);
        constexpr unsigned char kDestroyNotify = 17;
        // The top bit is masked off, so DestroyNotify events that another client sent also match.
        if ((bytes[0] & 0x7f) != kDestroyNotify) return false;
        std::uint32_t destroyed = 0;
        // Copied byte-wise, so the 32-bit field needs no alignment.
        std::memcpy(&destroyed, bytes + 8, sizeof destroyed);
        for (const QPointer<Window>& w : windows()) {
            // Windows with no native window yet are skipped.
            if (!w || !w->windowHandle() || !w->windowHandle()->handle()) continue;
            if (w->windowHandle()->winId() == WId(destroyed)) {
                QPointer<Window> hit(w);
                // After Qt has seen the event too.
                QMetaObject::invokeMethod(
                    hit.data(),
                    [hit] {
                        if (hit) hit->nativeWindowDestroyed();
                    },
                    Qt::QueuedConnection);
            }
        }
        // Always false, so Qt still handles the event itself.
        return false;
    }
};

void watchNativeDestroys() {
    // Installed once per process and never removed.
    static DestroyNotifyFilter* filter = nullptr;
    if (filter || !QCoreApplication::instance()) return;
    filter = new DestroyNotifyFilter();
    QCoreApplication::instance()->installNativeEventFilter(filter);
}
}  // namespace

Window::Window(const QSize& size) : QWidget(nullptr) {
    // An invalid size falls back to the configured one.
    const QSize s = size.isValid() ? size : Settings::windowSize();
    setFixedSize(s);
    setWindowTitle(QStringLiteral("Tavesh"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::black);
    setPalette(p);
    setAutoFillBackground(true);
    content_ = new View(QRectF(0, 0, s.width(), s.height()));
    content_->setParent(this);
    // Shown directly, because the content view is already parented.
    content_->QWidget::setVisible(true);
    windows().append(this);
    watchNativeDestroys();
}

Window::~Window() {
    // Dead entries are pruned as well.
    windows().removeAll(this);
    windows().removeAll(nullptr);
}

Window* Window::mainWindow() {
    for (const QPointer<Window>& w : windows())
        if (w) return w.data();
    return nullptr;
}

QRectF Window::screenBounds() {
    if (Window* w = mainWindow()) return w->bounds();
    // Before any window exists, screens are sized from the configured window size.
    return QRectF(QPointF(0, 0), QSizeF(Settings::windowSize()));
}

QRectF Window::bounds() const {
    return QRectF(0, 0, width(), height());
}

void Window::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    content_->setFrame(bounds());
}

void Window::addSubview(View* view) {
    content_->addSubview(view);
}

void Window::setRootViewController(ViewController* controller) {
    // Setting the same root again only puts its view back at the bottom if it was detached; no
    // appearance callbacks run.
    if (root_ == controller) {
        if (controller && controller->view()->superview() != content_)
            content_->insertSubview(controller->view(), 0);
        return;
    }
    // The old view is detached only if it was loaded, so no view is created just to remove it. The
    // old controller is not deleted here.
    if (root_ && root_->isViewLoaded()) root_->view()->removeFromSuperview();
    root_ = controller;
    if (!controller) return;
    if (!controller->parent()) controller->setParent(this);
    View* v = controller->view();
    v->setFrame(bounds());
    content_->insertSubview(v, 0);
    QPointer<ViewController> c(controller);
    // Runs after transitions already queued, without animation.
    TransitionQueue::enqueue([c](std::function<void()> done) {
        if (c) c->viewWillAppear(false);
        if (c) c->viewDidAppear(false);
        done();
    });
}

void Window::makeKeyAndVisible() {
    show();
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
        raise();
        activateWindow();
    }
}

ViewController* Window::visibleViewController() const {
    // The topmost live modal wins, asked in turn for the screen it shows.
    for (int i = modals_.size() - 1; i >= 0; --i)
        if (modals_[i]) return modals_[i]->visibleViewController();
    return root_ ? root_->visibleViewController() : nullptr;
}

void Window::present(ViewController* presenter, ViewController* controller, bool animated,
                     std::function<void()> completion) {
    // Ignores null, self-presentation and a controller that is already presented.
    if (!presenter || !controller || controller == presenter || controller->presenting_) return;
    ViewController* top = presenter;
    while (top->presented_) top = top->presented_;
    top->presented_ = controller;
    controller->presenting_ = top;
    if (!controller->parent()) {
        controller->setParent(this);
        // Marks a controller the window adopted, so dismiss may release it.
        controller->ownedByContainer_ = true;
    }
    QPointer<Window> self(this);
    QPointer<ViewController> c(controller);
    TransitionQueue::enqueue([self, c, animated, completion](std::function<void()> done) {
        // Re-checked when the step runs, because a dismiss may have cleared presenting_ in the
        // meantime.
        if (!self || !c || !c->presenting_) {
            done();
            return;
        }
        // Read before the modal joins modals_, so it is the screen about to be covered.
        QPointer<ViewController> under = self->visibleViewController();
        if (under) under->viewWillDisappear(animated);
        View* v = c->view();
        const QRectF full = self->bounds();
        v->setFrame(full);
        if (c) c->viewWillAppear(animated);
        self->content_->addSubview(v);
        auto finish = [self, c, under, animated, completion, done] {
            if (under) under->viewDidDisappear(animated);
            // Added only when fully shown, so visibleViewController reports the screen underneath
            // during the slide.
            if (self && c) self->modals_.append(c);
            if (c) c->viewDidAppear(animated);
            if (completion) completion();
            done();
        };
        if (!animated) {
            finish();
            return;
        }
        // Starts one full height below the window and slides up.
        v->setFrame(full.translated(0, full.height()));
        View::animate(
            kModalDuration, 0, AnimationCurve::EaseOut, [&] { v->setFrame(full); },
            [finish](bool) { finish(); });
    });
}

void Window::dismiss(ViewController* controller, bool animated, std::function<void()> completion) {
    if (!controller || !controller->presenting_) return;
    // Whatever the screen presented itself goes with it.
    if (controller->presented_) dismiss(controller->presented_, false, {});
    ViewController* presenter = controller->presenting_;
    // Links are cleared at once, so a new presentation can be requested while this slide is still
    // queued.
    presenter->presented_ = nullptr;
    controller->presenting_ = nullptr;
    QPointer<Window> self(this);
    QPointer<ViewController> c(controller);
    TransitionQueue::enqueue([self, c, animated, completion](std::function<void()> done) {
        if (!self || !c) {
            done();
            return;
        }
        c->viewWillDisappear(animated);
        // Removed before under is read, so under is the screen being revealed.
        self->modals_.removeAll(c);
        self->modals_.removeAll(nullptr);
        QPointer<ViewController> under = self->visibleViewController();
        if (under) under->viewWillAppear(animated);
        auto finish = [self, c, under, animated, completion, done] {
            if (c && c->isViewLoaded()) c->view()->removeFromSuperview();
            if (c) c->viewDidDisappear(animated);
            if (under) under->viewDidAppear(animated);
            if (completion) completion();
            // Released only when the window adopted it; a controller with its own owner stays
            // alive.
            if (c && self && c->parent() == self.data() && c->ownedByContainer_) c->releaseWhenIdle();
            done();
        };
        // A screen whose view was never loaded has nothing to slide.
        if (!animated || !c->isViewLoaded()) {
            finish();
            return;
        }
        View* v = c->view();
        // Slides down by one full height.
        const QRectF away = self->bounds().translated(0, self->bounds().height());
        View::animate(
            kModalDuration, 0, AnimationCurve::EaseIn, [&] { v->setFrame(away); },
            [finish](bool) { finish(); });
    });
}

void Window::nativeWindowDestroyed() {
    Application::quit();
}

void Window::simulateBackground() {
    // Repeated calls do nothing. The signal comes before the notification here, and in the reverse
    // order on foreground.
    if (background_) return;
    background_ = true;
    emit didEnterBackground();
    NotificationCenter::post(QString::fromLatin1(Application::DidEnterBackgroundNotification));
}

void Window::simulateForeground() {
    if (!background_) return;
    background_ = false;
    NotificationCenter::post(QString::fromLatin1(Application::WillEnterForegroundNotification));
    emit willEnterForeground();
}

bool Window::focusNextPrevChild(bool next) {
    ViewController* shown = visibleViewController();
    // Tab moves between text fields of the visible screen, or of the whole content when none is
    // loaded. Answering true keeps Qt from moving focus itself.
    TextField::tabWithoutEditing(shown && shown->isViewLoaded() ? shown->view() : content_, next);
    return true;
}

void Window::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange) return;
    // Every other window state change counts as foreground; simulateForeground ignores it unless
    // the window was in the background.
    if (isMinimized())
        simulateBackground();
    else
        simulateForeground();
}

#include "support/ScreenDriver.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QThread>
#include <QWindow>

#include "platform/core/AlertPresenter.h"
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
void collect(View* v, QList<View*>& out) {
    out.append(v);
    for (View* s : v->subviews()) collect(s, out);
}
}  // namespace

ScreenDriver::ScreenDriver(const QSize& windowSize) {
    PlatformClock::setManual(true);
    Art::load();
    window_ = new Window(windowSize);
    UiAlertPresenter::install();
    Application::setExitHook([this](int code) { exits_.append(code); });
}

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

void ScreenDriver::show(ViewController* root) {
    window_->setRootViewController(root);
    window_->makeKeyAndVisible();
    settle();
}

void ScreenDriver::flushDeletes() const {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void ScreenDriver::settle(double maxSeconds) {
    constexpr double kFrame = 1.0 / 60.0;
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
    QCoreApplication::processEvents();
}

void ScreenDriver::advance(double seconds) {
    QCoreApplication::processEvents();
    PlatformClock::advance(seconds);
    QCoreApplication::processEvents();
}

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

QWidget* ScreenDriver::widgetAt(const QPointF& p) const {
    QWidget* w = window_->childAt(p.toPoint());
    return w ? w : window_;
}

bool ScreenDriver::tapAt(const QPointF& p) {
    if (!window_->isVisible()) window_->makeKeyAndVisible();
    QWindow* handle = window_->windowHandle();
    if (!handle) return false;
    const QPointF global = window_->mapToGlobal(p.toPoint());
    QMouseEvent press(QEvent::MouseButtonPress, p, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(handle, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, p, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(handle, &release);
    QCoreApplication::processEvents();
    return true;
}

bool ScreenDriver::tap(View* view) {
    if (!view) return false;
    // The middle of the part of the view that shows: its superviews clip it.
    QRectF shown(QPointF(view->mapTo(window_, QPoint(0, 0))), QSizeF(view->size()));
    for (QWidget* p = view->parentWidget(); p && p != window_; p = p->parentWidget())
        shown &= QRectF(QPointF(p->mapTo(window_, QPoint(0, 0))), QSizeF(p->size()));
    shown &= QRectF(window_->rect());
    if (shown.isEmpty()) return false;
    const QPointF centre = shown.center();
    QWidget* target = widgetAt(centre);
    const bool reaches = target == view || view->isAncestorOf(target);
    tapAt(centre);
    return reaches;
}

bool ScreenDriver::tapTag(int tag) {
    return tap(findByTag(tag));
}
bool ScreenDriver::tapText(const QString& text) {
    return tap(findByText(text));
}

void ScreenDriver::type(TextField* field, const QString& text) {
    if (!field) return;
    if (!field->isFirstResponder() && !tap(field)) field->becomeFirstResponder();
    if (!field->isFirstResponder()) field->becomeFirstResponder();
    for (int i = 0; i < text.size(); ++i) {
        QString key(text.at(i));
        if (text.at(i).isHighSurrogate() && i + 1 < text.size()) key += text.at(++i);
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, key);
        QCoreApplication::sendEvent(field->editor(), &press);
    }
    QCoreApplication::processEvents();
}

void ScreenDriver::pressReturn(TextField* field) {
    if (!field) return;
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QCoreApplication::sendEvent(field->editor(), &press);
    QCoreApplication::processEvents();
}

void ScreenDriver::backspace(TextField* field, int times) {
    if (!field) return;
    for (int i = 0; i < times; ++i) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
        QCoreApplication::sendEvent(field->editor(), &press);
    }
    QCoreApplication::processEvents();
}

QStringList ScreenDriver::visibleLabels() const {
    QList<View*> all;
    collect(rootView(), all);
    QStringList out;
    for (View* v : all)
        if (auto* l = qobject_cast<Label*>(v); l && !l->text().isEmpty() && isVisible(l))
            out.append(l->text());
    return out;
}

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

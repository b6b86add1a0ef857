/*
 * Static helpers for delayed and background callbacks and for building views used in navigation
 * transitions: cropped or snapshotted image views, wrapping containers, gradient and tint
 * overlays, and the height a navigation bar takes. The delay helpers pass their callbacks to the
 * platform clock, the view animator or Qt's global thread pool. The view builders create new views
 * and add them to the receiver where they say so. imageInNavController uses the navigation
 * overload of calculateYPosition, so the snapshot is placed just below a visible bar.
 */
#include "uikit/ABExtras.h"

#include <QPointer>
#include <QThreadPool>

#include "platform/core/MainThread.h"
#include "platform/ui/Application.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/PlatformClock.h"
#include "platform/ui/View.h"
#include "uikit/GradientLayer.h"

void ABExtras::performBlock(QObject* receiver, std::function<void()> block, double delay) {
    // The block is moved into the scheduled closure and reaches fireBlockAfterDelay, which skips
    // it when it is empty. The receiver is handed to the clock with it.
    PlatformClock::schedule(
        delay, [block = std::move(block)] { fireBlockAfterDelay(block); }, receiver);
}

void ABExtras::fireBlockAfterDelay(const std::function<void()>& block) {
    if (block) block();
}

void ABExtras::performAfterDelay(float delay, std::function<void(bool)> block) {
    // The animation changes nothing and only acts as a timer. Its completion reports whether it
    // ran to the end.
    View::animate(
        double(delay), [] {},
        [block = std::move(block)](bool finished) {
            if (block) block(finished);
        });
}

void ABExtras::performBlockInBackground(std::function<void(QObject*)> block,
                                        std::function<void(QObject*)> completion, QObject* userObject) {
    // Held as a QPointer, so if the user object is destroyed while the block runs, both callbacks
    // get nullptr instead of a dangling pointer.
    QPointer<QObject> user(userObject);
    QThreadPool::globalInstance()->start(
        [block = std::move(block), completion = std::move(completion), user] {
            if (block) block(user.data());
            // The completion is posted to the main thread only after the block has returned on the
            // pool thread.
            runOnMain([completion, user] {
                if (completion) completion(user.data());
            });
        });
}

ImageView* ABExtras::createCrop(ImageView* receiver, const QRectF& rect) {
    const QPixmap source = receiver ? receiver->image().pixmap() : QPixmap();
    // The rect is rounded out to whole pixels and clipped to the image, so a rect reaching past
    // the edge yields only the part inside. With a null receiver the source is empty, and so is
    // the crop.
    const QPixmap part = source.copy(rect.toAlignedRect().intersected(source.rect()));
    auto* view = new ImageView(Image(part));
    const double y = receiver ? receiver->frame().y() : 0;
    // The frame keeps the requested size even when the crop was clipped smaller. Example: a
    // receiver at y 64 and rect (10, 20, 100, 50) give the frame (10, 84, 100, 50).
    view->setFrame(QRectF(rect.x(), rect.y() + y, rect.width(), rect.height()));
    return view;
}

View* ABExtras::createView(ImageView* receiver) {
    auto* container = new View(receiver->frame());
    receiver->setTag(kWrappedImageTag);
    // The frame becomes the view's own bounds, with origin (0, 0). Inside a container placed at
    // the old frame, the image stays where it was on screen.
    receiver->setFrame(receiver->bounds());
    container->addSubview(receiver);
    return container;
}

float ABExtras::calculateYPosition(bool barHidden, const QRectF& barFrame, int orientation,
                                   double systemVersion, bool statusBarHidden, const QRectF& statusBarFrame) {
    // Orientations 1 and 2 count as portrait. For any other value, the bars' widths are used as
    // their heights.
    const bool portrait = orientation == 1 || orientation == 2;
    double y = 0;
    if (!barHidden) y = portrait ? barFrame.height() : barFrame.width();
    // Example: a visible bar 44 high, system 6.1, a visible status bar 20 high, portrait gives 44
    // + 20 = 64. On system 7 the same inputs give 44.
    if (float(systemVersion) < 7.0f && !statusBarHidden)
        y += portrait ? statusBarFrame.height() : statusBarFrame.width();
    return float(y);
}

float ABExtras::calculateYPosition(const NavigationController* navigation) {
    if (!navigation) return 0;
    // Portrait only, no status bar, system 7 or later.
    return calculateYPosition(navigation->isNavigationBarHidden(), navigation->navigationBarFrame(), 1,
                              Application::systemVersion().toDouble(), true, QRectF());
}

QList<QColor> ABExtras::gradientColors(const QColor& color, bool transparentToOpaque) {
    QList<QColor> list;
    list.append(color);
    for (float a : {0.9f, 0.6f, 0.4f, 0.3f, 0.1f}) {
        QColor c = color;
        c.setAlphaF(double(a));
        list.append(c);
    }
    // The last stop is transparent black, whatever colour was given.
    list.append(QColor(0, 0, 0, 0));
    if (transparentToOpaque) std::reverse(list.begin(), list.end());
    return list;
}

GradientLayer* ABExtras::addLinearGradientWithColor(View* receiver, const QColor& color,
                                                    bool transparentToOpaque) {
    // The layer starts at (0, 0) and takes the size of the receiver's frame, so it covers the
    // whole receiver.
    auto* layer = new GradientLayer(QRectF(0, 0, receiver->frame().width(), receiver->frame().height()));
    layer->setColors(gradientColors(color, transparentToOpaque));
    receiver->addSubview(layer);
    return layer;
}

View* ABExtras::addOpacityWithColor(View* receiver, const QColor& color) {
    auto* overlay = new View(receiver->bounds());
    QColor c = color;
    c.setAlphaF(0.8);
    overlay->setBackgroundColor(c);
    overlay->setUserInteractionEnabled(false);
    receiver->addSubview(overlay);
    return overlay;
}

ImageView* ABExtras::imageInNavController(View* receiver, const NavigationController* navigation) {
    auto* view = new ImageView(Image(QPixmap::fromImage(receiver->snapshot())));
    view->setFrame(
        QRectF(0, double(calculateYPosition(navigation)), view->frame().width(), view->frame().height()));
    return view;
}

#pragma once
#include <QColor>
#include <QList>
#include <QObject>
#include <QRectF>
#include <functional>

class ImageView;
class NavigationController;
class View;

// A vertical gradient laid over a view; its alpha is the layer's opacity.
// It takes no taps.
class GradientLayer;

// Small helpers for views and navigation stacks, used by the two animated
// navigation controllers.
class ABExtras {
public:
    // Runs `block` after `delay` seconds on the platform clock; the receiver
    // (may be nullptr) is kept as a guard: when it is gone the block does not run.
    static void performBlock(QObject* receiver, std::function<void()> block, double delay);
    static void fireBlockAfterDelay(const std::function<void()>& block);
    // An empty animation of `delay` seconds; the block (skipped when empty) gets its finished flag.
    static void performAfterDelay(float delay, std::function<void(bool)> block);
    // `block(userObject)` on a pooled thread, then `completion(userObject)` (skipped when empty) on the main
    // thread.
    static void performBlockInBackground(std::function<void(QObject*)> block,
                                         std::function<void(QObject*)> completion, QObject* userObject);

    // The part of the image view's image inside `rect` (in the image's pixels),
    // as a new image view at (rect.x, rect.y + the receiver's y).
    static ImageView* createCrop(ImageView* receiver, const QRectF& rect);
    // Wraps the image view in a container at its frame; the image view gets tag 999.
    static View* createView(ImageView* receiver);
    static constexpr int kWrappedImageTag = 999;

    // The height the navigation bar takes (the status bar counts only before system 7).
    static float calculateYPosition(const NavigationController* navigation);
    static float calculateYPosition(bool barHidden, const QRectF& barFrame, int orientation,
                                    double systemVersion, bool statusBarHidden, const QRectF& statusBarFrame);

    // The seven colours from the top edge down: the colour, alpha 0.9, 0.6, 0.4,
    // 0.3, 0.1, clear; reversed when transparentToOpaque.
    static QList<QColor> gradientColors(const QColor& color, bool transparentToOpaque);
    static GradientLayer* addLinearGradientWithColor(View* receiver, const QColor& color,
                                                     bool transparentToOpaque);
    // A full-size overlay of the colour at alpha 0.8, added on top.
    static View* addOpacityWithColor(View* receiver, const QColor& color);
    // A picture of the view, one pixel per point, placed at (0, calculateYPosition).
    static ImageView* imageInNavController(View* receiver, const NavigationController* navigation);
};

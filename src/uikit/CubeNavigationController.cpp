/*
 * Turns a navigation push or pop into a cube turn between two snapshots, either sideways (type 0)
 * or up and down (type 1). animateSnapshots receives the two snapshot views and passes them to
 * makeCubeAnimationFrom. That function takes hinge anchors and slide distances from geometry, puts
 * both faces in one container that slides by one screen, draws each turned face as a strip
 * narrowing to or widening from its hinge under a darkening overlay, and removes the container
 * before calling the completion. rotation builds the perspective matrix for a turn about an axis.
 */
#include "uikit/CubeNavigationController.h"

#include <QPointer>
#include <cmath>

#include "platform/ui/ImageView.h"
#include "platform/ui/View.h"
#include "uikit/ABExtras.h"

CubeNavigationController::CubeNavigationController(QObject* parent) : SnapshotNavigationController(parent) {}

void CubeNavigationController::setCubeAnimationType(int type) {
    // Any other value is ignored, and the previous type stays.
    if (type == 0 || type == 1) type_ = type;
}

CubeGeometry CubeNavigationController::geometry(int type, int s, double W, double H, double Y) {
    CubeGeometry g;
    const double half = M_PI / 2;
    if (type == 0) {
        // The outgoing face hinges on the edge the incoming one comes from. Example: a push (s =
        // 1) with W = 320 puts the outgoing hinge on its right edge and the incoming one on its
        // left, with translations 160 and -160, so the container moves by -320.
        g.outgoingAnchor = QPointF(s > 0 ? 1 : 0, 0.5);
        g.incomingAnchor = QPointF(s > 0 ? 0 : 1, 0.5);
        g.startTranslation = QPointF(s * W * 0.5, 0);
        g.endTranslation = QPointF(-s * W * 0.5, 0);
        g.outgoingEndAngle = s * half;
        g.outgoingAxis = {0, 1, 0};
        g.incomingStartAngle = -s * half;
        g.incomingAxis = {0, 1, 0};
    } else {
        g.outgoingAnchor = QPointF(0.5, s > 0 ? 1 : 0);
        g.incomingAnchor = QPointF(0.5, s > 0 ? 0 : 1);
        // Only the height below the navigation bar (H minus Y) takes part in the vertical turn.
        g.startTranslation = QPointF(0, s * (H - Y) * 0.5);
        g.endTranslation = QPointF(0, -s * (H - Y) * 0.5);
        g.outgoingEndAngle = -s * half;
        g.outgoingAxis = {1, 0, 0};
        g.incomingStartAngle = s * half;
        g.incomingAxis = {1, 0, 0};
    }
    return g;
}

std::array<double, 16> CubeNavigationController::rotation(double angle, const std::array<double, 3>& axis) {
    double x = axis[0], y = axis[1], z = axis[2];
    const double len = std::sqrt(x * x + y * y + z * z);
    std::array<double, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    // A zero-length axis has no direction, so the identity is returned.
    if (len == 0) return m;
    x /= len, y /= len, z /= len;
    const double c = std::cos(angle), s = std::sin(angle), t = 1 - c;
    // Row-vector order, as the layer transforms are written.
    m = {t * x * x + c,
         t * x * y + z * s,
         t * x * z - y * s,
         0,
         t * x * y - z * s,
         t * y * y + c,
         t * y * z + x * s,
         0,
         t * x * z + y * s,
         t * y * z - x * s,
         t * z * z + c,
         0,
         0,
         0,
         0,
         1};
    // Third row, fourth column: this depth term adds perspective, making the nearer edge of a
    // turning face look larger.
    m[2 * 4 + 3] = kPerspective;
    return m;
}

void CubeNavigationController::animateSnapshots(ImageView* outgoing, ImageView* incoming,
                                                std::function<void()> completion) {
    // The snapshots go into the animation's container and leave with it.
    makeCubeAnimationFrom(outgoing, incoming, type_, std::move(completion));
}

void CubeNavigationController::makeCubeAnimationFrom(ImageView* from, ImageView* to, int direction,
                                                     std::function<void()> completion) {
    // Pushing turns the cube one way (s = 1) and popping the other (s = -1).
    const int s = pushingVC() ? 1 : -1;
    const QRectF b = view()->bounds();
    const CubeGeometry g = geometry(direction, s, b.width(), b.height(), ABExtras::calculateYPosition(this));
    auto* container = new View(b);
    // The container slides by one screen (end minus start translation).
    container->setFrame(b);
    // A face turned edge-on is drawn as a strip along its hinge: the turn is
    // shown by narrowing the outgoing face towards its anchor and widening the
    // incoming one from its anchor.
    const QRectF outFull = from->frame();
    // The incoming face starts one screen further on: W × s to the side for type 0, or the height
    // below the outgoing face's top for type 1. Example: a push with W = 320 moves it from x 0 to
    // 320.
    const QRectF inFull = to->frame().translated(direction == 0 ? s * b.width() : 0,
                                                 direction == 1 ? s * (b.height() - outFull.y()) : 0);
    to->setFrame(inFull);
    auto edgeOn = [direction](const QRectF& face, const QPointF& anchor) {
        QRectF r = face;
        if (direction == 0) {
            const double x = face.x() + anchor.x() * face.width();
            r.setLeft(x);
            r.setWidth(0);
        } else {
            const double y = face.y() + anchor.y() * face.height();
            r.setTop(y);
            r.setHeight(0);
        }
        return r;
    };
    // Collapsed to a zero-width strip at its hinge; continuing the example, that is x 320, which
    // the container's -320 slide brings to the left edge of the screen.
    to->setFrame(edgeOn(inFull, g.incomingAnchor));
    container->addSubview(from);
    container->addSubview(to);
    view()->addSubview(container);
    View* outShade = ABExtras::addOpacityWithColor(from, Qt::black);
    View* inShade = ABExtras::addOpacityWithColor(to, Qt::black);
    // The outgoing face darkens from clear to the 0.8 black overlay while the incoming one clears
    // from dark, giving the look of light turning away.
    outShade->setAlpha(0);
    inShade->setAlpha(1);
    QPointer<View> c(container);
    View::animate(
        kDuration,
        [&] {
            container->setFrame(b.translated(g.endTranslation - g.startTranslation));
            // The outgoing face narrows to its hinge; in a push that is its right edge, x 320,
            // which after the slide is the left edge of the screen, where the incoming face grows
            // from.
            from->setFrame(edgeOn(outFull, g.outgoingAnchor));
            to->setFrame(inFull);
            outShade->setAlpha(1);
            inShade->setAlpha(0);
        },
        [c, completion](bool) {
            // Removing the container also takes the snapshots inside it. The completion runs even
            // if the container is already gone.
            if (c) {
                c->removeFromSuperview();
                c->deleteLater();
            }
            if (completion) completion();
        });
}

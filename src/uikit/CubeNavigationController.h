#pragma once
#include <QPointF>
#include <array>
#include <functional>

#include "uikit/SnapshotNavigationController.h"

class ImageView;

// The turn of one cube transition as data: anchor points, the container's
// translations, and the faces' rotations (angle about an axis; the rotation
// matrices carry a perspective term m34 = -0.005).
struct CubeGeometry {
    QPointF outgoingAnchor, incomingAnchor;
    QPointF startTranslation, endTranslation;
    double outgoingEndAngle = 0;
    std::array<double, 3> outgoingAxis{0, 0, 0};
    double incomingStartAngle = 0;
    std::array<double, 3> incomingAxis{0, 0, 0};
};

// A navigation stack whose animated push and pops turn the screen like the
// face of a cube, sideways (type 0) or up and down (type 1), in 0.5 s; at the
// end the real change is made without animation. Calls with animated false
// behave as the plain stack. No screen of the app uses it.
class CubeNavigationController : public SnapshotNavigationController {
    Q_OBJECT
public:
    static constexpr double kDuration = 0.5;
    static constexpr double kPerspective = -0.005;

    explicit CubeNavigationController(QObject* parent = nullptr);

    void makeCubeAnimationFrom(ImageView* from, ImageView* to, int direction,
                               std::function<void()> completion);

    int cubeAnimationType() const { return type_; }
    // Only 0 and 1 are turns; any other value is refused and the type stays.
    void setCubeAnimationType(int type);

    // W and H: the container's size; Y: calculateYPosition; s: +1 push, -1 pop.
    static CubeGeometry geometry(int type, int s, double width, double height, double y);
    // CATransform-style 4×4 rotation (row-vector order) with m34 = -0.005;
    // index [row * 4 + column], so m34 is [2 * 4 + 3].
    static std::array<double, 16> rotation(double angle, const std::array<double, 3>& axis);

protected:
    void animateSnapshots(ImageView* outgoing, ImageView* incoming,
                          std::function<void()> completion) override;

private:
    int type_ = 0;
};

#pragma once
#include <QColor>
#include <QFont>
#include <QPointer>
#include <QSizeF>
#include <functional>

#include "platform/ui/View.h"

class Label;
class MBProgressHUD;
class ViewController;

class MBProgressHUDDelegate {
public:
    virtual ~MBProgressHUDDelegate() = default;
    virtual void hudWasHidden(MBProgressHUD*) {}
};

// The circular progress indicator of the determinate modes: a pie, or a ring.
class MBRoundProgressView : public View {
    Q_OBJECT
public:
    MBRoundProgressView();  // 37 by 37 points
    explicit MBRoundProgressView(const QRectF& frame);
    float progress() const { return progress_; }
    void setProgress(float progress);
    bool isAnnular() const { return annular_; }
    void setAnnular(bool annular);
    QColor progressTintColor() const { return progressTint_; }
    void setProgressTintColor(const QColor& color);
    QColor backgroundTintColor() const { return backgroundTint_; }
    void setBackgroundTintColor(const QColor& color);

protected:
    void drawContent(QPainter& painter, const QRectF& bounds) override;

private:
    float progress_ = 0;
    bool annular_ = false;
    QColor progressTint_ = QColor::fromRgbF(1, 1, 1, 1);
    QColor backgroundTint_ = QColor::fromRgbF(1, 1, 1, 0.1f);
};

// The overlay shown while a request is under way, and the way the request
// leaves the main thread: showWhileExecuting runs the screen's send method on
// a new thread, shows a rounded box with a spinner, and when the method
// returns hides itself on the main thread. The send method must not touch
// widgets: a screen reads its fields before and queues its updates with
// runOnMain, which run before the overlay's clean-up. While the send runs the
// screen it works for stays alive (its controller counts a background task).
class MBProgressHUD : public View {
    Q_OBJECT
public:
    enum Mode { Indeterminate = 0, Determinate = 1, AnnularDeterminate = 2, CustomView = 3, Text = 4 };
    enum AnimationType { Fade = 0, Zoom = 1, ZoomIn = 2 };

    explicit MBProgressHUD(View* view);           // initWithView: the view's bounds
    explicit MBProgressHUD(const QRectF& frame);  // initWithFrame
    ~MBProgressHUD() override;

    static MBProgressHUD* showHUDAddedTo(View* view, bool animated);
    static MBProgressHUD* HUDForView(View* view);
    static QList<MBProgressHUD*> allHUDsForView(View* view);
    static bool hideHUDForView(View* view, bool animated);
    static int hideAllHUDsForView(View* view, bool animated);

    // Runs target->*selector() on a new thread under the overlay.
    template <class T>
    void showWhileExecuting(void (T::*selector)(), T* target, bool animated) {
        showWhileExecuting([target, selector] { (target->*selector)(); }, target, animated);
    }
    // The same with any work; `target` (may be nullptr) is the screen it works for.
    void showWhileExecuting(std::function<void()> work, QObject* target, bool animated);
    // The block runs on a pooled thread; the completion on the main thread after hiding.
    void showAnimated(bool animated, std::function<void()> block, std::function<void()> completion = {});

    void show(bool animated);
    void hide(bool animated);
    void hide(bool animated, double delay);

    int mode() const { return mode_; }
    void setMode(int mode);
    int animationType() const { return animationType_; }
    void setAnimationType(int type) { animationType_ = type; }
    QString labelText() const { return labelText_; }
    void setLabelText(const QString& text);
    QString detailsLabelText() const { return detailsText_; }
    void setDetailsLabelText(const QString& text);
    float opacity() const { return opacity_; }
    void setOpacity(float opacity);
    QColor color() const { return color_; }
    void setColor(const QColor& color);
    QFont labelFont() const { return labelFont_; }
    void setLabelFont(const QFont& font);
    QFont detailsLabelFont() const { return detailsFont_; }
    void setDetailsLabelFont(const QFont& font);
    float xOffset() const { return xOffset_; }
    void setXOffset(float v);
    float yOffset() const { return yOffset_; }
    void setYOffset(float v);
    bool dimBackground() const { return dim_; }
    void setDimBackground(bool dim);
    float margin() const { return margin_; }
    void setMargin(float margin);
    float graceTime() const { return graceTime_; }
    void setGraceTime(float t) { graceTime_ = t; }
    float minShowTime() const { return minShowTime_; }
    void setMinShowTime(float t) { minShowTime_ = t; }
    bool removeFromSuperViewOnHide() const { return removeOnHide_; }
    void setRemoveFromSuperViewOnHide(bool r) { removeOnHide_ = r; }
    QSizeF minSize() const { return minSize_; }
    void setMinSize(const QSizeF& s);
    bool isSquare() const { return square_; }
    void setSquare(bool s);
    float progress() const { return progress_; }
    void setProgress(float p);
    View* customView() const { return customView_.data(); }
    void setCustomView(View* view);
    void setDelegate(MBProgressHUDDelegate* delegate);
    MBProgressHUDDelegate* delegate() const;
    void setCompletionBlock(std::function<void()> block) { completion_ = std::move(block); }

    bool taskInProgress() const { return taskInProgress_; }
    bool isFinished() const { return finished_; }
    bool isShowing() const { return showStarted_ >= 0; }
    View* indicator() const { return indicator_.data(); }
    QSizeF size() const { return size_; }
    // The box as drawn: centred in the view, offset, of `size`.
    QRectF boxRect() const;

    // Lays the indicator and labels out and computes `size` (done on every change).
    void layoutSubviews();

protected:
    void drawContent(QPainter& painter, const QRectF& bounds) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void init();
    void updateIndicators();
    void showUsingAnimation(bool animated);
    void hideUsingAnimation(bool animated);
    void cleanUp();
    void done();
    template <class F>
    bool onMain(F f);

    int mode_ = Indeterminate;
    int animationType_ = Fade;
    QString labelText_, detailsText_;
    float opacity_ = 0.8f;
    QColor color_;
    QFont labelFont_, detailsFont_;
    float xOffset_ = 0, yOffset_ = 0;
    bool dim_ = false;
    float margin_ = 20;
    float graceTime_ = 0, minShowTime_ = 0;
    bool removeOnHide_ = false;
    QSizeF minSize_;
    bool square_ = false;
    float progress_ = 0;
    QPointer<View> customView_;
    MBProgressHUDDelegate* delegate_ = nullptr;
    QPointer<QObject> delegateGuard_;
    bool delegateGuarded_ = false;
    std::function<void()> completion_;
    bool taskInProgress_ = false;
    bool finished_ = false;
    bool useAnimation_ = false;
    double showStarted_ = -1;
    int graceTimer_ = 0, minShowTimer_ = 0;
    QPointer<View> indicator_;
    Label* label_ = nullptr;
    Label* detailsLabel_ = nullptr;
    QSizeF size_;
    QTransform rotation_;
    QPointer<QObject> target_;
    QPointer<ViewController> keepAlive_;
};

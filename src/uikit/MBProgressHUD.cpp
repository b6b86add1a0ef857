/*
 * Provides a round progress view and an overlay that covers its parent's bounds with a rounded box
 * holding an indicator, a title and wrapped details text. Showing waits out an optional grace time
 * and appears only if a task is still running. Hiding waits until the box has been up for the
 * minimum show time, then fades and calls done, which tells the delegate, runs the stored
 * completion and may remove the overlay. Calls routed through onMain re-post themselves to the
 * main thread when made elsewhere. The work runners run a block off the main thread and queue
 * cleanUp back onto it, which hides the overlay.
 */
#include "uikit/MBProgressHUD.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QThread>
#include <QThreadPool>
#include <cmath>

#include "platform/core/MainThread.h"
#include "platform/ui/ActivityIndicatorView.h"
#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "platform/ui/PlatformClock.h"
#include "platform/ui/ViewController.h"

// ---- MBRoundProgressView ----

MBRoundProgressView::MBRoundProgressView() : MBRoundProgressView(QRectF(0, 0, 37, 37)) {}

// Only draws; touches pass through it.
MBRoundProgressView::MBRoundProgressView(const QRectF& frame) : View(frame) {
    setUserInteractionEnabled(false);
}

void MBRoundProgressView::setProgress(float progress) {
    progress_ = progress;
    update();
}
void MBRoundProgressView::setAnnular(bool annular) {
    annular_ = annular;
    update();
}
void MBRoundProgressView::setProgressTintColor(const QColor& color) {
    progressTint_ = color;
    update();
}
void MBRoundProgressView::setBackgroundTintColor(const QColor& color) {
    backgroundTint_ = color;
    update();
}

void MBRoundProgressView::drawContent(QPainter& painter, const QRectF& b) {
    const QPointF c = b.center();
    // Qt counts angles counter-clockwise from 3 o'clock in 1/16 degrees;
    // the sweep here starts at the top and runs clockwise.
    const int start = 90 * 16;
    // Progress 0.25 gives a span of -1440, a quarter turn clockwise from the top.
    const int span = -int(std::lround(360.0 * 16 * progress_));
    if (annular_) {
        const double lw = 5;
        // The 5-point stroke is centred on the radius. On the 37-point default, the radius is 16
        // and the ring's outer edge just meets the bounds.
        const double r = (b.width() - lw) / 2;
        const QRectF circle(c.x() - r, c.y() - r, 2 * r, 2 * r);
        QPen pen(backgroundTint_, lw, Qt::SolidLine, Qt::RoundCap);
        painter.setPen(pen);
        painter.drawEllipse(circle);
        pen.setColor(progressTint_);
        painter.setPen(pen);
        painter.drawArc(circle, start, span);
    } else {
        // In pie mode, a circle inset by 2 points is outlined in the progress tint and filled with
        // the background tint. A white pie of the same radius (16.5 on the 37-point default) is
        // then drawn over it.
        const QRectF circle = b.adjusted(2, 2, -2, -2);
        painter.setPen(QPen(progressTint_, 2));
        painter.setBrush(backgroundTint_);
        painter.drawEllipse(circle);
        const double r = (b.width() - 4) / 2;
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor::fromRgbF(1, 1, 1, 1));
        painter.drawPie(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), start, span);
    }
}

// ---- MBProgressHUD ----

template <class F>
bool MBProgressHUD::onMain(F f) {
    // On the main thread it returns false and the caller carries on. Elsewhere it posts the call
    // to the main thread and returns true, and the posted call is dropped if the overlay is
    // deleted first.
    if (isMainThread()) return false;
    QPointer<MBProgressHUD> self(this);
    runOnMain([self, f] {
        if (self) f(self.data());
    });
    return true;
}

// A null view leaves the frame empty.
MBProgressHUD::MBProgressHUD(View* view) : View(view ? view->bounds() : QRectF()) {
    init();
}

MBProgressHUD::MBProgressHUD(const QRectF& frame) : View(frame) {
    init();
}

MBProgressHUD::~MBProgressHUD() {
    // Pending grace and minimum-show timers are cancelled along with the overlay.
    if (graceTimer_) PlatformClock::cancel(graceTimer_);
    if (minShowTimer_) PlatformClock::cancel(minShowTimer_);
}

void MBProgressHUD::init() {
    labelFont_ = Font::boldSystemFontOfSize(16);
    detailsFont_ = Font::boldSystemFontOfSize(12);
    setBackgroundColor(QColor(0, 0, 0, 0));
    // Starts fully transparent, and showUsingAnimation brings alpha to 1.
    setAlpha(0);
    label_ = new Label(bounds());
    label_->setFont(labelFont_);
    label_->setTextAlignment(1);
    label_->setTextColor(Qt::white);
    label_->setBackgroundColor(QColor(0, 0, 0, 0));
    addSubview(label_);
    detailsLabel_ = new Label(bounds());
    detailsLabel_->setFont(detailsFont_);
    detailsLabel_->setTextAlignment(1);
    detailsLabel_->setTextColor(Qt::white);
    detailsLabel_->setBackgroundColor(QColor(0, 0, 0, 0));
    detailsLabel_->setNumberOfLines(0);
    addSubview(detailsLabel_);
    // The indicator for the starting mode is built before the first layout sizes everything.
    updateIndicators();
    layoutSubviews();
}

void MBProgressHUD::resizeEvent(QResizeEvent* event) {
    View::resizeEvent(event);
}

// ---- class helpers ----

MBProgressHUD* MBProgressHUD::showHUDAddedTo(View* view, bool animated) {
    auto* hud = new MBProgressHUD(view);
    // With a null view the overlay is still shown, but it has no superview.
    if (view) view->addSubview(hud);
    hud->show(animated);
    return hud;
}

MBProgressHUD* MBProgressHUD::HUDForView(View* view) {
    if (!view) return nullptr;
    const QList<View*> subs = view->subviews();
    // Searches from the last subview, so the most recently added overlay is found first.
    for (int i = subs.size() - 1; i >= 0; --i)
        if (auto* h = qobject_cast<MBProgressHUD*>(subs[i])) return h;
    return nullptr;
}

QList<MBProgressHUD*> MBProgressHUD::allHUDsForView(View* view) {
    QList<MBProgressHUD*> out;
    if (!view) return out;
    for (View* v : view->subviews())
        if (auto* h = qobject_cast<MBProgressHUD*>(v)) out.append(h);
    return out;
}

bool MBProgressHUD::hideHUDForView(View* view, bool animated) {
    MBProgressHUD* h = HUDForView(view);
    if (!h) return false;
    // Marked for removal so that done detaches and deletes it once hidden.
    h->setRemoveFromSuperViewOnHide(true);
    h->hide(animated);
    return true;
}

int MBProgressHUD::hideAllHUDsForView(View* view, bool animated) {
    const QList<MBProgressHUD*> all = allHUDsForView(view);
    for (MBProgressHUD* h : all) {
        h->setRemoveFromSuperViewOnHide(true);
        h->hide(animated);
    }
    // Returns how many overlays were asked to hide.
    return all.size();
}

// ---- running work ----

void MBProgressHUD::showWhileExecuting(std::function<void()> work, QObject* target, bool animated) {
    target_ = target;
    // Walks up the target's parent chain to the nearest view controller. That controller starts a
    // background task, which the queued main-thread block ends after the work.
    for (QObject* o = target; o; o = o->parent()) {
        if (auto* vc = qobject_cast<ViewController*>(o)) {
            keepAlive_ = vc;
            vc->beginBackgroundTask();
            break;
        }
    }
    // Set before the thread starts so that the grace timer sees the task as running.
    taskInProgress_ = true;
    QPointer<MBProgressHUD> self(this);
    QPointer<ViewController> keep = keepAlive_;
    QThread* thread = QThread::create([work = std::move(work), self, keep] {
        if (work) work();
        // Queued behind whatever the work handed to the main thread.
        runOnMain([self, keep] {
            if (self) self->cleanUp();
            if (keep) keep->endBackgroundTask();
        });
    });
    // The thread object deletes itself after it finishes.
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start();
    show(animated);
}

void MBProgressHUD::showAnimated(bool animated, std::function<void()> block,
                                 std::function<void()> completion) {
    taskInProgress_ = true;
    // The completion is kept for done, which runs it after the overlay is hidden.
    completion_ = std::move(completion);
    QPointer<MBProgressHUD> self(this);
    // The block runs on the global thread pool, and cleanUp is queued back to the main thread when
    // it returns.
    QThreadPool::globalInstance()->start([block = std::move(block), self] {
        if (block) block();
        runOnMain([self] {
            if (self) self->cleanUp();
        });
    });
    show(animated);
}

void MBProgressHUD::cleanUp() {
    taskInProgress_ = false;
    indicator_ = nullptr;  // the indicator view stays a subview
    target_ = nullptr;
    // Hides using the animation choice from the last show or hide.
    hide(useAnimation_);
}

// ---- showing and hiding ----

void MBProgressHUD::show(bool animated) {
    if (onMain([animated](MBProgressHUD* h) { h->show(animated); })) return;
    useAnimation_ = animated;
    // With a grace time, the overlay appears only if the task is still running when the timer
    // fires. A task that ends earlier never shows it, and a show with no task running shows
    // nothing.
    if (graceTime_ > 0) {
        QPointer<MBProgressHUD> self(this);
        graceTimer_ = PlatformClock::schedule(
            graceTime_,
            [self] {
                if (!self) return;
                self->graceTimer_ = 0;
                if (self->taskInProgress_) self->showUsingAnimation(self->useAnimation_);
            },
            this);
        return;
    }
    showUsingAnimation(useAnimation_);
}

void MBProgressHUD::hide(bool animated) {
    if (onMain([animated](MBProgressHUD* h) { h->hide(animated); })) return;
    useAnimation_ = animated;
    // showStarted_ is -1 when the overlay is not shown. For example, with a 1.0 s minimum and 0.3
    // s shown, the hide runs 0.7 s later using the animation flag current at that time.
    if (minShowTime_ > 0 && showStarted_ >= 0) {
        const double shown = PlatformClock::now() - showStarted_;
        if (shown < minShowTime_) {
            QPointer<MBProgressHUD> self(this);
            minShowTimer_ = PlatformClock::schedule(
                minShowTime_ - shown,
                [self] {
                    if (!self) return;
                    self->minShowTimer_ = 0;
                    self->hideUsingAnimation(self->useAnimation_);
                },
                this);
            return;
        }
    }
    hideUsingAnimation(useAnimation_);
}

void MBProgressHUD::hide(bool animated, double delay) {
    QPointer<MBProgressHUD> self(this);
    // The delayed hide goes through hide, so the minimum show time still applies.
    PlatformClock::schedule(
        delay,
        [self, animated] {
            if (self) self->hide(animated);
        },
        this);
}

void MBProgressHUD::showUsingAnimation(bool animated) {
    layoutSubviews();
    // Zoom starts at 1.5 times and shrinks to rotation_, while ZoomIn starts at half size and
    // grows to it.
    if (animated && animationType_ == Zoom) setTransform(rotation_ * QTransform::fromScale(1.5, 1.5));
    if (animated && animationType_ == ZoomIn) setTransform(rotation_ * QTransform::fromScale(0.5, 0.5));
    // Recorded for the minimum show time check in hide.
    showStarted_ = PlatformClock::now();
    if (animated) {
        View::animate(0.30, [this] {
            setAlpha(1.0);
            if (animationType_ == Zoom || animationType_ == ZoomIn) setTransform(rotation_);
        });
    } else {
        setAlpha(1.0);
    }
}

void MBProgressHUD::hideUsingAnimation(bool animated) {
    // Animation is used only if the overlay has been shown. The fade stops at 0.02, and done then
    // sets alpha to 0.
    if (animated && showStarted_ >= 0) {
        QPointer<MBProgressHUD> self(this);
        View::animate(
            0.30,
            [this] {
                if (animationType_ == Zoom) setTransform(rotation_ * QTransform::fromScale(0.5, 0.5));
                if (animationType_ == ZoomIn) setTransform(rotation_ * QTransform::fromScale(1.5, 1.5));
                setAlpha(0.02);
            },
            [self](bool) {
                if (self) self->done();
            });
    } else {
        setAlpha(0.0);
        done();
    }
    // Marks the overlay as not shown, so a second hide skips both the wait and the animation.
    showStarted_ = -1;
}

void MBProgressHUD::done() {
    finished_ = true;
    setAlpha(0.0);
    // A finished overlay stops its spinner.
    for (View* v : subviews())
        if (auto* spinner = qobject_cast<ActivityIndicatorView*>(v)) spinner->stopAnimating();
    QPointer<MBProgressHUD> self(this);
    // The delegate is skipped when its guard has gone null.
    if (delegate_ && (!delegateGuarded_ || delegateGuard_)) delegate_->hudWasHidden(this);
    // The delegate may have deleted the overlay, and nothing below touches it in that case.
    if (!self) return;
    if (completion_) {
        // Moved out and cleared before the call, so it runs at most once even if it hides the
        // overlay again.
        auto block = std::move(completion_);
        completion_ = nullptr;
        block();
        if (!self) return;
    }
    // Only overlays marked for removal detach and delete themselves; others stay as transparent
    // subviews.
    if (removeOnHide_) {
        removeFromSuperview();
        deleteLater();
    }
}

// ---- properties ----

void MBProgressHUD::setDelegate(MBProgressHUDDelegate* delegate) {
    delegate_ = delegate;
    // A delegate that is also a QObject gets a guard, and delegateGuarded_ records that one was
    // taken. If the guard later reads null, delegate() returns null and done skips the call. A
    // plain delegate is used as it is.
    delegateGuard_ = dynamic_cast<QObject*>(delegate);
    delegateGuarded_ = delegateGuard_ != nullptr;
}

MBProgressHUDDelegate* MBProgressHUD::delegate() const {
    return (delegateGuarded_ && !delegateGuard_) ? nullptr : delegate_;
}

void MBProgressHUD::setMode(int mode) {
    // Changing the mode rebuilds the indicator before the layout.
    if (onMain([mode](MBProgressHUD* h) { h->setMode(mode); })) return;
    mode_ = mode;
    updateIndicators();
    layoutSubviews();
    update();
}

void MBProgressHUD::setCustomView(View* view) {
    // The custom view is used only when the mode is CustomView.
    customView_ = view;
    updateIndicators();
    layoutSubviews();
    update();
}

void MBProgressHUD::setLabelText(const QString& text) {
    if (onMain([text](MBProgressHUD* h) { h->setLabelText(text); })) return;
    labelText_ = text;
    label_->setText(text);
    layoutSubviews();
    update();
}

void MBProgressHUD::setDetailsLabelText(const QString& text) {
    if (onMain([text](MBProgressHUD* h) { h->setDetailsLabelText(text); })) return;
    detailsText_ = text;
    detailsLabel_->setText(text);
    layoutSubviews();
    update();
}

void MBProgressHUD::setLabelFont(const QFont& font) {
    labelFont_ = font;
    label_->setFont(font);
    layoutSubviews();
    update();
}

void MBProgressHUD::setDetailsLabelFont(const QFont& font) {
    detailsFont_ = font;
    detailsLabel_->setFont(font);
    layoutSubviews();
    update();
}

void MBProgressHUD::setProgress(float p) {
    if (onMain([p](MBProgressHUD* h) { h->setProgress(p); })) return;
    progress_ = p;
    // Progress reaches the indicator only when it is a round progress view; otherwise it is just
    // stored.
    if (auto* round = qobject_cast<MBRoundProgressView*>(indicator_.data())) round->setProgress(p);
}

void MBProgressHUD::setOpacity(float o) {
    opacity_ = o;
    update();
}
void MBProgressHUD::setColor(const QColor& c) {
    color_ = c;
    update();
}
void MBProgressHUD::setXOffset(float v) {
    xOffset_ = v;
    layoutSubviews();
}
void MBProgressHUD::setYOffset(float v) {
    yOffset_ = v;
    layoutSubviews();
}
void MBProgressHUD::setDimBackground(bool dim) {
    dim_ = dim;
    update();
}
void MBProgressHUD::setMargin(float m) {
    margin_ = m;
    layoutSubviews();
}
void MBProgressHUD::setMinSize(const QSizeF& s) {
    minSize_ = s;
    layoutSubviews();
}
void MBProgressHUD::setSquare(bool s) {
    square_ = s;
    layoutSubviews();
}

void MBProgressHUD::updateIndicators() {
    View* current = indicator_.data();
    // An indicator the overlay made goes when it is replaced; a custom view is the caller's.
    auto drop = [this](View* v) {
        if (!v) return;
        if (v == customView_.data())
            v->removeFromSuperview();
        else
            v->dispose();
    };
    // A new indicator is built only when the current one is of the wrong kind, so repeated calls
    // in the same mode keep it.
    const bool isActivity = qobject_cast<ActivityIndicatorView*>(current) != nullptr;
    const bool isRound = qobject_cast<MBRoundProgressView*>(current) != nullptr;
    if (mode_ == Indeterminate && !isActivity) {
        drop(current);
        auto* spinner = new ActivityIndicatorView(0);
        spinner->startAnimating();
        addSubview(spinner);
        indicator_ = spinner;
    } else if ((mode_ == Determinate || mode_ == AnnularDeterminate) && !isRound) {
        drop(current);
        auto* round = new MBRoundProgressView();
        addSubview(round);
        indicator_ = round;
        if (mode_ == AnnularDeterminate) round->setAnnular(true);
    } else if (mode_ == CustomView && customView_ && customView_ != current) {
        drop(current);
        indicator_ = customView_;
        addSubview(customView_);
    } else if (mode_ == Text) {
        drop(current);
        indicator_ = nullptr;
    }
}

void MBProgressHUD::layoutSubviews() {
    if (View* parent = superview()) {
        // Each layout first resizes the overlay to its parent's bounds.
        if (frame() != parent->bounds()) setFrame(parent->bounds());
    }
    const double w = frame().width(), h = frame().height();
    const double m = margin_;
    // Each part is capped at the width less four margins; with margin 20 on a 320-point screen,
    // that is 240 points.
    const double maxWidth = w - 4 * m;
    QSizeF total(0, 0);
    QRectF indicatorF = indicator_ ? indicator_->bounds() : QRectF();
    indicatorF.setWidth(std::min(indicatorF.width(), maxWidth));
    total.setWidth(indicatorF.width());
    total.rheight() += indicatorF.height();

    QFontMetricsF lfm(labelFont_);
    QSizeF labelSize = labelText_.isEmpty() ? QSizeF(0, 0) : lfm.size(Qt::TextSingleLine, labelText_);
    labelSize.setWidth(std::min(labelSize.width(), maxWidth));
    total.setWidth(std::max(total.width(), labelSize.width()));
    total.rheight() += labelSize.height();
    // The 4-point gaps are added only between parts that are present.
    if (labelSize.height() > 0 && indicatorF.height() > 0) total.rheight() += 4;

    QSizeF detailsSize(0, 0);
    if (!detailsText_.isEmpty()) {
        // The details text wraps within maxWidth and is cut to the height left after the other
        // parts, a 4-point gap and four margins.
        const double remaining = h - total.height() - 4 - 4 * m;
        QFontMetricsF dfm(detailsFont_);
        const QRectF r = dfm.boundingRect(QRectF(0, 0, maxWidth, std::max(0.0, remaining)),
                                          Qt::TextWordWrap | Qt::AlignHCenter, detailsText_);
        detailsSize = QSizeF(std::min(r.width(), maxWidth), std::min(r.height(), std::max(0.0, remaining)));
    }
    total.setWidth(std::max(total.width(), detailsSize.width()));
    total.rheight() += detailsSize.height();
    if (detailsSize.height() > 0 && (indicatorF.height() > 0 || labelSize.height() > 0)) total.rheight() += 4;

    // Adding one margin on each side of the stacked content gives the box size.
    total.rwidth() += 2 * m;
    total.rheight() += 2 * m;

    // Rounding passes through float before the result goes back to double.
    auto roundF = [](double v) { return double(std::round(float(v))); };
    // The content starts one margin below the top of the centred box.
    double y = m + roundF((h - total.height()) / 2) + yOffset_;
    if (indicator_) {
        indicatorF.moveTo(xOffset_ + roundF((w - indicatorF.width()) / 2), y);
        indicator_->setFrame(indicatorF);
        y += indicatorF.height();
        if (labelSize.height() > 0 && indicatorF.height() > 0) y += 4;
    }
    label_->setFrame(
        QRectF(xOffset_ + roundF((w - labelSize.width()) / 2), y, labelSize.width(), labelSize.height()));
    y += labelSize.height();
    if (detailsSize.height() > 0 && (indicatorF.height() > 0 || labelSize.height() > 0)) y += 4;
    detailsLabel_->setFrame(QRectF(xOffset_ + roundF((w - detailsSize.width()) / 2), y, detailsSize.width(),
                                   detailsSize.height()));

    if (square_) {
        const double s = std::max(total.width(), total.height());
        // A square box grows its short side to match the long one only where a margin still fits
        // on each side. For example, 120 by 80 becomes 120 by 120 when the height allows it.
        if (s <= w - 2 * m) total.setWidth(s);
        if (s <= h - 2 * m) total.setHeight(s);
    }
    // minSize raises each side independently, after the square rule.
    if (total.width() < minSize_.width()) total.setWidth(minSize_.width());
    if (total.height() < minSize_.height()) total.setHeight(minSize_.height());
    // size_ is what boxRect centres and drawContent fills.
    size_ = total;
    update();
}

QRectF MBProgressHUD::boxRect() const {
    const double w = frame().width(), h = frame().height();
    // The box is centred with floor while the contents use rounding, and both are shifted by the
    // same offsets.
    return QRectF(std::floor((w - size_.width()) / 2) + xOffset_,
                  std::floor((h - size_.height()) / 2) + yOffset_, size_.width(), size_.height());
}

void MBProgressHUD::drawContent(QPainter& painter, const QRectF& b) {
    if (dim_) {
        // Dimming uses a radial gradient from clear at the centre to black at alpha 191 at the
        // radius of the shorter side, padded beyond that.
        QRadialGradient g(b.center(), std::min(b.width(), b.height()));
        g.setColorAt(0, QColor(0, 0, 0, 0));
        g.setColorAt(1, QColor(0, 0, 0, 191));
        g.setSpread(QGradient::PadSpread);
        painter.fillRect(b, g);
    }
    // A valid color_ overrides the black fill built from opacity_.
    const QColor fill = color_.isValid() ? color_ : QColor::fromRgbF(0, 0, 0, opacity_);
    QPainterPath path;
    path.addRoundedRect(boxRect(), 10, 10);
    painter.fillPath(path, fill);
}

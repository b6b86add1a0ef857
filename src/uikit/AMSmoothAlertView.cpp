/*
 * Builds and animates a modal alert. It is a full-window view holding a blurred screenshot, a 200
 * by 150 panel with the message and one or two buttons, and a round badge with a sign image on the
 * panel's top edge. Construction builds the whole tree at once. show() then runs a chained
 * entrance (drop or fade), ending in a three-step badge bounce. A button tap starts
 * dismissAlertView, which fades the alert out, removes it and schedules its deletion. Each
 * animation step holds a QPointer to the alert, so the chain stops if the alert is destroyed
 * midway. Delegate calls go through delegateOrNull.
 */
#include "uikit/AMSmoothAlertView.h"

#include <QPainter>
#include <QPainterPath>

#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/ImageEffects.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/Window.h"
#include "uikit/Art.h"
#include "uikit/Palette.h"

namespace {
constexpr double kPanelWidth = 200;
constexpr double kPanelHeight = 150;
// The badge is drawn centred in a holder this big, so nothing of it is cut off.
constexpr double kHolderSize = 100;

// Maps alert types 0, 1 and 2 to their sign image; any other type gets an empty name.
QString signImage(qint64 type) {
    switch (type) {
        case 0:
            return QStringLiteral("checkMark.png");
        case 1:
            return QStringLiteral("crossMark.png");
        case 2:
            return QStringLiteral("info.png");
        default:
            return QString();
    }
}
}  // namespace

// ---- AMBouncingView ----

AMBouncingView::AMBouncingView(const QRectF& frame, int, qint64 alertType, const QColor& color)
    : View(frame) {
    // The badge takes no taps, so touches fall through to the alert underneath.
    setUserInteractionEnabled(false);
    // A valid colour given by the caller wins; otherwise the palette colour for the alert type is
    // used.
    const QColor c = color.isValid() ? color : Palette::alertBadge(alertType);
    if (c.isValid()) setBackgroundColor(c);
    // At the badge's resting size of 60 after the bounce, a radius of 30 makes it a full circle.
    View::setCornerRadius(30);
}

QRectF AMBouncingView::newFrameWithWidth(double width, double height) const {
    QRectF r(0, 0, width, height);
    // Centring on the current frame lets the bounce resize the badge without moving it.
    r.moveCenter(frame().center());
    return r;
}

// Paints nothing; the badge shows only its background colour.
void AMBouncingView::drawContent(QPainter&, const QRectF&) {}

// ---- AMSmoothAlertView ----

AMSmoothAlertView::AMSmoothAlertView(qint64 animationType, const QString& title, const QString& text,
                                     bool cancelButton, qint64 alertType, const QColor& color,
                                     Completion completion)
    : View(screenFrame()), animationType_(animationType), completion_(std::move(completion)) {
    // The frame is already the screen's bounds here, and build() sizes and places everything from
    // it.
    build(title, text, cancelButton, alertType, color);
}

AMSmoothAlertView::~AMSmoothAlertView() = default;

AMSmoothAlertView* AMSmoothAlertView::initDropAlertWithTitle(const QString& title, const QString& text,
                                                             bool cancelButton, qint64 alertType,
                                                             const QColor& color, Completion completion) {
    return new AMSmoothAlertView(Drop, title, text, cancelButton, alertType, color, std::move(completion));
}

AMSmoothAlertView* AMSmoothAlertView::initFadeAlertWithTitle(const QString& title, const QString& text,
                                                             bool cancelButton, qint64 alertType,
                                                             const QColor& color, Completion completion) {
    return new AMSmoothAlertView(Fade, title, text, cancelButton, alertType, color, std::move(completion));
}

QRectF AMSmoothAlertView::screenFrame() {
    return Window::screenBounds();
}

QRectF AMSmoothAlertView::newFrameForView(const View* view, double width, double height) {
    QRectF r(0, 0, width, height);
    if (view) r.moveCenter(view->frame().center());
    return r;
}

QImage AMSmoothAlertView::convertViewToImage() {
    // The app's own window, never whichever window happens to be key.
    Window* w = Window::mainWindow();
    // Without a main window, the picture is a null image.
    if (!w) return QImage();
    return w->contentView()->snapshot();
}

QImage AMSmoothAlertView::performScreenshotAndBlur() {
    const QImage shot = convertViewToImage();
    // A null screenshot is passed through unchanged, and the background then gets an empty
    // picture.
    if (shot.isNull()) return shot;
    // The shot is drawn over opaque black, so transparent parts become black before blurring.
    QImage opaque(shot.size(), QImage::Format_RGB32);
    opaque.fill(Qt::black);
    QPainter p(&opaque);
    p.drawImage(0, 0, shot);
    p.end();
    // Blurred, then cut to the picture's own extent (the blur keeps the size).
    return ImageEffects::gaussianBlur(opaque, 3.0).copy(opaque.rect());
}

void AMSmoothAlertView::build(const QString& title, const QString& text, bool cancelButton, qint64 alertType,
                              const QColor& color) {
    Art::load();
    const double W = frame().width(), H = frame().height();
    setAlpha(1);
    // The blurred background covers the alert's whole bounds.
    bg_ = new ImageView(bounds());
    alertView_ = new View(QRectF(0, 0, kPanelWidth, kPanelHeight));
    alertView_->setBackgroundColor(Palette::alertPanelBuilding());
    // The panel starts centred half a screen above the top, out of sight, which the drop entrance
    // slides down from. The fade entrance moves it to the centre first.
    alertView_->setCenter(QPointF(W / 2, -H / 2));
    alertView_->setShadow(Qt::black, 0.4, 20, QPointF(0, 0));
    bg_->setImage(Image(QPixmap::fromImage(performScreenshotAndBlur())));
    // The background starts invisible and is faded in by either entrance.
    bg_->setAlpha(0);
    addSubview(bg_);

    // The title label is owned here and never added to the panel, so it is built but not shown.
    titleLabel_ = std::make_unique<Label>(QRectF(0, 0, 180, 30));
    titleLabel_->setCenter(QPointF(100, 45));
    titleLabel_->setText(title);
    titleLabel_->setFont(Font::fontWithName(QString::fromLatin1(Palette::kAlertBoldFontName), 20));
    titleLabel_->setTextAlignment(1);
    titleLabel_->setBackgroundColor(Palette::alertTitleBand());
    titleLabel_->setTextColor(Qt::white);

    textLabel_ = new Label(QRectF(0, 0, 180, 50));
    // Centred at (100, 60), the message sits in the panel's upper half, above the buttons at y
    // 120.
    textLabel_->setCenter(QPointF(100, 60));
    textLabel_->setText(text);
    textLabel_->setFont(Font::fontWithName(QString::fromLatin1(Palette::kAlertFontName), 12));
    textLabel_->setTextAlignment(1);
    textLabel_->setNumberOfLines(0);
    textLabel_->setBackgroundColor(Palette::clear());
    alertView_->addSubview(textLabel_);

    defaultButton_ = new Button(Button::Custom);
    if (cancelButton) {
        defaultButton_->setFrame(QRectF(0, 0, 84, 30));
        // Two 84-wide buttons centred at 53 and 147 span 11 to 95 and 105 to 189, leaving a
        // 10-point gap inside the 200-wide panel.
        defaultButton_->setCenter(QPointF(kPanelWidth / 4 + 3, 120));
        cancelButton_ = new Button(Button::Custom, QRectF(0, 0, 84, 30));
        cancelButton_->setCenter(QPointF(3 * kPanelWidth / 4 - 3, 120));
        cancelButton_->setBackgroundColor(Palette::alertCancelButton());
        cancelButton_->setTitle(QStringLiteral("Cancel"), Button::Normal);
        cancelButton_->setTitleColor(Qt::white, Button::Normal);
        cancelButton_->setTitleFont(Font::fontWithName(QString::fromLatin1(Palette::kAlertFontName), 18));
        // Both buttons go to handleButtonTouched, which receives the tapped button.
        cancelButton_->addTarget(this, &AMSmoothAlertView::handleButtonTouched);
        cancelButton_->setCornerRadius(3);
    } else {
        defaultButton_->setFrame(QRectF(0, 0, 80, 30));
        // A lone 80-wide button is centred on the panel.
        defaultButton_->setCenter(QPointF(100, 120));
    }
    // The button's picture carries its own caption; a title set on the button
    // replaces it with the captionless picture, so one word shows, never two.
    connect(defaultButton_, &Button::titleChanged, this, &AMSmoothAlertView::matchDefaultButtonImages);
    defaultButton_->setTitle(QStringLiteral("OK !"), Button::Normal);
    defaultButton_->setTitleFont(Font::fontWithName(QString::fromLatin1(Palette::kAlertFontName), 18));
    defaultButton_->addTarget(this, &AMSmoothAlertView::handleButtonTouched);
    defaultButton_->setCornerRadius(3);
    alertView_->setBackgroundColor(Palette::alertPanel());
    alertView_->addSubview(defaultButton_);
    if (cancelButton_) alertView_->addSubview(cancelButton_);
    addSubview(alertView_);

    // The badge sits on the middle of the panel's top edge once the panel is centred.
    const QPointF badgeAt(W / 2, H / 2 - kPanelHeight / 2);
    // A 100 by 100 holder centred on the panel's top-edge midpoint (y = H/2 - 75). It leaves room
    // for the badge's largest bounce size of 85 without clipping.
    badgeHolder_ = new View(
        QRectF(badgeAt.x() - kHolderSize / 2, badgeAt.y() - kHolderSize / 2, kHolderSize, kHolderSize));
    badgeHolder_->setUserInteractionEnabled(false);
    // Badge and logo start with zero size at the holder's centre (50, 50). The bounce grows them
    // from there.
    const QRectF zero(kHolderSize / 2, kHolderSize / 2, 0, 0);
    circleView_ = new AMBouncingView(zero, 20, alertType, color);
    logoView_ = new ImageView(zero);
    logoView_->setImage(Image::named(signImage(alertType)));
    badgeHolder_->addSubview(circleView_);
    badgeHolder_->addSubview(logoView_);
    addSubview(badgeHolder_);
}

void AMSmoothAlertView::matchDefaultButtonImages() {
    // An empty Normal title selects the captioned pictures; any title selects the plain ones. Both
    // Normal and Highlighted are set together so they always match.
    const bool titled = !defaultButton_->titleForState(Button::Normal).isEmpty();
    defaultButton_->setBackgroundImage(
        Image::named(titled ? QString::fromLatin1(kPlainButtonUp) : QString::fromLatin1(kCaptionedButtonUp)),
        Button::Normal);
    defaultButton_->setBackgroundImage(Image::named(titled ? QString::fromLatin1(kPlainButtonDown)
                                                           : QString::fromLatin1(kCaptionedButtonDown)),
                                       Button::Highlighted);
}

QPointF AMSmoothAlertView::badgeCenter() const {
    // The holder's origin is in the alert's coordinates and the badge's centre in the holder's, so
    // adding them gives the badge centre in the alert's coordinates.
    return badgeHolder_->frame().topLeft() + circleView_->frame().center();
}

void AMSmoothAlertView::setDelegate(AMSmoothAlertViewDelegate* delegate) {
    delegate_ = delegate;
    // A delegate that is also a QObject is tracked by a QPointer. delegateGuarded_ records this,
    // because a null guard alone cannot tell a destroyed QObject delegate from a delegate that was
    // never a QObject.
    delegateGuard_ = dynamic_cast<QObject*>(delegate);
    delegateGuarded_ = delegateGuard_ != nullptr;
}

AMSmoothAlertViewDelegate* AMSmoothAlertView::delegateOrNull() const {
    // Returns null only for a tracked delegate that has been destroyed. Untracked delegates are
    // returned as stored and must outlive the alert.
    return (delegateGuarded_ && !delegateGuard_) ? nullptr : delegate_;
}

void AMSmoothAlertView::setTitleText(const QString& text) {
    titleLabel_->setText(text);
}
void AMSmoothAlertView::setMessageText(const QString& text) {
    textLabel_->setText(text);
}
void AMSmoothAlertView::setTitleFont(const QFont& font) {
    titleLabel_->setFont(font);
}
void AMSmoothAlertView::setTextFont(const QFont& font) {
    textLabel_->setFont(font);
}

void AMSmoothAlertView::setCornerRadius(float radius) {
    cornerRadius_ = radius;
    // The value is kept for cornerRadius() and applied to the panel only, not the badge or
    // buttons.
    alertView_->setCornerRadius(radius);
}

void AMSmoothAlertView::setColorForButton(const QColor& color, Button* button, qint64 type) {
    // A null button is ignored. An invalid colour falls back to the badge colour of the given
    // type.
    if (!button) return;
    button->setBackgroundColor(color.isValid() ? color : Palette::alertBadge(type));
}

void AMSmoothAlertView::show() {
    if (auto* d = delegateOrNull()) d->alertViewWillShow(this);
    // Types other than Drop and Fade skip the entrance, so the badge never bounces and displayed_
    // stays false.
    if (animationType_ == Drop)
        dropEntrance();
    else if (animationType_ == Fade)
        fadeEntrance();
    // The entrance reads its positions from the frame before this resize to the window's bounds.
    // The alert is shown only when a main window exists.
    if (Window* w = Window::mainWindow()) {
        setFrame(w->bounds());
        w->addSubview(this);
    }
}

void AMSmoothAlertView::dropEntrance() {
    const double W = frame().width(), H = frame().height();
    QPointer<AMSmoothAlertView> self(this);
    // Chain: the background fades in over 0.2 s, then the panel drops to 15 points (0.1 × 150)
    // below the centre over 0.2 s, then rises to the centre over 0.1 s, then the badge bounces.
    View::animate(
        0.2, 0, AnimationCurve::EaseOut, [this] { bg_->setAlpha(1); },
        [self, W, H](bool) {
            if (!self) return;
            View::animate(
                0.2, [&] { self->alertView_->setCenter(QPointF(W / 2, H / 2 + 0.1 * kPanelHeight)); },
                [self, W, H](bool) {
                    if (!self) return;
                    View::animate(
                        0.1, [&] { self->alertView_->setCenter(QPointF(W / 2, H / 2)); },
                        [self](bool) {
                            if (self) self->bounce();
                        });
                });
        });
}

void AMSmoothAlertView::fadeEntrance() {
    const double W = frame().width(), H = frame().height();
    // The panel is placed at the centre but invisible, so only its opacity animates.
    alertView_->setAlpha(0);
    alertView_->setCenter(QPointF(W / 2, H / 2));
    QPointer<AMSmoothAlertView> self(this);
    View::animate(
        0.2, 0, AnimationCurve::EaseOut, [this] { bg_->setAlpha(1); },
        [self](bool) {
            if (!self) return;
            View::animate(
                0.25, [&] { self->alertView_->setAlpha(1); },
                [self](bool) {
                    if (self) self->bounce();
                });
        });
}

void AMSmoothAlertView::bounce() {
    QPointer<AMSmoothAlertView> self(this);
    // Each step sets the badge to a square of size badge and the logo to a square of size sign,
    // both about their own centres.
    auto step = [self](double badge, double sign) {
        self->circleView_->setFrame(self->circleView_->newFrameWithWidth(badge, badge));
        self->logoView_->setFrame(newFrameForView(self->logoView_, sign, sign));
    };
    // Sizes go 0 → 85/40 → 50/15 → 60/20 over 0.15, 0.1 and 0.05 s, overshooting and settling at
    // badge 60 and logo 20.
    View::animate(
        0.15, [&] { step(85, 40); },
        [self, step](bool) {
            if (!self) return;
            View::animate(
                0.1, [&] { step(50, 15); },
                [self, step](bool) {
                    if (!self) return;
                    View::animate(
                        0.05, [&] { step(60, 20); },
                        [self](bool) {
                            if (!self) return;
                            // The alert counts as displayed only after the last bounce step, and
                            // didShow is called then.
                            self->displayed_ = true;
                            if (auto* d = self->delegateOrNull()) d->alertViewDidShow(self);
                        });
                });
        });
}

void AMSmoothAlertView::dismissAlertView() {
    if (auto* d = delegateOrNull()) d->alertViewWillDismiss(this);
    QPointer<AMSmoothAlertView> self(this);
    // The whole alert, background included, fades to transparent over 0.4 s before it is taken
    // down.
    View::animate(
        0.4, 0, AnimationCurve::EaseInOut, [this] { setAlpha(0); },
        [self](bool) {
            if (!self) return;
            self->removeFromSuperview();
            self->displayed_ = false;
            if (auto* d = self->delegateOrNull()) d->alertViewDidDismiss(self);
            // Checked again because the didDismiss callback may already have destroyed the alert.
            if (self) self->deleteLater();
        });
}

void AMSmoothAlertView::handleButtonTouched(Button* button) {
    QPointer<AMSmoothAlertView> self(this);
    // Only starts the fade-out. The delegate's button callback and the completion below run right
    // after it starts, not after the fade.
    dismissAlertView();
    if (auto* d = delegateOrNull()) d->alertViewDidDismissWithButton(this, button);
    // Skipped if the delegate callback destroyed the alert.
    if (self && completion_) completion_(this, button);
}

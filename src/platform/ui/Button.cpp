/*
 * Keeps per-state tables of background images, images, titles and title colours. It draws whatever
 * pick() resolves for the present mix of disabled, highlighted and selected flags. Mouse handling
 * turns press, drag and release into highlight changes and into TouchDown and TouchUpInside
 * actions. Drawing layers the background, a centred image and the title. It darkens the
 * highlighted look only when that state had to borrow its value from another state.
 */
#include "platform/ui/Button.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/ui/Font.h"

Button::Button(int type, const QRectF& frame)
    : Control(frame), type_(type), titleFont_(Font::systemFontOfSize(type == System ? 15 : 18)) {
    setFocusPolicy(Qt::NoFocus);
    // System buttons tint titles blue by default. Custom buttons fall back to white in drawContent
    // whatever the tint.
    tint_ = type == System ? QColor(0, 122, 255) : QColor(Qt::white);
}

void Button::setBackgroundImage(const Image& image, int state) {
    backgrounds_.insert(state, image);
    update();
}
Image Button::backgroundImageForState(int state) const {
    return backgrounds_.value(state);
}
void Button::setImage(const Image& image, int state) {
    images_.insert(state, image);
    update();
}
Image Button::imageForState(int state) const {
    return images_.value(state);
}
void Button::setTitle(const QString& title, int state) {
    titles_.insert(state, title);
    update();
    emit titleChanged();
}
QString Button::titleForState(int state) const {
    return titles_.value(state);
}
void Button::setTitleColor(const QColor& color, int state) {
    titleColors_.insert(state, color);
    update();
}
QColor Button::titleColorForState(int state) const {
    return titleColors_.value(state);
}

void Button::setTitleFont(const QFont& font) {
    titleFont_ = font;
    update();
}

void Button::setTintColor(const QColor& color) {
    tint_ = color;
    update();
}

// States combine as bits: a disabled, selected button is 2 | 4 = 6.
int Button::currentState() const {
    int s = Normal;
    if (!isEnabled()) s |= Disabled;
    if (isHighlighted()) s |= Highlighted;
    if (isSelected()) s |= Selected;
    return s;
}

// Lookup order is the exact combined state, then each single flag present in the order
// highlighted, selected, disabled, then normal. For example, state 5 with only a Selected entry
// returns that entry. exact ends false only when the state is not normal and the normal fallback
// was used.
template <class V>
V Button::pick(const QHash<int, V>& table, bool* exact) const {
    const int s = currentState();
    if (exact) *exact = true;
    if (auto it = table.constFind(s); it != table.constEnd()) return *it;
    for (int single : {int(Highlighted), int(Selected), int(Disabled)}) {
        if (!(s & single)) continue;
        if (auto it = table.constFind(single); it != table.constEnd()) return *it;
    }
    if (exact) *exact = (s == Normal);
    // A missing normal entry yields a default-constructed value: an empty string for titles, an
    // invalid colour for title colours.
    return table.value(Normal);
}

QString Button::currentTitle() const {
    return pick(titles_);
}
Image Button::currentBackgroundImage() const {
    return pick(backgrounds_);
}
Image Button::currentImage() const {
    return pick(images_);
}

void Button::drawContent(QPainter& painter, const QRectF& bounds) {
    bool exactBackground = true, exactImage = true;
    const Image background = pick(backgrounds_, &exactBackground);
    const Image image = pick(images_, &exactImage);
    const bool darken = isHighlighted() && adjusts_;
    if (!background.isNull()) {
        painter.drawPixmap(bounds, background.pixmap(), QRectF(background.pixmap().rect()));
        // Darkening is added only when the background was borrowed from another state; an image
        // set for the present state is drawn as given.
        if (darken && !exactBackground) painter.fillRect(bounds, QColor(0, 0, 0, 90));
    }
    if (!image.isNull()) {
        QSizeF s = image.size();
        // Images only shrink to fit, keeping their aspect ratio, and never grow: 60×30 in 40×40
        // bounds becomes 40×20.
        if (s.width() > bounds.width() || s.height() > bounds.height())
            s.scale(bounds.size(), Qt::KeepAspectRatio);
        QRectF r(QPointF(0, 0), s);
        r.moveCenter(bounds.center());
        painter.drawPixmap(r, image.pixmap(), QRectF(image.pixmap().rect()));
        if (darken && !exactImage) {
            painter.save();
            painter.setOpacity(painter.opacity() * 0.35);
            painter.fillRect(r, Qt::black);
            painter.restore();
        }
    }
    const QString title = currentTitle();
    if (!title.isEmpty()) {
        QColor color = pick(titleColors_);
        // When no colour is set for any matching state, System buttons use the tint and Custom
        // buttons use white.
        if (!color.isValid()) color = type_ == System ? tint_ : QColor(Qt::white);
        // System buttons show the highlight by fading the title to 40% of its alpha.
        if (type_ == System && isHighlighted()) color.setAlphaF(color.alphaF() * 0.4);
        painter.setFont(titleFont_);
        painter.setPen(color);
        // The layout direction follows the title's own script.
        painter.setLayoutDirection(title.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
        painter.drawText(bounds, Qt::AlignCenter | Qt::AlignAbsolute, title);
    }
}

void Button::mousePressEvent(QMouseEvent* event) {
    // Right-button presses and presses on a disabled button are accepted, so they do not pass on
    // to the parent view.
    if (event->button() != Qt::LeftButton || !isEnabled()) {
        event->accept();
        return;
    }
    tracking_ = true;
    setHighlighted(true);
    sendActionsForControlEvents(ControlEvent::TouchDown);
    event->accept();
}

void Button::mouseMoveEvent(QMouseEvent* event) {
    // Dragging out of the button drops the highlight and dragging back restores it, so sliding
    // away before release cancels the tap.
    if (tracking_) setHighlighted(rect().contains(event->position().toPoint()));
    event->accept();
}

void Button::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    if (!tracking_ || event->button() != Qt::LeftButton) return;
    tracking_ = false;
    // The action fires only on a release inside a still-enabled button; tracking is cleared either
    // way.
    const bool inside = rect().contains(event->position().toPoint());
    setHighlighted(false);
    if (inside && isEnabled()) sendActionsForControlEvents(ControlEvent::TouchUpInside);
}

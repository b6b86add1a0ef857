/*
 * Builds a non-blocking alert. The constructor localizes the texts, collects the button titles
 * with the cancel title first, and lays out a centred panel of labels and buttons once. show()
 * puts the alert on the main window and records it in a file-wide list of weak pointers that
 * visibleAlerts() reads. A button tap goes through dismissWithClickedButtonIndex, which calls the
 * delegate and then the handler. It then removes and deletes the alert, after a fade when
 * animated.
 */
#include "platform/ui/AlertView.h"

#include <QFontMetricsF>
#include <QPainter>

#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Window.h"

namespace {
// Holds weak pointers, so an alert deleted elsewhere reads as null here instead of dangling;
// visibleAlerts skips those entries.
QList<QPointer<AlertView>>& shownAlerts() {
    static QList<QPointer<AlertView>> a;
    return a;
}
constexpr double kPanelWidth = 270;
constexpr double kButtonHeight = 44;
}  // namespace

AlertView::AlertView(const QString& title, const QString& message, AlertViewDelegate* delegate,
                     const QString& cancelButtonTitle, const QStringList& otherButtonTitles)
    : View(Window::screenBounds()),
      title_(Localization::localizedString(title)),
      message_(Localization::localizedString(message)),
      delegate_(delegate) {
    // Only a delegate that is also a QObject can be watched. For any other delegate guarded_ stays
    // false, and delegate_ is called whenever it is non-null.
    if (auto* o = dynamic_cast<QObject*>(delegate)) {
        delegateGuard_ = o;
        guarded_ = true;
    }
    // A null title means no cancel button. An empty but non-null title still adds one, at index 0.
    if (!cancelButtonTitle.isNull()) {
        titles_.append(Localization::localizedString(cancelButtonTitle));
        hasCancel_ = true;
    }
    for (const QString& t : otherButtonTitles) titles_.append(Localization::localizedString(t));
    setBackgroundColor(QColor(0, 0, 0, 100));
    panel_ = new View();
    panel_->setBackgroundColor(QColor(248, 248, 248, 245));
    panel_->setCornerRadius(8);
    panel_->setClipsToBounds(true);
    addSubview(panel_);
    layoutPanel();
}

Button* AlertView::buttonAtIndex(int index) const {
    return buttons_.value(index);
}

void AlertView::layoutPanel() {
    const QRectF b = bounds();
    const double inner = kPanelWidth - 32;
    double y = 18;
    auto addLabel = [&](const QString& text, const QFont& font) {
        if (text.isEmpty()) return;
        auto* l = new Label();
        l->setFont(font);
        l->setText(text);
        l->setTextAlignment(1);
        l->setNumberOfLines(0);
        l->setFrame(QRectF(16, y, inner, 10));
        // The frame is first given the final width so that sizeThatFits measures wrapping at that
        // width. It is then set again with the measured height.
        const QSizeF s = l->sizeThatFits();
        l->setFrame(QRectF(16, y, inner, s.height()));
        panel_->addSubview(l);
        y += s.height() + 6;
    };
    addLabel(title_, Font::boldSystemFontOfSize(17));
    addLabel(message_, Font::systemFontOfSize(14));
    y += 10;
    const int n = titles_.size();
    // Exactly two buttons share one row. One button, or three or more, stack full-width, each 44
    // points below the last.
    const bool sideBySide = n == 2;
    for (int i = 0; i < n; ++i) {
        auto* button = new Button(Button::System);
        button->setTitle(titles_[i], Button::Normal);
        button->setTitleFont(i == 0 && hasCancel_ ? Font::boldSystemFontOfSize(17)
                                                  : Font::systemFontOfSize(17));
        button->setBackgroundColor(QColor(0, 0, 0, 0));
        QRectF f = sideBySide ? QRectF(i * kPanelWidth / 2, y, kPanelWidth / 2, kButtonHeight)
                              : QRectF(0, y + i * kButtonHeight, kPanelWidth, kButtonHeight);
        button->setFrame(f);
        const int index = i;
        button->addTarget(this, [this, index](Control*) { dismissWithClickedButtonIndex(index, true); });
        panel_->addSubview(button);
        buttons_.append(button);
    }
    // For example, with y at 100, two buttons give a panel 144 high and three give 100 + 132 =
    // 232.
    const double height = y + (sideBySide ? kButtonHeight : n * kButtonHeight);
    QRectF pf(0, 0, kPanelWidth, height);
    pf.moveCenter(b.center());
    panel_->setFrame(pf);
}

void AlertView::drawContent(QPainter& painter, const QRectF&) {
    // Separator lines between the buttons.
    if (buttons_.isEmpty()) return;
    painter.setPen(QPen(QColor(0, 0, 0, 50), 1));
    const QRectF pf = panel_->presentationFrame();
    for (Button* b : buttons_) {
        const QRectF f = b->frame().translated(pf.topLeft());
        painter.drawLine(QPointF(f.left(), f.top()), QPointF(f.right(), f.top()));
        if (f.left() > pf.left()) painter.drawLine(QPointF(f.left(), f.top()), QPointF(f.left(), f.bottom()));
    }
}

void AlertView::show() {
    if (shown_) return;
    Window* w = Window::mainWindow();
    if (!w) return;
    setFrame(w->bounds());
    w->addSubview(this);
    shown_ = true;
    shownAlerts().append(this);
    setAlpha(0);
    View::animate(0.2, [this] { setAlpha(1); });
}

void AlertView::dismissWithClickedButtonIndex(int index, bool animated) {
    // A second tap during the fade is ignored, so the delegate and handler hear only once.
    if (dismissing_) return;
    dismissing_ = true;
    // The delegate or the handler may delete the alert. self then turns null, and nothing after
    // that touches the object.
    QPointer<AlertView> self(this);
    if (delegate_ && (!guarded_ || delegateGuard_)) delegate_->alertViewClickedButtonAtIndex(this, index);
    if (self && handler_) handler_(index);
    if (!self) return;
    // Works through self alone, so an alert deleted while the fade runs is skipped when the fade
    // completes.
    auto remove = [self] {
        if (!self) return;
        shownAlerts().removeAll(self);
        self->shown_ = false;
        self->removeFromSuperview();
        self->deleteLater();
    };
    if (!animated) {
        remove();
        return;
    }
    View::animate(
        0.2, [this] { setAlpha(0); }, [remove](bool) { remove(); });
}

QList<AlertView*> AlertView::visibleAlerts() {
    QList<AlertView*> out;
    for (const auto& a : shownAlerts())
        if (a && a->shown_) out.append(a.data());
    return out;
}

#include "platform/ui/Label.h"

#include <QFontMetricsF>
#include <QPainter>

#include "platform/ui/Font.h"

Label::Label(const QRectF& frame) : View(frame), font_(Font::systemFontOfSize(17)) {
    setUserInteractionEnabled(false);
}

void Label::setText(const QString& text) {
    text_ = text;
    update();
}

void Label::setFont(const QFont& font) {
    font_ = font;
    update();
}

void Label::setTextColor(const QColor& color) {
    textColor_ = color;
    update();
}

void Label::setTextAlignment(qint64 alignment) {
    alignment_ = static_cast<int>(alignment);
    update();
}

void Label::setNumberOfLines(int lines) {
    lines_ = lines;
    update();
}

int Label::flags() const {
    int f = Qt::AlignAbsolute | Qt::AlignVCenter;
    switch (alignment_) {
        case 1:
            f |= Qt::AlignHCenter;
            break;
        case 2:
            f |= Qt::AlignRight;
            break;
        default:
            f |= Qt::AlignLeft;
            break;
    }
    if (lines_ != 1) f |= Qt::TextWordWrap;
    return f;
}

QSizeF Label::sizeThatFits() const {
    QFontMetricsF fm(font_);
    const double width = lines_ == 1 ? 1.0e6 : std::max(1.0, frame().width());
    const QRectF r = fm.boundingRect(QRectF(0, 0, width, 1.0e6), flags() & ~Qt::AlignVCenter, text_);
    return QSizeF(std::ceil(r.width()), std::ceil(r.height()));
}

void Label::sizeToFit() {
    QRectF f = frame();
    f.setSize(sizeThatFits());
    setFrame(f);
}

void Label::drawContent(QPainter& painter, const QRectF& bounds) {
    if (text_.isEmpty()) return;
    painter.setFont(font_);
    painter.setPen(textColor_);
    // The paragraph's own direction (from its first strong character) decides
    // how its runs are ordered; the alignment stays absolute.
    painter.setLayoutDirection(text_.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    painter.drawText(bounds, flags(), text_);
}

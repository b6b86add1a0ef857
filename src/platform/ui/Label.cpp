#include "platform/ui/Label.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>
#include <cmath>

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

namespace {

// A paragraph that is one left-to-right isolate as a whole: a path or a
// command, which a reader types again as it stands, so it is never wrapped.
bool isKeptWhole(const QString& paragraph) {
    return paragraph.size() >= 2 && paragraph.front() == QChar(0x2066) && paragraph.back() == QChar(0x2069);
}

// The font a line is drawn in: the label's own, made smaller for a line kept
// whole that is wider than the label, so that it fits.
QFont fontForLine(const QFont& font, const QString& line, double width) {
    if (!isKeptWhole(line)) return font;
    const double advance = QFontMetricsF(font).horizontalAdvance(line);
    if (advance <= width || advance <= 0) return font;
    // The app's fonts are sized in pixels, which come in whole steps: step
    // down from the scaled size until the line fits.
    QFont smaller = font;
    const bool pixels = font.pixelSize() > 0;
    const double full = pixels ? font.pixelSize() : font.pointSizeF();
    for (double size = std::floor(full * width / advance); size >= 1; size -= 1) {
        if (pixels)
            smaller.setPixelSize(int(size));
        else
            smaller.setPointSizeF(size);
        if (QFontMetricsF(smaller).horizontalAdvance(line) <= width) break;
    }
    return smaller;
}

// Breaks `text` into the lines a label of `width` shows. Each line loses its
// trailing blanks: in a right-to-left line they would be drawn at the visual
// left and push the glyphs out past the right edge of the label.
QStringList wrappedLines(const QString& text, const QFont& font, double width, bool wrap) {
    QStringList out;
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        if (!wrap || isKeptWhole(paragraph)) {
            out << paragraph;
            continue;
        }
        QTextLayout layout(paragraph, font);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        option.setTextDirection(text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
            line.setLineWidth(width);
        layout.endLayout();
        if (layout.lineCount() == 0) out << QString();
        for (int i = 0; i < layout.lineCount(); ++i) {
            const QTextLine line = layout.lineAt(i);
            QString piece = paragraph.mid(line.textStart(), line.textLength());
            while (!piece.isEmpty() && piece.back().isSpace()) piece.chop(1);
            out << piece;
        }
    }
    return out;
}

}  // namespace

QStringList Label::visibleLines(double width) const {
    QStringList lines = wrappedLines(text_, font_, width, lines_ != 1);
    if (lines_ > 0 && lines.size() > lines_) lines = lines.mid(0, lines_);
    return lines;
}

QSizeF Label::sizeThatFits() const {
    QFontMetricsF fm(font_);
    const double width = lines_ == 1 ? 1.0e6 : std::max(1.0, frame().width());
    double widest = 0;
    const QStringList lines = visibleLines(width);
    for (const QString& line : lines)
        widest = std::max(widest, QFontMetricsF(fontForLine(font_, line, width)).horizontalAdvance(line));
    return QSizeF(std::ceil(widest), std::ceil(fm.lineSpacing() * lines.size()));
}

void Label::sizeToFit() {
    QRectF f = frame();
    f.setSize(sizeThatFits());
    setFrame(f);
}

double Label::firstBaseline() const {
    return baseline_ >= 0 && lines_ == 1 ? baseline_ : centredBaseline();
}

void Label::setTextBaseline(double fromTop) {
    baseline_ = fromTop;
    update();
}

double Label::centredBaseline() const {
    const QFontMetricsF fm(font_);
    const double width = frame().width();
    const QStringList lines = visibleLines(width);
    const double lineHeight = fm.lineSpacing();
    const double top = (frame().height() - lineHeight * std::max<qsizetype>(1, lines.size())) / 2.0;
    double ascent = fm.ascent(), descent = fm.descent();
    if (!lines.isEmpty()) {
        QTextLayout layout(lines.first(), font_);
        layout.beginLayout();
        const QTextLine line = layout.createLine();
        layout.endLayout();
        if (line.isValid()) ascent = line.ascent(), descent = line.descent();
    }
    return top + (lineHeight - ascent - descent) / 2.0 + ascent;
}

void Label::drawContent(QPainter& painter, const QRectF& bounds) {
    if (text_.isEmpty()) return;
    painter.setFont(font_);
    painter.setPen(textColor_);
    const QFontMetricsF fm(font_);
    const QStringList lines = visibleLines(bounds.width());
    const double lineHeight = fm.lineSpacing();
    double y = bounds.top() + (bounds.height() - lineHeight * lines.size()) / 2.0;
    const int hflags = flags() & ~(Qt::TextWordWrap | Qt::AlignVCenter);
    // The text's own direction (from its first strong character) orders the
    // runs of every line; the alignment stays absolute.
    painter.setLayoutDirection(text_.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    if (baseline_ >= 0 && lines_ == 1) y += baseline_ - centredBaseline();
    for (const QString& line : lines) {
        painter.setFont(fontForLine(font_, line, bounds.width()));
        painter.drawText(QRectF(bounds.left(), y, bounds.width(), lineHeight), hflags | Qt::AlignVCenter, line);
        y += lineHeight;
    }
}

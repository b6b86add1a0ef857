#pragma once
#include <QStringList>
#include <QFont>
#include <QString>

#include "platform/ui/View.h"

// A text label. Alignment 0, 1 and 2 are absolute left, centre and right
// (the layout stays left to right; a Persian text still runs right to left
// inside its line). Text is centred vertically. One line by default; 0 lines
// means as many as the text needs, wrapped at words. A line that is one
// left-to-right isolate (U+2066 ... U+2069), such as a path or a command, is
// never wrapped: when wider than the label it is drawn smaller to fit.
class Label : public View {
    Q_OBJECT
public:
    explicit Label(const QRectF& frame = QRectF());

    QString text() const { return text_; }
    void setText(const QString& text);
    QFont font() const { return font_; }
    void setFont(const QFont& font);
    QColor textColor() const { return textColor_; }
    void setTextColor(const QColor& color);
    int textAlignment() const { return alignment_; }
    void setTextAlignment(qint64 alignment);
    int numberOfLines() const { return lines_; }
    // The lines shown in a label of `width`, each without trailing blanks.
    QStringList visibleLines(double width) const;
    void setNumberOfLines(int lines);
    // Stored for the screens; wrapping always breaks at words.
    void setLineBreakMode(int mode) { lineBreakMode_ = mode; }
    int lineBreakMode() const { return lineBreakMode_; }

    // The size the text needs within the current width (one line: unbounded width).
    QSizeF sizeThatFits() const;
    // Resizes the label to fit its text, keeping its origin.
    void sizeToFit();
    // Where the first line's baseline is drawn, from the label's top: the
    // baseline set below, or where centring puts it. Persian letters and
    // digits come from a fallback font with taller metrics than the label's
    // own, and centring uses those.
    double firstBaseline() const;
    double centredBaseline() const;
    // Draws a single line on this baseline (from the label's top) whatever
    // text and font it later shows, so a value stays on the line of a caption
    // printed beside it.
    void setTextBaseline(double fromTop);

protected:
    void drawContent(QPainter& painter, const QRectF& bounds) override;

private:
    int flags() const;
    QString text_;
    QFont font_;
    QColor textColor_ = Qt::black;
    int alignment_ = 0;
    int lines_ = 1;
    int lineBreakMode_ = 4;
    double baseline_ = -1;
};

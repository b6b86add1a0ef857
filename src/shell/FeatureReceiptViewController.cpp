/*
 * Prepares receipt screens for display. Every appearance runs setData, then fitValues, then
 * alignValuesToCaptions. fitValues shrinks overflowing one-line labels. alignValuesToCaptions
 * moves those labels onto the baselines of captions found in the panel art. Both walk the view
 * tree breadth first from the root. The file also raises alerts for records not read whole and
 * formats the receive stamp.
 */
#include "shell/FeatureReceiptViewController.h"

#include "messaging/Globals.h"
#include <QFontMetricsF>
#include <cmath>

#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "shell/ShellTexts.h"
#include "uikit/Art.h"
#include "util/Utility.h"

FeatureReceiptViewController::FeatureReceiptViewController(QObject* parent) : FeatureViewController(parent) {}

FeatureReceiptViewController::~FeatureReceiptViewController() = default;

void FeatureReceiptViewController::viewWillAppear(bool animated) {
    FeatureViewController::viewWillAppear(animated);
    setData();
    fitValues(view());
    alignValuesToCaptions(view());
    Globals::setKeepFormOnReturn(false);
}

void FeatureReceiptViewController::fitValues(View* root) {
    static const char* const kOwnSize = "taveshOwnPixelSize";
    QList<View*> todo{root};
    while (!todo.isEmpty()) {
        View* v = todo.takeFirst();
        todo += v->subviews();
        auto* label = qobject_cast<Label*>(v);
        // Multi-line labels are left alone; they wrap instead.
        if (!label || label->numberOfLines() != 1) continue;
        QFont font = label->font();
        // Fonts sized in points report a non-positive pixel size and are skipped.
        if (font.pixelSize() <= 0) continue;
        const QVariant own = label->property(kOwnSize);
        // The size stored by an earlier pass is restored first, so refitting starts from the
        // label's own size, not from an already reduced one.
        if (own.isValid()) font.setPixelSize(own.toInt());
        const int size = font.pixelSize();
        // Two thirds rounded up, in integers: 14 gives 30/3 = 10, and 16 gives 34/3 = 11.
        const int smallest = (size * 2 + 2) / 3;
        const double width = label->bounds().width();
        // The loop stops at the smallest size even if the text is still wider than the box.
        while (font.pixelSize() > smallest && QFontMetricsF(font).horizontalAdvance(label->text()) > width)
            font.setPixelSize(font.pixelSize() - 1);
        if (font.pixelSize() != label->font().pixelSize()) label->setFont(font);
        // The original size is recorded only when this pass changed it.
        if (font.pixelSize() != size) label->setProperty(kOwnSize, size);
    }
}

void FeatureReceiptViewController::btnClicked(Button* sender) {
    // A null sender or any other tag does nothing.
    if (sender && sender->tag() == backButtonTag()) back();
}

QString FeatureReceiptViewController::extractionErrorText() {
    return ShellTexts::extractionError();
}

bool FeatureReceiptViewController::alertUnlessReadWhole(bool readWhole, const QString& button) {
    if (!readWhole) Utility::showAllert(ShellTexts::systemMessageTitle(), extractionErrorText(), button);
    return readWhole;
}

bool FeatureReceiptViewController::alertUnlessReadWhole(bool readWhole, UnreadAlert kind) {
    // The System kind uses the default button text.
    if (kind == UnreadAlert::System) return alertUnlessReadWhole(readWhole);
    if (!readWhole) Utility::alert(extractionErrorText());
    return readWhole;
}

QString FeatureReceiptViewController::receiveStamp(const QString& date, const QString& time,
                                                   const QString& separator) {
    return Utility::dateStringAddDash(date, true) + separator + Utility::timeStringAddPoint(time, true);
}

void FeatureReceiptViewController::alignValuesToCaptions(View* root) {
    struct Line {
        double baseline, left;
    };
    QList<View*> todo{root};
    QList<Line> lines;
    QList<Label*> labels;
    while (!todo.isEmpty()) {
        View* v = todo.takeFirst();
        // The screen itself may still be hidden: this runs before it appears.
        if (v != root && v->isHidden()) continue;
        todo += v->subviews();
        if (auto* label = qobject_cast<Label*>(v); label && label->numberOfLines() == 1) labels.append(label);
        auto* image = qobject_cast<ImageView*>(v);
        if (!image) continue;
        const QList<Art::CaptionLine> captions = Art::captionLines(image->image().name());
        if (captions.isEmpty()) continue;
        // Caption baselines and left edges are fractions of the art's size, mapped into root
        // coordinates. For example, art 200 high at y 50 with baseline 0.3 gives a line at y 110.
        const QPointF at = v->mapTo(root, QPoint(0, 0));
        const QSizeF size = v->bounds().size();
        for (const Art::CaptionLine& c : captions)
            lines.append({at.y() + c.baseline * size.height(), at.x() + c.left * size.width()});
    }
    // Without caption lines, no label is moved.
    if (lines.isEmpty()) return;
    for (Label* label : labels) {
        const QRectF frame = label->frame();
        // A label with no parent widget is measured from the origin.
        const QPointF at = label->parentWidget() ? QPointF(label->parentWidget()->mapTo(root, QPoint(0, 0)))
                                                 : QPointF();
        const double top = at.y() + frame.top();
        const double baseline = top + label->centredBaseline();
        const double right = at.x() + frame.right();
        const Line* best = nullptr;
        for (const Line& l : lines) {
            // A caption qualifies when its left edge lies at least at the label's right edge minus
            // 2, and its baseline is within three quarters of the label's height (15 for a 20-high
            // label). Among those, the closest baseline wins, and ties keep the first found.
            if (l.left < right - 2 || std::abs(l.baseline - baseline) > frame.height() * 0.75) continue;
            if (!best || std::abs(l.baseline - baseline) < std::abs(best->baseline - baseline)) best = &l;
        }
        // The value's text can still change (a reply read later): the label
        // keeps the caption's line, not an offset computed for today's text.
        if (best) label->setTextBaseline(best->baseline - top);
    }
}

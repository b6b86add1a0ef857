/*
 * Maps positions and sizes from a 240 by 320 design grid onto the current screen and builds
 * buttons, labels, fields and image views from the results. DesignGrid does the arithmetic from a
 * screen size and two scale factors. ImageUtil keeps the factors in two file-level globals and
 * fills them on the first calculateScale. Every factory method asks grid() for a fresh DesignGrid
 * before it sets a frame. The created views are returned to the caller with no parent given here.
 */
#include "uikit/ImageUtil.h"

#include <cmath>
#include <limits>

#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"
#include "platform/ui/Window.h"
#include "uikit/Art.h"

// ---- the arithmetic ----

DesignGrid DesignGrid::forScreen(const QSizeF& screen) {
    DesignGrid g;
    g.width = screen.width();
    g.height = screen.height();
    // A 480 by 640 screen gives sx = sy = 2.
    g.sx = g.width / 240.0;
    g.sy = g.height / 320.0;
    return g;
}

int DesignGrid::t(double value) {
    // NaN maps to 0, and values beyond the int range map to its ends, so the cast never sees an
    // unrepresentable value.
    if (std::isnan(value)) return 0;
    constexpr double lo = std::numeric_limits<int>::min();
    constexpr double hi = std::numeric_limits<int>::max();
    if (value <= lo) return std::numeric_limits<int>::min();
    if (value >= hi) return std::numeric_limits<int>::max();
    // Truncation goes toward zero: 22.5 gives 22 and -2.7 gives -2.
    return static_cast<int>(std::trunc(value));
}

QRectF DesignGrid::scaledRect(int left, int top, int w, int h) const {
    // Each of the four values is scaled and truncated on its own. With sx = 2 and sy = 1.5, (10,
    // 15, 101, 33) becomes (20, 22, 202, 49).
    return QRectF(t(left * sx), t(top * sy), t(w * sx), t(h * sy));
}

QList<QRectF> DesignGrid::horizontalButtons(int count, int w, int h) const {
    QList<QRectF> out;
    // A count below one yields an empty list, and the other row builders do the same.
    if (count < 1) return out;
    const double bw = t(w * sx), bh = t(h * sy);
    // Only the button size is whole; x and the y steps are left untruncated. On 480 by 640 with a
    // 100 by 30 grid button, the size is 200 by 60, x = 140, the first y = 76 and the second y =
    // 146.
    const double x = (width - bw) * 0.5;
    double y = 38 * sy;
    for (int i = 0; i < count; ++i) {
        out.append(QRectF(x, y, bw, bh));
        y = y + bh + 5 * sy;
    }
    return out;
}

QList<QRectF> DesignGrid::horizontalButtonsAt(int count, int w, int h, int left, int top) const {
    QList<QRectF> out;
    if (count < 1) return out;
    const double bw = t(w * sx), bh = t(h * sy);
    // left and top are already in points and are not scaled. Only the size and the step use the
    // factors.
    double y = top + (height > 480 ? 20 : 0);
    for (int i = 0; i < count; ++i) {
        out.append(QRectF(left, y, bw, bh));
        y = y + bh + 3 * sy;
    }
    return out;
}

QList<QRectF> DesignGrid::verticalButtons(int left, int top, int count, int w, int h, int gap) const {
    QList<QRectF> out;
    if (count < 1) return out;
    // x accumulates unrounded steps but is truncated at the start of each pass. With sx = 1.5,
    // left 10, width 33 and gap 10, the first x is 15, the width 49, and the next x is t(15 + 49 +
    // 15) = 79.
    double x = left * sx;
    const double y = t(top * sy);
    const double bw = t(w * sx), bh = t(h * sy);
    for (int i = 0; i < count; ++i) {
        x = t(x);
        out.append(QRectF(x, y, bw, bh));
        x = x + bw + gap * sx;
    }
    return out;
}

QList<QRectF> DesignGrid::accountButtons(int left, int top, int count, int w, int h) const {
    QList<QRectF> out;
    if (count < 1) return out;
    // Position and size are used as given, in points. Only the 10-unit gap is scaled, and x is
    // truncated after each step.
    double x = left;
    for (int i = 0; i < count; ++i) {
        out.append(QRectF(x, top, w, h));
        x = t(x + w + 10 * sx);
    }
    return out;
}

QRectF DesignGrid::background(int w, int h, double paddingTop) const {
    const double bw = t(w * sx), bh = t(h * sy);
    // paddingTop moves the centred rectangle down in points, without scaling.
    return QRectF((width - bw) * 0.5, paddingTop + (height - bh) * 0.5, bw, bh);
}

QRectF DesignGrid::imageView(int w, int h, double paddingTop) const {
    const double bw = t(w * sx), bh = t(h * sy);
    // Here paddingTop is a grid value scaled by sy.
    return QRectF((width - bw) * 0.5, paddingTop * sy, bw, bh);
}

// ---- the factory ----

namespace {
// Zero marks factors that are not yet computed.
double gScaleX = 0;
double gScaleY = 0;

// Buttons are created in frame order with no parent given, and the caller owns them.
QList<Button*> makeButtons(const QList<QRectF>& frames, const QStringList& up, const QStringList& down) {
    QList<Button*> out;
    for (int i = 0; i < frames.size(); ++i) {
        auto* b = new Button(Button::Custom, frames[i]);
        // Fewer names than buttons: the extra buttons go without that image.
        if (i < up.size()) b->setBackgroundImage(Image::named(up[i]), Button::Normal);
        if (i < down.size()) b->setBackgroundImage(Image::named(down[i]), Button::Highlighted);
        out.append(b);
    }
    return out;
}

TextField* makeField(int left, int top, int width, int height, bool numberPad) {
    auto* f = new TextField();
    f->setBorderStyle(0);
    f->setFont(Font::systemFontOfSize(20));
    f->setAutocorrectionType(1);
    if (numberPad) f->setKeyboardType(KeyboardType::NumberPad);
    f->setReturnKeyType(9);
    f->setContentVerticalAlignment(0);
    f->setContentHorizontalAlignment(1);
    // The frame is set last, from the grid rectangle. Only the keyboard type differs between the
    // numeric and plain fields.
    f->setFrame(ImageUtil::grid().scaledRect(left, top, width, height));
    return f;
}
}  // namespace

void ImageUtil::calculateScale() {
    // The art is loaded on every call, before the early return.
    Art::load();
    // If either factor is still zero, the computation runs again. Once both are set, the screen is
    // not read for them again.
    if (gScaleX * gScaleY != 0) return;
    const QRectF screen = Window::screenBounds();
    gScaleX = screen.width() / 240.0;
    gScaleY = screen.height() / 320.0;
}

double ImageUtil::scaleX() {
    return gScaleX;
}
double ImageUtil::scaleY() {
    return gScaleY;
}

void ImageUtil::resetScaleForTesting() {
    gScaleX = 0;
    gScaleY = 0;
}

// The factors stay fixed from the first computation while W and H are read on each call, so after
// a screen change sx need not equal W / 240.
DesignGrid ImageUtil::grid() {
    calculateScale();
    const QRectF screen = Window::screenBounds();
    DesignGrid g;
    g.width = screen.width();
    g.height = screen.height();
    g.sx = gScaleX;
    g.sy = gScaleY;
    return g;
}

int ImageUtil::convertX(int x) {
    return grid().convertX(x);
}
int ImageUtil::convertY(int y) {
    return grid().convertY(y);
}
void ImageUtil::statusHeight(double) {}

QList<Button*> ImageUtil::createHorizontalButtons(int count, int width, int height, const QStringList& up,
                                                  const QStringList& down) {
    return makeButtons(grid().horizontalButtons(count, width, height), up, down);
}

QList<Button*> ImageUtil::createHorizontalButtons(int count, int width, int height, int left, int top,
                                                  const QStringList& up, const QStringList& down) {
    return makeButtons(grid().horizontalButtonsAt(count, width, height, left, top), up, down);
}

QList<Button*> ImageUtil::createVerticalButtons(int left, int top, int count, int width, int height,
                                                const QStringList& up, const QStringList& down) {
    return makeButtons(grid().verticalButtons(left, top, count, width, height, 10), up, down);
}

QList<Button*> ImageUtil::createHeaderVerticalButtons(int left, int top, int count, int width, int height,
                                                      const QStringList& up, const QStringList& down) {
    return makeButtons(grid().verticalButtons(left, top, count, width, height, 4), up, down);
}

QList<Button*> ImageUtil::createAccountButtons(int left, int top, int count, int width, int height,
                                               const QStringList& up, const QStringList& down) {
    return makeButtons(grid().accountButtons(left, top, count, width, height), up, down);
}

Button* ImageUtil::createButton(int left, int top, int width, int height, const QString& normalImgName,
                                const QString& pressImgName) {
    // The frame comes from scaledRect. The normal image goes to state Normal and the pressed image
    // to Highlighted.
    auto* b = new Button(Button::Custom, grid().scaledRect(left, top, width, height));
    b->setBackgroundImage(Image::named(normalImgName), Button::Normal);
    b->setBackgroundImage(Image::named(pressImgName), Button::Highlighted);
    return b;
}

Button* ImageUtil::createButton(int left, int top, int width, int height, int fontSize,
                                const QString& fontName, const QColor& backgroundColor,
                                const QColor& textColor, const QString& text) {
    // The title colour also serves as the tint, and the corners have radius 5, clipped to the
    // bounds.
    auto* b = new Button(Button::System, grid().scaledRect(left, top, width, height));
    b->setTitle(text, Button::Normal);
    b->setBackgroundColor(backgroundColor);
    b->setTitleFont(Font::fontWithName(fontName, fontSize));
    b->setTitleColor(textColor, Button::Normal);
    b->setTintColor(textColor);
    b->setCornerRadius(5);
    b->setClipsToBounds(true);
    return b;
}

ImageView* ImageUtil::createBackground(int width, int height, const QString& imageName) {
    // With no padding, the image is centred on the screen.
    return createBackground(width, height, 0.0, imageName);
}

ImageView* ImageUtil::createBackground(int width, int height, double paddingTop, const QString& imageName) {
    auto* v = new ImageView(Image::named(imageName));
    v->setFrame(grid().background(width, height, paddingTop));
    return v;
}

ImageView* ImageUtil::createImageView(int width, int height, double paddingTop, const QString& imageName) {
    auto* v = new ImageView(Image::named(imageName));
    v->setFrame(grid().imageView(width, height, paddingTop));
    return v;
}

ImageView* ImageUtil::createImageViewWithRect(int left, int top, int width, int height) {
    return new ImageView(grid().scaledRect(left, top, width, height));
}

View* ImageUtil::createView(int width, int height, QObject*) {
    // Starts with the screen's bounds, then takes the centred background rectangle as its frame.
    auto* v = new View(Window::screenBounds());
    v->setFrame(grid().background(width, height));
    v->setBackgroundColor(Qt::white);
    return v;
}

Label* ImageUtil::createLabel(int left, int top, int width, int height, int fontSize, const QString& fontName,
                              const QColor& backgroundColor, const QColor& foregroundColor, qint64 textAlign,
                              const QString& text) {
    auto* l = new Label();
    l->setFont(Font::fontWithName(fontName, fontSize));
    l->setText(text);
    l->setTextAlignment(textAlign);
    l->setBackgroundColor(backgroundColor);
    l->setTextColor(foregroundColor);
    l->setFrame(grid().scaledRect(left, top, width, height));
    return l;
}

TextField* ImageUtil::createNumeralTextField(int left, int top, int width, int height) {
    return makeField(left, top, width, height, true);
}

TextField* ImageUtil::createTextField(int left, int top, int width, int height) {
    return makeField(left, top, width, height, false);
}

TextField* ImageUtil::createSecureTextField(int left, int top, int width, int height) {
    // Builds on the numeric field, so the secure field also shows the number pad.
    TextField* f = createNumeralTextField(left, top, width, height);
    f->setSecureTextEntry(true);
    return f;
}

#pragma once
#include <QColor>
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QStringList>

class Button;
class QObject;
class ImageView;
class Label;
class TextField;
class View;

// The design grid's arithmetic as pure functions of the screen size and the
// two scale factors: grid values (240 by 320) times the factors, truncated
// toward zero to whole points where the rule says so. t(v) clamps v into the
// 32-bit range before the conversion (NaN gives 0).
struct DesignGrid {
    double width = 0;   // W: the screen's width in points
    double height = 0;  // H
    double sx = 0;      // W / 240
    double sy = 0;      // H / 320

    static DesignGrid forScreen(const QSizeF& screen);
    static int t(double value);

    int convertX(int x) const { return t(x * sx); }
    int convertY(int y) const { return t(y * sy); }
    QRectF scaledRect(int left, int top, int width, int height) const;
    // One centred column from grid y 38, each next button h + 5 × sy lower.
    QList<QRectF> horizontalButtons(int count, int width, int height) const;
    // One column at (left, top) in points; 20 points lower when H > 480; step h + 3 × sy.
    QList<QRectF> horizontalButtonsAt(int count, int width, int height, int left, int top) const;
    // One row; next x = t(x + w + gap × sx); gap 10 for forms, 4 for the header.
    QList<QRectF> verticalButtons(int left, int top, int count, int width, int height, int gap) const;
    // One row in points; next x = t(x + width + 10 × sx).
    QList<QRectF> accountButtons(int left, int top, int count, int width, int height) const;
    // Centred on the screen, moved down by paddingTop points.
    QRectF background(int width, int height, double paddingTop = 0) const;
    // Centred across the screen, y = paddingTop × sy (not truncated).
    QRectF imageView(int width, int height, double paddingTop) const;
};

// The view factory every screen builds its views with, on the 240 by 320
// design grid. It keeps only the two scale factors, computed from the main
// screen on the first call and never again.
class ImageUtil {
public:
    static void calculateScale();
    static double scaleX();
    static double scaleY();
    static int convertX(int x);
    static int convertY(int y);
    static void statusHeight(double height);
    // The grid of the main screen (the factors computed once, W and H read now).
    static DesignGrid grid();
    // Tests that change the screen size start the factors afresh.
    static void resetScaleForTesting();

    // Button rows: the i-th up name is the normal background (state 0), the
    // i-th down name the highlighted one (state 1). A name list shorter than
    // the count leaves the extra buttons without that image.
    static QList<Button*> createHorizontalButtons(int count, int width, int height,
                                                  const QStringList& upNames, const QStringList& downNames);
    static QList<Button*> createHorizontalButtons(int count, int width, int height, int left, int top,
                                                  const QStringList& upNames, const QStringList& downNames);
    static QList<Button*> createVerticalButtons(int left, int top, int count, int width, int height,
                                                const QStringList& upNames, const QStringList& downNames);
    static QList<Button*> createHeaderVerticalButtons(int left, int top, int count, int width, int height,
                                                      const QStringList& upNames,
                                                      const QStringList& downNames);
    static QList<Button*> createAccountButtons(int left, int top, int count, int width, int height,
                                               const QStringList& upNames, const QStringList& downNames);

    static Button* createButton(int left, int top, int width, int height, const QString& normalImgName,
                                const QString& pressImgName);
    // A system button with a title and rounded corners.
    static Button* createButton(int left, int top, int width, int height, int fontSize,
                                const QString& fontName, const QColor& backgroundColor,
                                const QColor& textColor, const QString& text);

    static ImageView* createBackground(int width, int height, const QString& imageName);
    static ImageView* createBackground(int width, int height, double paddingTop, const QString& imageName);
    static ImageView* createImageView(int width, int height, double paddingTop, const QString& imageName);
    static ImageView* createImageViewWithRect(int left, int top, int width, int height);
    static View* createView(int width, int height, QObject* unused = nullptr);
    static Label* createLabel(int left, int top, int width, int height, int fontSize, const QString& fontName,
                              const QColor& backgroundColor, const QColor& foregroundColor, qint64 textAlign,
                              const QString& text);

    static TextField* createNumeralTextField(int left, int top, int width, int height);
    static TextField* createTextField(int left, int top, int width, int height);
    static TextField* createSecureTextField(int left, int top, int width, int height);
};

/*
 * Checks the DesignGrid arithmetic and the ImageUtil factories built on it. forScreen fixes sx = W
 * / 240 and sy = H / 320, and each helper scales design values, truncates them with t() and often
 * centres the result. The table holds the expected frames for three screen sizes. ImageUtil reads
 * its factors from the main screen, so each fixture test builds its ScreenDriver first.
 */
#include <climits>
#include <cmath>

#include "UiTestSupport.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"
#include "uikit/ImageUtil.h"

namespace {

struct GridCase {
    QSizeF screen;
    // header row (135, 7, 3 × 28 by 20): x of the three buttons, y, w, h
    double headerX[3];
    double headerY, headerW, headerH;
    // form row (32, 212, 2 × 82 by 23)
    double formX[2];
    // At 320 by 480, sx = 4/3 and sy = 1.5: x 32 → 42, width 82 → 109 and gap 10 → 13, so the
    // second button sits at 42 + 122 = 164; height 23 → t(34.5) = 34.
    double formY, formW, formH;
    // column of 169 by 25: x, w, h and the first three y
    double columnX, columnW, columnH, columnY[3];
    // column at a fixed place (left 176, top 97, 78 by 18): y0, y1, w, h
    double placedY0, placedY1, placedW, placedH;
    // background 216 by 249 centred; 224 by 267 with padding 15
    QRectF background, paddedBackground;
    // separator image 193 by 15 at padding 35
    QRectF separator;
    // account row in points (50, 60, 3 × 136 by 20)
    double accountX[3];
};

// Worked out by hand from the rules: sx = W / 240, sy = H / 320, t() truncates.
const GridCase kCases[] = {
    {QSizeF(320, 480),
     {180, 222, 264},
     10,
     37,
     30,
     {42, 164},
     318,
     109,
     34,
     47.5,
     225,
     37,
     {57, 101.5, 146},
     97,
     128.5,
     104,
     27,
     QRectF(16, 53.5, 288, 373),
     QRectF(11, 55, 298, 400),
     QRectF(31.5, 52.5, 257, 22),
     {50, 199, 348}},
    {QSizeF(320, 568),
     {180, 222, 264},
     12,
     37,
     35,
     {42, 164},
     376,
     109,
     40,
     47.5,
     225,
     44,
     {67.45, 120.325, 173.2},
     117,
     153.325,
     104,
     31,
     QRectF(16, 63.5, 288, 441),
     QRectF(11, 62.5, 298, 473),
     QRectF(31.5, 62.125, 257, 26),
     {50, 199, 348}},
    {QSizeF(375, 667),
     {210, 259, 308},
     14,
     43,
     41,
     {50, 193},
     441,
     128,
     47,
     55.5,
     264,
     52,
     {79.20625, 141.628125, 204.05},
     117,
     160.253125,
     121,
     37,
     QRectF(19, 74, 337, 519),
     QRectF(12.5, 70.5, 350, 556),
     QRectF(37, 72.953125, 301, 31),
     {50, 201, 352}},
};

// Compares within 1e-9 rather than exactly, since expected values such as 67.45 come from
// fractional factors and need not match bit for bit.
void expectRect(const QRectF& got, const QRectF& want) {
    EXPECT_NEAR(got.x(), want.x(), 1e-9);
    EXPECT_NEAR(got.y(), want.y(), 1e-9);
    EXPECT_NEAR(got.width(), want.width(), 1e-9);
    EXPECT_NEAR(got.height(), want.height(), 1e-9);
}

}  // namespace

TEST(DesignGridTest, ArithmeticForTheThreeScreenSizes) {
    for (const GridCase& c : kCases) {
        SCOPED_TRACE(QStringLiteral("%1x%2").arg(c.screen.width()).arg(c.screen.height()).toStdString());
        const DesignGrid g = DesignGrid::forScreen(c.screen);
        const QList<QRectF> header = g.verticalButtons(135, 7, 3, 28, 20, 4);
        ASSERT_EQ(header.size(), 3);
        for (int i = 0; i < 3; ++i)
            expectRect(header[i], QRectF(c.headerX[i], c.headerY, c.headerW, c.headerH));
        const QList<QRectF> form = g.verticalButtons(32, 212, 2, 82, 23, 10);
        ASSERT_EQ(form.size(), 2);
        for (int i = 0; i < 2; ++i) expectRect(form[i], QRectF(c.formX[i], c.formY, c.formW, c.formH));
        // The column is centred across the width. At 320 by 480, width 169 → t(225.33) = 225 and x
        // = (320 − 225) / 2 = 47.5; the y's step by the truncated height 37 plus an unrounded 7.5.
        const QList<QRectF> column = g.horizontalButtons(3, 169, 25);
        ASSERT_EQ(column.size(), 3);
        for (int i = 0; i < 3; ++i)
            expectRect(column[i], QRectF(c.columnX, c.columnY[i], c.columnW, c.columnH));
        const QList<QRectF> placed = g.horizontalButtonsAt(2, 78, 18, 176, 97);
        ASSERT_EQ(placed.size(), 2);
        expectRect(placed[0], QRectF(176, c.placedY0, c.placedW, c.placedH));
        expectRect(placed[1], QRectF(176, c.placedY1, c.placedW, c.placedH));
        // At 320 by 480, 216 → 288 and 249 → t(373.5) = 373, centred at ((320 − 288) / 2, (480 −
        // 373) / 2) = (16, 53.5).
        expectRect(g.background(216, 249), c.background);
        // The padding is added to the centred y without scaling: 267 → t(400.5) = 400, (480 − 400)
        // / 2 = 40, and 40 + 15 gives 55.
        expectRect(g.background(224, 267, 15), c.paddedBackground);
        // Here the padding is scaled and becomes the y: 35 × 1.5 = 52.5 at 480 high, and 35 ×
        // 1.775 = 62.125 at 568.
        expectRect(g.imageView(193, 15, 35), c.separator);
        const QList<QRectF> accounts = g.accountButtons(50, 60, 3, 136, 20);
        ASSERT_EQ(accounts.size(), 3);
        for (int i = 0; i < 3; ++i) expectRect(accounts[i], QRectF(c.accountX[i], 60, 136, 20));
    }
}

TEST(DesignGridTest, TruncationAndLimits) {
    // t() truncates toward zero, maps NaN to 0 and saturates at the int limits.
    EXPECT_EQ(DesignGrid::t(225.33), 225);
    EXPECT_EQ(DesignGrid::t(-2.7), -2);
    EXPECT_EQ(DesignGrid::t(std::nan("")), 0);
    EXPECT_EQ(DesignGrid::t(1e12), INT_MAX);
    EXPECT_EQ(DesignGrid::t(-1e12), INT_MIN);
    const DesignGrid g = DesignGrid::forScreen(QSizeF(320, 568));
    EXPECT_EQ(g.convertX(INT_MAX), INT_MAX);  // clamped, not undefined
    // Counts of zero or below give empty lists. Below, scaledRect at 320 by 568 maps −3 to t(−4) =
    // −4 and −10 to t(−17.75) = −17.
    EXPECT_TRUE(g.horizontalButtons(0, 169, 25).isEmpty());
    EXPECT_TRUE(g.verticalButtons(0, 0, -1, 82, 23, 10).isEmpty());
    // Zero and negative sizes go to the frame as computed.
    expectRect(g.scaledRect(-3, 0, 0, -10), QRectF(-4, 0, 0, -17));
}

class ImageUtilTest : public UiTest {};

TEST_F(ImageUtilTest, FactorsComeFromTheMainScreenOnceAndViewsUseThem) {
    ScreenDriver driver(QSize(320, 480));
    // Before any conversion the factors are unset, so their product is 0. The first convertY reads
    // the 320 by 480 screen and fixes sy = 1.5, so 100 → 150.
    EXPECT_EQ(ImageUtil::scaleX() * ImageUtil::scaleY(), 0.0);
    EXPECT_EQ(ImageUtil::convertY(100), 150);
    EXPECT_DOUBLE_EQ(ImageUtil::scaleY(), 1.5);
    ImageUtil::statusHeight(20);  // keeps nothing

    Label* label = ImageUtil::createLabel(10, 20, 100, 30, 12, QStringLiteral("ArialHebrew-Bold"),
                                          Qt::transparent, Qt::black, 2, QStringLiteral("متن"));
    // (10, 20, 100, 30) scales to (t(13.33), 30, t(133.33), 45) = (13, 30, 133, 45); the font size
    // and alignment pass through unchanged.
    EXPECT_EQ(label->frame(), QRectF(13, 30, 133, 45));
    EXPECT_EQ(label->font().pixelSize(), 12);  // never scaled
    EXPECT_TRUE(label->font().bold());
    EXPECT_EQ(label->textAlignment(), 2);
    delete label;

    TextField* secure = ImageUtil::createSecureTextField(18, 75, 117, 22);
    EXPECT_TRUE(secure->isSecureTextEntry());
    EXPECT_EQ(secure->keyboardType(), KeyboardType::NumberPad);
    EXPECT_EQ(secure->font().pixelSize(), 20);
    EXPECT_EQ(secure->returnKeyType(), 9);
    EXPECT_EQ(secure->borderStyle(), 0);
    delete secure;
    TextField* plain = ImageUtil::createTextField(18, 75, 117, 22);
    EXPECT_EQ(plain->keyboardType(), KeyboardType::Default);
    EXPECT_EQ(plain->autocorrectionType(), 1);
    delete plain;

    View* white = ImageUtil::createView(100, 100, nullptr);
    EXPECT_EQ(white->backgroundColor(), QColor(Qt::white));
    // The 100 by 100 view scales to 133 by 150 and is centred at ((320 − 133) / 2, (480 − 150) /
    // 2) = (93.5, 165).
    EXPECT_EQ(white->frame(), QRectF(93.5, 165, 133, 150));
    delete white;

    Button* titled = ImageUtil::createButton(10, 10, 50, 20, 14, QStringLiteral("HelveticaNeue"), Qt::gray,
                                             Qt::red, QStringLiteral("تایید"));
    EXPECT_EQ(titled->buttonType(), Button::System);
    EXPECT_EQ(titled->titleForState(Button::Normal), QStringLiteral("تایید"));
    EXPECT_EQ(titled->cornerRadius(), 5.0);
    EXPECT_EQ(titled->tintColor(), QColor(Qt::red));
    delete titled;
}

TEST_F(ImageUtilTest, ButtonRowsTakeTheirImagesByIndexAndMissingNamesGiveNoImage) {
    ScreenDriver driver;
    // Images go to buttons by index, with the normal and highlighted lists taken separately. A
    // button past a list's end gets no image for that state, so the third button has none.
    const QList<Button*> row = ImageUtil::createVerticalButtons(
        10, 10, 3, 20, 20, {"button_back_up.png"}, {"button_back_down.png", "button_send_down.png"});
    ASSERT_EQ(row.size(), 3);
    EXPECT_EQ(row[0]->backgroundImageForState(Button::Normal).name(), QStringLiteral("button_back_up.png"));
    EXPECT_EQ(row[0]->backgroundImageForState(Button::Highlighted).name(),
              QStringLiteral("button_back_down.png"));
    EXPECT_EQ(row[1]->backgroundImageForState(Button::Highlighted).name(),
              QStringLiteral("button_send_down.png"));
    EXPECT_TRUE(row[1]->backgroundImageForState(Button::Normal).isNull());
    EXPECT_TRUE(row[2]->backgroundImageForState(Button::Normal).isNull());
    EXPECT_TRUE(row[2]->backgroundImageForState(Button::Highlighted).isNull());
    qDeleteAll(row);

    // A name that finds no file leaves the view's image null.
    ImageView* missing = ImageUtil::createBackground(100, 100, QStringLiteral("no such picture.png"));
    EXPECT_TRUE(missing->image().isNull());
    delete missing;
}

#include <QImage>

#include "UiTestSupport.h"
#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"
#include "platform/ui/View.h"
#include "platform/ui/Window.h"
#include "uikit/ImageUtil.h"

namespace {

// The rows of the picture that hold ink (pixels much darker than the white
// behind the field): first and last, or -1 when there is none.
QPair<int, int> inkRows(const QImage& picture) {
    int top = -1, bottom = -1;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (qGray(picture.pixel(x, y)) < 128) {
                if (top < 0) top = y;
                bottom = y;
                break;
            }
        }
    }
    return {top, bottom};
}

// Shows one view, made by `make`, on a white screen; the view, or null.
template <class V>
V* showOnWhite(ScreenDriver& driver, const std::function<V*()>& make) {
    V* view = nullptr;
    auto* screen = new TestScreen(QStringLiteral("S"));
    screen->onLoad = [&](TestScreen* s) {
        s->view()->setBackgroundColor(Qt::white);
        view = make();
        s->view()->addSubview(view);
    };
    driver.show(screen);
    return view;
}

}  // namespace

class TextFieldPlacementTest : public UiTest {};

// Typed text sits in the middle of its field: the glyphs' ink, not the font's
// line box, is centred, whatever the script and whether the field is masked.
TEST_F(TextFieldPlacementTest, TextInkIsVerticallyCentred) {
    struct Case {
        const char* name;
        std::function<TextField*()> make;
        QString text;
    };
    const QList<Case> cases = {
        {"persian digits", [] { return ImageUtil::createNumeralTextField(18, 154, 117, 22); },
         QStringLiteral("۰۹۱۲۱۲۳۴۵۶۷")},
        {"latin digits", [] { return ImageUtil::createNumeralTextField(18, 154, 117, 22); },
         QStringLiteral("09121234567")},
        {"masked pin", [] { return ImageUtil::createSecureTextField(35, 144, 113, 22); },
         QStringLiteral("1234")},
        {"key",
         [] {
             TextField* f = ImageUtil::createTextField(19, 219, 202, 22);
             f->setFont(Font::systemFontOfSize(15));
             return f;
         },
         QStringLiteral("abcdef0123456789")},
        {"short code field", [] { return ImageUtil::createNumeralTextField(21, 105, 195, 19); },
         QStringLiteral("123456")},
        {"persian letters", [] { return ImageUtil::createTextField(19, 148, 201, 22); },
         QStringLiteral("کلید تبادل")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScreenDriver driver;
        TextField* field = showOnWhite(driver, c.make);
        ASSERT_NE(field, nullptr);
        field->setText(c.text);
        driver.settle();
        const QRect frame = field->frame().toAlignedRect();
        const QImage picture = driver.window()->grab(frame).toImage();
        const auto [top, bottom] = inkRows(picture);
        ASSERT_GE(top, 0) << "no text drawn";
        const double inkMiddle = (top + bottom + 1) / 2.0;
        const double fieldMiddle = picture.height() / 2.0;
        EXPECT_NEAR(inkMiddle, fieldMiddle, 1.5)
            << "ink rows " << top << ".." << bottom << " of " << picture.height();
    }
}

class LabelPlacementTest : public UiTest {};

// A label given a baseline draws every text on it: Persian letters and digits
// (from a fallback font with taller metrics) end on the same row as Latin
// digits, where centring alone would lift them.
TEST_F(LabelPlacementTest, TextSitsOnTheBaselineItIsGiven) {
    struct Case {
        const char* name;
        QString text;
    };
    const QList<Case> cases = {
        {"latin digits", QStringLiteral("1234")},
        {"persian digits", QStringLiteral("۲۳۴۵")},
        {"persian digits, another run", QStringLiteral("۴۷۲۳")},
    };
    constexpr double kBaseline = 24.0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScreenDriver driver;
        Label* label = showOnWhite<Label>(driver, [] {
            auto* l = new Label(QRectF(20, 100, 200, 30));
            l->setFont(Font::boldSystemFontOfSize(17));
            return l;
        });
        ASSERT_NE(label, nullptr);
        label->setText(c.text);
        label->setTextBaseline(kBaseline);
        EXPECT_DOUBLE_EQ(label->firstBaseline(), kBaseline);
        driver.settle();
        // Digits end on the baseline: the last row of ink is just above it.
        const QImage picture = driver.window()->grab(label->frame().toAlignedRect()).toImage();
        const int bottom = inkRows(picture).second;
        ASSERT_GE(bottom, 0) << "no text drawn";
        EXPECT_NEAR(bottom + 1, kBaseline, 1.0) << "ink ends on row " << bottom;
    }
}

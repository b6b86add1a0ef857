// The cheque serial is typed in two parts, 6 digits then 2, and every form
// that asks for it shows a box for each part: a customer who sees one box
// types 6 digits, takes the serial for whole and is refused on sending.
#include <QImage>

#include "ChequesTestSupport.h"
#include "platform/ui/Window.h"

using namespace cheques_test;

namespace {

struct SerialForm {
    const char* name;  // also the saved picture's name
    QList<int> path;   // rows tapped from the cheque-and-card menu; empty: the report form
};

// The white that fills a field's box; the panel around the boxes is a
// lighter grey-blue and the boxes' edges are darker.
bool isBoxFill(QRgb c) {
    return qRed(c) >= 252 && qGreen(c) >= 252 && qBlue(c) >= 252;
}
// The panel's own light ground: neither a box's fill nor its edge.
bool isPanelGround(QRgb c) {
    return !isBoxFill(c) && qRed(c) >= 230 && qGreen(c) >= 230 && qBlue(c) >= 230;
}

QRect inWindow(const View* v) {
    return QRect(v->mapTo(v->window(), QPoint(0, 0)), v->bounds().size().toSize());
}

// The box fill under `at`, as far as it reaches left and right along its row
// and up and down along its column.
struct Span {
    int left, right, top, bottom;
};
Span fillAround(const QImage& shot, QPoint at) {
    Span s{at.x(), at.x(), at.y(), at.y()};
    while (s.left > 0 && isBoxFill(shot.pixel(s.left - 1, at.y()))) --s.left;
    while (s.right + 1 < shot.width() && isBoxFill(shot.pixel(s.right + 1, at.y()))) ++s.right;
    while (s.top > 0 && isBoxFill(shot.pixel(at.x(), s.top - 1))) --s.top;
    while (s.bottom + 1 < shot.height() && isBoxFill(shot.pixel(at.x(), s.bottom + 1))) ++s.bottom;
    return s;
}

class ChequesSerialRowTest : public ChequeScreenTest {};

}  // namespace

// Each serial part lies in a box of its own, drawn where the field is, with
// the panel's ground between the two boxes.
TEST_F(ChequesSerialRowTest, EachSerialPartHasItsOwnBox) {
    const SerialForm forms[] = {
        {"cheque_confirm", {1}},
        {"cheque_inquiry", {2}},
        {"bounced_cheque_cost", {5, 1}},
        {"bounced_cheque_report", {5, 2}},
        {"special_cheque_confirm", {7, 1}},
        {"special_cheque_closed", {7, 4}},
        {"special_cheque_edit", {7, 2}},
        {"special_cheque_delete", {7, 3}},
        {"special_cheque_report", {}},
    };
    for (const SerialForm& f : forms) {
        SCOPED_TRACE(f.name);
        ChequeFormViewController* form = openChequeForm(f.path);
        ASSERT_NE(form, nullptr);
        const ChequeEntry& e = form->entry();
        ASSERT_TRUE(e.serialFirstPart && e.serialSecPart);
        ASSERT_TRUE(driver().isVisible(e.serialFirstPart) && driver().isVisible(e.serialSecPart));
        driver().savePng(QStringLiteral("cheques_serial_row_") + QString::fromLatin1(f.name));
        const QImage shot = driver().window()->grab().toImage().convertToFormat(QImage::Format_RGB32);

        const QRect first = inWindow(e.serialFirstPart), second = inWindow(e.serialSecPart);
        ASSERT_LT(first.right(), second.left());
        // The box's edge is drawn on the field's own edge: its fill starts a
        // pixel or two inside, three where the scaled picture's edge falls
        // between two pixels.
        constexpr int kEdge = 3;
        QList<Span> boxes;
        for (const QRect& field : {first, second}) {
            const Span box = fillAround(shot, field.center());
            EXPECT_LE(box.left, field.left() + kEdge) << "box ends right of the field's left edge";
            EXPECT_GE(box.right, field.right() - kEdge) << "box ends left of the field's right edge";
            EXPECT_LE(box.top, field.top() + kEdge) << "box ends below the field's top";
            EXPECT_GE(box.bottom, field.bottom() - kEdge) << "box ends above the field's bottom";
            boxes.append(box);
        }
        // Between the fields, along the row, the fill stops and the panel shows.
        EXPECT_LT(boxes[0].right, boxes[1].left) << "both parts lie in one box";
        const int row = first.center().y();
        int ground = 0;
        for (int x = first.right() + 1; x < second.left(); ++x) ground += isPanelGround(shot.pixel(x, row));
        EXPECT_GE(ground, 1) << "no panel between the two boxes";

        ASSERT_TRUE(tapButton(form, 0));
        backToMainMenu();
    }
}

// The cheque forms on the small screen (320 x 480): every field and button
// can be reached by a click.
#include "AccountsTestSupport.h"
#include "features/cheques/BouncedChequeViewController.h"
#include "features/cheques/ChequeBookTypeViewController.h"
#include "features/cheques/ChequeConfirmViewController.h"
#include "features/cheques/SpecialChequeClosedConfirmViewController.h"
#include "features/cheques/SpecialChequeConfirmConfirmViewController.h"
#include "features/cheques/SpecialChequeConfirmViewController.h"
#include "platform/ui/Button.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TextField.h"

using namespace accounts_test;

namespace {

// The forms are built directly rather than reached through the menu, so no demo bank or menu state
// is needed.
class ChequesLayoutTest : public FeatureScreenTest {};

// Gives each screen type a plain function with one signature, so the table below can hold them
// side by side.
template <class Screen>
ViewController* make(QObject* parent) {
    return new Screen(parent);
}

}  // namespace

TEST_F(ChequesLayoutTest, TheTallestFormsFitTheSmallScreen) {
    const std::pair<const char*, ViewController* (*)(QObject*)> screens[] = {
        {"cheques_small_confirm_form", &make<ChequeConfirmViewController>},
        {"cheques_small_bounced_form", &make<BouncedChequeViewController>},
        {"cheques_small_special_confirm_form", &make<SpecialChequeConfirmViewController>},
        {"cheques_small_special_confirm_confirm", &make<SpecialChequeConfirmConfirmViewController>},
        {"cheques_small_special_closed_confirm", &make<SpecialChequeClosedConfirmViewController>},
    };
    // Each screen gets a new 320 x 480 driver and opener, and is framed to the opener's bounds
    // before it is presented.
    for (const auto& [name, factory] : screens) {
        SCOPED_TRACE(name);
        ImageUtil::resetScaleForTesting();
        ScreenDriver driver(QSize(320, 480));
        Opener* opener = showOpener(driver);
        ViewController* screen = factory(opener);
        screen->view()->setFrame(opener->view()->bounds());
        opener->presentModalViewController(screen, true);
        driver.settle();
        // Walks the whole view tree breadth first: each view taken from the front adds its own
        // subviews to the back.
        QList<View*> todo = screen->view()->subviews();
        int checked = 0;
        while (!todo.isEmpty()) {
            View* v = todo.takeFirst();
            todo += v->subviews();
            // Only text fields and buttons are checked, and a view hidden itself is skipped.
            if (!qobject_cast<TextField*>(v) && !qobject_cast<Button*>(v)) continue;
            if (v->isHidden()) continue;
            EXPECT_TRUE(driver.reaches(v)) << v->metaObject()->className() << " tag " << v->tag();
            ++checked;
        }
        // At least three controls must have been checked, so a screen whose controls never
        // appeared cannot pass with none.
        EXPECT_GE(checked, 3);
        driver.savePng(QString::fromLatin1(name));
    }
}

// However many chequebook types the bank offers, every one can be tapped and
// none lies over the back button, on both screens.
TEST_F(ChequesLayoutTest, EveryChequebookTypeKeepsAboveTheBackButton) {
    // Both screen heights, with type counts of 3, 10, 11 and 16.
    for (const QSize size : {QSize(320, 568), QSize(320, 480)}) {
        for (int count : {3, 10, 11, 16}) {
            SCOPED_TRACE(QStringLiteral("%1 types at %2").arg(count).arg(size.height()).toStdString());
            ImageUtil::resetScaleForTesting();
            ScreenDriver driver(size);
            Opener* opener = showOpener(driver);
            auto* screen = new ChequeBookTypeViewController(opener);
            QString types;
            // Each code is written as two zero-padded digits, so for a count of 3 the string is
            // "010203".
            for (int code = 1; code <= count; ++code) types += QStringLiteral("%1").arg(code, 2, 10, QLatin1Char('0'));
            screen->setChequeTypes(types);
            screen->view()->setFrame(opener->view()->bounds());
            opener->presentModalViewController(screen, true);
            driver.settle();
            // One button per type, which the size check below holds to.
            const QList<Button*> rows = screen->typeButtons();
            ASSERT_EQ(rows.size(), count);
            Button* back = nullptr;
            // The back button is the direct subview that is a Button with tag 0.
            for (View* v : screen->view()->subviews())
                if (auto* b = qobject_cast<Button*>(v); b && b->tag() == 0) back = b;
            ASSERT_NE(back, nullptr);
            for (Button* row : rows) {
                // A row's bottom may touch the back button's top but not pass it.
                EXPECT_LE(row->frame().bottom(), back->frame().top()) << "type " << row->tag();
                EXPECT_TRUE(driver.reaches(row)) << "type " << row->tag();
            }
            EXPECT_TRUE(driver.reaches(back));
            // An image is saved only for the longest list.
            if (count == 16) driver.savePng(QStringLiteral("cheques_types_16_%1").arg(size.height()));
        }
    }
}

// The cheque forms on the small screen (320 x 480): every field and button
// can be reached by a click.
#include "AccountsTestSupport.h"
#include "features/cheques/BouncedChequeViewController.h"
#include "features/cheques/ChequeConfirmViewController.h"
#include "features/cheques/SpecialChequeClosedConfirmViewController.h"
#include "features/cheques/SpecialChequeConfirmConfirmViewController.h"
#include "features/cheques/SpecialChequeConfirmViewController.h"
#include "platform/ui/Button.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TextField.h"

using namespace accounts_test;

namespace {

class ChequesLayoutTest : public FeatureScreenTest {};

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
    for (const auto& [name, factory] : screens) {
        SCOPED_TRACE(name);
        ImageUtil::resetScaleForTesting();
        ScreenDriver driver(QSize(320, 480));
        Opener* opener = showOpener(driver);
        ViewController* screen = factory(opener);
        screen->view()->setFrame(opener->view()->bounds());
        opener->presentModalViewController(screen, true);
        driver.settle();
        QList<View*> todo = screen->view()->subviews();
        int checked = 0;
        while (!todo.isEmpty()) {
            View* v = todo.takeFirst();
            todo += v->subviews();
            if (!qobject_cast<TextField*>(v) && !qobject_cast<Button*>(v)) continue;
            if (v->isHidden()) continue;
            EXPECT_TRUE(driver.reaches(v)) << v->metaObject()->className() << " tag " << v->tag();
            ++checked;
        }
        EXPECT_GE(checked, 3);
        driver.savePng(QString::fromLatin1(name));
    }
}

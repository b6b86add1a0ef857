/*
 * Checks TNCheckBoxGroup and RadioButton. For a group, the test covers its layout numbers, that a
 * tap on an item's hidden button flips only that item and posts one "groupChanged" notice, and
 * that markAll changes every item silently. For radio buttons, selecting one by tap clears every
 * other live button with the same group id, including buttons outside the shown screen. Observers
 * are registered per group id and may be destroyed before later taps. setSelectionTrue selects
 * without notifying or clearing others.
 */
#include <QPointer>

#include "UiTestSupport.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/NotificationCenter.h"
#include "uikit/RadioButton.h"
#include "uikit/TNCheckBoxGroup.h"

namespace {

// Builds one item with the checked/unchecked art; the tag passed here is overwritten by the group
// with the item's array index.
std::shared_ptr<TNImageCheckBoxData> item(const QString& id, qint64 tag = 99) {
    auto d = std::make_shared<TNImageCheckBoxData>();
    d->identifier = id;
    d->tag = tag;
    d->checkedImage = Image::named(QStringLiteral("checked"));
    d->uncheckedImage = Image::named(QStringLiteral("unchecked"));
    return d;
}

// Asserts the group id on every callback, so any notice for another group fails the test.
class Observer : public QObject, public RadioButtonDelegate {
public:
    QList<quint64> indexes;
    void radioButtonSelectedAtIndex(quint64 index, const QString& group) override {
        EXPECT_EQ(group, QStringLiteral("first group"));
        indexes.append(index);
    }
};

}  // namespace

class CheckBoxTest : public UiTest {};

TEST_F(CheckBoxTest, ATapFlipsOneItemAndPostsOnceMarkAllPostsNothing) {
    ScreenDriver driver;
    auto* screen = new TestScreen(QStringLiteral("S"));
    TNCheckBoxGroup* group = nullptr;
    screen->onLoad = [&](TestScreen* s) {
        // With 1 as the layout argument the items stack (two items give a 70-high frame); the row
        // test uses 0 for side by side.
        group = new TNCheckBoxGroup({item("10", 7), item("11", 3)}, 1);
        group->create();
        // convertX(213) and convertY(68) give the 284 and 120 seen in the frame check.
        group->setPosition(QPointF(ImageUtil::convertX(213), ImageUtil::convertY(68)));
        s->view()->addSubview(group);
    };
    driver.show(screen);
    int posts = 0;
    QObject observer;
    // The observer is keyed on the group as sender, and every post must come from it.
    NotificationCenter::addObserver(&observer, QStringLiteral("groupChanged"), group, [&](QObject* sender) {
        EXPECT_EQ(sender, group);
        ++posts;
    });
    // Tags follow the array order, whatever they were.
    EXPECT_EQ(group->checkBoxData()[0]->tag, 0);
    EXPECT_EQ(group->checkBoxData()[1]->tag, 1);
    EXPECT_EQ(group->frame(), QRectF(284, 120, 50, 70));  // 50 wide after setPosition; 2 × (20 + 15) high

    TNImageCheckbox* first = group->radioButtons()[0];
    // Taps go to the item's hidden button laid over the box, not to the image.
    EXPECT_TRUE(driver.tap(first->btnHidden()));
    EXPECT_TRUE(group->checkBoxData()[0]->checked);
    EXPECT_FALSE(group->checkBoxData()[1]->checked);
    EXPECT_EQ(first->imageView()->image().name(), QStringLiteral("checked"));
    EXPECT_EQ(posts, 1);
    EXPECT_EQ(group->checkedCheckBoxes().size(), 1);
    EXPECT_EQ(group->checkedCheckBoxes()[0]->identifier, QStringLiteral("10"));
    driver.savePng(QStringLiteral("uikit_checkbox_column"));

    // markAll checks or clears every item without posting, so posts stays at the one from the tap.
    group->markAll(true);
    EXPECT_EQ(posts, 1);
    EXPECT_EQ(group->checkedCheckBoxes().size(), 2);
    group->markAll(false);
    EXPECT_TRUE(group->checkedCheckBoxes().isEmpty());
    // The unchecked list keeps the items' array order.
    EXPECT_EQ(group->uncheckedCheckBoxes()[0]->identifier, QStringLiteral("10"));
    EXPECT_EQ(group->uncheckedCheckBoxes()[1]->identifier, QStringLiteral("11"));
    EXPECT_EQ(group->radioButtons()[1]->imageView()->image().name(), QStringLiteral("unchecked"));
    EXPECT_EQ(group->checkBoxData()[0]->description(),
              QStringLiteral("[TNCheckBoxData] Identifier: 10 - Tag: 0 - Checked: 0"));
}

// Without a screen the group is only created and measured, not shown.
TEST_F(CheckBoxTest, RowLayoutArithmetic) {
    ScreenDriver driver;
    TNCheckBoxGroup row({item("a"), item("b")}, 0);
    row.create();
    // Each box: 20 (image) + 15 + 150 (label) = 185 wide, 20 high.
    EXPECT_EQ(row.radioButtons()[0]->frame(), QRectF(0, 0, 185, 20));
    // The second box starts at 200, leaving 15 points after the first box's 185.
    EXPECT_EQ(row.radioButtons()[1]->frame(), QRectF(200, 0, 185, 20));
    EXPECT_EQ(row.widthOfComponent(), 400);
    EXPECT_EQ(row.heightOfComponent(), 20);
    EXPECT_EQ(row.frame(), QRectF(0, 0, 400, 20));
    row.setPosition(QPointF(5, 6));
    // setPosition moves the frame and leaves it 50 wide, as in the column test, whatever the
    // computed width.
    EXPECT_EQ(row.frame(), QRectF(5, 6, 50, 20));
}

TEST_F(CheckBoxTest, RadioSelectionIsExclusiveAcrossScreensAndObserversAreWeak) {
    ScreenDriver driver;
    auto* screen = new TestScreen(QStringLiteral("S"));
    // Made before any screen and never added to a view, yet still part of "first group".
    QPointer<RadioButton> earlier = new RadioButton(QStringLiteral("first group"), 0);
    earlier->setSelectionTrue();
    RadioButton *zero = nullptr, *one = nullptr;
    auto* other = new RadioButton(QStringLiteral("second group"), 0);
    other->setSelectionTrue();
    screen->onLoad = [&](TestScreen* s) {
        zero = new RadioButton(QStringLiteral("first group"), 0);
        one = new RadioButton(QStringLiteral("first group"), 1);
        zero->setFrame(QRectF(ImageUtil::convertX(20), ImageUtil::convertY(100), 22, 22));
        one->setFrame(QRectF(ImageUtil::convertX(20), ImageUtil::convertY(130), 22, 22));
        s->view()->addSubview(zero);
        s->view()->addSubview(one);
    };
    driver.show(screen);
    auto observer = std::make_unique<Observer>();
    RadioButton::addObserverForGroupId(QStringLiteral("first group"), observer.get());
    // Registering under an empty id has no effect.
    RadioButton::addObserverForGroupId(QString(), observer.get());  // ignored
    zero->setSelectionTrue();
    EXPECT_TRUE(zero->isSelected());
    EXPECT_TRUE(earlier->isSelected());  // setSelectionTrue tells nobody
    // A tap notifies the observer with the button's index and deselects the rest of its group.
    EXPECT_TRUE(driver.tap(one));
    EXPECT_EQ(observer->indexes, (QList<quint64>{1}));
    EXPECT_TRUE(one->isSelected());
    EXPECT_FALSE(zero->isSelected());
    EXPECT_FALSE(earlier->isSelected());  // a button of an earlier screen too
    EXPECT_TRUE(other->isSelected());     // another group is untouched
    EXPECT_EQ(one->button()->currentImage().name(), QStringLiteral("RadioButton-Selected"));
    EXPECT_EQ(zero->button()->currentImage().name(), QStringLiteral("RadioButton-Unselected"));
    driver.savePng(QStringLiteral("uikit_radio_buttons"));

    // The observer's screen and an old button are gone: a tap still works.
    observer.reset();
    delete earlier.data();
    EXPECT_TRUE(driver.tap(zero));
    EXPECT_TRUE(zero->isSelected());
    EXPECT_FALSE(one->isSelected());
    // setEnable(0) disables the inner button.
    one->setEnable(0);
    EXPECT_FALSE(one->button()->isEnabled());
    zero->clearSelection();
    EXPECT_FALSE(zero->isSelected());
    // This button was never placed in a view, so the test deletes it itself.
    delete other;
}

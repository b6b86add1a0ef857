/*
 * Turns a list of shared items into a row or column of image check boxes and reports their taps.
 * create() builds the boxes and then sizes the group from the extent they reached. Building fills
 * each item's missing font and colour from the group's defaults, gives every image item a box and
 * sets its tag to its index. Boxes report taps through checkBoxDidChange, which posts the group's
 * notification. The checked and unchecked lists read the items' flags directly.
 */
#include "uikit/TNCheckBoxGroup.h"

#include "platform/ui/Font.h"
#include "platform/ui/NotificationCenter.h"
#include "uikit/ImageUtil.h"

TNCheckBoxGroup::TNCheckBoxGroup(const QList<TNCheckBoxItem>& checkBoxData, quint64 style)
    : View(QRectF()), data_(checkBoxData), layout_(style) {}

QFont TNCheckBoxGroup::labelFont() {
    // Chosen on first use and stored, so every later item gets the same 14-point system font.
    if (!labelFont_) labelFont_ = Font::systemFontOfSize(14);
    return *labelFont_;
}

QColor TNCheckBoxGroup::labelColor() {
    // An invalid colour means none was set; black is stored on first use.
    if (!labelColor_.isValid()) labelColor_ = Qt::black;
    return labelColor_;
}

// Margin, font and colour are read while the boxes are built, so they must be set before this
// call.
void TNCheckBoxGroup::create() {
    createCheckBoxes();
    setFrame(QRectF(0, 0, width_, height_));
}

void TNCheckBoxGroup::createCheckBoxes() {
    qint64 x = 0, y = 0, h = 0;
    QList<TNImageCheckbox*> list;
    for (int i = 0; i < data_.size(); ++i) {
        const TNCheckBoxItem& item = data_[i];
        if (!item) continue;
        // Defaults are written into the shared item before the type test, so items that get no box
        // receive them too.
        if (!item->labelFont) item->labelFont = labelFont();
        if (!item->labelColor.isValid()) item->labelColor = labelColor();
        auto image = std::dynamic_pointer_cast<TNImageCheckBoxData>(item);
        if (!image) continue;  // only image items make boxes
        auto* box = new TNImageCheckbox(image);
        // The tag is the index in the whole list, counting nulls and non-image items: for [image,
        // plain, image] the two boxes get tags 0 and 2.
        item->tag = i;
        box->setDelegate(this);
        const QRectF f = box->frame();
        if (layout_ == 1)
            box->setFrame(QRectF(0, y, f.width(), f.height()));
        else
            box->setFrame(QRectF(x, 0, f.width(), f.height()));
        addSubview(box);
        // Both x and y advance by the box's size plus margin_ for every box, whichever layout is
        // used.
        x = DesignGrid::t(x + f.width() + margin_);
        y = DesignGrid::t(y + f.height() + margin_);
        // A column's height is y, which includes the margin after the last box; a row's height is
        // its tallest box.
        if (layout_ == 1)
            h = y;
        else
            h = DesignGrid::t(std::max<double>(h, f.height()));
        list.append(box);
    }
    width_ = x;
    height_ = h;
    boxes_ = list;
}

void TNCheckBoxGroup::setPosition(const QPointF& position) {
    // position_ is not written, so position() keeps its earlier value.
    setFrame(QRectF(position.x(), position.y(), 50, frame().height()));
}

void TNCheckBoxGroup::checkBoxDidChange(TNCheckBox*) {
    // The sender is the group, not the box; listeners learn what changed from the checked lists.
    NotificationCenter::post(QString::fromLatin1(kGroupChanged), this);
}

void TNCheckBoxGroup::markAll(bool checked) {
    // Each box is redrawn directly and its delegate is not called.
    for (TNImageCheckbox* box : boxes_) {
        if (box->data()) box->data()->checked = checked;
        box->checkWithAnimation(checked);
    }
}

QList<TNCheckBoxItem> TNCheckBoxGroup::checkedCheckBoxes() const {
    QList<TNCheckBoxItem> out;
    // Items without a box are included, in list order; null items are skipped.
    for (const auto& d : data_)
        if (d && d->checked) out.append(d);
    return out;
}

QList<TNCheckBoxItem> TNCheckBoxGroup::uncheckedCheckBoxes() const {
    QList<TNCheckBoxItem> out;
    for (const auto& d : data_)
        if (d && !d->checked) out.append(d);
    return out;
}

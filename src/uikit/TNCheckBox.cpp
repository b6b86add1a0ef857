/*
 * Builds a check box from a shared item. A subclass constructor creates the box view, then calls
 * setup(), which places the label to the box's right and lays a transparent button over both.
 * setup() then draws the item's current state and sizes the view to the button. A tap flips the
 * item's checked flag, redraws the box and tells the delegate, unless that delegate is a QObject
 * that has since been destroyed.
 */
#include "uikit/TNCheckBox.h"

#include <cmath>

#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "uikit/ImageUtil.h"

TNCheckBox::TNCheckBox(TNCheckBoxItem data) : View(QRectF()), data_(std::move(data)) {}

void TNCheckBox::setDelegate(TNCheckBoxDelegate* delegate) {
    delegate_ = delegate;
    // A QObject delegate is tracked by a QPointer that becomes null when it is destroyed; any
    // other delegate leaves the guard null.
    delegateGuard_ = dynamic_cast<QObject*>(delegate);
    // Records whether the guard applies, so a delegate that is not a QObject is still called even
    // though its guard is always null.
    delegateGuarded_ = delegateGuard_ != nullptr;
}

// The order matters: createLabel reads the box's frame and createHiddenButton reads the label's
// frame, so createCheckbox must have run first. The view's frame is then taken from the button,
// which spans from x 0 to the label's right edge.
void TNCheckBox::setup() {
    createLabel();
    createHiddenButton();
    checkWithAnimation(false);
    setFrame(btnHidden_->frame());
}

void TNCheckBox::createLabel() {
    const QRectF box = checkBox_ ? checkBox_->frame() : QRectF();
    // The label sits 15 points right of the box, 150 by 5. For a 20 by 20 box at the origin it is
    // (35, 7.5, 150, 5); with no box it is (15, -2.5, 150, 5).
    lblLabel_ = new Label(QRectF(box.x() + box.width() + 15, (box.height() - 5) / 2, 150, 5));
    lblLabel_->setNumberOfLines(0);
    lblLabel_->setLineBreakMode(0);
    if (data_) {
        if (data_->labelFont) lblLabel_->setFont(*data_->labelFont);
        if (data_->labelColor.isValid()) lblLabel_->setTextColor(data_->labelColor);
        lblLabel_->setText(data_->labelText);
    }
    lblLabel_->setBackgroundColor(QColor(0, 0, 0, 0));
    addSubview(lblLabel_);
}

void TNCheckBox::createHiddenButton() {
    const QRectF box = checkBox_ ? checkBox_->frame() : QRectF();
    const QRectF label = lblLabel_->frame();
    // The button is as tall as the taller of label and box, run through DesignGrid::t. It is as
    // wide as the label's right edge, 35 + 150 = 185 in the example above.
    const double height = DesignGrid::t(std::max(label.height(), box.height()));
    btnHidden_ = new Button(Button::Custom, QRectF(0, 0, label.x() + label.width(), height));
    btnHidden_->addTarget(this, &TNCheckBox::buttonTapped);
    addSubview(btnHidden_);
}

void TNCheckBox::buttonTapped(Button*) {
    if (!data_) return;
    data_->checked = !data_->checked;
    checkWithAnimation(true);
    // The item has already flipped and the box been redrawn when the delegate hears of it; with no
    // item the tap does nothing.
    if (delegate_ && (!delegateGuarded_ || delegateGuard_)) delegate_->checkBoxDidChange(this);
}

// Keeps the current size and moves only the top-left corner; position_ is what position() reports.
void TNCheckBox::setPosition(const QPointF& position) {
    position_ = position;
    QRectF f = frame();
    f.moveTopLeft(position);
    setFrame(f);
}

TNImageCheckbox::TNImageCheckbox(std::shared_ptr<TNImageCheckBoxData> data)
    : TNCheckBox(data), imageData_(std::move(data)) {
    // Called here rather than from the base constructor: virtual calls made while the base is
    // being built would not reach these overrides.
    createCheckbox();
    setup();
}

void TNImageCheckbox::createCheckbox() {
    // The box is sized to the unchecked image; with no item it has zero size.
    const QSizeF size = imageData_ ? imageData_->uncheckedImage.size() : QSizeF();
    checkBox_ = new View(QRectF(QPointF(0, 0), size));
    // The box takes no touches itself; taps reach the hidden button laid over it.
    checkBox_->setUserInteractionEnabled(false);
    imageView_ = new ImageView(imageData_ ? imageData_->uncheckedImage : Image());
    checkBox_->addSubview(imageView_);
    addSubview(checkBox_);
}

// The animated flag is ignored; the image follows the item's checked flag.
void TNImageCheckbox::checkWithAnimation(bool) {
    if (!imageData_ || !imageView_) return;
    imageView_->setImage(imageData_->checked ? imageData_->checkedImage : imageData_->uncheckedImage);
}

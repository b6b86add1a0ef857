/*
 * Declares a check-box view, its delegate and an image-drawing subclass. The base builds its label
 * and hidden button around a box view that subclasses create in createCheckbox() and redraw in
 * checkWithAnimation(). Because the item is shared by pointer, a flipped flag is seen by every
 * holder of it. The delegate is kept as a raw pointer, plus a QPointer guard when it is a QObject.
 */
#pragma once
#include <QPointer>

#include "platform/ui/View.h"
#include "uikit/TNCheckBoxData.h"

class Button;
class ImageView;
class Label;
class TNCheckBox;

class TNCheckBoxDelegate {
public:
    virtual ~TNCheckBoxDelegate() = default;
    // The default does nothing, so implementers override only what they need.
    virtual void checkBoxDidChange(TNCheckBox*) {}
};

// A check box: the box, a label beside it and a transparent button over both.
// The box only mirrors its item's checked flag.
class TNCheckBox : public View {
    Q_OBJECT
public:
    explicit TNCheckBox(TNCheckBoxItem data);

    TNCheckBoxItem data() const { return data_; }
    View* checkBox() const { return checkBox_; }
    Label* lblLabel() const { return lblLabel_; }
    Button* btnHidden() const { return btnHidden_; }
    QPointF position() const { return position_; }
    void setPosition(const QPointF& position);
    QString identifier() const { return identifier_; }
    void setIdentifier(const QString& id) { identifier_ = id; }
    QString label() const { return label_; }
    void setLabel(const QString& label) { label_ = label; }
    void setDelegate(TNCheckBoxDelegate* delegate);

    void setup();
    // The base leaves checkBox_ null, so the label and button are laid out against an empty
    // rectangle.
    virtual void createCheckbox() {}
    // Redraws the box from the item's flag; the base draws nothing.
    virtual void checkWithAnimation(bool animated) { Q_UNUSED(animated); }
    void createLabel();
    void createHiddenButton();
    void buttonTapped(Button* button);

protected:
    // May be null: the label then stays empty and taps change nothing.
    TNCheckBoxItem data_;
    View* checkBox_ = nullptr;
    Label* lblLabel_ = nullptr;
    Button* btnHidden_ = nullptr;
    // Written only by setPosition; setFrame alone leaves it as it was.
    QPointF position_;
    // Stored for callers only: the label's text comes from the item's labelText, not from label_.
    QString identifier_, label_;
    TNCheckBoxDelegate* delegate_ = nullptr;
    QPointer<QObject> delegateGuard_;
    // True only when the delegate is a QObject, so a null guard then means it has been destroyed.
    bool delegateGuarded_ = false;
};

// A check box drawn with the item's checked and unchecked images.
class TNImageCheckbox : public TNCheckBox {
    Q_OBJECT
public:
    explicit TNImageCheckbox(std::shared_ptr<TNImageCheckBoxData> data);
    void createCheckbox() override;
    void checkWithAnimation(bool animated) override;
    ImageView* imageView() const { return imageView_; }

private:
    // The same item as data_, kept with its image type.
    std::shared_ptr<TNImageCheckBoxData> imageData_;
    ImageView* imageView_ = nullptr;
};

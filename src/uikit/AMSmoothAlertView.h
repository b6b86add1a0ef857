#pragma once
#include <QFont>
#include <QPointer>
#include <functional>
#include <memory>

#include "platform/ui/View.h"

class AMSmoothAlertView;
class Button;
class ImageView;
class Label;

class AMSmoothAlertViewDelegate {
public:
    virtual ~AMSmoothAlertViewDelegate() = default;
    virtual void alertViewWillShow(AMSmoothAlertView*) {}
    virtual void alertViewDidShow(AMSmoothAlertView*) {}
    virtual void alertViewWillDismiss(AMSmoothAlertView*) {}
    virtual void alertViewDidDismiss(AMSmoothAlertView*) {}
    virtual void alertViewDidDismissWithButton(AMSmoothAlertView*, Button*) {}
};

// The alert's round badge: coloured by the alert type (or a given colour).
class AMBouncingView : public View {
    Q_OBJECT
public:
    AMBouncingView(const QRectF& frame, int imageSize, qint64 alertType, const QColor& color = QColor());
    // A frame of the given size centred on the view's current frame.
    QRectF newFrameWithWidth(double width, double height) const;
    ImageView* image() const { return image_; }

protected:
    void drawContent(QPainter& painter, const QRectF& bounds) override;

private:
    ImageView* image_ = nullptr;
};

// The animated alert: a blurred picture of the screen, a small panel with the
// message and a button, and a bouncing badge on the panel's top edge. The
// title is built but not shown (it would cover the message). A tap on a button
// fades the alert out and removes it.
class AMSmoothAlertView : public View {
    Q_OBJECT
public:
    enum AnimationType { Drop = 0, Fade = 1 };
    using Completion = std::function<void(AMSmoothAlertView*, Button*)>;

    AMSmoothAlertView(qint64 animationType, const QString& title, const QString& text, bool cancelButton,
                      qint64 alertType, const QColor& color = QColor(), Completion completion = {});
    ~AMSmoothAlertView() override;

    static AMSmoothAlertView* initDropAlertWithTitle(const QString& title, const QString& text,
                                                     bool cancelButton, qint64 alertType,
                                                     const QColor& color = QColor(),
                                                     Completion completion = {});
    static AMSmoothAlertView* initFadeAlertWithTitle(const QString& title, const QString& text,
                                                     bool cancelButton, qint64 alertType,
                                                     const QColor& color = QColor(),
                                                     Completion completion = {});

    void show();
    void dismissAlertView();
    void handleButtonTouched(Button* button);

    void setTitleText(const QString& text);
    void setMessageText(const QString& text);
    void setTitleFont(const QFont& font);
    void setTextFont(const QFont& font);
    void setCornerRadius(float radius);
    float cornerRadius() const { return cornerRadius_; }
    void setColorForButton(const QColor& color, Button* button, qint64 type);

    qint64 animationType() const { return animationType_; }
    bool isDisplayed() const { return displayed_; }
    void setDelegate(AMSmoothAlertViewDelegate* delegate);
    void setCompletionBlock(Completion completion) { completion_ = std::move(completion); }

    View* alertView() const { return alertView_; }
    AMBouncingView* circleView() const { return circleView_; }
    ImageView* bg() const { return bg_; }
    ImageView* logoView() const { return logoView_; }
    Label* titleLabel() const { return titleLabel_.get(); }
    Label* textLabel() const { return textLabel_; }
    Button* defaultButton() const { return defaultButton_; }
    Button* cancelButton() const { return cancelButton_; }
    // Where the badge is centred, in the alert's coordinates.
    QPointF badgeCenter() const;

    // The default button's pictures: the captioned pair ("بازگشت" drawn in)
    // while the button has no title, the captionless pair once it has one.
    static constexpr const char* kCaptionedButtonUp = "button_back_up.png";
    static constexpr const char* kCaptionedButtonDown = "button_back_down.png";
    static constexpr const char* kPlainButtonUp = "button_back_plain_up.png";
    static constexpr const char* kPlainButtonDown = "button_back_plain_down.png";

    static QRectF screenFrame();
    static QRectF newFrameForView(const View* view, double width, double height);
    // The picture of the window at build time, blurred.
    QImage performScreenshotAndBlur();
    static QImage convertViewToImage();

private:
    void build(const QString& title, const QString& text, bool cancelButton, qint64 alertType,
               const QColor& color);
    void dropEntrance();
    void fadeEntrance();
    void bounce();
    void matchDefaultButtonImages();
    AMSmoothAlertViewDelegate* delegateOrNull() const;

    qint64 animationType_;
    View* alertView_ = nullptr;
    View* badgeHolder_ = nullptr;
    AMBouncingView* circleView_ = nullptr;
    ImageView* bg_ = nullptr;
    ImageView* logoView_ = nullptr;
    std::unique_ptr<Label> titleLabel_;
    Label* textLabel_ = nullptr;
    Button* defaultButton_ = nullptr;
    Button* cancelButton_ = nullptr;
    bool displayed_ = false;
    float cornerRadius_ = 0;
    AMSmoothAlertViewDelegate* delegate_ = nullptr;
    QPointer<QObject> delegateGuard_;
    bool delegateGuarded_ = false;
    Completion completion_;
};

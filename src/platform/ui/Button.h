#pragma once
#include <QFont>
#include <QHash>

#include "platform/ui/Control.h"
#include "platform/ui/Image.h"

// A tappable button with per-state background images, images, titles and
// title colours. States: normal 0, highlighted 1, disabled 2, selected 4; a
// state without its own value falls back to normal. A button never takes the
// keyboard focus, so tapping it does not end the editing of a text field.
class Button : public Control {
    Q_OBJECT
public:
    enum Type { Custom = 0, System = 1 };
    enum State { Normal = 0, Highlighted = 1, Disabled = 2, Selected = 4 };

    explicit Button(int type = Custom, const QRectF& frame = QRectF());
    static Button* buttonWithType(int type) { return new Button(type); }
    int buttonType() const { return type_; }

    void setBackgroundImage(const Image& image, int state);
    Image backgroundImageForState(int state) const;
    void setImage(const Image& image, int state);
    Image imageForState(int state) const;
    void setTitle(const QString& title, int state);
    QString titleForState(int state) const;
    void setTitleColor(const QColor& color, int state);
    QColor titleColorForState(int state) const;

    // What the button shows in its present state.
    int currentState() const;
    QString currentTitle() const;
    Image currentBackgroundImage() const;
    Image currentImage() const;

    QFont titleFont() const { return titleFont_; }
    void setTitleFont(const QFont& font);
    QColor tintColor() const { return tint_; }
    void setTintColor(const QColor& color);
    // When on (the default), a highlighted button without a highlighted image
    // shows its normal image darkened.
    void setAdjustsImageWhenHighlighted(bool adjusts) { adjusts_ = adjusts; }
    bool adjustsImageWhenHighlighted() const { return adjusts_; }

signals:
    // A title was set (for any state), so a holder can match the background to it.
    void titleChanged();

protected:
    void drawContent(QPainter& painter, const QRectF& bounds) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    template <class V>
    V pick(const QHash<int, V>& table, bool* exact = nullptr) const;
    int type_;
    QHash<int, Image> backgrounds_, images_;
    QHash<int, QString> titles_;
    QHash<int, QColor> titleColors_;
    QFont titleFont_;
    QColor tint_;
    bool adjusts_ = true;
    bool tracking_ = false;
};

#pragma once
#include <QList>
#include <optional>

#include "platform/ui/View.h"
#include "uikit/TNCheckBox.h"

// A row (layout 0) or column (layout 1) of image check boxes. A tap on a box
// flips its item and posts "groupChanged" with the group as sender;
// markAll() sets every item and posts nothing.
class TNCheckBoxGroup : public View, public TNCheckBoxDelegate {
    Q_OBJECT
public:
    static constexpr const char* kGroupChanged = "groupChanged";

    TNCheckBoxGroup(const QList<TNCheckBoxItem>& checkBoxData, quint64 style);

    void create();
    void createCheckBoxes();
    // The frame becomes (x, y, 50, current height).
    void setPosition(const QPointF& position);
    QPointF position() const { return position_; }
    void checkBoxDidChange(TNCheckBox* checkBox) override;
    void markAll(bool checked);

    QList<TNCheckBoxItem> checkBoxData() const { return data_; }
    QList<TNCheckBoxItem> checkedCheckBoxes() const;
    QList<TNCheckBoxItem> uncheckedCheckBoxes() const;
    QList<TNImageCheckbox*> radioButtons() const { return boxes_; }

    quint64 layout() const { return layout_; }
    qint64 marginBetweenItems() const { return margin_; }
    void setMarginBetweenItems(qint64 margin) { margin_ = margin; }
    QFont labelFont();
    void setLabelFont(const QFont& font) { labelFont_ = font; }
    QColor labelColor();
    void setLabelColor(const QColor& color) { labelColor_ = color; }
    qint64 widthOfComponent() const { return width_; }
    qint64 heightOfComponent() const { return height_; }
    QString identifier() const { return identifier_; }
    void setIdentifier(const QString& id) { identifier_ = id; }

private:
    QList<TNCheckBoxItem> data_;
    quint64 layout_;
    qint64 margin_ = 15;
    std::optional<QFont> labelFont_;
    QColor labelColor_;
    QList<TNImageCheckbox*> boxes_;
    qint64 width_ = 0, height_ = 0;
    QString identifier_;
    QPointF position_;
};

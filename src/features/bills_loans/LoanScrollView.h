#pragma once
#include <functional>

#include "platform/ui/View.h"

// A band of the screen whose rows scroll with the mouse wheel, so a list
// longer than the band (fifteen loans, nine standing payments) is all
// reachable. Rows are laid out on the screen's grid and added with
// `addRow`; the band clips them.
class LoanScrollView : public View {
    Q_OBJECT
public:
    // The band from grid row `topGridY` down to `bottomGridY`, full width.
    LoanScrollView(const QRectF& screenBounds, int topGridY, int bottomGridY);

    // Adds a view placed in screen coordinates; it moves with the rows.
    void addRow(View* row);
    // Removes every row.
    void clearRows();
    // The rows' extent ends at grid row `bottomGridY`.
    void setContentBottom(int bottomGridY);

    View* content() const { return content_; }
    double scrollOffset() const { return offset_; }
    double maximumScrollOffset() const;
    void setScrollOffset(double offset);

protected:
    void wheelEvent(QWheelEvent* event) override;

private:
    View* content_ = nullptr;
    double offset_ = 0;
};

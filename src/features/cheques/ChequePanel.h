#pragma once
#include <QString>

class View;

// Where a cheque screen's rows go: the background panel (centred on the
// screen, moved down `paddingTop` points) carries a caption per row on its
// right side, drawn at a grid y inside the panel; the row's field or value
// sits in the well left of its caption.
struct ChequePanel {
    int left = 0, top = 0, width = 0, height = 0;

    // Adds the panel's picture to `view` and answers where it lies.
    static ChequePanel add(View* view, int width, int height, const QString& imageName,
                           double paddingTop = 0);

    int rowTop(int captionY) const { return top + captionY; }
    int wellLeft() const { return left + 5; }
    int wellWidth() const { return width * 58 / 100 - 8; }
    // The back/send row's left edge: two 82-wide buttons 10 apart, centred.
    static constexpr int kButtonRowLeft = 33;
};

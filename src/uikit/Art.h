#pragma once

// The app's art, compiled into the UI kit as Qt resources under ":/art/".
// load() makes sure they are registered (a static library's resources are
// only linked in when something asks for them); it is cheap to call again.
#include <QList>
#include <QString>

class Art {
public:
    static void load();

    // A caption the art prints on a receipt panel, beside where a screen
    // prints its value: its baseline and its ink's left and right edges, in
    // fractions of the image's height and width.
    struct CaptionLine {
        double baseline = 0;
        double left = 0;
        double right = 0;
    };
    // The captions of the named image ("" or ".png" ended names alike); none
    // for an image that is no receipt panel.
    static QList<CaptionLine> captionLines(const QString& imageName);
};

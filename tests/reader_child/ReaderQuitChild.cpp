// A run that opens the bill reader on a picture, as --barcode-image opens it,
// holds the picture's read (or its scan) on the worker with the reader's test
// hook and never lets it go, then closes its window as the user does, which
// quits the app. It prints what the reader was doing when the window closed;
// the run must end all the same. For the reader's quit test.
//
//   reader_quit_child PICTURE read|scan
#include <QApplication>
#include <QTimer>
#include <cstdio>

#include "platform/ui/ViewController.h"
#include "platform/ui/Window.h"
#include "platform/ui/ZBarReaderViewController.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) return 2;
    const bool holdScan = args[2] == QStringLiteral("scan");

    Window window(QSize(320, 568));
    window.setRootViewController(new ViewController());
    window.makeKeyAndVisible();
    ZBarReaderViewController::setCameraPresentForTesting(false);
    if (holdScan)
        ZBarReaderViewController::holdScansForTesting(true);
    else
        ZBarReaderViewController::holdPictureReadsForTesting(true);
    ZBarReaderViewController::setDefaultImagePath(args[1]);
    auto* reader = new ZBarReaderViewController();
    window.rootViewController()->presentViewController(reader, false);

    // Once the held work is under way, the window closes.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        const bool held =
            holdScan ? reader->scanning() && !reader->readingPicture() : reader->readingPicture();
        if (!held) return;
        poll.stop();
        std::printf("closing while %s\n", holdScan ? "scanning" : "reading");
        std::fflush(stdout);
        window.close();
    });
    poll.start(10);
    return app.exec();
}

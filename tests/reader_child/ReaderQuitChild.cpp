// A run that opens the bill reader and quits while its work is held, never
// let go: a picture named as --barcode-image names it, its reading process
// held by the reader's test hook (it waits, once set up, until it is
// killed); or, with a camera pretended, a frame of the picture whose scan is
// held on its worker. Once the work is held it closes its window as the user
// does, which quits the app. It prints what the reader was doing when the
// window closed, and the reading process's id; the run must end all the
// same, and the process must be gone. For the reader's quit test.
// With "stay" it holds the picture's reading the same way, prints the same
// and stays open, for a test that kills the run outright.
//
//   reader_quit_child PICTURE read|scan|stay
#include <QApplication>
#include <QImage>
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
    const bool stay = args[2] == QStringLiteral("stay");

    Window window(QSize(320, 568));
    window.setRootViewController(new ViewController());
    window.makeKeyAndVisible();
    ZBarReaderViewController::setCameraPresentForTesting(holdScan);
    if (holdScan) {
        ZBarReaderViewController::holdScansForTesting(true);
    } else {
        ZBarReaderViewController::holdPictureReadsForTesting(true);
        ZBarReaderViewController::setDefaultImagePath(args[1]);
    }
    auto* reader = new ZBarReaderViewController();
    window.rootViewController()->presentViewController(reader, false);
    const QImage frame = holdScan ? QImage(args[1]) : QImage();

    // Frames until one is being scanned (the camera is taken once the
    // reader shows); once the held work is under way, the window closes.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (holdScan && !reader->scanning()) reader->feedVideoFrame(frame);
        const bool held =
            holdScan ? reader->scanning() : reader->readingPicture() && reader->readerProcessId() > 0;
        if (!held) return;
        poll.stop();
        std::printf("closing while %s\n%lld\n", holdScan ? "scanning" : "reading",
                    static_cast<long long>(reader->readerProcessId()));
        std::fflush(stdout);
        if (!stay) window.close();
    });
    poll.start(10);
    return app.exec();
}

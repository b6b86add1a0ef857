// A run that opens the contacts picker on a file, as the top-up form opens
// it, and closes its window as the user does while the picker reads the file
// (the window's close is queued from the reading thread just before the file
// is opened), which quits the app. Given a FIFO no program writes to, a read
// that waited for a writer would hold the quit for ever; the run must end all
// the same. For the picker's quit test.
//
//   contacts_quit_child FILE
#include <QApplication>
#include <QMetaObject>
#include <cstdio>

#include "platform/ui/ContactsPicker.h"
#include "platform/ui/ViewController.h"
#include "platform/ui/Window.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) return 2;

    Window window(QSize(320, 568));
    window.setRootViewController(new ViewController());
    window.makeKeyAndVisible();
    ContactsPicker::setTestHook(ContactsPicker::TestHook{args[1], std::nullopt, [&window] {
                                                             QMetaObject::invokeMethod(
                                                                 &window,
                                                                 [&window] {
                                                                     std::printf("closing while reading\n");
                                                                     std::fflush(stdout);
                                                                     window.close();
                                                                 },
                                                                 Qt::QueuedConnection);
                                                         }});
    window.rootViewController()->presentViewController(new ContactsPicker(), false);
    return app.exec();
}

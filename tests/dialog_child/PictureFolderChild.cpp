// A run of its own that opens the bill reader's picture dialog with the
// reader's button, on the data folder named (the home and the desktop's
// folders as its environment gives them), prints the folder the dialog
// opened in (UTF-8, one line) and answers it as a customer does: the file
// named, typed and Enter, or Escape when none is named. Then it ends, as
// the app does. Two runs in a row, the settings file between them, show
// where the next start opens the dialog.
//
//   picture_folder_child DATA_DIR [FILE]
#include <QApplication>
#include <QFileDialog>
#include <cstdio>

#include "platform/core/Paths.h"
#include "platform/ui/Button.h"
#include "platform/ui/ViewController.h"
#include "platform/ui/Window.h"
#include "platform/ui/ZBarReaderViewController.h"
#include "support/ScreenDriver.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    if (args.size() < 2 || args.size() > 3) return 2;
    Paths::setDataDirectory(args[1]);
    ZBarReaderViewController::setCameraPresentForTesting(false);

    ScreenDriver driver;
    driver.show(new ViewController());
    auto* reader = new ZBarReaderViewController();
    driver.window()->rootViewController()->presentViewController(reader, false);
    driver.settle();
    if (!driver.tap(reader->chooseButton())) return 3;
    driver.settle();
    QFileDialog* dialog = driver.fileDialog();
    if (!dialog) return 4;
    const QByteArray folder = dialog->directory().absolutePath().toUtf8();
    std::printf("%s\n", folder.constData());
    std::fflush(stdout);
    if (!driver.answerFileDialog(args.size() == 3 ? args[2] : QString())) return 5;
    // A picture picked is read (or refused) before the run ends.
    if (!driver.waitFor([&] { return !reader->readingPicture(); }, 120000)) return 6;
    return ZBarReaderViewController::waitForWorkersForTesting(60000) ? 0 : 7;
}

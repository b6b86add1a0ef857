// The app's launch as main() makes it, on the data folder its environment
// gives (the default one under HOME, or --data-dir), run offscreen in a
// process of its own, for the tests that start it as another user. It writes
// the message of every alert the launch shows on its standard output (UTF-8,
// each ended by a NUL byte), taps the alert's exit button as a user does, and
// ends with the status the app's exit was given (3 when it was given none).
// With TAVESH_CHILD_PNG set, the window as the launch left it is saved under
// that name first (in TAVESH_BINARY_DIR's screens folder, as tests save theirs).
//
//   data_folder_child [--data-dir DIR]
#include <QApplication>
#include <cstdio>

#include "platform/core/Paths.h"
#include "platform/core/SoundPlayer.h"
#include "platform/ui/AlertView.h"
#include "shell/AppDelegate.h"
#include "support/ScreenDriver.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tavesh"));
    QApplication::setOrganizationName(QStringLiteral("Tavesh"));
    SoundPlayer::setMuted(true);
    const QStringList args = QApplication::arguments();
    if (args.size() == 3 && args[1] == QLatin1String("--data-dir"))
        Paths::setDataDirectory(args[2]);
    else if (args.size() != 1)
        return 2;

    ScreenDriver driver;
    AppDelegate delegate(driver.window());
    delegate.applicationDidFinishLaunching();
    driver.advance(AppDelegate::kLaunchWait);
    driver.settle();
    for (const AlertView* alert : AlertView::visibleAlerts()) {
        const QByteArray said = alert->message().toUtf8();
        std::fwrite(said.constData(), 1, size_t(said.size()), stdout);
        std::fputc('\0', stdout);
    }
    std::fflush(stdout);
    if (const QString png = qEnvironmentVariable("TAVESH_CHILD_PNG"); !png.isEmpty()) driver.savePng(png);
    if (!AlertView::visibleAlerts().isEmpty()) {
        driver.tapText(QStringLiteral("خروج"));
        driver.settle();
    }
    const QList<int> exits = driver.exitCodes();
    return exits.size() == 1 ? exits.first() : 3;
}

/*
 * Starts the app: reads command-line options for the data folder, the gateway address, an extra CA
 * certificate and a picture for the barcode reader, then installs the window alert presenter,
 * registers the feature areas' screens and launches the shell delegate inside the Qt event loop.
 * All option overrides are applied before anything is registered or launched, so they are in place
 * before the delegate's first step. The exit code is the event loop's own, unless the delegate
 * reports that the data folder was refused.
 */
#include <QApplication>
#include <QCommandLineParser>

#include "app/FeatureAreas.h"
#include "app/StartupProbe.h"
#include "platform/core/Paths.h"
#include "platform/core/Settings.h"
#include "platform/ui/TransitionQueue.h"
#include "platform/ui/View.h"
#include "platform/ui/ViewController.h"
#include "platform/ui/ZBarReaderViewController.h"
#include "shell/AppDelegate.h"
#include "uikit/UiAlertPresenter.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Qt uses the application and organization names for its default settings and standard-path
    // locations, so they are set before anything reads them.
    QApplication::setApplicationName(QStringLiteral("Tavesh"));
    QApplication::setOrganizationName(QStringLiteral("Tavesh"));

    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption dataDir(QStringLiteral("data-dir"), QStringLiteral("App data folder."),
                                     QStringLiteral("dir"));
    const QCommandLineOption gateway(QStringLiteral("gateway"),
                                     QStringLiteral("Gateway base address (ends in /ms/)."),
                                     QStringLiteral("url"));
    const QCommandLineOption caFile(QStringLiteral("ca-file"),
                                    QStringLiteral("Extra trusted CA certificate (PEM)."),
                                    QStringLiteral("file"));
    const QCommandLineOption barcodeImage(
        QStringLiteral("barcode-image"),
        QStringLiteral("Picture the barcode reader reads at once when it opens."), QStringLiteral("path"));
    parser.addOptions({dataDir, gateway, caFile, barcodeImage});
    // process() ends the program on --help or on an unknown option, so nothing below runs in those
    // cases.
    parser.process(app);

    // Each option changes its setting only when given; an absent option leaves the default
    // untouched.
    if (parser.isSet(dataDir)) Paths::setDataDirectory(parser.value(dataDir));
    if (parser.isSet(gateway))
        Settings::overrideValue(QStringLiteral("gateway/baseUrl"), parser.value(gateway));
    if (parser.isSet(barcodeImage)) ZBarReaderViewController::setDefaultImagePath(parser.value(barcodeImage));
    if (parser.isSet(caFile)) Settings::overrideValue(QStringLiteral("gateway/caFile"), parser.value(caFile));

    // Alerts the core asks for are drawn on the window from now on.
    UiAlertPresenter::install();

    // Each feature area puts its screens in the registry the shell opens them from.
    registerFeatureAreas();

    AppDelegate delegate;
    // The lambda captures the delegate by reference, and the delegate lives until main returns. It
    // yields a view only when the app is launched, no transition is running, a window exists and
    // the visible screen's view is loaded; in every other case it yields nullptr.
    StartupProbe::installIfAsked([&delegate]() -> QWidget* {
        if (!delegate.isLaunched() || TransitionQueue::isBusy() || !delegate.window()) return nullptr;
        ViewController* screen = delegate.window()->visibleViewController();
        return screen && screen->isViewLoaded() ? screen->view() : nullptr;
    });
    delegate.applicationDidFinishLaunching();
    // exec() returns only once the event loop is told to quit.
    const int status = app.exec();
    // A refused data folder ends the run as a failure, however the window closed.
    return delegate.dataFolderRefused() ? AppDelegate::kRefusedDataFolderExit : status;
}

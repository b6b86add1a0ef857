// A contacts file picked through the real screens, measured: the top-up form
// in a window (offscreen), a click on its contacts button, the picker reading
// the file its test hook names, until the pick lands (the list shows, or the
// form's mobile field changes, or the picker goes). It prints the wall time
// from the click, the peak resident size of the process, and the longest
// pause of the window's event loop, seen by a 5 ms timer from the click until
// a second after the pick; when the list shows, also the time of a full
// repaint of the window. One file per run, in a process of its own:
//
//   tavesh_contacts_probe CASE [--dir DIR]
//
// CASE is one of the files it writes (into DIR, kept for the next run):
//   small       one card
//   long-name   two cards, the first named with 60 MiB
//   long-tel    one card whose TEL is 60 MiB of digits
//   many-tels   one card with 11,184,800 "TEL:1" lines (just under 64 MiB)
//   long-note   one card with a 60 MiB NOTE
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QMouseEvent>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>

#include "features/topup/ChargeBuyTopUpGPRSViewController.h"
#include "platform/core/Paths.h"
#include "platform/ui/Button.h"
#include "platform/ui/ContactsPicker.h"
#include "platform/ui/TextField.h"
#include "platform/ui/TransitionQueue.h"
#include "platform/ui/Window.h"
#include "shell/AppNavigationController.h"
#include "uikit/UiAlertPresenter.h"

namespace {

constexpr qint64 kMiB = 1024 * 1024;

// Writes `head`, then `count` copies of `piece`, then `tail`, a megabyte at a
// time, so the writing costs the probe no memory.
bool writeFile(const QString& path, const QByteArray& head, const QByteArray& piece, qint64 count,
               const QByteArray& tail) {
    if (QFile::exists(path)) return true;
    QFile file(path + QStringLiteral(".part"));
    if (!file.open(QIODevice::WriteOnly)) return false;
    file.write(head);
    if (count > 0) {
        const qint64 perBlock = std::max<qint64>(1, kMiB / piece.size());
        const QByteArray block = piece.repeated(perBlock);
        qint64 left = count;
        for (; left >= perBlock; left -= perBlock) file.write(block);
        file.write(piece.repeated(left));
    }
    file.write(tail);
    file.close();
    return file.rename(path);
}

std::optional<QString> makeCase(const QString& name, const QDir& dir) {
    const QString path = dir.filePath(name + QStringLiteral(".vcf"));
    const QByteArray end = "\r\nEND:VCARD\r\n";
    bool ok = false;
    if (name == QLatin1String("small"))
        ok = writeFile(path, "BEGIN:VCARD\r\nFN:Sara\r\nTEL:09351112233", "", 0, end);
    else if (name == QLatin1String("long-name"))
        ok = writeFile(path, "BEGIN:VCARD\r\nFN:", "a", 60 * kMiB,
                       "\r\nTEL:09121111111\r\nEND:VCARD\r\nBEGIN:VCARD\r\nFN:B\r\nTEL:09122222222" + end);
    else if (name == QLatin1String("long-tel"))
        ok = writeFile(path, "BEGIN:VCARD\r\nFN:Long\r\nTEL:", "9", 60 * kMiB, end);
    else if (name == QLatin1String("many-tels"))
        ok = writeFile(path, "BEGIN:VCARD\r\nFN:Many\r\n", "TEL:1\n", 11184800, "END:VCARD\r\n");
    else if (name == QLatin1String("long-note"))
        ok = writeFile(path, "BEGIN:VCARD\r\nFN:Noted\r\nTEL:09361112233\r\nNOTE:", "n", 60 * kMiB, end);
    if (!ok) return std::nullopt;
    return path;
}

double peakRssMiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}

// A click as the platform sends it: a press and a release at the view's middle.
void click(Window* window, View* view) {
    const QPointF at(view->mapTo(window, QPoint(view->width() / 2, view->height() / 2)));
    const QPointF global = window->mapToGlobal(at.toPoint());
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window->windowHandle(), &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window->windowHandle(), &release);
}

// Runs the event loop as the app does (sleeping between events) until the
// condition holds, looked at every 5 ms, or the limit passes.
void runUntil(const std::function<bool()>& done, int limitMs) {
    QEventLoop loop;
    QElapsedTimer t;
    t.start();
    QTimer check;
    check.setInterval(5);
    QObject::connect(&check, &QTimer::timeout, [&] {
        if (done() || t.elapsed() >= limitMs) loop.quit();
    });
    check.start();
    if (!done()) loop.exec();
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: tavesh_contacts_probe CASE [--dir DIR]\n");
        return 2;
    }
    const QString name = args.at(1);
    const qsizetype dirAt = args.indexOf(QStringLiteral("--dir"));
    QTemporaryDir scratch;
    const QDir dir(dirAt > 0 && dirAt + 1 < args.size() ? args.at(dirAt + 1) : scratch.path());
    const std::optional<QString> path = makeCase(name, dir);
    if (!path) {
        std::fprintf(stderr, "unknown case or unwritable folder: %s\n", qPrintable(name));
        return 2;
    }
    QTemporaryDir data;
    Paths::setDataDirectory(data.path());
    UiAlertPresenter::install();

    auto* window = new Window(QSize());
    auto* form = new ChargeBuyTopUpGPRSViewController();
    auto* nav = new AppNavigationController();
    nav->pushViewController(form, false);
    window->setRootViewController(nav);
    window->makeKeyAndVisible();
    runUntil([] { return false; }, 1500);  // the window settles
    const QString typed = QStringLiteral("۰۹۱۲۴۴۴۴۴۴۴");
    form->txtMobile()->setText(typed);
    ContactsPicker::setTestHook(ContactsPicker::TestHook{*path, std::nullopt});
    ContactsPicker* picker = form->picker();
    View* button = form->view()->viewWithTag(7);
    if (!button) {
        std::fprintf(stderr, "no contacts button\n");
        return 1;
    }

    // The event loop's pauses, as a 5 ms timer sees them.
    QElapsedTimer clock;
    clock.start();
    qint64 last = 0;
    qint64 longest = 0;
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    ticker.setInterval(5);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        longest = std::max(longest, now - last);
        last = now;
    });
    bool shown = false;
    const auto landed = [&] {
        if (picker->isViewLoaded() && picker->view()->isVisible()) shown = true;
        if (!picker->nameButtons().isEmpty()) return true;
        if (form->txtMobile()->text() != typed) return true;
        return shown && !(picker->isViewLoaded() && picker->view()->isVisible());
    };
    ticker.start();
    last = clock.nsecsElapsed();
    const qint64 start = last;
    click(window, button);
    runUntil(landed, 600000);
    const double ms = (clock.nsecsElapsed() - start) / 1e6;
    // The list or the form painted and answering for a second more.
    runUntil([] { return false; }, 1000);
    ticker.stop();
    double repaintMs = -1;
    const qsizetype rows = picker->nameButtons().size();
    if (rows > 0) {
        QElapsedTimer t;
        t.start();
        window->repaint();
        repaintMs = t.nsecsElapsed() / 1e6;
    }
    const QList<Button*> names = picker->nameButtons();
    std::printf(
        "case=%s bytes=%lld time_ms=%.0f peak_rss_mib=%.0f longest_pause_ms=%.0f repaint_ms=%.1f rows=%lld "
        "first_row_chars=%lld mobile_chars=%lld\n",
        qPrintable(name), (long long)QFileInfo(*path).size(), ms, peakRssMiB(), longest / 1e6, repaintMs,
        (long long)rows, (long long)(names.isEmpty() ? -1 : names.first()->currentTitle().size()),
        (long long)form->txtMobile()->text().size());
    std::fflush(stdout);
    // The process ends here: a read still running is not waited for.
    std::_Exit(0);
}

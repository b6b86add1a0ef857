// The demo bank as a program: a loopback HTTPS gateway for walking the app's
// roads by hand and for tests that want it as a separate process.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QTextStream>
#include <cerrno>

#include "DemoBank.h"

using namespace demobank;

namespace {

// While the password is typed at a terminal, the terminal does not echo it:
// it would stay on the screen and in its scrollback. The terminal comes back
// as it was however the typing ends: a line, a signal that ends the program
// (Ctrl+C, the quit key, a hang-up, a kill that can be caught), or a stop
// (Ctrl+Z, a read or a change of the terminal from the background), after
// which the shell would otherwise type blind. Continued, the program hides
// the typing again and asks anew: the terminal dropped what was typed before
// the stop.
//
// The handlers touch nothing but these flags, the terminal's settings, the
// wake-up pipe and the signal itself; every other signal is held off while
// one runs, so the terminal is set even from the background.
termios typedAt{};                        // the terminal's settings as they were
volatile sig_atomic_t typingHidden = 0;   // the terminal's echo is off, or about to be
volatile sig_atomic_t typingStopped = 0;  // stopped or continued since the prompt
int wakeUp[2] = {-1, -1};                 // the handlers' word to the reading loop

constexpr int kStopSignals[] = {SIGTSTP, SIGTTIN, SIGTTOU};
struct sigaction before[NSIG];  // what the handlers replaced, by signal
bool replaced[NSIG] = {};

// Every signal whose default action ends the program and that can be caught.
QList<int> endingSignals() {
    QList<int> ending{SIGHUP,  SIGINT,  SIGQUIT,   SIGILL,  SIGTRAP, SIGABRT, SIGBUS,
                      SIGFPE,  SIGUSR1, SIGSEGV,   SIGUSR2, SIGPIPE, SIGALRM, SIGTERM,
                      SIGXCPU, SIGXFSZ, SIGVTALRM, SIGPROF, SIGIO,   SIGSYS};
#ifdef SIGSTKFLT
    ending.append(SIGSTKFLT);
#endif
#ifdef SIGPWR
    ending.append(SIGPWR);
#endif
    for (int s = SIGRTMIN; s <= SIGRTMAX; ++s) ending.append(s);
    return ending;
}

void wake() {
    const char byte = 0;
    if (wakeUp[1] >= 0) {
        [[maybe_unused]] const ssize_t n = ::write(wakeUp[1], &byte, 1);
    }
}

void showTypedAt() {
    if (typingHidden) ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &typedAt);
    typingHidden = 0;
}

// Installed with SA_RESETHAND: the signal raised again ends or stops the
// program by its default action as the handler returns. Flushed, the
// terminal gives nothing typed for the password to the shell.
void restoreAndEnd(int signal) {
    showTypedAt();
    ::raise(signal);
}

void restoreAndStop(int signal) {
    const int saved = errno;
    showTypedAt();
    typingStopped = 1;
    ::raise(signal);
    // The stop comes as the handler returns; the reading loop, woken, asks
    // again once continued (or at once, when the system discards the stop of
    // a program no shell runs).
    wake();
    errno = saved;
}

// Also after a stop no handler saw (SIGSTOP), where the shell gave the
// terminal its echo back.
void continued(int) {
    const int saved = errno;
    typingStopped = 1;
    wake();
    errno = saved;
}

void install(int signal, void (*handler)(int), int flags) {
    struct sigaction action {};
    action.sa_handler = handler;
    ::sigfillset(&action.sa_mask);
    action.sa_flags = flags;  // no SA_RESTART: the reading loop sees each signal
    struct sigaction old {};
    if (::sigaction(signal, nullptr, &old) != 0) return;
    // A signal the program was started to ignore (nohup's hang-up, a
    // background job's Ctrl+C) stays ignored.
    if (!replaced[signal] && old.sa_handler == SIG_IGN) return;
    if (!replaced[signal]) before[signal] = old;
    replaced[signal] = true;
    ::sigaction(signal, &action, nullptr);
}

void installHandlers() {
    for (int signal : endingSignals()) install(signal, restoreAndEnd, SA_RESETHAND);
    for (int signal : kStopSignals) install(signal, restoreAndStop, SA_RESETHAND);
    install(SIGCONT, continued, 0);
}

void restoreHandlers() {
    for (int signal = 1; signal < NSIG; ++signal) {
        if (replaced[signal]) ::sigaction(signal, &before[signal], nullptr);
        replaced[signal] = false;
    }
}

// Sets the terminal, again should a stop interrupt it (a change made from
// the background stops the program until it is in the foreground).
void setTerminal(const termios& settings) {
    while (::tcsetattr(STDIN_FILENO, TCSAFLUSH, &settings) != 0 && errno == EINTR) installHandlers();
}

void hideTyping() {
    installHandlers();
    termios hidden = typedAt;
    hidden.c_lflag &= ~tcflag_t(ECHO);
    typingHidden = 1;
    setTerminal(hidden);
}

void showTyping() {
    // Flushed: a line typed after the one read goes nowhere, not to the shell.
    setTerminal(typedAt);
    typingHidden = 0;
    restoreHandlers();
}

// Writes `text` to standard error whole (the prompt is not lost to a stop).
void say(const QByteArray& text) {
    for (qsizetype done = 0; done < text.size();) {
        const ssize_t n = ::write(STDERR_FILENO, text.constData() + done, size_t(text.size() - done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        done += n;
    }
}

void drain(int fd) {
    char buffer[64];
    while (::read(fd, buffer, sizeof buffer) > 0) {
    }
}

// What standard input gives for the password, at most one byte past
// DemoBank::kLongestTyped: all a pipe or a file holds.
QByteArray readStandardInput() {
    QByteArray typed;
    char buffer[512];
    while (typed.size() <= DemoBank::kLongestTyped) {
        const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        typed.append(buffer, n);
    }
    return typed;
}

// The password typed at the terminal after `prompt`, not echoed: the line
// typed and whatever else came with it (a second line pasted with the
// first), so none of it is dropped unseen.
QByteArray readAtTerminal(const QByteArray& prompt) {
    if (::pipe2(wakeUp, O_CLOEXEC | O_NONBLOCK) != 0) wakeUp[0] = wakeUp[1] = -1;
    QByteArray typed;
    bool asked = false;
    typingStopped = 0;
    while (typed.size() <= DemoBank::kLongestTyped) {
        if (!asked || typingStopped) {
            typingStopped = 0;
            hideTyping();
            if (asked) {
                typed.clear();
                say("\ndemo-bank: stopped while the password was typed; what was typed before the stop is "
                    "dropped, so it is asked again\n");
            }
            say(prompt);
            asked = true;
            continue;
        }
        pollfd ready[2] = {{STDIN_FILENO, POLLIN, 0}, {wakeUp[0], POLLIN, 0}};
        // After a line, only what came with it.
        const int n = ::poll(ready, wakeUp[0] >= 0 ? 2 : 1, typed.endsWith('\n') ? 0 : -1);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        if (ready[1].revents & POLLIN) {
            drain(wakeUp[0]);
            continue;
        }
        if (!(ready[0].revents & (POLLIN | POLLHUP | POLLERR | POLLNVAL))) continue;
        char buffer[512];
        const ssize_t got = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        typed.append(buffer, got);
    }
    showTyping();
    say("\n");
    for (int& fd : wakeUp) {
        if (fd >= 0) ::close(fd);
        fd = -1;
    }
    return typed;
}

// A standard stream the program was started without: the next file it
// opens would take its number, and what it says or reads would go to that
// file (a state file's error messages, say). /dev/null stands in for it.
bool openStandardStreams() {
    bool inputClosed = false;
    for (int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
        if (fd == STDIN_FILENO) inputClosed = true;
        const int null = ::open("/dev/null", O_RDWR);
        if (null >= 0 && null != fd) {
            ::dup2(null, fd);
            ::close(null);
        }
    }
    return inputClosed;
}

}  // namespace

int main(int argc, char** argv) {
    const bool inputClosed = openStandardStreams();
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("demo-bank"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Loopback HTTPS bank gateway for the Tavesh client."));
    parser.addHelpOption();
    const QCommandLineOption portOpt(QStringLiteral("port"), QStringLiteral("Port to listen on (0: any)."),
                                     QStringLiteral("port"), QStringLiteral("0"));
    const QCommandLineOption caOpt(QStringLiteral("ca-out"),
                                   QStringLiteral("Where to write the run's CA certificate (PEM)."),
                                   QStringLiteral("path"), QStringLiteral("demo-bank-ca.pem"));
    const QCommandLineOption stateOpt(
        QStringLiteral("state"),
        QStringLiteral("Folder that keeps activated phones and changed passwords across runs."),
        QStringLiteral("dir"));
    const QCommandLineOption repliesOpt(QStringLiteral("replies"), QStringLiteral("Folder of reply tables."),
                                        QStringLiteral("dir"), DemoBank::defaultRepliesDir());
    const QCommandLineOption smsOpt(QStringLiteral("sms-code"),
                                    QStringLiteral("The activation code every SMS carries."),
                                    QStringLiteral("code"), QStringLiteral("123456"));
    const QCommandLineOption customerOpt(
        QStringLiteral("customer"),
        QStringLiteral(
            "A customer: mobile:password:exchange-key[:locked] (repeatable; default: the demo customer)."),
        QStringLiteral("customer"));
    const QCommandLineOption faultOpt(
        QStringLiteral("fault"),
        QStringLiteral(
            "Misbehave: none, delay[:ms], drop, cut, status[:code[:body]], garbage, wrong-key, untrusted, "
            "truncate:op:length, kill-after-rename (end by SIGKILL as a save of the --state folder has "
            "renamed its new file)."),
        QStringLiteral("fault"), QStringLiteral("none"));
    const QCommandLineOption passwordOpt(QStringLiteral("gateway-password"),
                                         QStringLiteral("The Basic-auth password the gateway expects."),
                                         QStringLiteral("password"), QStringLiteral("QuietLatch"));
    const QCommandLineOption logOpt(
        QStringLiteral("log-requests"),
        QStringLiteral("Print one line per request: the operation and its fields, secrets masked."));
    // The password comes on standard input, not on the command line, where
    // every user of the machine would see it in the process list.
    const QCommandLineOption setPasswordOpt(
        QStringLiteral("set-password"),
        QStringLiteral(
            "Give the phone the password read from standard input (one line of 4 to 8 digits, "
            "Latin, Persian or Arabic-Indic), kept in the --state folder as a change through the app "
            "would keep it, and end; the bank must not run there."),
        QStringLiteral("mobile"));
    parser.addOptions({portOpt, caOpt, stateOpt, repliesOpt, smsOpt, customerOpt, faultOpt, passwordOpt,
                       logOpt, setPasswordOpt});
    parser.process(app);

    QTextStream out(stdout);
    QTextStream err(stderr);
    DemoBankOptions options;
    bool ok = false;
    const uint port = parser.value(portOpt).toUInt(&ok);
    if (!ok || port > 65535) {
        err << "demo-bank: bad --port" << Qt::endl;
        return 2;
    }
    options.port = static_cast<quint16>(port);
    options.caOutPath = QDir::current().absoluteFilePath(parser.value(caOpt));
    options.stateDir = parser.value(stateOpt);
    options.repliesDir = parser.value(repliesOpt);
    options.smsCode = parser.value(smsOpt);
    options.gatewayPassword = parser.value(passwordOpt);
    for (const QString& entry : parser.values(customerOpt)) {
        const QStringList parts = entry.split(QLatin1Char(':'));
        if (parts.size() < 3 || parts.size() > 4 ||
            (parts.size() == 4 && parts[3] != QLatin1String("locked"))) {
            err << "demo-bank: bad --customer (mobile:password:exchange-key[:locked])" << Qt::endl;
            return 2;
        }
        options.customers.append(Customer{parts[0], parts[1], parts[2], parts.size() == 4});
    }
    const auto fault = FaultSetting::parse(parser.value(faultOpt));
    if (!fault) {
        err << "demo-bank: bad --fault" << Qt::endl;
        return 2;
    }
    options.fault = *fault;
    options.verbose = true;
    options.logRequests = parser.isSet(logOpt);
    options.program = QCoreApplication::applicationFilePath();

    const bool demoCustomerOnly = options.customers.isEmpty();
    DemoBank bank(options);
    QString why;
    if (parser.isSet(setPasswordOpt)) {
        const QString mobile = parser.value(setPasswordOpt);
        if (inputClosed) {
            err << "demo-bank: standard input is closed, and --set-password reads the password from it: run "
                   "the command with standard input open, at a terminal to type the password when asked, "
                   "or from a file that holds it (< FILE)"
                << Qt::endl;
            return 1;
        }
        const auto readTyped = [&]() {
            // The echo goes before the prompt shows, so nothing typed after
            // the prompt is echoed.
            const bool terminal = ::isatty(STDIN_FILENO) && ::tcgetattr(STDIN_FILENO, &typedAt) == 0;
            if (!terminal) return readStandardInput();
            err << Qt::flush;
            return readAtTerminal(
                QStringLiteral("demo-bank: the password for %1, then Enter: ").arg(mobile).toUtf8());
        };
        if (!bank.setPassword(mobile, readTyped, &why)) {
            err << "demo-bank: " << why << Qt::endl;
            return 1;
        }
        out << "demo-bank: the password of " << mobile << " is set; start the bank as before" << Qt::endl;
        return 0;
    }
    if (!bank.start(&why)) {
        err << "demo-bank: " << why << Qt::endl;
        return 1;
    }
    out << "demo-bank: port " << bank.port() << Qt::endl;
    out << "demo-bank: listening on " << bank.baseUrl() << Qt::endl;
    out << "demo-bank: CA certificate " << bank.caPath() << Qt::endl;
    out << "demo-bank: run the client with --gateway " << bank.baseUrl() << " --ca-file " << bank.caPath()
        << Qt::endl;
    out << "demo-bank: SMS code " << bank.smsCode() << Qt::endl;
    if (demoCustomerOnly) {
        const Customer c = DemoBank::demoCustomer();
        // A password kept in the state folder (changed through the app or
        // given with --set-password, which the file does not tell apart) is
        // not printed: it is no longer the demo's.
        const bool changed = bank.customer(c.mobile).value_or(c).password != c.password;
        out << "demo-bank: demo customer mobile 0" << c.mobile << ", password "
            << (changed ? QStringLiteral("kept in %1 (changed through the app or with --set-password)")
                              .arg(QDir(options.stateDir).absoluteFilePath(QStringLiteral("passwords.tsv")))
                        : c.password)
            << ", exchange key " << c.exchangeKey << Qt::endl;
    }
    return app.exec();
}

// The demo bank as a program: a loopback HTTPS gateway for walking the app's
// roads by hand and for tests that want it as a separate process.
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

// The terminal's settings as they were before the echo went off.
termios typedAt{};
volatile sig_atomic_t typingHidden = 0;

// The terminal's echo comes back however the command ends while the password
// is typed: Ctrl+C, the quit key, a hang-up or a kill that can be caught
// would otherwise leave the user's shell typing blind.
void restoreAndEnd(int signal) {
    if (typingHidden) ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &typedAt);
    ::signal(signal, SIG_DFL);
    ::raise(signal);
}

constexpr int kEndingSignals[] = {SIGINT, SIGQUIT, SIGTERM, SIGHUP};

void hideTyping() {
    for (int signal : kEndingSignals) ::signal(signal, restoreAndEnd);
    termios hidden = typedAt;
    hidden.c_lflag &= ~tcflag_t(ECHO);
    typingHidden = 1;
    ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &hidden);
}

void showTyping() {
    // Flushed: a line typed after the one read goes nowhere, not to the shell.
    ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &typedAt);
    typingHidden = 0;
    for (int signal : kEndingSignals) ::signal(signal, SIG_DFL);
}

// What standard input gives for the password, at most one byte past
// DemoBank::kLongestTyped: from a pipe or a file all it holds, from a
// terminal the line typed and whatever else came with it (a second line
// pasted with the first), so none of it is dropped unseen.
QByteArray readStandardInput(bool terminal) {
    QByteArray typed;
    char buffer[512];
    while (typed.size() <= DemoBank::kLongestTyped) {
        if (terminal && typed.endsWith('\n')) {
            pollfd more{STDIN_FILENO, POLLIN, 0};
            if (::poll(&more, 1, 0) <= 0) break;
        }
        const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        typed.append(buffer, n);
    }
    return typed;
}

}  // namespace

int main(int argc, char** argv) {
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
            "truncate:op:length."),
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
        const auto readTyped = [&]() {
            // Typed at a terminal, the password is not echoed: it would stay
            // on the screen and in its scrollback. The echo goes before the
            // prompt shows, so nothing typed after the prompt is echoed.
            const bool terminal = ::isatty(STDIN_FILENO) && ::tcgetattr(STDIN_FILENO, &typedAt) == 0;
            if (terminal) {
                hideTyping();
                err << "demo-bank: the password for " << mobile << ", then Enter: " << Qt::flush;
            }
            const QByteArray typed = readStandardInput(terminal);
            if (terminal) {
                showTyping();
                err << "\n" << Qt::flush;
            }
            return typed;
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
        // A password the customer changed, kept in the state folder, is
        // not printed: it is no longer the demo's.
        const bool changed = bank.customer(c.mobile).value_or(c).password != c.password;
        out << "demo-bank: demo customer mobile 0" << c.mobile << ", password "
            << (changed ? QStringLiteral("as changed through the app (kept in %1)")
                              .arg(QDir(options.stateDir).absoluteFilePath(QStringLiteral("passwords.tsv")))
                        : c.password)
            << ", exchange key " << c.exchangeKey << Qt::endl;
    }
    return app.exec();
}

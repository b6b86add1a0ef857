/*
 * Runs the demo bank inside the calling process. The constructor fills the shared BankState with
 * the customers, the fault and the wording of the set-password advice. start() then opens the
 * state folder, reads the replies, makes a trusted and an untrusted test CA, and writes the
 * trusted CA's PEM if asked. Next it builds the Gateway and creates the HTTPS server on the bank's
 * own thread, waiting until it listens. stop() closes and deletes that server on the same thread
 * before ending it. setPassword() works without serving, and the remaining methods pass through to
 * BankState or to Impl's fields.
 */
#include "DemoBank.h"

#include <openssl/crypto.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMetaObject>
#include <QRegularExpression>
#include <QThread>

#include "Gateway.h"
#include "HttpsServer.h"
#include "PrivateFile.h"
#include "TestCa.h"

#ifndef DEMO_BANK_REPLIES_DIR
// Without a folder given at build time, defaultRepliesDir() returns the empty string.
#define DEMO_BANK_REPLIES_DIR ""
#endif

namespace demobank {
namespace {

// `word` as a shell reads it back: as it is when it holds nothing the shell
// would take apart, else in single quotes.
QString shellWord(const QString& word) {
    // Only these characters pass unquoted, so "/usr/bin/demo-bank" comes back as it is, while "my
    // bank" becomes 'my bank'.
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_./:=+,@%-]+$"));
    if (plain.match(word).hasMatch()) return word;
    // Each single quote inside closes the quoting, adds an escaped quote and reopens it: it's
    // becomes 'it'\''s'.
    return QLatin1Char('\'') + QString(word).replace(QLatin1Char('\''), QLatin1String("'\\''")) +
           QLatin1Char('\'');
}

}  // namespace

// Everything the bank owns. `server` is created, used and deleted only on `thread`.
struct DemoBank::Impl {
    // `options` is declared before `state`, so it is moved in first and options.stateDir is
    // already filled when BankState is built.
    explicit Impl(DemoBankOptions o) : options(std::move(o)), state(options.stateDir) {}

    DemoBankOptions options;
    BankState state;
    std::unique_ptr<Gateway> gateway;
    ServerIdentity trusted;
    ServerIdentity untrusted;
    QThread thread;
    HttpsServer* server = nullptr;  // lives on `thread`
    quint16 port = 0;
    QString caPath;
};

DemoBank::DemoBank(DemoBankOptions options) : d_(std::make_unique<Impl>(std::move(options))) {
    // Taken before the demo customer is appended, so the advice asks for --customer options only
    // when the caller gave some.
    const bool demoCustomerOnly = d_->options.customers.isEmpty();
    if (demoCustomerOnly) d_->options.customers.append(demoCustomer());
    // The folder is made absolute so the printed command works from any working directory.
    if (!d_->options.stateDir.isEmpty()) {
        d_->state.setPasswordCommand(
            QStringLiteral("%1 --state %2 --set-password ")
                .arg(shellWord(d_->options.program), shellWord(QDir(d_->options.stateDir).absolutePath())),
            !demoCustomerOnly);
    }
    for (const Customer& c : d_->options.customers) d_->state.addCustomer(c);
    d_->state.setFault(d_->options.fault);
    d_->thread.setObjectName(QStringLiteral("demo-bank"));
}

DemoBank::~DemoBank() {
    stop();
}

Customer DemoBank::demoCustomer() {
    return Customer{QStringLiteral("9121234567"), QStringLiteral("1234"), QStringLiteral("abcd1234efgh5678"),
                    false};
}

QString DemoBank::defaultRepliesDir() {
    return QString::fromUtf8(DEMO_BANK_REPLIES_DIR);
}

bool DemoBank::start(QString* error) {
    // A second start() on a bank that already serves does nothing more.
    if (d_->server) return true;
    auto fail = [error](const QString& why) {
        if (error) *error = why;
        return false;
    };
    const QString replies = d_->options.repliesDir.isEmpty() ? defaultRepliesDir() : d_->options.repliesDir;
    QString why;
    // The state folder is this bank's alone before anything in it is read,
    // and before the CA file is written.
    if (!d_->state.openState(&why)) return fail(why);
    // The replies are read only after the state folder was opened successfully.
    if (!d_->state.loadReplies(replies, &why)) return fail(why);

    d_->trusted = TestCa::make(QStringLiteral("Demo Bank Test"));
    d_->untrusted = TestCa::make(QStringLiteral("Unknown Issuer"));
    // TestCa::make reports failure by an empty PEM.
    if (d_->trusted.caPem.isEmpty() || d_->untrusted.caPem.isEmpty())
        return fail(QStringLiteral("could not make the test certificates"));
    if (!d_->options.caOutPath.isEmpty()) {
        // The absolute path is stored so caPath() stays right even if the working directory
        // changes.
        const QString caPath = QFileInfo(d_->options.caOutPath).absoluteFilePath();
        if (!writePrivateFile(caPath, d_->trusted.caPem))
            return fail(QStringLiteral("cannot write the CA file %1").arg(d_->options.caOutPath));
        d_->caPath = caPath;
    }

    // Built before the thread starts, because the server made on that thread reads it through `d`.
    d_->gateway = std::make_unique<Gateway>(&d_->state, d_->options.smsCode, d_->options.gatewayPassword,
                                            d_->options.verbose, d_->options.logRequests);
    d_->thread.start();
    bool listening = false;
    QString listenError;
    Impl* d = d_.get();
    // Create the server on its own thread, so its sockets belong there.
    auto* anchor = new QObject;
    anchor->moveToThread(&d_->thread);
    // BlockingQueuedConnection makes start() wait for the lambda, so `listening` and
    // `listenError`, captured by reference from this stack frame, are set before they are read.
    QMetaObject::invokeMethod(
        anchor,
        [d, anchor, &listening, &listenError]() {
            d->server = new HttpsServer(&d->state, d->gateway.get(), d->trusted, d->untrusted);
            // Short-circuit: listen() is not tried when the certificates did not load.
            listening = d->server->isUsable() && d->server->listen(d->options.address, d->options.port);
            if (listening) {
                d->port = d->server->serverPort();
            } else {
                listenError = d->server->isUsable() ? d->server->errorString()
                                                    : QStringLiteral("the certificates do not load");
                // Deleted here on its own thread, so a later stop() finds no server to close.
                delete d->server;
                d->server = nullptr;
            }
            // The anchor exists only to run the lambda on the thread, and is freed by that
            // thread's event loop.
            anchor->deleteLater();
        },
        Qt::BlockingQueuedConnection);
    // With the thread stopped, a later stop() returns at once, since isRunning() is then false.
    if (!listening) {
        d_->thread.quit();
        d_->thread.wait();
        return fail(QStringLiteral("cannot listen: %1").arg(listenError));
    }
    return true;
}

bool DemoBank::setPassword(const QString& mobile, const std::function<QByteArray()>& readTyped,
                           QString* error) {
    if (d_->options.stateDir.isEmpty()) {
        *error = QStringLiteral("--set-password needs the --state folder the bank runs on");
        return false;
    }
    // This check works before openState because the constructor already added the customers.
    if (!d_->state.customer(mobile)) {
        *error =
            QStringLiteral("%1 is no customer of this bank (name it with --customer, as the bank is started)")
                .arg(mobile);
        return false;
    }
    // The password is read before the folder is taken, so a bank started while someone types does
    // not find the folder busy.
    const std::optional<QString> password = passwordFromTyped(readTyped(), error);
    if (!password) return false;
    bool busy = false;
    // The normalised phone lets openState accept what this command mends for that phone: a kept
    // password no app can send, or a lost passwords file.
    if (!d_->state.openState(error, BankState::normaliseMobile(mobile), &busy)) {
        // The bank that runs there would write its own passwords over this
        // one, and serve the old one until it is started again.
        if (busy)
            *error += QStringLiteral(
                "; stop it (an app ./run.sh started stops its bank as it closes), then run this command "
                "again");
        return false;
    }
    // Reached only once the folder is this process's, so the write cannot race a serving bank.
    if (!d_->state.setPassword(mobile, *password)) {
        *error = QStringLiteral("cannot write the state file %1")
                     .arg(QDir(d_->options.stateDir).absoluteFilePath(QStringLiteral("passwords.tsv")));
        return false;
    }
    return true;
}

// Nothing typed is dropped unseen: a second line may be the password meant,
// and a NUL ends the text as C reads it.
std::optional<QString> DemoBank::passwordFromTyped(const QByteArray& typed, QString* why) {
    const auto refuse = [why](const QString& because) {
        *why = because;
        return std::nullopt;
    };
    // The size is checked first, so more than kLongestTyped bytes is refused whatever they hold.
    if (typed.size() > kLongestTyped) return refuse(QStringLiteral("the password is too long"));
    if (typed.contains('\0')) return refuse(QStringLiteral("the password holds a NUL byte"));
    QByteArray line = typed;
    // Only the first line break counts. "1234\r\n" gives "1234", while "1234\n5678" is refused by
    // the next check.
    const qsizetype end = line.indexOf('\n');
    if (end >= 0) {
        if (end + 1 < line.size())
            return refuse(
                QStringLiteral("a second line follows the password: give the password alone, "
                               "on one line"));
        line.chop(1);
        if (line.endsWith('\r')) line.chop(1);
    }
    // Trimming, digit conversion and the 4-to-8-digit rule are left to passwordAsSent.
    return BankState::passwordAsSent(QString::fromUtf8(line), why);
}

void DemoBank::stop() {
    // The thread is not running if the bank was never started, if start() failed, or if stop()
    // already ran; the destructor relies on this.
    if (!d_->thread.isRunning()) return;
    Impl* d = d_.get();
    if (d->server) {
        // This also blocks until the server is gone, so no socket outlives the thread's event
        // loop.
        QMetaObject::invokeMethod(
            d->server,
            [d]() {
                d->server->close();
                delete d->server;  // its sockets are its children
                d->server = nullptr;
                // The thread's OpenSSL state (error queue, random
                // generators) goes with its connections, not at the thread's
                // exit, which may come after the process has shut OpenSSL down.
                OPENSSL_thread_stop();
            },
            Qt::BlockingQueuedConnection);
    }
    d_->thread.quit();
    d_->thread.wait();
}

quint16 DemoBank::port() const {
    return d_->port;
}

QString DemoBank::baseUrl() const {
    // A localhost bank is named by the literal 127.0.0.1. Before start() the port is still 0.
    const QString host = d_->options.address == QHostAddress::LocalHost ? QStringLiteral("127.0.0.1")
                                                                        : d_->options.address.toString();
    return QStringLiteral("https://%1:%2/ms/").arg(host).arg(d_->port);
}

QByteArray DemoBank::caPem() const {
    return d_->trusted.caPem;
}
QString DemoBank::caPath() const {
    return d_->caPath;
}
void DemoBank::setFault(const FaultSetting& fault) {
    // BankState takes the lock, so this can be called while the bank serves.
    d_->state.setFault(fault);
}
FaultSetting DemoBank::fault() const {
    return d_->state.fault();
}
void DemoBank::addCustomer(const Customer& customer) {
    d_->state.addCustomer(customer);
}
void DemoBank::addReply(int op, const QString& account, const QString& reply) {
    d_->state.addReply(ReplyRow{op, account, reply});
}
std::optional<QString> DemoBank::verificationCode(const QString& mobile) const {
    return d_->state.verificationCode(mobile);
}
std::optional<Customer> DemoBank::customer(const QString& mobile) const {
    return d_->state.customer(mobile);
}
QList<ReceivedRequest> DemoBank::received() const {
    return d_->state.received();
}
QList<bool> DemoBank::handshakesResumed() const {
    return d_->state.handshakes();
}
void DemoBank::clearReceived() {
    d_->state.clearReceived();
}
int DemoBank::openConnections() const {
    return d_->state.openConnections();
}
// The code the Gateway was given at start(), taken straight from the options.
QString DemoBank::smsCode() const {
    return d_->options.smsCode;
}

}  // namespace demobank

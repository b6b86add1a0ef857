#pragma once
#include <QHostAddress>
#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "BankState.h"

namespace demobank {

struct DemoBankOptions {
    QHostAddress address = QHostAddress::LocalHost;
    quint16 port = 0;    // 0: any free port (read it back with port())
    QString caOutPath;   // where to write the CA certificate (PEM); "" for nowhere
    QString repliesDir;  // "" for the replies folder beside the sources
    QString stateDir;    // "" keeps the activations in memory only
    QString smsCode = QStringLiteral("123456");
    QString gatewayPassword = QStringLiteral("QuietLatch");
    QList<Customer> customers;  // empty: the demo customer alone
    FaultSetting fault;
    bool verbose = false;      // tell the console about SMS messages and activations
    bool logRequests = false;  // one line on the console for every request, secrets masked
    // How the advice for a damaged state file names this program (the
    // program itself gives its own path, so the advice can be run as printed).
    QString program = QStringLiteral("demo-bank");
};

// The demo bank in-process: the HTTPS server runs on a thread of its own, so
// the caller's thread is free to block in a client exchange. Every setter is
// safe to call while the bank serves.
class DemoBank {
public:
    explicit DemoBank(DemoBankOptions options = {});
    ~DemoBank();
    DemoBank(const DemoBank&) = delete;
    DemoBank& operator=(const DemoBank&) = delete;

    // Makes the certificates, reads the replies and starts listening; false
    // with a reason when any of that fails.
    bool start(QString* error = nullptr);
    void stop();

    // Gives the customer's phone the password read from what `readTyped`
    // answers (see passwordFromTyped), kept in the state folder as a change
    // through the app would keep it, without serving. The folder is taken as
    // start() takes it only once the password is read, so a bank started
    // while the password is typed is not told that another bank runs there.
    // A kept password of that phone no app can send, or a passwords file
    // lost, is what the command mends (see BankState::openState). False,
    // with why, without a state folder, when the phone is no customer, the
    // password is refused, another bank runs there (with what to do), or the
    // folder cannot be taken or read, or the file written.
    bool setPassword(const QString& mobile, const std::function<QByteArray()>& readTyped, QString* error);

    // The most of standard input a password is read from; more is refused.
    static constexpr qsizetype kLongestTyped = 1024;
    // The password the bytes typed for it give, as the app would send it:
    // one line (its line break, "\n" or "\r\n", may end it) read as
    // BankState::passwordAsSent reads it (the spaces around it trimmed, its
    // Persian and Arabic-Indic digits written as Latin ones); what no login
    // can match is refused, with why: not 4 to 8 digits then (empty,
    // letters), a second line, a NUL, more than kLongestTyped bytes.
    static std::optional<QString> passwordFromTyped(const QByteArray& typed, QString* why);

    quint16 port() const;
    QString baseUrl() const;   // "https://127.0.0.1:<port>/ms/"
    QByteArray caPem() const;  // the CA a client must trust
    QString caPath() const;    // where caPem() was written, "" if nowhere

    void setFault(const FaultSetting& fault);  // from the next connection on
    FaultSetting fault() const;
    void addCustomer(const Customer& customer);
    void addReply(int op, const QString& account, const QString& reply);

    std::optional<QString> verificationCode(const QString& mobile) const;
    std::optional<Customer> customer(const QString& mobile) const;
    QList<ReceivedRequest> received() const;
    // Each TLS handshake the bank finished, in order: true when it resumed a
    // session the client kept from an earlier connection.
    QList<bool> handshakesResumed() const;
    void clearReceived();  // the handshakes too
    // The connections the bank has taken and not yet closed: while one is
    // open, a request on it may still be recorded.
    int openConnections() const;

    QString smsCode() const;
    static Customer demoCustomer();
    static QString defaultRepliesDir();

private:
    struct Impl;
    std::unique_ptr<Impl> d_;
};

}  // namespace demobank

#pragma once
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QSet>
#include <QString>
#include <functional>
#include <optional>
#include <utility>

#include "ReplyTable.h"

namespace demobank {

// A customer the branch has set up: the password and the 16-character
// exchange key handed over at the counter, and the phone they belong to.
struct Customer {
    QString mobile;  // 10 digits, without the leading "0"
    QString password;
    QString exchangeKey;  // as handed over; the key is derived from its lower case
    bool locked = false;  // the bank refuses to send this phone an SMS code
};

// Ways the bank can be told to misbehave.
enum class Fault {
    None,
    Delay,          // hold the answer for delayMs (past the client's time-out)
    Drop,           // read the request, then close the connection unanswered
    Status,         // answer with an HTTP status (and body) of its own
    Garbage,        // 200 with a body that is no cipher text
    WrongKey,       // 200 with the right reply under a key the client does not hold
    UntrustedCert,  // present a certificate from a CA nobody trusts
    Truncate,       // cut the reply to one operation short (other operations answered normally)
    Cut,            // answer, but close the connection halfway through the body
    // End the bank by SIGKILL as a save of the state folder's files has
    // renamed its new file, before the folder is synced: what a kill (or a
    // power cut that kept the rename) leaves.
    KillAfterRename,
};

struct FaultSetting {
    Fault fault = Fault::None;
    int delayMs = 35000;
    int status = 500;
    QByteArray body;         // the body of a Status answer
    int truncateOp = -1;     // Truncate: the operation whose reply is cut
    int truncateLength = 0;  // ... to its first this many characters, before it is encrypted

    // "drop", "status:503", "truncate:27:40", ...
    static std::optional<FaultSetting> parse(const QString& text);
    // The reply text to operation `op` as this setting lets it go out.
    QString cutReply(int op, const QString& reply) const;
};

// What the bank made of one request, kept for tests and for the console.
struct ReceivedRequest {
    QString endpoint;           // "execute", "verify", "activate"
    QString mobile;             // as the request named it
    bool decoded = false;       // decrypted and unpacked
    bool activatedKey = false;  // execute: under the verification code, not the exchange key
    int op = -1;                // execute: the operation code
    QByteArray bytes;           // execute: the request bytes after inflating
    int pinLength = -1;
    int accountType = -1;
    QString account;  // the head's account as sent
    // execute: the operation's fields as the bank read them (name, value), and
    // whether the bytes matched the operation's layout exactly.
    QList<std::pair<QString, QString>> fields;
    bool layoutMatched = false;
    QString userAgent;
    QString acceptLanguage;
    bool hadAuthorization = false;
    int status = 0;  // what the bank answered
};

// Everything the bank knows, shared by the serving thread and whoever drives
// the bank (a test, the console); every access takes the one lock.
class BankState {
public:
    explicit BankState(const QString& stateDir);
    ~BankState();

    // Takes the state folder for this bank alone (see lockFolder) and reads
    // what is kept there (the activations, the passwords customers changed);
    // nothing is read or written in the folder before. A file not there yet
    // keeps nothing, unless the folder's note of the files it keeps names it
    // (it was lost). True without a state folder; false, with why, when
    // another bank holds it (`busy`, when given, then set), it cannot be made
    // or locked, or a file kept there is lost, cannot be read or is damaged
    // (the folder is then let go). Once all is read, the note names every
    // state file the folder holds.
    //
    // `passwordFor`, the phone --set-password is about to give a password,
    // lets through what that command mends: a kept password of that phone no
    // app can send, and a passwords file lost.
    bool openState(QString* error, const QString& passwordFor = QString(), bool* busy = nullptr);

    // How the advice for a lost or damaged passwords file names the command
    // that gives a phone its password again: `program` then "--state DIR
    // --set-password ", followed by the phone; `customersGiven` when the bank
    // was started with --customer options, which the command must repeat.
    void setPasswordCommand(const QString& program, bool customersGiven);

    // A password a customer changed, and kept in the state folder, wins over
    // the one the customer is set up with.
    void addCustomer(const Customer& customer);
    std::optional<Customer> customer(const QString& mobile) const;
    // The customer's new password, written to the state folder before it
    // takes effect; false, and nothing changed, when it could not be kept.
    bool setPassword(const QString& mobile, const QString& password);

    // The 48-hex-digit channel key an activation issued, if any.
    std::optional<QString> verificationCode(const QString& mobile) const;
    void setVerificationCode(const QString& mobile, const QString& code);

    void setFault(const FaultSetting& fault);
    FaultSetting fault() const;

    bool loadReplies(const QString& dir, QString* error);
    void addReply(const ReplyRow& row);
    std::optional<QString> reply(int op, const QString& account) const;
    // The row for the first of `accounts` that has one, else the "*" row.
    std::optional<QString> reply(int op, const QStringList& accounts) const;

    void record(const ReceivedRequest& request);
    QList<ReceivedRequest> received() const;
    // Also forgets the handshakes.
    void clearReceived();

    // Each finished TLS handshake, in order: true when the client resumed an
    // earlier session (no certificate was sent).
    void recordHandshake(bool resumed);
    QList<bool> handshakes() const;

    // The connections the bank has taken and not yet closed. A request is
    // recorded only on one of them: once none is open, what was received is
    // all that the connections made so far will ever bring (a client cannot
    // send a request over a connection the bank has not taken, as its TLS
    // handshake waits for the bank).
    void connectionOpened();
    void connectionClosed();
    int openConnections() const;

    // The text with its Persian (U+06F0..U+06F9) and Arabic-Indic
    // (U+0660..U+0669) digits written as Latin ones, the rest as it is: what a
    // Persian or an Arabic keyboard types stands for the digits the app sends.
    static QString latinDigits(const QString& text);
    // The password the app sends for `text`, read as the app's password
    // fields take one: the spaces around it trimmed, its Persian and
    // Arabic-Indic digits as Latin ones, 4 to 8 digits alone. No value, with
    // why, for what no login of the app can match.
    static std::optional<QString> passwordAsSent(const QString& text, QString* why);
    // The ten digits of the phone `written` names, however it is written:
    // "9121234567" (as the bank writes it), "09121234567" (as its banner
    // prints it), "+989121234567", "00989121234567" or "989121234567" (with
    // the country code), in Latin, Persian or Arabic-Indic digits. No value
    // when it is none of these.
    static std::optional<QString> phoneDigits(const QString& written);
    // The phone's ten digits when `mobile` is written as phoneDigits reads
    // it, else the text with its spaces around trimmed, which names no
    // customer the bank set up.
    static QString normaliseMobile(const QString& mobile);

private:
    bool saveActivations();
    bool savePasswords(const QHash<QString, QString>& passwords);
    // Writes the folder's note that it keeps the state file `name`, unless it
    // says so already; called once the file is written.
    void noteKept(const QString& name);
    bool writeKeptNote(const QSet<QString>& names) const;
    // What a save does once its new file took the file's name (the fault
    // switch's kill); called with the lock held.
    std::function<void()> afterRename() const;
    // Reads the folder's note of the state files it keeps into `names`.
    bool loadKeptNote(QSet<QString>& names, QString* error) const;
    // Reads the records of the state file `name` into `records` (the
    // passwords as the app sends them); see openState. `kept` when the
    // folder's note names the file; `present` is set when it is there.
    // `passwords` are those already read from the folder, for the advice.
    bool loadRecords(const QString& name, bool kept, const QString& passwordFor,
                     const QHash<QString, QString>& passwords, QHash<QString, QString>& records,
                     bool* present, QString* error) const;
    // What to do when the state file `name` cannot be taken in (`lost`: it
    // is gone; `kept`: the folder's note names it), the folder keeping
    // `passwords`.
    QString recoveryAdvice(const QString& name, bool lost, bool kept,
                           const QHash<QString, QString>& passwords) const;
    // The command that gives `phone` (ten digits; "" for any) its password.
    QString passwordCommand(const QString& phone) const;
    // Removes the temporary files an interrupted save left in the folder.
    void removeLeftovers() const;

    mutable QMutex mutex_;
    QString stateDir_;
    int stateLock_ = -1;  // the state folder's lock, held open while the bank lives
    QHash<QString, Customer> customers_;
    QHash<QString, QString> activations_;
    QHash<QString, QString> passwords_;  // the changed ones, by phone
    QSet<QString> kept_;                 // the state files the folder's note names
    QString setPasswordProgram_ = QStringLiteral("demo-bank --state DIR --set-password ");
    bool customersGiven_ = true;
    FaultSetting fault_;
    ReplyTable replies_;
    QList<ReceivedRequest> received_;
    QList<bool> handshakes_;
    int openConnections_ = 0;
};

}  // namespace demobank

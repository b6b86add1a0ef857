#include "BankState.h"

#include <unistd.h>

#include <QDir>
#include <QFile>
#include <cctype>

#include "PrivateFile.h"

namespace demobank {
namespace {

constexpr char kActivationsFile[] = "activations.tsv";
constexpr char kPasswordsFile[] = "passwords.tsv";

bool validPhone(const QString& mobile) {
    if (mobile.isEmpty()) return false;
    for (QChar c : mobile)
        if (c.isSpace()) return false;
    return true;
}

// A phone and its 48-hex-digit verification code.
bool validActivation(const QString& mobile, const QString& code) {
    if (!validPhone(mobile) || code.size() != 48) return false;
    for (QChar c : code)
        if (c.unicode() > 0x7f || !std::isxdigit(c.unicode())) return false;
    return true;
}

// A phone and a password, percent-encoded: letters, digits, "-._~" and "%".
bool validPassword(const QString& mobile, const QString& encoded) {
    if (!validPhone(mobile) || encoded.isEmpty()) return false;
    for (QChar c : encoded) {
        const char16_t u = c.unicode();
        if (u > 0x7f || !(std::isalnum(u) || u == u'-' || u == u'.' || u == u'_' || u == u'~' || u == u'%'))
            return false;
    }
    return true;
}

}  // namespace

std::optional<FaultSetting> FaultSetting::parse(const QString& text) {
    FaultSetting f;
    const QString name = text.section(QLatin1Char(':'), 0, 0).trimmed().toLower();
    const QString arg = text.section(QLatin1Char(':'), 1);
    bool ok = true;
    if (name == QLatin1String("none") || name.isEmpty()) {
        f.fault = Fault::None;
    } else if (name == QLatin1String("delay")) {
        f.fault = Fault::Delay;
        if (!arg.isEmpty()) f.delayMs = arg.toInt(&ok);
    } else if (name == QLatin1String("drop")) {
        f.fault = Fault::Drop;
    } else if (name == QLatin1String("cut")) {
        f.fault = Fault::Cut;
    } else if (name == QLatin1String("status")) {
        f.fault = Fault::Status;
        if (!arg.isEmpty()) {
            f.status = arg.section(QLatin1Char(':'), 0, 0).toInt(&ok);
            f.body = arg.section(QLatin1Char(':'), 1).toUtf8();
        }
        ok = ok && f.status >= 100 && f.status <= 599;
    } else if (name == QLatin1String("garbage")) {
        f.fault = Fault::Garbage;
    } else if (name == QLatin1String("wrong-key") || name == QLatin1String("wrongkey")) {
        f.fault = Fault::WrongKey;
    } else if (name == QLatin1String("untrusted")) {
        f.fault = Fault::UntrustedCert;
    } else if (name == QLatin1String("truncate")) {
        // truncate:OP:LEN, both required.
        f.fault = Fault::Truncate;
        const QStringList parts = arg.split(QLatin1Char(':'));
        if (parts.size() != 2) return std::nullopt;
        bool opOk = false;
        bool lengthOk = false;
        f.truncateOp = parts.at(0).toInt(&opOk);
        f.truncateLength = parts.at(1).toInt(&lengthOk);
        ok = opOk && lengthOk && f.truncateOp >= 0 && f.truncateOp <= 255 && f.truncateLength >= 0;
    } else {
        return std::nullopt;
    }
    if (!ok || f.delayMs < 0) return std::nullopt;
    return f;
}

QString FaultSetting::cutReply(int op, const QString& reply) const {
    if (fault != Fault::Truncate || op != truncateOp) return reply;
    return reply.left(truncateLength);
}

BankState::BankState(const QString& stateDir) : stateDir_(stateDir) {}

BankState::~BankState() {
    if (stateLock_ >= 0) ::close(stateLock_);
}

// Two banks on one state folder would each write their own activations over
// the other's (the file is written whole from what each bank holds), and the
// second would replace the CA file the first's clients trust.
bool BankState::openState(QString* error) {
    if (stateDir_.isEmpty() || stateLock_ >= 0) return true;
    QString why;
    stateLock_ = lockFolder(stateDir_, QStringLiteral("demo-bank.lock"), &why);
    if (stateLock_ < 0) {
        if (error) *error = why;
        return false;
    }
    // A damaged file stops the bank rather than being passed over: a phone
    // whose key or password were dropped would be refused with 401 and no
    // word of why.
    QHash<QString, QString> activations;
    QHash<QString, QString> passwords;
    if (!loadRecords(QString::fromLatin1(kActivationsFile), validActivation, activations, &why) ||
        !loadRecords(QString::fromLatin1(kPasswordsFile), validPassword, passwords, &why)) {
        ::close(stateLock_);
        stateLock_ = -1;
        if (error) *error = why;
        return false;
    }
    QMutexLocker lock(&mutex_);
    activations_ = activations;
    passwords_.clear();
    for (auto it = passwords.constBegin(); it != passwords.constEnd(); ++it) {
        passwords_.insert(it.key(),
                          QString::fromUtf8(QByteArray::fromPercentEncoding(it.value().toLatin1())));
        auto customer = customers_.find(it.key());
        if (customer != customers_.end()) customer->password = passwords_.value(it.key());
    }
    return true;
}

QString BankState::normaliseMobile(const QString& mobile) {
    QString m = mobile.trimmed();
    if (m.startsWith(QLatin1String("+98"))) m = m.mid(3);
    if (m.startsWith(QLatin1String("0098"))) m = m.mid(4);
    if (m.startsWith(QLatin1Char('0'))) m = m.mid(1);
    return m;
}

void BankState::addCustomer(const Customer& customer) {
    QMutexLocker lock(&mutex_);
    Customer c = customer;
    c.mobile = normaliseMobile(c.mobile);
    if (auto kept = passwords_.constFind(c.mobile); kept != passwords_.constEnd()) c.password = *kept;
    customers_.insert(c.mobile, c);
}

std::optional<Customer> BankState::customer(const QString& mobile) const {
    QMutexLocker lock(&mutex_);
    auto it = customers_.constFind(normaliseMobile(mobile));
    if (it == customers_.constEnd()) return std::nullopt;
    return *it;
}

bool BankState::setPassword(const QString& mobile, const QString& password) {
    QMutexLocker lock(&mutex_);
    auto it = customers_.find(normaliseMobile(mobile));
    if (it == customers_.end()) return false;
    QHash<QString, QString> passwords = passwords_;
    passwords.insert(it->mobile, password);
    if (!savePasswords(passwords)) return false;
    passwords_ = passwords;
    it->password = password;
    return true;
}

std::optional<QString> BankState::verificationCode(const QString& mobile) const {
    QMutexLocker lock(&mutex_);
    auto it = activations_.constFind(normaliseMobile(mobile));
    if (it == activations_.constEnd()) return std::nullopt;
    return *it;
}

void BankState::setVerificationCode(const QString& mobile, const QString& code) {
    QMutexLocker lock(&mutex_);
    activations_.insert(normaliseMobile(mobile), code);
    saveActivations();
}

void BankState::setFault(const FaultSetting& fault) {
    QMutexLocker lock(&mutex_);
    fault_ = fault;
}

FaultSetting BankState::fault() const {
    QMutexLocker lock(&mutex_);
    return fault_;
}

bool BankState::loadReplies(const QString& dir, QString* error) {
    ReplyTable table;
    if (!table.load(dir, error)) return false;
    QMutexLocker lock(&mutex_);
    replies_ = table;
    return true;
}

void BankState::addReply(const ReplyRow& row) {
    QMutexLocker lock(&mutex_);
    replies_.add(row);
}

std::optional<QString> BankState::reply(int op, const QString& account) const {
    QMutexLocker lock(&mutex_);
    return replies_.find(op, account);
}

std::optional<QString> BankState::reply(int op, const QStringList& accounts) const {
    QMutexLocker lock(&mutex_);
    return replies_.find(op, accounts);
}

void BankState::record(const ReceivedRequest& request) {
    QMutexLocker lock(&mutex_);
    received_.append(request);
    // A long manual session must not grow without bound.
    if (received_.size() > 1000) received_.removeFirst();
}

QList<ReceivedRequest> BankState::received() const {
    QMutexLocker lock(&mutex_);
    return received_;
}

void BankState::clearReceived() {
    QMutexLocker lock(&mutex_);
    received_.clear();
    handshakes_.clear();
}

void BankState::recordHandshake(bool resumed) {
    QMutexLocker lock(&mutex_);
    handshakes_.append(resumed);
    if (handshakes_.size() > 1000) handshakes_.removeFirst();
}

QList<bool> BankState::handshakes() const {
    QMutexLocker lock(&mutex_);
    return handshakes_;
}

void BankState::connectionOpened() {
    QMutexLocker lock(&mutex_);
    ++openConnections_;
}

void BankState::connectionClosed() {
    QMutexLocker lock(&mutex_);
    --openConnections_;
}

int BankState::openConnections() const {
    QMutexLocker lock(&mutex_);
    return openConnections_;
}

// What a customer changes survives a restart when the bank has a state
// folder: one line per phone, "<mobile> TAB <value>", each file written whole
// (a new owner-only file that then takes the file's name) under the folder's
// lock. The activations hold the phone's verification code; the passwords a
// customer changed are kept as typed, percent-encoded (so a tab or a line
// break in one cannot split its line): the bank compares the PIN of every
// request with them, the folder and the file are the owner's alone, as the
// app's own data folder is, and the activation keys beside them are the
// greater secret.
bool BankState::saveActivations() const {
    if (stateDir_.isEmpty()) return true;
    QByteArray text;
    for (auto it = activations_.constBegin(); it != activations_.constEnd(); ++it)
        text += (it.key() + QLatin1Char('\t') + it.value() + QLatin1Char('\n')).toUtf8();
    return writePrivateFile(QDir(stateDir_).filePath(QString::fromLatin1(kActivationsFile)), text);
}

bool BankState::savePasswords(const QHash<QString, QString>& passwords) const {
    if (stateDir_.isEmpty()) return true;
    QByteArray text;
    for (auto it = passwords.constBegin(); it != passwords.constEnd(); ++it)
        text += it.key().toUtf8() + '\t' + it.value().toUtf8().toPercentEncoding() + '\n';
    return writePrivateFile(QDir(stateDir_).filePath(QString::fromLatin1(kPasswordsFile)), text);
}

bool BankState::loadRecords(const QString& name, bool (*valid)(const QString&, const QString&),
                            QHash<QString, QString>& records, QString* error) const {
    const QString path = QDir(stateDir_).filePath(name);
    QFile f(path);
    if (!f.exists()) return true;
    if (!f.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read the state file %1: %2").arg(path, f.errorString());
        return false;
    }
    const QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError) {
        *error = QStringLiteral("cannot read the state file %1: %2").arg(path, f.errorString());
        return false;
    }
    const QList<QByteArray> lines = bytes.split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // The last line ends with its line break, which leaves nothing after.
        if (i == lines.size() - 1 && lines[i].isEmpty()) break;
        const QStringList cols = QString::fromUtf8(lines[i]).split(QLatin1Char('\t'));
        if (cols.size() != 2 || !valid(cols[0], cols[1])) {
            *error = QStringLiteral(
                         "the state file %1 is damaged at line %2; remove it to start afresh "
                         "(what it kept is then forgotten)")
                         .arg(path)
                         .arg(i + 1);
            return false;
        }
        records.insert(cols[0], cols[1]);
    }
    return true;
}

}  // namespace demobank

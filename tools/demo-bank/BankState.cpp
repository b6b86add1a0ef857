#include "BankState.h"

#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <cctype>

#include "PrivateFile.h"

namespace demobank {
namespace {

constexpr char kActivationsFile[] = "activations.tsv";
constexpr char kPasswordsFile[] = "passwords.tsv";
// Far more than the bank writes for the few phones a demo serves (a line is
// some sixty bytes); a file past it is none of the bank's.
constexpr qint64 kStateFileLimit = 1 << 20;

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
    removeLeftovers();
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

void BankState::setPasswordCommand(const QString& command) {
    QMutexLocker lock(&mutex_);
    setPasswordCommand_ = command;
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

// What brings the bank back in step with the app once the state file `name`
// is gone: the app holds what it last took (a changed password, the key its
// activation issued) and offers no way to register its folder again, so
// removing the file alone would answer its every request with 401.
QString BankState::recoveryAdvice(const QString& name) const {
    if (name == QLatin1String(kPasswordsFile))
        return QStringLiteral(
                   "remove it, then give the phone the password you log in to the app with: %1 "
                   "(it reads the password from standard input)")
            .arg(setPasswordCommand_);
    return QStringLiteral(
        "remove it, then register the app again on each phone that was activated: start the app with "
        "a new --data-dir, or remove its data folder first (by default ~/.local/share/Tavesh/Tavesh)");
}

bool BankState::loadRecords(const QString& name, bool (*valid)(const QString&, const QString&),
                            QHash<QString, QString>& records, QString* error) const {
    const QString path = QDir(stateDir_).filePath(name);
    QByteArray bytes;
    QString why;
    switch (readPrivateFile(path, kStateFileLimit, &bytes, &why)) {
        case ReadOutcome::Missing:
            return true;
        case ReadOutcome::NotFile:
            *error = QStringLiteral("the state file %1 %2; %3").arg(path, why, recoveryAdvice(name));
            return false;
        case ReadOutcome::Failed:
            *error = QStringLiteral("cannot read the state file %1: %2").arg(path, why);
            return false;
        case ReadOutcome::Read:
            break;
    }
    const QList<QByteArray> lines = bytes.split('\n');
    QHash<QString, qsizetype> lineOf;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // The last line ends with its line break, which leaves nothing after.
        if (i == lines.size() - 1 && lines[i].isEmpty()) break;
        const QStringList cols = QString::fromUtf8(lines[i]).split(QLatin1Char('\t'));
        // Keyed as the bank writes it or as its banner prints the phone: one
        // customer either way.
        const QString mobile = cols.size() == 2 ? normaliseMobile(cols[0]) : QString();
        if (cols.size() != 2 || !validPhone(cols[0]) || !valid(mobile, cols[1])) {
            *error = QStringLiteral("the state file %1 is damaged at line %2; %3")
                         .arg(path, QString::number(i + 1), recoveryAdvice(name));
            return false;
        }
        if (const auto seen = lineOf.constFind(mobile); seen != lineOf.constEnd()) {
            *error = QStringLiteral(
                         "the state file %1 names the phone 0%2 on lines %3 and %4; remove the "
                         "line that is not to be kept")
                         .arg(path, mobile, QString::number(*seen), QString::number(i + 1));
            return false;
        }
        lineOf.insert(mobile, i + 1);
        records.insert(mobile, cols[1]);
    }
    return true;
}

// A bank ended while it saved (a kill, a power cut) leaves the new file it was
// writing under its temporary name, a copy of the keys or passwords that
// nothing else would ever remove. Called with the folder's lock held, so no
// other bank is writing one.
void BankState::removeLeftovers() const {
    static const QRegularExpression temporary(
        QStringLiteral("^(%1|%2)\\.saving-[A-Za-z0-9]{6}$")
            .arg(QRegularExpression::escape(QLatin1String(kActivationsFile)),
                 QRegularExpression::escape(QLatin1String(kPasswordsFile))));
    const QDir dir(stateDir_);
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (temporary.match(name).hasMatch()) ::unlink(QFile::encodeName(dir.filePath(name)).constData());
    }
}

}  // namespace demobank

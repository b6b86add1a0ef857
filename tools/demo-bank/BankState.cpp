#include "BankState.h"

#include <signal.h>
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

// A phone and its 48-hex-digit verification code.
bool validActivation(const QString& mobile, const QString& code) {
    if (mobile.isEmpty() || code.size() != 48) return false;
    for (QChar c : code)
        if (c.unicode() > 0x7f || !std::isxdigit(c.unicode())) return false;
    return true;
}

// A phone and a password, percent-encoded: letters, digits, "-._~" and "%".
bool validPassword(const QString& mobile, const QString& encoded) {
    if (mobile.isEmpty() || encoded.isEmpty()) return false;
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
    } else if (name == QLatin1String("kill-after-rename")) {
        f.fault = Fault::KillAfterRename;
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
    // The passwords first: the advice for a damaged activations file names
    // the password each phone is to register with again.
    QHash<QString, QString> activations;
    QHash<QString, QString> passwords;
    if (!loadRecords(QString::fromLatin1(kPasswordsFile), validPassword, {}, passwords, &why) ||
        !loadRecords(QString::fromLatin1(kActivationsFile), validActivation, passwords, activations, &why)) {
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

QString BankState::latinDigits(const QString& text) {
    QString out = text;
    for (QChar& c : out) {
        const char16_t u = c.unicode();
        if (u >= u'\u06F0' && u <= u'\u06F9') c = QChar(char16_t(u'0' + (u - u'\u06F0')));
        if (u >= u'\u0660' && u <= u'\u0669') c = QChar(char16_t(u'0' + (u - u'\u0660')));
    }
    return out;
}

std::optional<QString> BankState::phoneDigits(const QString& written) {
    QString text = latinDigits(written);
    const bool plus = text.startsWith(QLatin1Char('+'));
    if (plus) text.remove(0, 1);
    if (text.isEmpty()) return std::nullopt;
    for (QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
    // The forms differ in length, so none is read as another: a phone of
    // ten digits that begin with 98 is not taken for the country code.
    constexpr qsizetype kDigits = 10;
    if (plus) {
        if (text.size() == kDigits + 2 && text.startsWith(QLatin1String("98"))) return text.right(kDigits);
        return std::nullopt;
    }
    if (text.size() == kDigits) return text;
    if (text.size() == kDigits + 1 && text.startsWith(QLatin1Char('0'))) return text.right(kDigits);
    if (text.size() == kDigits + 2 && text.startsWith(QLatin1String("98"))) return text.right(kDigits);
    if (text.size() == kDigits + 4 && text.startsWith(QLatin1String("0098"))) return text.right(kDigits);
    return std::nullopt;
}

QString BankState::normaliseMobile(const QString& mobile) {
    const QString m = mobile.trimmed();
    return phoneDigits(m).value_or(m);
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
    return writePrivateFile(QDir(stateDir_).filePath(QString::fromLatin1(kActivationsFile)), text,
                            afterRename());
}

bool BankState::savePasswords(const QHash<QString, QString>& passwords) const {
    if (stateDir_.isEmpty()) return true;
    QByteArray text;
    for (auto it = passwords.constBegin(); it != passwords.constEnd(); ++it)
        text += it.key().toUtf8() + '\t' + it.value().toUtf8().toPercentEncoding() + '\n';
    return writePrivateFile(QDir(stateDir_).filePath(QString::fromLatin1(kPasswordsFile)), text,
                            afterRename());
}

std::function<void()> BankState::afterRename() const {
    if (fault_.fault != Fault::KillAfterRename) return {};
    return [] { ::kill(::getpid(), SIGKILL); };
}

// What brings the bank back in step with the app once the state file `name`
// is gone: the app holds what it last took (a changed password, the key its
// activation issued) and offers no way to register its folder again, so
// removing the file alone would answer its every request with 401.
//
// The bank never sees the password a registration is made with (neither the
// verification nor the activation carries it): registered with another than
// the bank's, the app is activated and then refused on every request. So
// the advice names, for each phone, the password to register with: the one
// kept for it (the password the app last logged in with), else the one it
// is set up with, which is no secret of the customer's (the demo's, or given
// on the bank's command line).
QString BankState::recoveryAdvice(const QString& name, const QHash<QString, QString>& passwords) const {
    if (name == QLatin1String(kPasswordsFile))
        return QStringLiteral(
                   "remove it, then give the phone the password you log in to the app with: %1 "
                   "(it reads the password from standard input)")
            .arg(setPasswordCommand_);
    QMutexLocker lock(&mutex_);
    QStringList phones = customers_.keys();
    phones.sort();
    QStringList which;
    for (const QString& phone : phones) {
        which +=
            passwords.contains(phone)
                ? QStringLiteral("0%1 with the password kept for it in %2 (the one the app logged in with)")
                      .arg(phone, QDir(stateDir_).absoluteFilePath(QString::fromLatin1(kPasswordsFile)))
                : QStringLiteral("0%1 with the password %2").arg(phone, customers_.value(phone).password);
    }
    return QStringLiteral(
               "remove it, then register the app again on each phone that was activated: start the app with "
               "a new --data-dir, or remove its data folder first (by default ~/.local/share/Tavesh/Tavesh); "
               "register %1")
        .arg(which.join(QStringLiteral(", ")));
}

bool BankState::loadRecords(const QString& name, bool (*valid)(const QString&, const QString&),
                            const QHash<QString, QString>& passwords, QHash<QString, QString>& records,
                            QString* error) const {
    const QString path = QDir(stateDir_).filePath(name);
    QByteArray bytes;
    QString why;
    switch (readPrivateFile(path, kStateFileLimit, &bytes, &why)) {
        case ReadOutcome::Missing:
            return true;
        case ReadOutcome::NotFile:
            *error =
                QStringLiteral("the state file %1 %2; %3").arg(path, why, recoveryAdvice(name, passwords));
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
        // Keyed as the bank writes it, as its banner prints the phone or with
        // the country code, in any of the digits a keyboard types: one
        // customer however written. A key that is no phone would be kept and
        // never applied.
        const std::optional<QString> phone = cols.size() == 2 ? phoneDigits(cols[0]) : std::nullopt;
        const QString mobile = phone.value_or(QString());
        if (cols.size() != 2 || !phone || !valid(mobile, cols[1])) {
            const bool noPhone = cols.size() == 2 && !phone;
            *error = QStringLiteral("the state file %1 is damaged at line %2%3; %4")
                         .arg(path, QString::number(i + 1),
                              noPhone ? QStringLiteral(", whose first column is no phone number") : QString(),
                              recoveryAdvice(name, passwords));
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

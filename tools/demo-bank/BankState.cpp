#include "BankState.h"

#include <signal.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>
#include <cctype>

#include "PrivateFile.h"

namespace demobank {
namespace {

constexpr char kActivationsFile[] = "activations.tsv";
constexpr char kPasswordsFile[] = "passwords.tsv";
// The folder's note of the state files the bank has kept there, so that one
// gone is told rather than read as never made.
constexpr char kKeptNote[] = "demo-bank.kept";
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

// The text of UTF-8 `bytes`, none when they are no UTF-8 text.
std::optional<QString> utf8Text(const QByteArray& bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder(bytes);
    if (decoder.hasError()) return std::nullopt;
    return text;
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
bool BankState::openState(QString* error, const QString& passwordFor, bool* busy) {
    if (stateDir_.isEmpty() || stateLock_ >= 0) return true;
    QString why;
    stateLock_ = lockFolder(stateDir_, QStringLiteral("demo-bank.lock"), &why, busy);
    if (stateLock_ < 0) {
        if (error) *error = why;
        return false;
    }
    // A damaged or lost file stops the bank rather than being passed over: a
    // phone whose key or password were dropped would be refused with 401 and
    // no word of why.
    // The passwords first: the advice for a damaged activations file names
    // the password each phone is to register with again.
    QSet<QString> kept;
    QHash<QString, QString> activations;
    QHash<QString, QString> passwords;
    bool passwordsThere = false;
    bool activationsThere = false;
    const QString passwordsFile = QString::fromLatin1(kPasswordsFile);
    const QString activationsFile = QString::fromLatin1(kActivationsFile);
    if (!loadKeptNote(kept, &why) ||
        !loadRecords(passwordsFile, kept.contains(passwordsFile), passwordFor, {}, passwords, &passwordsThere,
                     &why) ||
        !loadRecords(activationsFile, kept.contains(activationsFile), passwordFor, passwords, activations,
                     &activationsThere, &why)) {
        ::close(stateLock_);
        stateLock_ = -1;
        if (error) *error = why;
        return false;
    }
    removeLeftovers();
    QMutexLocker lock(&mutex_);
    // A folder an earlier bank kept without the note, or a save ended before
    // its file was noted: what is there now is what the bank keeps.
    kept_ = kept;
    if (passwordsThere) noteKept(passwordsFile);
    if (activationsThere) noteKept(activationsFile);
    activations_ = activations;
    passwords_ = passwords;
    for (auto it = passwords.constBegin(); it != passwords.constEnd(); ++it) {
        auto customer = customers_.find(it.key());
        if (customer != customers_.end()) customer->password = it.value();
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

// The app's password fields take digits alone, 4 to 8 of them, and send
// them in Latin form: a password the bank keeps otherwise answers every
// request of the app with 401.
std::optional<QString> BankState::passwordAsSent(const QString& text, QString* why) {
    const auto refuse = [why](const QString& because) {
        *why = because;
        return std::nullopt;
    };
    const QString password = latinDigits(text.trimmed());
    if (password.isEmpty()) return refuse(QStringLiteral("the password is empty"));
    for (QChar c : password)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return refuse(QStringLiteral(
                "the password holds a character that is no digit; the app's passwords are 4 to 8 digits"));
    if (password.size() < 4 || password.size() > 8)
        return refuse(QStringLiteral("the password has %1 digits; the app's passwords are 4 to 8 digits")
                          .arg(password.size()));
    return password;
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

void BankState::setPasswordCommand(const QString& program, bool customersGiven) {
    QMutexLocker lock(&mutex_);
    setPasswordProgram_ = program;
    customersGiven_ = customersGiven;
}

QString BankState::passwordCommand(const QString& phone) const {
    QMutexLocker lock(&mutex_);
    if (phone.isEmpty()) {
        return customersGiven_ || customers_.size() != 1
                   ? setPasswordProgram_ +
                         QStringLiteral("MOBILE, with the --customer options the bank is started with")
                   : setPasswordProgram_ + QLatin1Char('0') + customers_.constBegin().key();
    }
    // The command knows only the phones it is given as customers.
    return setPasswordProgram_ + QLatin1Char('0') + phone +
           (customersGiven_ || !customers_.contains(phone)
                ? QStringLiteral(", with the --customer options that set the phone up")
                : QString());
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
// customer changed are kept as the app sends them, percent-encoded (so a
// file an earlier bank wrote, which kept any text typed, reads as before,
// and nothing in one can split its line): the bank compares the PIN of every
// request with them, the folder and the file are the owner's alone, as the
// app's own data folder is, and the activation keys beside them are the
// greater secret.
bool BankState::saveActivations() {
    if (stateDir_.isEmpty()) return true;
    QByteArray text;
    for (auto it = activations_.constBegin(); it != activations_.constEnd(); ++it)
        text += (it.key() + QLatin1Char('\t') + it.value() + QLatin1Char('\n')).toUtf8();
    if (!writePrivateFile(QDir(stateDir_).filePath(QString::fromLatin1(kActivationsFile)), text,
                          afterRename()))
        return false;
    noteKept(QString::fromLatin1(kActivationsFile));
    return true;
}

// The passwords are written as the app sends them, digits alone; the
// percent-encoding stays, so the files earlier banks wrote read as before.
bool BankState::savePasswords(const QHash<QString, QString>& passwords) {
    if (stateDir_.isEmpty()) return true;
    QByteArray text;
    for (auto it = passwords.constBegin(); it != passwords.constEnd(); ++it)
        text += it.key().toUtf8() + '\t' + it.value().toUtf8().toPercentEncoding() + '\n';
    if (!writePrivateFile(QDir(stateDir_).filePath(QString::fromLatin1(kPasswordsFile)), text, afterRename()))
        return false;
    noteKept(QString::fromLatin1(kPasswordsFile));
    return true;
}

// The note is written only once the file it names is (synced, renamed, its
// folder synced): a file it names was there, so one gone was removed or lost.
// A bank ended between the two leaves the file unnoted, which the next start
// notes. A note that cannot be written leaves the file unnoted, as an earlier
// bank left it: read as never made should it go.
void BankState::noteKept(const QString& name) {
    if (stateDir_.isEmpty() || kept_.contains(name)) return;
    QSet<QString> names = kept_;
    names.insert(name);
    if (writeKeptNote(names)) kept_ = names;
}

bool BankState::writeKeptNote(const QSet<QString>& names) const {
    QStringList sorted(names.cbegin(), names.cend());
    sorted.sort();
    const QByteArray text =
        "# The state files the demo bank keeps in this folder: one named here and gone stops the bank.\n" +
        sorted.join(QLatin1Char('\n')).toUtf8() + '\n';
    return writePrivateFile(QDir(stateDir_).filePath(QString::fromLatin1(kKeptNote)), text);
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
//
// --set-password writes the passwords file anew, lost or removed; an
// activations file is written anew only as phones register again, with the
// bank serving, so its note goes with it: the bank then reads the folder as
// it is.
QString BankState::recoveryAdvice(const QString& name, bool lost, bool kept,
                                  const QHash<QString, QString>& passwords) const {
    const QString setPassword = QStringLiteral(
                                    "give the phone the password you log in to the app with: %1 "
                                    "(it reads the password from standard input)")
                                    .arg(passwordCommand(QString()));
    if (name == QLatin1String(kPasswordsFile))
        return lost ? setPassword : QStringLiteral("remove it, then ") + setPassword;
    const QString note = QDir(stateDir_).absoluteFilePath(QString::fromLatin1(kKeptNote));
    const QString remove =
        lost   ? QStringLiteral("remove %1 (the folder's note that the bank keeps the file)").arg(note)
        : kept ? QStringLiteral("remove it and %1 (the folder's note that the bank keeps the file)").arg(note)
               : QStringLiteral("remove it");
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
               "%1, then register the app again on each phone that was activated: start the app with "
               "a new --data-dir, or remove its data folder first (by default ~/.local/share/Tavesh/Tavesh); "
               "register %2")
        .arg(remove, which.join(QStringLiteral(", ")));
}

bool BankState::loadKeptNote(QSet<QString>& names, QString* error) const {
    const QString path = QDir(stateDir_).filePath(QString::fromLatin1(kKeptNote));
    // Removed, the note is made anew from what the folder holds.
    const QString advice = QStringLiteral(
        "remove it: the bank then notes the state files the folder holds (a file lost before is read as "
        "never made)");
    QByteArray bytes;
    QString why;
    switch (readPrivateFile(path, kStateFileLimit, &bytes, &why)) {
        case ReadOutcome::Missing:
            return true;
        case ReadOutcome::NotFile:
            *error = QStringLiteral("the state file %1 %2; %3").arg(path, why, advice);
            return false;
        case ReadOutcome::Failed:
            *error = QStringLiteral("cannot read the state file %1: %2").arg(path, why);
            return false;
        case ReadOutcome::Read:
            break;
    }
    const QList<QByteArray> lines = bytes.split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QByteArray& line = lines[i];
        if (i == lines.size() - 1 && line.isEmpty()) break;
        if (line.startsWith('#')) continue;
        if (line != kActivationsFile && line != kPasswordsFile) {
            *error = QStringLiteral(
                         "the state file %1 is damaged at line %2, which names no file the bank keeps; %3")
                         .arg(path, QString::number(i + 1), advice);
            return false;
        }
        names.insert(QString::fromLatin1(line));
    }
    return true;
}

bool BankState::loadRecords(const QString& name, bool kept, const QString& passwordFor,
                            const QHash<QString, QString>& passwords, QHash<QString, QString>& records,
                            bool* present, QString* error) const {
    const bool passwordsFile = name == QLatin1String(kPasswordsFile);
    const QString path = QDir(stateDir_).filePath(name);
    QByteArray bytes;
    QString why;
    switch (readPrivateFile(path, kStateFileLimit, &bytes, &why)) {
        case ReadOutcome::Missing:
            // --set-password writes a lost passwords file anew.
            if (kept && !(passwordsFile && !passwordFor.isEmpty())) {
                *error = QStringLiteral("the state file %1, which the bank kept there, is gone; %2")
                             .arg(path, recoveryAdvice(name, true, kept, passwords));
                return false;
            }
            return true;
        case ReadOutcome::NotFile:
            *error = QStringLiteral("the state file %1 %2; %3")
                         .arg(path, why, recoveryAdvice(name, false, kept, passwords));
            return false;
        case ReadOutcome::Failed:
            *error = QStringLiteral("cannot read the state file %1: %2").arg(path, why);
            return false;
        case ReadOutcome::Read:
            break;
    }
    *present = true;
    const QList<QByteArray> lines = bytes.split('\n');
    QHash<QString, qsizetype> lineOf;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // The last line ends with its line break, which leaves nothing after.
        if (i == lines.size() - 1 && lines[i].isEmpty()) break;
        const std::optional<QString> text = utf8Text(lines[i]);
        const QStringList cols = text ? text->split(QLatin1Char('\t')) : QStringList();
        // Keyed as the bank writes it, as its banner prints the phone or with
        // the country code, in any of the digits a keyboard types: one
        // customer however written. A key that is no phone would be kept and
        // never applied.
        const std::optional<QString> phone = cols.size() == 2 ? phoneDigits(cols[0]) : std::nullopt;
        const QString mobile = phone.value_or(QString());
        // A password as --set-password and the app's changes keep it,
        // percent-encoded, or as typed into the file.
        const std::optional<QString> password =
            passwordsFile && phone ? utf8Text(QByteArray::fromPercentEncoding(cols[1].toUtf8()))
                                   : std::nullopt;
        const bool valid = phone && (passwordsFile ? !cols[1].isEmpty() && password.has_value()
                                                   : validActivation(mobile, cols[1]));
        if (!valid) {
            const bool noPhone = cols.size() == 2 && !phone;
            *error = QStringLiteral("the state file %1 is damaged at line %2%3; %4")
                         .arg(path, QString::number(i + 1),
                              noPhone ? QStringLiteral(", whose first column is no phone number") : QString(),
                              recoveryAdvice(name, false, kept, passwords));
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
        if (!passwordsFile) {
            records.insert(mobile, cols[1]);
            continue;
        }
        // An earlier --set-password kept the password as typed: read as the
        // command now reads it, or, when no app can send it, mended by it.
        const std::optional<QString> sent = passwordAsSent(*password, &why);
        if (sent) {
            records.insert(mobile, *sent);
        } else if (mobile != passwordFor) {
            *error = QStringLiteral(
                         "the state file %1 keeps at line %2 a password no app can send (%3); give the "
                         "phone the password you log in to the app with: %4 (it reads the password from "
                         "standard input)")
                         .arg(path, QString::number(i + 1), why, passwordCommand(mobile));
            return false;
        }
    }
    return true;
}

// A bank ended while it saved (a kill, a power cut) leaves the new file it was
// writing under its temporary name, a copy of the keys or passwords that
// nothing else would ever remove. Called with the folder's lock held, so no
// other bank is writing one.
void BankState::removeLeftovers() const {
    static const QRegularExpression temporary(
        QStringLiteral("^(%1|%2|%3)\\.saving-[A-Za-z0-9]{6}$")
            .arg(QRegularExpression::escape(QLatin1String(kActivationsFile)),
                 QRegularExpression::escape(QLatin1String(kPasswordsFile)),
                 QRegularExpression::escape(QLatin1String(kKeptNote))));
    const QDir dir(stateDir_);
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (temporary.match(name).hasMatch()) ::unlink(QFile::encodeName(dir.filePath(name)).constData());
    }
}

}  // namespace demobank

// The demo bank itself: its cipher agrees with the client's (two separate
// implementations), its reply table and fault switch read as documented, and
// the `demo-bank` program serves the road, keeps activations and changed
// passwords in its folder and logs what it received.
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <algorithm>
#include <chrono>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "MessagingTestSupport.h"
#include "demo-bank/BankCipher.h"
#include "demo-bank/ReplyTable.h"
#include "messaging/GPRS.h"
#include "messaging/GenerateMessage.h"
#include "replies/BillPaymentReceiptDAO.h"
#include "util/Utility.h"

using demobank::BankCipher;
using demobank::BankState;
using demobank::Fault;
using demobank::FaultSetting;
using demobank::ReplyTable;
using namespace Qt::StringLiterals;

TEST(DemoBankCipher, DerivesTheSameKeysAsTheClient) {
    for (const char* phrase : {"abcd1234efgh5678", "0000000000000000", "zzzzzzzzzzzzzzzz", "9121234567x"}) {
        SCOPED_TRACE(phrase);
        const QByteArray bank = BankCipher::deriveKey(QByteArray(phrase));
        ASSERT_EQ(bank.size(), 24);
        EXPECT_EQ(bank.mid(16, 8), bank.left(8));
        for (int i = 0; i < 8; ++i) {
            int ones = 0;
            for (int b = 0; b < 8; ++b) ones += (static_cast<unsigned char>(bank[i]) >> b) & 1;
            EXPECT_EQ(ones % 2, 1) << "byte " << i;
        }
        EXPECT_EQ(QString::fromLatin1(bank.toHex().toUpper()),
                  CryptoGraphy::GetDESedeKey(QString::fromLatin1(phrase)));
    }
}

TEST(DemoBankCipher, EachSideReadsTheOther) {
    const QByteArray key = BankCipher::deriveKey("abcd1234efgh5678");
    const QString keyHex = QString::fromLatin1(key.toHex());
    for (int length : {1, 7, 8, 9, 16, 33}) {
        SCOPED_TRACE(length);
        QByteArray plain;
        for (int i = 0; i < length; ++i) plain.append(static_cast<char>(i * 37 + 5));
        // Client to bank.
        const QString fromClient = CryptoGraphy::encrypt(plain, keyHex);
        EXPECT_EQ(BankCipher::decrypt(QByteArray::fromHex(fromClient.toLatin1()), key),
                  std::optional<QByteArray>(plain));
        // Bank to client: the plain bytes, then zeros where the padding was.
        const QByteArray fromBank = BankCipher::encrypt(plain, key);
        EXPECT_EQ(fromBank.size(), (length / 8 + 1) * 8);
        const auto back = CryptoGraphy::decrypt(QString::fromLatin1(fromBank.toHex()), keyHex);
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(QByteArray::fromHex(back->toLatin1()),
                  plain + QByteArray(static_cast<int>(fromBank.size() - plain.size()), '\0'));
    }
    // Another key fails the padding check instead of giving garbage.
    const QByteArray other = BankCipher::deriveKey("otherkey00000000");
    EXPECT_NE(BankCipher::decrypt(BankCipher::encrypt("balance", key), other),
              std::optional<QByteArray>(QByteArray("balance")));
    EXPECT_EQ(BankCipher::inflate(BankCipher::deflate("24123410100200300")),
              std::optional<QByteArray>("24123410100200300"));
    EXPECT_FALSE(BankCipher::inflate("not zlib").has_value());
}

TEST(DemoBankReplies, TableRowsAndPrecedence) {
    ReplyTable table;
    QString why;
    ASSERT_TRUE(table.parse(QStringLiteral("# comment\n"
                                           "\n"
                                           "2\t*\tany-first\n"
                                           "2\t0100200300\tthat-account\n"
                                           "2\t*\tany-second\r\n"),
                            QStringLiteral("t.tsv"), &why))
        << why.toStdString();
    EXPECT_EQ(table.size(), 3);
    EXPECT_EQ(table.find(2, QStringLiteral("0100200300")),
              std::optional<QString>(QStringLiteral("that-account")));
    EXPECT_EQ(table.find(2, QStringLiteral("0999999999")),
              std::optional<QString>(QStringLiteral("any-second")));
    EXPECT_FALSE(table.find(48, QStringLiteral("0100200300")).has_value());

    ReplyTable bad;
    EXPECT_FALSE(bad.parse(QStringLiteral("2\t*\tok\n2 * missing-tabs\n"), QStringLiteral("b.tsv"), &why));
    EXPECT_TRUE(why.contains(QStringLiteral("b.tsv:2"))) << why.toStdString();
    EXPECT_FALSE(bad.parse(QStringLiteral("300\t*\tcode-too-big\n"), QStringLiteral("c.tsv"), &why));

    // The shipped table serves the main road.
    ReplyTable shipped;
    ASSERT_TRUE(shipped.load(demobank::DemoBank::defaultRepliesDir(), &why)) << why.toStdString();
    for (int op : {0, 2, 48}) EXPECT_TRUE(shipped.find(op, QStringLiteral("0100200300")).has_value()) << op;
}

TEST(DemoBankFaults, SwitchTexts) {
    const struct {
        const char* text;
        std::optional<Fault> fault;
        int status;
        int delayMs;
        QByteArray body;
    } cases[] = {
        {"none", Fault::None, 500, 35000, {}},
        {"drop", Fault::Drop, 500, 35000, {}},
        {"delay", Fault::Delay, 500, 35000, {}},
        {"delay:1500", Fault::Delay, 500, 1500, {}},
        {"status", Fault::Status, 500, 35000, {}},
        {"status:503", Fault::Status, 503, 35000, {}},
        {"status:500:RQ4", Fault::Status, 500, 35000, "RQ4"},
        {"garbage", Fault::Garbage, 500, 35000, {}},
        {"wrong-key", Fault::WrongKey, 500, 35000, {}},
        {"untrusted", Fault::UntrustedCert, 500, 35000, {}},
        {"kill-after-rename", Fault::KillAfterRename, 500, 35000, {}},
        {"status:99", std::nullopt, 0, 0, {}},
        {"delay:soon", std::nullopt, 0, 0, {}},
        {"explode", std::nullopt, 0, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto parsed = FaultSetting::parse(QString::fromLatin1(c.text));
        ASSERT_EQ(parsed.has_value(), c.fault.has_value());
        if (!parsed) continue;
        EXPECT_EQ(parsed->fault, *c.fault);
        EXPECT_EQ(parsed->status, c.status);
        EXPECT_EQ(parsed->delayMs, c.delayMs);
        EXPECT_EQ(parsed->body, c.body);
    }
}

// The bank reads the digits a Persian or an Arabic keyboard types as the app
// sends them, Latin, and a phone in every way it is written; what is no phone
// is told apart by its length, so no form is read as another.
TEST(DemoBankPhones, DigitsAndPhonesAsTheBankReadsThem) {
    EXPECT_EQ(BankState::latinDigits(u"۰۱۲۳۴۵۶۷۸۹ ٠١٢٣٤٥٦٧٨٩ 0123456789 abc ٫"_s),
              u"0123456789 0123456789 0123456789 abc ٫"_s);
    const struct {
        QString written;
        std::optional<QString> phone;
    } cases[] = {
        {u"9121234567"_s, u"9121234567"_s},
        {u"09121234567"_s, u"9121234567"_s},
        {u"+989121234567"_s, u"9121234567"_s},
        {u"00989121234567"_s, u"9121234567"_s},
        {u"989121234567"_s, u"9121234567"_s},
        {u"۰۹۱۲۱۲۳۴۵۶۷"_s, u"9121234567"_s},
        {u"+٩٨٩١٢١٢٣٤٥٦٧"_s, u"9121234567"_s},
        {u"9812345678"_s, u"9812345678"_s},  // ten digits that begin with 98: a phone as the bank writes it
        {u"912123456"_s, std::nullopt},
        {u"98912123456"_s, std::nullopt},
        {u"+09121234567"_s, std::nullopt},
        {u"+9121234567"_s, std::nullopt},
        {u"0912 1234567"_s, std::nullopt},
        {u"0912123456a"_s, std::nullopt},
        {u"+"_s, std::nullopt},
        {QString(), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.written.toStdString());
        EXPECT_EQ(BankState::phoneDigits(c.written), c.phone);
    }
}

TEST(DemoBankFaults, TruncateTextsAndWhatTheyCut) {
    const struct {
        const char* text;
        bool valid;
        int op;
        int length;
    } cases[] = {
        {"truncate:27:40", true, 27, 40}, {"truncate:252:0", true, 252, 0}, {"truncate:27", false, 0, 0},
        {"truncate", false, 0, 0},        {"truncate:x:4", false, 0, 0},    {"truncate:27:-1", false, 0, 0},
        {"truncate:27:4:9", false, 0, 0}, {"truncate:256:4", false, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto parsed = FaultSetting::parse(QString::fromLatin1(c.text));
        ASSERT_EQ(parsed.has_value(), c.valid);
        if (!parsed) continue;
        EXPECT_EQ(parsed->fault, Fault::Truncate);
        EXPECT_EQ(parsed->truncateOp, c.op);
        EXPECT_EQ(parsed->truncateLength, c.length);
    }
    const FaultSetting cut = *FaultSetting::parse(QStringLiteral("truncate:27:4"));
    EXPECT_EQ(cut.cutReply(27, QStringLiteral("1B10100200300")), QStringLiteral("1B10"));
    EXPECT_EQ(cut.cutReply(27, QStringLiteral("1B")), QStringLiteral("1B"));  // never past its end
    EXPECT_EQ(cut.cutReply(26, QStringLiteral("1B10100200300")), QStringLiteral("1B10100200300"));
    EXPECT_EQ(FaultSetting().cutReply(27, QStringLiteral("1B10100200300")), QStringLiteral("1B10100200300"));
}

// The program: started on a port of its own choosing, steered only by its
// command line, keeping the phones it activated in its state folder.
class DemoBankProgramTest : public MessagingTest {
protected:
    void TearDown() override {
        program_.stop();
        MessagingTest::TearDown();
    }
    bool startBank() { return program_.start(dir_.path()); }
    void stopBank() { program_.stop(); }

    DemoBankProgram program_;
};

TEST_F(DemoBankProgramTest, ActivationSurvivesARestart) {
    registerTestUser();
    ASSERT_TRUE(startBank());
    EXPECT_EQ(GPRS().sendVerification(QString::fromLatin1(kMobile)).outcome,
              GPRS::Verification::Outcome::Accepted);
    const auto answer = GPRS().sendActivation(
        QString::fromLatin1(kMobile), QStringLiteral("123456111111111111111217") + QStringLiteral("0100"));
    ASSERT_TRUE(answer && answer->contains(QStringLiteral("ACTIVATED")));
    UserInfoDTO::setVerificationCode(answer->mid(15, 32) + answer->mid(15, 16));
    stopBank();

    // A new run of the bank still knows the phone's key.
    ASSERT_TRUE(startBank());
    ASSERT_TRUE(GPRS().Req(
        GenerateMessage::getAccountBalance(QStringLiteral("0400500600"), QString::fromLatin1(kPassword), 4),
        2));
    const CommonResponseDTO row = newestReply();
    EXPECT_EQ(row.commandType, 3);
    EXPECT_EQ(row.accountType, 4);
    EXPECT_TRUE(row.nextSegment.startsWith(QStringLiteral("B98765432100")));
}

// Whatever the umask, the folders the bank makes are owner-only and the files
// it writes (its CA, the phones it activated) are too, from the start; files
// an older run left open to everyone are replaced by owner-only ones.
TEST_F(DemoBankProgramTest, ItsFoldersAndFilesAreOwnerOnlyWhateverTheUmask) {
    struct Case {
        const char* name;
        const char* folder;  // below the test's folder; its first part is made by the bank
        bool olderFiles;     // a CA file and an activations file left 0666
    };
    const Case cases[] = {
        {"a fresh folder", "fresh/run", false},
        {"files an older run left open", "older/run", true},
    };
    const auto modeOf = [](const QString& path) {
        struct stat st {};
        return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
    };
    registerTestUser();
    struct OpenUmask {
        const mode_t before = ::umask(0);
        ~OpenUmask() { ::umask(before); }
    } openUmask;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString folder = dir_.file(QString::fromLatin1(c.folder));
        const QString state = QDir(folder).filePath(QStringLiteral("bank-state"));
        if (c.olderFiles) {
            ASSERT_TRUE(QDir().mkpath(state));
            for (const QString& path : {QDir(folder).filePath(QStringLiteral("ca.pem")),
                                        QDir(state).filePath(QStringLiteral("activations.tsv"))}) {
                QFile f(path);
                ASSERT_TRUE(f.open(QIODevice::WriteOnly));
                f.close();
                ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0666), 0);
            }
        }
        ASSERT_TRUE(program_.start(folder));
        EXPECT_EQ(GPRS().sendVerification(QString::fromLatin1(kMobile)).outcome,
                  GPRS::Verification::Outcome::Accepted);
        const auto answer =
            GPRS().sendActivation(QString::fromLatin1(kMobile),
                                  QStringLiteral("123456111111111111111217") + QStringLiteral("0100"));
        ASSERT_TRUE(answer && answer->contains(QStringLiteral("ACTIVATED")));
        stopBank();

        const QString made = dir_.file(QString::fromLatin1(c.folder).section(QLatin1Char('/'), 0, 0));
        if (!c.olderFiles) {
            for (const QString& path : {made, folder, state})
                EXPECT_EQ(modeOf(path), 0700) << path.toStdString();
        }
        EXPECT_EQ(modeOf(QDir(folder).filePath(QStringLiteral("ca.pem"))), 0600);
        EXPECT_EQ(modeOf(QDir(state).filePath(QStringLiteral("activations.tsv"))), 0600);
        EXPECT_EQ(modeOf(QDir(state).filePath(QStringLiteral("demo-bank.lock"))), 0600);
        EXPECT_EQ(modeOf(QDir(state).filePath(QStringLiteral("demo-bank.kept"))), 0600);
        // Nothing else was left on the way.
        EXPECT_EQ(QDir(state).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  (QStringList{QStringLiteral("activations.tsv"), QStringLiteral("demo-bank.kept"),
                               QStringLiteral("demo-bank.lock")}));
    }
}

// Two banks on one state folder would each write the phones they activated
// over the other's, and the second would replace the CA the app trusts: a
// second bank there ends at once with a failure, reading and writing nothing;
// on another folder it runs. A bank that was ended without a word leaves its
// folder to the next.
TEST_F(DemoBankProgramTest, ASecondBankOnTheStateFolderEndsAndTheFirstKeepsItsPhones) {
    registerTestUser();
    ASSERT_TRUE(startBank());
    EXPECT_EQ(GPRS().sendVerification(QString::fromLatin1(kMobile)).outcome,
              GPRS::Verification::Outcome::Accepted);
    const auto answer = GPRS().sendActivation(
        QString::fromLatin1(kMobile), QStringLiteral("123456111111111111111217") + QStringLiteral("0100"));
    ASSERT_TRUE(answer && answer->contains(QStringLiteral("ACTIVATED")));
    UserInfoDTO::setVerificationCode(answer->mid(15, 32) + answer->mid(15, 16));

    const QString state = dir_.file(QStringLiteral("bank-state"));
    const auto files = [](const QString& folder) {
        QMap<QString, QByteArray> out;
        for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden)) {
            QFile f(QDir(folder).filePath(name));
            out.insert(name, f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>"));
            out[name] += QByteArray::number(QFileInfo(f).lastModified().toMSecsSinceEpoch());
        }
        return out;
    };
    const QMap<QString, QByteArray> before = files(state);
    const auto runBank = [this](const QString& stateFolder, const QString& ca) {
        QProcess second;
        second.setProgram(QStringLiteral(DEMO_BANK_PROGRAM));
        second.setArguments({QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--ca-out"),
                             dir_.file(ca), QStringLiteral("--state"), stateFolder});
        second.setProcessChannelMode(QProcess::MergedChannels);
        second.start();
        return second.waitForStarted(30000) && second.waitForFinished(60000)
                   ? std::pair(second.exitCode(), QString::fromUtf8(second.readAll()))
                   : std::pair(-1, QString());
    };
    const auto [status, said] = runBank(state, QStringLiteral("second-ca.pem"));
    EXPECT_EQ(status, 1) << said.toStdString();
    EXPECT_EQ(said.trimmed(),
              QStringLiteral("demo-bank: another demo bank runs on the state folder ") + state);
    EXPECT_EQ(files(state), before);
    EXPECT_FALSE(QFile::exists(dir_.file(QStringLiteral("second-ca.pem"))));

    // On a state folder of its own it runs (and is ended here).
    {
        QProcess other;
        other.setProgram(QStringLiteral(DEMO_BANK_PROGRAM));
        other.setArguments({QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--ca-out"),
                            dir_.file(QStringLiteral("other-ca.pem")), QStringLiteral("--state"),
                            dir_.file(QStringLiteral("other-state"))});
        other.start();
        ASSERT_TRUE(other.waitForStarted(30000));
        QByteArray out;
        while (!out.contains("demo-bank: SMS code") && other.waitForReadyRead(60000)) out += other.readAll();
        EXPECT_TRUE(out.contains("demo-bank: port ")) << out.toStdString();
        other.kill();
        other.waitForFinished(60000);
    }

    // The first bank ended by a signal, with no chance to tidy; the next one
    // takes the folder and still knows the phone's key.
    stopBank();
    ASSERT_TRUE(startBank());
    ASSERT_TRUE(GPRS().Req(
        GenerateMessage::getAccountBalance(QStringLiteral("0400500600"), QString::fromLatin1(kPassword), 4),
        2));
    EXPECT_EQ(newestReply().commandType, 3);
}

// A password the customer changes through the app is kept in the bank's
// state folder: the next run of the bank serves requests with the new one,
// which the app now sends, and refuses the old; the file is the owner's
// alone, and holds nothing else.
TEST_F(DemoBankProgramTest, AChangedPasswordSurvivesARestart) {
    registerTestUser();
    const QString newPassword = u"54321"_s;
    ASSERT_TRUE(startBank());
    ASSERT_TRUE(
        GPRS().Req(GenerateMessage::getChangePassword(QString::fromLatin1(kPassword), newPassword), 14));
    ASSERT_EQ(UserInfoDTO::getUserPass(), std::optional<QString>(newPassword));
    stopBank();

    ASSERT_TRUE(startBank());
    // Its banner no longer offers the demo's password, nor shows the new one.
    stopBank();
    EXPECT_TRUE(program_.output().contains(
        u"password kept in %1 (changed through the app or with --set-password)"_s.arg(
            dir_.file(u"bank-state/passwords.tsv"_s))))
        << program_.output().toStdString();
    EXPECT_FALSE(program_.output().contains(newPassword));
    ASSERT_TRUE(startBank());
    const auto balance = [](const QString& pin) {
        return bool(GPRS().Req(GenerateMessage::getAccountBalance(u"0100200300"_s, pin, 1), 2));
    };
    EXPECT_TRUE(balance(*UserInfoDTO::getUserPass()));
    EXPECT_EQ(newestReply().commandType, 3);
    const int archived = archiveCount();
    EXPECT_FALSE(balance(QString::fromLatin1(kPassword)));
    EXPECT_EQ(archiveCount(), archived);

    const QString kept = dir_.file(u"bank-state/passwords.tsv"_s);
    struct stat st {};
    ASSERT_EQ(::lstat(QFile::encodeName(kept).constData(), &st), 0);
    EXPECT_EQ(int(st.st_mode & 07777), 0600);
    QFile file(kept);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray(kMobile) + '\t' + newPassword.toLatin1() + '\n');
}

// A change to a password no app sends (the app's fields take 4 to 8 digits)
// is answered with the error reply and not made: kept, it would stop the
// bank's next start. The app keeps its own.
TEST_F(DemoBankProgramTest, ANewPasswordNoAppSendsIsNotMade) {
    registerTestUser();
    ASSERT_TRUE(startBank());
    const std::optional<QString> password = UserInfoDTO::getUserPass();
    ASSERT_TRUE(password);
    const QString kept = dir_.file(u"bank-state/passwords.tsv"_s);
    const auto keptText = [&kept] {
        QFile file(kept);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
    };
    const QByteArray before = keptText();
    for (const QString& sent : {u"123"_s, u"123456789"_s, u"123456789012"_s}) {
        SCOPED_TRACE(sent.toStdString());
        GPRS().Req(GenerateMessage::getChangePassword(*password, sent), 14);
        EXPECT_EQ(UserInfoDTO::getUserPass(), password);
        EXPECT_EQ(keptText(), before);
    }
    stopBank();
    ASSERT_TRUE(startBank());
    ASSERT_TRUE(GPRS().Req(GenerateMessage::getAccountBalance(u"0100200300"_s, *password, 1), 2));
    EXPECT_EQ(newestReply().commandType, 3);
}

namespace {

// The demo-bank program run with `arguments`, `input` on its standard input
// (or none: started with its standard input closed), to its own end: its
// exit status and all it said. A bank that serves (it has printed the port
// it listens on) is killed at once and gives -1, as does one that has not
// ended when a bank would long have printed its banner (one that hangs).
struct Ended {
    int status = -1;
    QString said;
};
Ended runToEnd(const QString& program, const QStringList& arguments,
               const std::optional<QByteArray>& input = QByteArray()) {
    QProcess p;
    p.setProgram(program);
    p.setArguments(arguments);
    p.setProcessChannelMode(QProcess::MergedChannels);
    if (!input) p.setChildProcessModifier([] { ::close(STDIN_FILENO); });
    p.start();
    if (!p.waitForStarted(30000)) return {};
    p.write(input.value_or(QByteArray()));
    p.closeWriteChannel();
    QByteArray said;
    QDeadlineTimer deadline(std::chrono::minutes(3));
    while (p.state() != QProcess::NotRunning && !deadline.hasExpired()) {
        p.waitForReadyRead(1000);
        said += p.readAll();
        if (said.startsWith("demo-bank: port ") || said.contains("\ndemo-bank: port ")) break;
    }
    if (p.state() != QProcess::NotRunning) {
        p.kill();
        p.waitForFinished(30000);
        return {-1, (deadline.hasExpired() ? u"<still running> "_s : u"<serving> "_s) +
                        QString::fromUtf8(said + p.readAll())};
    }
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromUtf8(said + p.readAll()).trimmed()};
}

// What the bank advises for a state file it cannot take in, as it says it
// after "; ".
QString advice(const QString& file, const QString& state) {
    if (file == u"demo-bank.kept"_s)
        return u"remove it: the bank then notes the state files the folder holds (a file lost before is read "
               u"as never made)"_s;
    if (file == u"passwords.tsv"_s)
        return u"remove it, then give the phone the password you log in to the app with: %1 --state %2 "
               u"--set-password 09121234567 (it reads the password from standard input)"_s.arg(
                   QFileInfo(QStringLiteral(DEMO_BANK_PROGRAM)).canonicalFilePath(), state);
    return u"remove it, then register the app again on each phone that was activated: start the app with a "
           u"new --data-dir, or remove its data folder first (by default ~/.local/share/Tavesh/Tavesh); "
           u"register 09121234567 with the password 1234"_s;
}

int fileType(const QString& path) {
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & S_IFMT) : -1;
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

}  // namespace

// A state file the bank cannot take in stops it at once with why and what to
// do, before it serves, writes its CA or touches the file: a phone whose key
// or password was passed over would be refused with no word of why. It is
// read only as a regular file of a bounded size: a FIFO would hold the bank
// for ever and a link to /dev/zero grow it without end.
TEST_F(DemoBankProgramTest, ADamagedStateFileStopsTheBankWithWhy) {
    const QByteArray past(QByteArray("9121234567\t1234\n"));
    QByteArray manyPhones;  // a mebibyte and more of lines that would each be taken in
    for (int i = 0; manyPhones.size() <= (1 << 20); ++i)
        manyPhones += QByteArray::number(9000000000LL + i) + "\t1234\n";
    const auto text = [](QByteArray bytes) {
        return [bytes](const QString& path) { return writeFile(path, bytes); };
    };
    const struct {
        const char* name;
        const char* file;
        std::function<bool(const QString& path)> make;
        QString why;  // after "the state file PATH "; "; " and the advice follow when `advised`
        bool advised;
    } cases[] = {
        {"a password without its tab", "passwords.tsv", text("9121234567 54321\n"), u"is damaged at line 1"_s,
         true},
        {"an empty password", "passwords.tsv", text("9121234567\t\n"), u"is damaged at line 1"_s, true},
        {"a second line cut short", "passwords.tsv", text("9121234567\t54321\n9350000000"),
         u"is damaged at line 2"_s, true},
        {"a byte that is no text", "passwords.tsv", text("9121234567\t5432\xff\n"), u"is damaged at line 1"_s,
         true},
        {"an activation key cut short", "activations.tsv", text("9121234567\tabcdef0123\n"),
         u"is damaged at line 1"_s, true},
        {"a phone a digit short", "passwords.tsv", text("9121234567\t54321\n912123456\t1234\n"),
         u"is damaged at line 2, whose first column is no phone number"_s, true},
        {"a country code before a phone a digit short", "activations.tsv",
         text("98912123456\t0123456789abcdef0123456789abcdef0123456789abcdef\n"),
         u"is damaged at line 1, whose first column is no phone number"_s, true},
        {"a plus before the leading 0", "passwords.tsv", text("+09121234567\t54321\n"),
         u"is damaged at line 1, whose first column is no phone number"_s, true},
        {"one phone on two lines, as the banner prints it and as the bank writes it", "passwords.tsv",
         text("09121234567\t54321\n9121234567\t1234\n"),
         u"names the phone 09121234567 on lines 1 and 2; remove the line that is not to be kept"_s, false},
        {"a folder where the file goes", "passwords.tsv",
         [](const QString& path) { return QDir().mkpath(path); }, u"is a folder, not a regular file"_s, true},
        {"a FIFO where the file goes", "passwords.tsv",
         [](const QString& path) { return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0; },
         u"is a FIFO, not a regular file"_s, true},
        {"a link to /dev/zero", "activations.tsv",
         [](const QString& path) { return QFile::link(u"/dev/zero"_s, path); },
         u"is a symbolic link, not a regular file"_s, true},
        {"a link to a file the bank could take in", "passwords.tsv",
         [&past](const QString& path) {
             return writeFile(path + u".elsewhere"_s, past) && QFile::link(path + u".elsewhere"_s, path);
         },
         u"is a symbolic link, not a regular file"_s, true},
        {"a file past a mebibyte", "passwords.tsv", text(manyPhones), u"is larger than 1048576 bytes"_s,
         true},
        {"a note of the files kept naming one the bank does not keep", "demo-bank.kept",
         text("# kept\npasswords.tsv\nca.pem\n"),
         u"is damaged at line 3, which names no file the bank keeps"_s, true},
        {"a FIFO where the note of the files kept goes", "demo-bank.kept",
         [](const QString& path) { return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0; },
         u"is a FIFO, not a regular file"_s, true},
    };
    registerTestUser();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString folder = dir_.file(QString::fromLatin1(c.name).replace(u' ', u'-').replace(u'/', u'-'));
        const QString state = QDir(folder).filePath(u"bank-state"_s);
        const QString path = QDir(state).filePath(QString::fromLatin1(c.file));
        ASSERT_TRUE(QDir().mkpath(state));
        ASSERT_TRUE(c.make(path));
        const int type = fileType(path);
        QFile before(path);
        const QByteArray bytes =
            type == S_IFREG && before.open(QIODevice::ReadOnly) ? before.readAll() : QByteArray();

        const Ended bank = runToEnd(
            QStringLiteral(DEMO_BANK_PROGRAM),
            {u"--port"_s, u"0"_s, u"--ca-out"_s, QDir(folder).filePath(u"ca.pem"_s), u"--state"_s, state});
        EXPECT_EQ(bank.status, 1) << bank.said.toStdString();
        EXPECT_EQ(bank.said,
                  u"demo-bank: the state file %1 %2"_s.arg(path, c.why) +
                      (c.advised ? u"; "_s + advice(QString::fromLatin1(c.file), state) : QString()));
        EXPECT_FALSE(QFile::exists(QDir(folder).filePath(u"ca.pem"_s)));
        EXPECT_EQ(fileType(path), type);
        if (type == S_IFREG) {
            QFile after(path);
            ASSERT_TRUE(after.open(QIODevice::ReadOnly));
            EXPECT_EQ(after.readAll(), bytes);
        }
    }
}

// One phone on two lines of a state file, however each names it, stops the
// bank naming both lines: which of the two is meant only the user knows.
TEST_F(DemoBankProgramTest, OnePhoneOnTwoLinesInAnyFormStopsTheBank) {
    const char* const forms[] = {"09121234567",  "+989121234567", "00989121234567",
                                 "989121234567", "۰۹۱۲۱۲۳۴۵۶۷",   "+٩٨٩١٢١٢٣٤٥٦٧"};
    const QByteArray code = "0123456789abcdef0123456789abcdef0123456789abcdef";
    for (const char* file : {"passwords.tsv", "activations.tsv"}) {
        for (const char* form : forms) {
            SCOPED_TRACE(std::string(file) + " " + form);
            const QString folder = dir_.file(QString::fromUtf8(form) + QString::fromLatin1(file));
            const QString state = QDir(folder).filePath(u"bank-state"_s);
            const QString path = QDir(state).filePath(QString::fromLatin1(file));
            const QByteArray value = file == std::string_view("passwords.tsv") ? QByteArray("54321") : code;
            ASSERT_TRUE(QDir().mkpath(state));
            ASSERT_TRUE(writeFile(path, "9121234567\t" + value + "\n" + form + "\t" + value + "\n"));
            const Ended bank = runToEnd(QStringLiteral(DEMO_BANK_PROGRAM),
                                        {u"--port"_s, u"0"_s, u"--ca-out"_s,
                                         QDir(folder).filePath(u"ca.pem"_s), u"--state"_s, state});
            EXPECT_EQ(bank.status, 1);
            EXPECT_EQ(bank.said,
                      u"demo-bank: the state file %1 names the phone 09121234567 on lines 1 and 2; "
                      u"remove the line that is not to be kept"_s.arg(path));
        }
    }
}

// What the bank keeps is applied however its lines name the phone: as the
// bank writes it, as its banner prints it (09...) or with the country code
// (+98, 0098, 98), in Latin, Persian or Arabic-Indic digits.
// A save the bank could not end (killed between writing its new file and
// giving it the file's name) leaves that file, a copy of the keys or the
// passwords, under a temporary name: the next start removes it, and nothing
// else in the folder. The files there are then noted as kept.
TEST_F(DemoBankProgramTest, KeptLinesAreAppliedAndLeftoversOfASaveRemoved) {
    const QByteArray code = "0123456789abcdef0123456789abcdef0123456789abcdef";
    const struct {
        const char* name;
        QList<std::pair<QString, QByteArray>> files;  // in the state folder before the bank starts
        QString password;                             // what the app holds
        bool activated;                               // the app holds `code` as its channel key
        QStringList after;                            // the state folder once the bank has started
    } cases[] = {
        {"a password keyed as the banner prints the phone",
         {{u"passwords.tsv"_s, "09121234567\t54321\n"}},
         u"54321"_s,
         false,
         {u"demo-bank.kept"_s, u"demo-bank.lock"_s, u"passwords.tsv"_s}},
        {"a password keyed with the country code",
         {{u"passwords.tsv"_s, "+989121234567\t54321\n"}},
         u"54321"_s,
         false,
         {u"demo-bank.kept"_s, u"demo-bank.lock"_s, u"passwords.tsv"_s}},
        {"a password keyed with the country code after 00",
         {{u"passwords.tsv"_s, "00989121234567\t54321\n"}},
         u"54321"_s,
         false,
         {u"demo-bank.kept"_s, u"demo-bank.lock"_s, u"passwords.tsv"_s}},
        {"a password keyed with the country code without its plus",
         {{u"passwords.tsv"_s, "989121234567\t54321\n"}},
         u"54321"_s,
         false,
         {u"demo-bank.kept"_s, u"demo-bank.lock"_s, u"passwords.tsv"_s}},
        {"a password keyed in Persian digits",
         {{u"passwords.tsv"_s, "۰۹۱۲۱۲۳۴۵۶۷\t54321\n"}},
         u"54321"_s,
         false,
         {u"demo-bank.kept"_s, u"demo-bank.lock"_s, u"passwords.tsv"_s}},
        {"a password keyed in Arabic-Indic digits with the country code",
         {{u"passwords.tsv"_s, "+٩٨٩١٢١٢٣٤٥٦٧\t54321\n"}},
         u"54321"_s,
         false,
         {u"demo-bank.kept"_s, u"demo-bank.lock"_s, u"passwords.tsv"_s}},
        {"the leftovers of two interrupted saves beside other files",
         {{u"passwords.tsv"_s, "9121234567\t54321\n"},
          {u"passwords.tsv.saving-Ab12Cd"_s, "9121234567\t99999\n"},
          {u"activations.tsv.saving-zZ9yY8"_s, "9121234567\t" + code + "\n"},
          {u"demo-bank.kept.saving-Qw3Er4"_s, "passwords.tsv\n"},
          {u"passwords.tsv.bak"_s, "9121234567\t1234\n"},
          {u"passwords.tsv.Ab12Cde"_s, "not the bank's\n"},
          {u"passwords.tsv.orig01"_s, "not the bank's either\n"}},
         u"54321"_s,
         false,
         {u"demo-bank.kept"_s, u"demo-bank.lock"_s, u"passwords.tsv"_s, u"passwords.tsv.Ab12Cde"_s,
          u"passwords.tsv.bak"_s, u"passwords.tsv.orig01"_s}},
        {"an activation keyed as the banner prints the phone",
         {{u"activations.tsv"_s, "09121234567\t" + code + "\n"}},
         u"1234"_s,
         true,
         {u"activations.tsv"_s, u"demo-bank.kept"_s, u"demo-bank.lock"_s}},
        {"an activation keyed with the country code without its plus",
         {{u"activations.tsv"_s, "989121234567\t" + code + "\n"}},
         u"1234"_s,
         true,
         {u"activations.tsv"_s, u"demo-bank.kept"_s, u"demo-bank.lock"_s}},
    };
    registerTestUser();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString folder = dir_.file(QString::fromLatin1(c.name).replace(u' ', u'-'));
        const QString state = QDir(folder).filePath(u"bank-state"_s);
        ASSERT_TRUE(QDir().mkpath(state));
        UserInfoDTO::setVerificationCode(std::nullopt);
        for (const auto& [name, bytes] : c.files) ASSERT_TRUE(writeFile(QDir(state).filePath(name), bytes));
        UserInfoDTO::setUserPass(c.password);
        if (c.activated) UserInfoDTO::setVerificationCode(QString::fromLatin1(code));
        ASSERT_TRUE(program_.start(folder));
        EXPECT_TRUE(GPRS().Req(GenerateMessage::getAccountBalance(u"0100200300"_s, c.password, 1), 2))
            << Globals::pendingMessage().toStdString();
        EXPECT_EQ(newestReply().commandType, 3);
        stopBank();
        EXPECT_EQ(
            QDir(state).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
            c.after);
    }
}

// A password kept by an earlier --set-password as it was typed (its digits
// Persian or Arabic-Indic, spaces around it), or typed into the file so, is
// applied as the Latin digits the app sends. One no app can send stops the
// bank before it serves, writes its CA or touches the file, naming the file,
// the line and the command that mends it; that command, run as printed,
// lets the app in.
TEST_F(DemoBankProgramTest, KeptPasswordsAreReadAsTheCommandReadsThem) {
    const QString notDigits =
        u"the password holds a character that is no digit; the app's passwords are 4 to 8 digits"_s;
    const QString digits = u"the password has %1 digits; the app's passwords are 4 to 8 digits"_s;
    const struct {
        const char* name;
        QByteArray kept;  // passwords.tsv as the bank finds it
        int badLine;      // 0: the line is applied as 54321
        QString why;
    } cases[] = {
        {"Persian digits, as an earlier --set-password kept them",
         "9121234567\t%DB%B5%DB%B4%DB%B3%DB%B2%DB%B1\n",
         0,
         {}},
        {"Arabic-Indic digits, as an earlier --set-password kept them",
         "9121234567\t%D9%A5%D9%A4%D9%A3%D9%A2%D9%A1\n",
         0,
         {}},
        {"spaces around, as an earlier --set-password kept them", "9121234567\t%20%2054321%09\n", 0, {}},
        {"Persian digits with spaces around, typed into the file", "9121234567\t ۵۴۳۲۱ \n", 0, {}},
        {"letters", "9121234567\tabcd\n", 1, notDigits},
        {"three digits, after a line of a phone the bank does not serve",
         "9350000000\t1111\n9121234567\t123\n", 2, digits.arg(3)},
        {"nine Persian digits", "9121234567\t%DB%B1%DB%B2%DB%B3%DB%B4%DB%B5%DB%B6%DB%B7%DB%B8%DB%B9\n", 1,
         digits.arg(9)},
    };
    static const QRegularExpression mend(
        u"^demo-bank: the state file (\\S+) keeps at line (\\d+) a password no app can send \\((.*)\\); give "
        u"the phone the password you log in to the app with: (.+) \\(it reads the password from standard "
        u"input\\)$"_s);
    const auto balance = [](const QString& pin) {
        return GPRS().Req(GenerateMessage::getAccountBalance(u"0100200300"_s, pin, 1), 2);
    };
    registerTestUser({QString::fromLatin1(kMobile), u"54321"_s, u"abcd1234efgh5678"_s});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString folder = dir_.file(QString::fromLatin1(c.name).replace(u' ', u'-').remove(u','));
        const QString state = QDir(folder).filePath(u"bank-state"_s);
        const QString path = QDir(state).filePath(u"passwords.tsv"_s);
        ASSERT_TRUE(QDir().mkpath(state));
        ASSERT_TRUE(writeFile(path, c.kept));
        if (c.badLine != 0) {
            const Ended refused = runToEnd(QStringLiteral(DEMO_BANK_PROGRAM),
                                           {u"--port"_s, u"0"_s, u"--ca-out"_s,
                                            QDir(folder).filePath(u"ca.pem"_s), u"--state"_s, state});
            EXPECT_EQ(refused.status, 1);
            const QRegularExpressionMatch m = mend.match(refused.said);
            ASSERT_TRUE(m.hasMatch()) << refused.said.toStdString();
            EXPECT_EQ(m.captured(1), path);
            EXPECT_EQ(m.captured(2).toInt(), c.badLine);
            EXPECT_EQ(m.captured(3), c.why);
            EXPECT_FALSE(QFile::exists(QDir(folder).filePath(u"ca.pem"_s)));
            QFile untouched(path);
            ASSERT_TRUE(untouched.open(QIODevice::ReadOnly));
            EXPECT_EQ(untouched.readAll(), c.kept);

            const QStringList command = QProcess::splitCommand(m.captured(4));
            ASSERT_FALSE(command.isEmpty());
            const Ended set = runToEnd(command.first(), command.mid(1), "54321\n");
            EXPECT_EQ(set.status, 0) << set.said.toStdString();
            QFile mended(path);
            ASSERT_TRUE(mended.open(QIODevice::ReadOnly));
            EXPECT_TRUE(mended.readAll().split('\n').contains("9121234567\t54321"));
        }
        ASSERT_TRUE(program_.start(folder));
        EXPECT_TRUE(balance(u"54321"_s)) << Globals::pendingMessage().toStdString();
        EXPECT_EQ(newestReply().commandType, 3);
        const int archived = archiveCount();
        EXPECT_FALSE(balance(QString::fromLatin1(kPassword)));
        EXPECT_EQ(archiveCount(), archived);
        stopBank();
        EXPECT_FALSE(program_.output().contains(u"54321"_s));
    }
}

// A folder an earlier bank kept holds no note of the files kept there: it
// is read as before, a missing file as nothing kept, and its files are then
// noted, so that one gone after stops the bank.
TEST_F(DemoBankProgramTest, AFolderKeptWithoutTheNoteIsReadAsBeforeThenNoted) {
    const QString folder = dir_.file(u"earlier"_s);
    const QString state = QDir(folder).filePath(u"bank-state"_s);
    const QString path = QDir(state).filePath(u"passwords.tsv"_s);
    const QString note = QDir(state).filePath(u"demo-bank.kept"_s);
    ASSERT_TRUE(QDir().mkpath(state));
    ASSERT_TRUE(writeFile(path, "9121234567\t54321\n"));
    registerTestUser({QString::fromLatin1(kMobile), u"54321"_s, u"abcd1234efgh5678"_s});
    ASSERT_TRUE(program_.start(folder));
    EXPECT_TRUE(GPRS().Req(GenerateMessage::getAccountBalance(u"0100200300"_s, u"54321"_s, 1), 2));
    stopBank();
    QFile f(note);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> noted = f.readAll().split('\n');
    EXPECT_TRUE(noted.contains("passwords.tsv"));
    EXPECT_FALSE(noted.contains("activations.tsv"));

    ASSERT_TRUE(QFile::remove(path));
    const Ended refused = runToEnd(
        QStringLiteral(DEMO_BANK_PROGRAM),
        {u"--port"_s, u"0"_s, u"--ca-out"_s, QDir(folder).filePath(u"ca.pem"_s), u"--state"_s, state});
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.said, u"demo-bank: the state file %1, which the bank kept there, is gone; %2"_s.arg(
                                path, advice(u"passwords.tsv"_s, state).mid(u"remove it, then "_s.size())));
}

// The app holds the password it changed, and offers no way to register its
// folder again: the advice for a lost or damaged passwords file, followed as
// the bank prints it (a damaged file removed, the phone given the password
// the app logs in with), lets the app in again once the bank is restarted.
TEST_F(DemoBankProgramTest, TheAdviceForALostPasswordsFileLetsTheAppIn) {
    const struct {
        const char* name;
        std::function<bool(const QString& path)> damage;
    } cases[] = {
        {"the file deleted", [](const QString& path) { return QFile::remove(path); }},
        {"a line damaged",
         [](const QString& path) {
             QFile f(path);
             return f.open(QIODevice::Append) && f.write("9350000000 1111\n") > 0;
         }},
        {"a FIFO in its place",
         [](const QString& path) {
             return QFile::remove(path) && ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
         }},
    };
    static const QRegularExpression said(
        u"^demo-bank: the state file ([^,\\s]+)(?:, which the bank kept there, is gone| [^;]*); (remove it, "
        u"then )?"
        u"give the phone the password you log in to the app with: (.+) \\(it reads the password from "
        u"standard "
        u"input\\)$"_s);
    const auto balance = [] {
        return GPRS().Req(GenerateMessage::getAccountBalance(u"0100200300"_s, *UserInfoDTO::getUserPass(), 1),
                          2);
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        registerTestUser();
        const QString folder = dir_.file(QString::fromLatin1(c.name).replace(u' ', u'-'));
        const QString state = QDir(folder).filePath(u"bank-state"_s);
        ASSERT_TRUE(program_.start(folder));
        ASSERT_TRUE(
            GPRS().Req(GenerateMessage::getChangePassword(QString::fromLatin1(kPassword), u"54321"_s), 14));
        ASSERT_EQ(UserInfoDTO::getUserPass(), std::optional<QString>(u"54321"_s));
        stopBank();
        ASSERT_TRUE(c.damage(QDir(state).filePath(u"passwords.tsv"_s)));

        const Ended refused = runToEnd(
            QStringLiteral(DEMO_BANK_PROGRAM),
            {u"--port"_s, u"0"_s, u"--ca-out"_s, QDir(folder).filePath(u"ca.pem"_s), u"--state"_s, state});
        EXPECT_EQ(refused.status, 1);
        const QRegularExpressionMatch m = said.match(refused.said);
        ASSERT_TRUE(m.hasMatch()) << refused.said.toStdString();
        // Told it is gone, when it is.
        EXPECT_EQ(m.captured(2).isEmpty(), !QFileInfo::exists(m.captured(1)));

        if (!m.captured(2).isEmpty()) {
            ASSERT_TRUE(QFile::remove(m.captured(1)));
        }
        const QStringList command = QProcess::splitCommand(m.captured(3));
        ASSERT_FALSE(command.isEmpty());
        const Ended set =
            runToEnd(command.first(), command.mid(1), UserInfoDTO::getUserPass()->toUtf8() + '\n');
        EXPECT_EQ(set.status, 0) << set.said.toStdString();

        ASSERT_TRUE(program_.start(folder));
        EXPECT_TRUE(balance()) << Globals::pendingMessage().toStdString();
        EXPECT_EQ(newestReply().commandType, 3);
        stopBank();
        EXPECT_FALSE(program_.output().contains(u"54321"_s));
    }
}

// An activated app holds the key its activation issued, which the bank
// forgets with its activations file, deleted or damaged: the bank stops and
// says so, and its advice, followed (a damaged file removed, and the
// folder's note that it was kept; the app registered again on a new data
// folder with the password the advice names, the bank restarted), lets the
// app in again. The bank
// never sees the password a registration is made with, so the advice names
// it: the one kept for the phone when it was changed, else the one it is set
// up with.
TEST_F(DemoBankProgramTest, TheAdviceForALostActivationsFileLetsTheAppIn) {
    const auto activate = [] {
        EXPECT_EQ(GPRS().sendVerification(QString::fromLatin1(kMobile)).outcome,
                  GPRS::Verification::Outcome::Accepted);
        const auto answer =
            GPRS().sendActivation(QString::fromLatin1(kMobile), u"123456111111111111111217"_s + u"0100"_s);
        const bool activated = answer && answer->contains(u"ACTIVATED"_s);
        if (activated) UserInfoDTO::setVerificationCode(answer->mid(15, 32) + answer->mid(15, 16));
        return activated;
    };
    static const QRegularExpression said(
        u"^demo-bank: the state file ([^,\\s]+)(?:, which the bank kept there, is gone| [^;]*); remove (it "
        u"and )?"
        u"(\\S+) \\(the folder's note that the bank keeps the file\\), then register the app again on each "
        u"phone that was activated: start the app with a new --data-dir, or remove its data folder first "
        u"\\(by default ~/.local/share/Tavesh/Tavesh\\); register 09121234567 with the (.*)$"_s);
    const struct {
        const char* name;
        std::optional<QString> changedTo;  // the password changed through the app before the loss
        bool deleted;                      // the file deleted, else a line damaged
    } cases[] = {
        {"the password changed through the app, the file deleted", u"54321"_s, true},
        {"the demo's password, a line damaged", std::nullopt, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString folder = dir_.file(QString::fromLatin1(c.name).replace(u' ', u'-').remove(u','));
        const QString state = QDir(folder).filePath(u"bank-state"_s);
        TempDataDir appFolder;
        resetAppState();
        DatabaseSqlHelper::createDatabase();
        registerTestUser();
        ASSERT_TRUE(program_.start(folder));
        ASSERT_TRUE(activate());
        if (c.changedTo) {
            ASSERT_TRUE(GPRS().Req(
                GenerateMessage::getChangePassword(QString::fromLatin1(kPassword), *c.changedTo), 14));
        }
        const QString loggedInWith = *UserInfoDTO::getUserPass();
        stopBank();
        if (c.deleted) {
            ASSERT_TRUE(QFile::remove(QDir(state).filePath(u"activations.tsv"_s)));
        } else {
            QFile f(QDir(state).filePath(u"activations.tsv"_s));
            ASSERT_TRUE(f.open(QIODevice::Append));
            ASSERT_GT(f.write("9350000000\tcut short\n"), 0);
        }

        const Ended refused = runToEnd(
            QStringLiteral(DEMO_BANK_PROGRAM),
            {u"--port"_s, u"0"_s, u"--ca-out"_s, QDir(folder).filePath(u"ca.pem"_s), u"--state"_s, state});
        EXPECT_EQ(refused.status, 1);
        const QRegularExpressionMatch m = said.match(refused.said);
        ASSERT_TRUE(m.hasMatch()) << refused.said.toStdString();
        EXPECT_EQ(m.captured(1), QDir(state).filePath(u"activations.tsv"_s));
        // Told it is gone when it is; what the advice says to remove, removed.
        EXPECT_EQ(m.captured(2).isEmpty(), c.deleted);
        if (!m.captured(2).isEmpty()) {
            ASSERT_TRUE(QFile::remove(m.captured(1)));
        }
        ASSERT_TRUE(QFile::remove(m.captured(3)));
        // The password the advice names, as a user reads it.
        QString password;
        if (c.changedTo) {
            EXPECT_EQ(m.captured(4), u"password kept for it in %1 (the one the app logged in with)"_s.arg(
                                         QDir(state).filePath(u"passwords.tsv"_s)));
            EXPECT_FALSE(refused.said.contains(*c.changedTo));
            password = loggedInWith;
        } else {
            static const QRegularExpression named(u"^password (\\d+)$"_s);
            const QRegularExpressionMatch p = named.match(m.captured(4));
            ASSERT_TRUE(p.hasMatch()) << m.captured(4).toStdString();
            password = p.captured(1);
        }

        TempDataDir newDataFolder;
        resetAppState();
        DatabaseSqlHelper::createDatabase();
        registerTestUser({QString::fromLatin1(kMobile), password, u"abcd1234efgh5678"_s});
        ASSERT_TRUE(program_.start(folder));
        ASSERT_TRUE(activate());
        EXPECT_TRUE(GPRS().Req(GenerateMessage::getAccountBalance(u"0100200300"_s, password, 1), 2))
            << Globals::pendingMessage().toStdString();
        EXPECT_EQ(newestReply().commandType, 3);
        stopBank();
        resetAppState();
    }
}

// The bank's own way to give a phone a password takes it as the app sends
// it: one line, the spaces around it trimmed, Persian and Arabic-Indic digits
// as Latin ones; it refuses, saying why and writing nothing, what no login of
// the app can match, a phone that is no customer (named as typed), standard
// input closed and a folder a bank runs on, the last two with what to do.
// The password never on the command line, never printed; the app then logs
// in with the Latin digits it sends.
TEST_F(DemoBankProgramTest, SetPasswordTakesThePasswordAsTheAppSendsIt) {
    const QString state = dir_.file(u"bank-state"_s);
    const QString kept = QDir(state).filePath(u"passwords.tsv"_s);
    const QString program = QStringLiteral(DEMO_BANK_PROGRAM);
    const auto keptText = [&kept] {
        QFile f(kept);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
    };
    const QString set = u"demo-bank: the password of %1 is set; start the bank as before"_s;
    const QString digits = u"demo-bank: the password has %1 digits; the app's passwords are 4 to 8 digits"_s;
    const QString notDigits =
        u"demo-bank: the password holds a character that is no digit; the app's passwords are 4 to 8 digits"_s;
    const QString secondLine =
        u"demo-bank: a second line follows the password: give the password alone, on one line"_s;
    const struct {
        const char* name;
        QString mobile;
        std::optional<QByteArray> input;  // none: standard input closed
        int status;
        QString said;
        QByteArray keptAfter;  // passwords.tsv once the command ended
    } cases[] = {
        {"a phone that is no customer", u"09351112233"_s, "54321\n", 1,
         u"demo-bank: 09351112233 is no customer of this bank (name it with --customer, as the bank is "
         u"started)"_s,
         "<none>"},
        {"a phone that is no customer, named as typed", u"+98935111223"_s, "54321\n", 1,
         u"demo-bank: +98935111223 is no customer of this bank (name it with --customer, as the bank is "
         u"started)"_s,
         "<none>"},
        {"nothing on standard input", u"09121234567"_s, "", 1, u"demo-bank: the password is empty"_s,
         "<none>"},
        {"standard input closed", u"09121234567"_s, std::nullopt, 1,
         u"demo-bank: standard input is closed, and --set-password reads the password from it: run the "
         u"command with standard input open, at a terminal to type the password when asked, or from a file "
         u"that holds it (< FILE)"_s,
         "<none>"},
        {"an empty line", u"09121234567"_s, "\n", 1, u"demo-bank: the password is empty"_s, "<none>"},
        {"spaces alone", u"09121234567"_s, " \t \n", 1, u"demo-bank: the password is empty"_s, "<none>"},
        {"letters", u"09121234567"_s, "abcd\n", 1, notDigits, "<none>"},
        {"digits with a letter among them", u"09121234567"_s, "12a45\n", 1, notDigits, "<none>"},
        {"three digits", u"09121234567"_s, "123\n", 1, digits.arg(3), "<none>"},
        {"nine digits", u"09121234567"_s, "123456789\n", 1, digits.arg(9), "<none>"},
        {"a second line", u"09121234567"_s, "54321\n99999\n", 1, secondLine, "<none>"},
        {"an empty second line", u"09121234567"_s, "54321\n\n", 1, secondLine, "<none>"},
        {"a NUL", u"09121234567"_s,
         QByteArray("5432\0"
                    "1\n",
                    7),
         1, u"demo-bank: the password holds a NUL byte"_s, "<none>"},
        {"more than a kibibyte", u"09121234567"_s, QByteArray(2000, '1'), 1,
         u"demo-bank: the password is too long"_s, "<none>"},
        {"Latin digits, a Windows line break", u"09121234567"_s, "54321\r\n", 0, set.arg(u"09121234567"_s),
         "9121234567\t54321\n"},
        {"Arabic-Indic digits, no line break, a phone in Persian digits", u"۰۹۱۲۱۲۳۴۵۶۷"_s, "٥٧٥٧", 0,
         set.arg(u"۰۹۱۲۱۲۳۴۵۶۷"_s), "9121234567\t5757\n"},
        {"Persian digits with spaces around", u"09121234567"_s, "  ۸۶۴۲۰ \n", 0, set.arg(u"09121234567"_s),
         "9121234567\t86420\n"},
        {"a refusal leaves the kept password", u"09121234567"_s, "۸۶۴\n", 1, digits.arg(3),
         "9121234567\t86420\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Ended ended = runToEnd(program, {u"--state"_s, state, u"--set-password"_s, c.mobile}, c.input);
        EXPECT_EQ(ended.status, c.status);
        EXPECT_EQ(ended.said, c.said);
        EXPECT_EQ(keptText(), c.keptAfter);
    }

    // The app, which sends its password in Latin digits, logs in with it.
    registerTestUser({QString::fromLatin1(kMobile), u"86420"_s, u"abcd1234efgh5678"_s});
    ASSERT_TRUE(startBank());
    EXPECT_TRUE(GPRS().Req(GenerateMessage::getAccountBalance(u"0100200300"_s, u"86420"_s, 1), 2))
        << Globals::pendingMessage().toStdString();
    EXPECT_EQ(newestReply().commandType, 3);
    const int archived = archiveCount();
    EXPECT_FALSE(GPRS().Req(GenerateMessage::getAccountBalance(u"0100200300"_s, u"1234"_s, 1), 2));
    EXPECT_EQ(archiveCount(), archived);

    // With a bank on the folder the password is read, and nothing written;
    // the command says what to do.
    const Ended busy =
        runToEnd(program, {u"--state"_s, state, u"--set-password"_s, u"09121234567"_s}, "7777\n");
    EXPECT_EQ(busy.status, 1);
    EXPECT_EQ(busy.said,
              u"demo-bank: another demo bank runs on the state folder "_s + state +
                  u"; stop it (an app ./run.sh started stops its bank as it closes), then run this "
                  u"command again"_s);
    EXPECT_EQ(keptText(), QByteArray("9121234567\t86420\n"));
}

namespace {

// A program run on a pseudo-terminal of its own, which is its controlling
// terminal and its standard input, output and error, as a user's shell
// runs it (or a shell, which then runs programs there as a user types them).
class OnTerminal {
public:
    ~OnTerminal() {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
        if (master_ >= 0) ::close(master_);
        if (slave_ >= 0) ::close(slave_);
    }

    // `environment`: "NAME=value" entries over the test's own environment.
    bool start(const QString& program, const QStringList& arguments, const QStringList& environment = {}) {
        std::vector<QByteArray> words{QFile::encodeName(program)};
        for (const QString& a : arguments) words.push_back(a.toLocal8Bit());
        std::vector<char*> argv;
        for (QByteArray& w : words) argv.push_back(w.data());
        argv.push_back(nullptr);
        QProcessEnvironment given = QProcessEnvironment::systemEnvironment();
        for (const QString& entry : environment)
            given.insert(entry.section(QLatin1Char('='), 0, 0), entry.section(QLatin1Char('='), 1));
        std::vector<QByteArray> entries;
        for (const QString& entry : given.toStringList()) entries.push_back(entry.toLocal8Bit());
        std::vector<char*> envp;
        for (QByteArray& e : entries) envp.push_back(e.data());
        envp.push_back(nullptr);
        if (::openpty(&master_, &slave_, nullptr, nullptr, nullptr) != 0) return false;
        if (::tcgetattr(slave_, &before_) != 0) return false;
        pid_ = ::fork();
        if (pid_ < 0) return false;
        if (pid_ == 0) {
            // Only what is safe between fork and exec. No core file from
            // the signals that dump one. Every signal as a user's terminal
            // gives it, not as this process has it (Qt's sockets ignore
            // SIGPIPE).
            const rlimit noCore{0, 0};
            ::setrlimit(RLIMIT_CORE, &noCore);
            for (int signal = 1; signal < NSIG; ++signal)
                if (signal != SIGKILL && signal != SIGSTOP) ::signal(signal, SIG_DFL);
            sigset_t none;
            ::sigemptyset(&none);
            ::sigprocmask(SIG_SETMASK, &none, nullptr);
            ::setsid();
            ::ioctl(slave_, TIOCSCTTY, 0);
            ::dup2(slave_, STDIN_FILENO);
            ::dup2(slave_, STDOUT_FILENO);
            ::dup2(slave_, STDERR_FILENO);
            ::close(master_);
            if (slave_ > STDERR_FILENO) ::close(slave_);
            ::execve(argv[0], argv.data(), envp.data());
            ::_exit(127);
        }
        // The terminal stays open on this side too, so its settings can be
        // read once the program has ended.
        return true;
    }

    // What the terminal shows, read until it holds `text` at or after
    // `from` or the program has ended. Waits as long as a loaded machine may
    // take to start the program.
    QByteArray readUntil(const QByteArray& text, qsizetype from = 0) {
        QDeadlineTimer deadline(std::chrono::minutes(3));
        while (shown_.indexOf(text, from) < 0 && !deadline.hasExpired()) {
            if (!readSome(1000) && ended()) break;
        }
        return shown_;
    }
    // Where `text` ends in what the terminal shows, at or after `from`,
    // once it shows it; -1 with a test failure when it never does.
    qsizetype shows(const QByteArray& text, qsizetype from = 0) {
        const qsizetype at = readUntil(text, from).indexOf(text, from);
        if (at < 0) {
            ADD_FAILURE() << "the terminal never showed \"" << text.toStdString() << "\"; it shows:\n"
                          << shown_.mid(from).toStdString();
            return -1;
        }
        return at + text.size();
    }

    // Types `bytes` at the terminal.
    bool type(const QByteArray& bytes) {
        return ::write(master_, bytes.constData(), bytes.size()) == bytes.size();
    }

    // Waits for the program's end: its wait status; all it showed is then in shown().
    int wait() {
        QDeadlineTimer deadline(std::chrono::minutes(3));
        while (!ended() && !deadline.hasExpired()) readSome(1000);
        while (readSome(0)) {
        }
        return status_;
    }

    pid_t pid() const { return pid_; }
    // The process group the terminal gives what is typed: the job a shell
    // runs in the foreground.
    pid_t foreground() const { return ::tcgetpgrp(master_); }
    QByteArray shown() const { return shown_; }
    // The terminal's settings as the program left them, and as they were
    // before it started.
    std::optional<termios> settings() const {
        termios t{};
        if (::tcgetattr(slave_, &t) != 0) return std::nullopt;
        return t;
    }
    termios settingsBefore() const { return before_; }

private:
    bool ended() {
        if (pid_ <= 0) return true;
        if (::waitpid(pid_, &status_, WNOHANG) != pid_) return false;
        pid_ = -1;
        return true;
    }
    bool readSome(int waitMs) {
        pollfd fd{master_, POLLIN, 0};
        if (::poll(&fd, 1, waitMs) <= 0) return false;
        char buffer[4096];
        const ssize_t n = ::read(master_, buffer, sizeof buffer);
        if (n <= 0) return false;
        shown_.append(buffer, n);
        return true;
    }

    int master_ = -1;
    int slave_ = -1;
    pid_t pid_ = -1;
    int status_ = -1;
    termios before_{};
    QByteArray shown_;
};

// The characters of `text` beyond ASCII (Persian and Arabic-Indic digits)
// that `shown` holds.
QString foreignShown(const QByteArray& shown, const QByteArray& text) {
    QString found;
    const QString on = QString::fromUtf8(shown);
    for (QChar c : QString::fromUtf8(text))
        if (c.unicode() > 0x7f && on.contains(c)) found += c;
    return found;
}

bool sameSettings(const termios& a, const termios& b) {
    return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag &&
           a.c_lflag == b.c_lflag && std::equal(std::begin(a.c_cc), std::end(a.c_cc), std::begin(b.c_cc));
}

}  // namespace

// Typed at a terminal, the password is not echoed, nor left on the screen;
// the folder is taken only once it is read, so a bank started while the
// command waits for the typing serves, and the command then writes nothing
// and says what to do; a second line typed with the first is refused; a
// Ctrl+C while it waits leaves the terminal as it was.
TEST_F(DemoBankProgramTest, SetPasswordAtATerminal) {
    const QString state = dir_.file(u"bank-state"_s);
    const QString kept = QDir(state).filePath(u"passwords.tsv"_s);
    const QByteArray prompt = "demo-bank: the password for 09121234567, then Enter: ";
    const QStringList arguments{u"--state"_s, state, u"--set-password"_s, u"09121234567"_s};
    const auto keptText = [&kept] {
        QFile f(kept);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
    };
    const struct {
        const char* name;
        QByteArray typed;
        bool bankMeanwhile;  // a bank started on the folder while the prompt waits
        bool interrupted;    // the typing ends with Ctrl+C
        QByteArray said;     // after the prompt and the line break that ends the typing
        QByteArray keptAfter;
    } cases[] = {
        {"Persian digits", "۸۶۴۲۰\n", false, false,
         "demo-bank: the password of 09121234567 is set; start the bank as before\r\n",
         "9121234567\t86420\n"},
        {"Latin digits, a bank started meanwhile", "5757\n", true, false,
         "demo-bank: another demo bank runs on the state folder " + state.toUtf8() +
             "; stop it (an app ./run.sh started stops its bank as it closes), then run this command "
             "again\r\n",
         "9121234567\t86420\n"},
        {"a second line typed with the first", "5757\n9999\n", false, false,
         "demo-bank: a second line follows the password: give the password alone, on one line\r\n",
         "9121234567\t86420\n"},
        {"Ctrl+C", "4646\x03", false, true, "", "9121234567\t86420\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OnTerminal terminal;
        ASSERT_TRUE(terminal.start(QStringLiteral(DEMO_BANK_PROGRAM), arguments));
        ASSERT_TRUE(terminal.readUntil(prompt).endsWith(prompt)) << terminal.shown().toStdString();
        if (c.bankMeanwhile) {
            ASSERT_TRUE(startBank());
        }
        ASSERT_TRUE(terminal.type(c.typed));
        const int status = terminal.wait();
        if (c.bankMeanwhile) stopBank();
        const QByteArray after = terminal.shown().mid(terminal.shown().indexOf(prompt) + prompt.size());
        // The password does not show, neither echoed nor printed: the
        // terminal shows the line break that ends the typing, then what the
        // command says. Persian digits show nowhere else, so not one of them.
        EXPECT_FALSE(after.contains(c.typed.left(c.typed.size() - 1)));
        for (QChar character : QString::fromUtf8(c.typed)) {
            if (character.unicode() > 0x7f) {
                EXPECT_FALSE(QString::fromUtf8(after).contains(character));
            }
        }
        if (c.interrupted) {
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGINT) << status;
            EXPECT_EQ(after, QByteArray());
        } else {
            EXPECT_EQ(after, "\r\n" + c.said);
            EXPECT_TRUE(WIFEXITED(status));
            EXPECT_EQ(WEXITSTATUS(status), c.said.contains("is set") ? 0 : 1);
        }
        const std::optional<termios> left = terminal.settings();
        ASSERT_TRUE(left.has_value());
        EXPECT_TRUE(left->c_lflag & ECHO) << "the terminal is left without its echo";
        EXPECT_TRUE(sameSettings(*left, terminal.settingsBefore()));
        EXPECT_EQ(keptText(), c.keptAfter);
    }
}

// Whatever signal ends the command while it waits for the password (each
// whose default action ends a program, that a program can catch), the
// terminal is left as it was, its echo back.
TEST_F(DemoBankProgramTest, ASignalThatEndsThePromptLeavesTheTerminalAsItWas) {
    const QByteArray prompt = "demo-bank: the password for 09121234567, then Enter: ";
    const QStringList arguments{u"--state"_s, dir_.file(u"bank-state"_s), u"--set-password"_s,
                                u"09121234567"_s};
    const int ending[] = {SIGTERM, SIGHUP,    SIGQUIT, SIGALRM, SIGUSR1, SIGUSR2,  SIGPIPE,
                          SIGPROF, SIGVTALRM, SIGXCPU, SIGXFSZ, SIGIO,   SIGRTMIN, SIGRTMAX};
    for (const int signal : ending) {
        SCOPED_TRACE(::strsignal(signal));
        OnTerminal terminal;
        ASSERT_TRUE(terminal.start(QStringLiteral(DEMO_BANK_PROGRAM), arguments));
        ASSERT_GE(terminal.shows(prompt), 0);
        // The prompt shows once the echo is off.
        const std::optional<termios> asking = terminal.settings();
        ASSERT_TRUE(asking.has_value());
        EXPECT_FALSE(asking->c_lflag & ECHO);
        ASSERT_EQ(::kill(terminal.pid(), signal), 0);
        const int status = terminal.wait();
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << status;
        const std::optional<termios> left = terminal.settings();
        ASSERT_TRUE(left.has_value());
        EXPECT_TRUE(left->c_lflag & ECHO) << "the terminal is left without its echo";
        EXPECT_TRUE(sameSettings(*left, terminal.settingsBefore()));
    }
    EXPECT_FALSE(QFile::exists(dir_.file(u"bank-state/passwords.tsv"_s)));
}

// Under an interactive shell, as a user runs it: stopped at its prompt
// (Ctrl+Z, or a stop signal, even the one no program can catch) and brought
// back with `fg`, the command hides the typing again, says that what was
// typed before the stop is dropped, and asks again. Nothing typed shows, and
// the password typed after is the one kept.
TEST_F(DemoBankProgramTest, SetPasswordStoppedAndBroughtBackUnderAShell) {
    const QString state = dir_.file(u"bank-state"_s);
    const QString kept = QDir(state).filePath(u"passwords.tsv"_s);
    const QByteArray shellPrompt = "shell$ ";
    const QByteArray prompt = "demo-bank: the password for 09121234567, then Enter: ";
    const QByteArray again =
        "demo-bank: stopped while the password was typed; what was typed before the stop is dropped, so it "
        "is asked again\r\n";
    const QByteArray set = "demo-bank: the password of 09121234567 is set; start the bank as before\r\n";
    const QString inputrc = dir_.file(u"inputrc"_s);
    ASSERT_TRUE(writeFile(inputrc, "set enable-bracketed-paste off\n"));
    const QByteArray command = "'" + QFile::encodeName(QStringLiteral(DEMO_BANK_PROGRAM)) + "' --state '" +
                               QFile::encodeName(state) + "' --set-password 09121234567\n";
    const struct {
        const char* name;
        QByteArray typedBefore;  // at the prompt, before the stop
        int signal;              // sent to the job; 0: none, the Ctrl+Z typed stops it
        QByteArray typedAfter;   // once asked again
        QByteArray keptAfter;
    } cases[] = {
        {"Ctrl+Z after some digits", "۸۶۸\x1a", 0, "5757\n", "9121234567\t5757\n"},
        {"SIGTSTP", "", SIGTSTP, "٤٦٤٦\n", "9121234567\t4646\n"},
        {"SIGTTIN", "", SIGTTIN, "2468\n", "9121234567\t2468\n"},
        {"SIGTTOU", "", SIGTTOU, "13579\n", "9121234567\t13579\n"},
        {"SIGSTOP, which no program can catch", "", SIGSTOP, "۹۷۵۳۱\n", "9121234567\t97531\n"},
    };
    OnTerminal shell;
    ASSERT_TRUE(shell.start(u"/bin/bash"_s, {u"--norc"_s, u"--noprofile"_s, u"-i"_s},
                            {u"PS1=shell$ "_s, u"TERM=dumb"_s, u"INPUTRC="_s + inputrc, u"HISTFILE="_s}));
    qsizetype at = shell.shows(shellPrompt);
    ASSERT_GE(at, 0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const qsizetype from = at;
        ASSERT_TRUE(shell.type(command));
        at = shell.shows(prompt, at);
        ASSERT_GE(at, 0);
        const qsizetype asked = at;
        if (!c.typedBefore.isEmpty()) {
            ASSERT_TRUE(shell.type(c.typedBefore));
        }
        if (c.signal != 0) {
            const pid_t job = shell.foreground();
            ASSERT_GT(job, 0);
            ASSERT_EQ(::kill(-job, c.signal), 0);
        }
        at = shell.shows("Stopped", at);
        ASSERT_GE(at, 0);
        at = shell.shows(shellPrompt, at);
        ASSERT_GE(at, 0);
        ASSERT_TRUE(shell.type("fg\n"));
        at = shell.shows(again + prompt, at);
        ASSERT_GE(at, 0);
        const qsizetype askedAgain = at;
        ASSERT_TRUE(shell.type(c.typedAfter));
        at = shell.shows(set, at);
        ASSERT_GE(at, 0);
        // Between the prompt asked again and what the command says, the
        // line break that ends the typing alone.
        EXPECT_EQ(shell.shown().mid(askedAgain, at - askedAgain), "\r\n" + set);
        at = shell.shows(shellPrompt, at);
        ASSERT_GE(at, 0);
        // Nothing typed for the password shows, before the stop or after.
        const QByteArray whileAsked = shell.shown().mid(asked);
        EXPECT_EQ(foreignShown(whileAsked, c.typedBefore + c.typedAfter), QString());
        EXPECT_FALSE(whileAsked.contains(c.typedAfter.trimmed()));
        EXPECT_FALSE(shell.shown().mid(from).contains("command not found"));
        QFile f(kept);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), c.keptAfter);
    }
    ASSERT_TRUE(shell.type("exit\n"));
    const int status = shell.wait();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

// A save ended right after its new file took the file's name (killed before
// the folder is synced, as a power cut that kept the rename would leave it)
// leaves the new file in place, not under a temporary name that the next
// start would remove: the bank then serves what was saved, whether the bank
// saved it for a password change through the app or for --set-password.
TEST_F(DemoBankProgramTest, ASaveKilledAfterItsRenameLeavesWhatTheBankThenServes) {
    const struct {
        const char* name;
        std::function<void(const QString& folder)> save;  // with the bank's fault switch on
    } cases[] = {
        {"the password changed through the app",
         [this](const QString& folder) {
             ASSERT_TRUE(program_.start(folder, {u"--fault"_s, u"kill-after-rename"_s}));
             // The bank ends before it answers: the app is told of no change.
             EXPECT_FALSE(GPRS().Req(
                 GenerateMessage::getChangePassword(QString::fromLatin1(kPassword), u"54321"_s), 14));
             stopBank();
             EXPECT_FALSE(program_.output().contains(u"54321"_s));
         }},
        {"the password given with --set-password",
         [](const QString& folder) {
             const Ended set = runToEnd(QStringLiteral(DEMO_BANK_PROGRAM),
                                        {u"--state"_s, QDir(folder).filePath(u"bank-state"_s), u"--fault"_s,
                                         u"kill-after-rename"_s, u"--set-password"_s, u"09121234567"_s},
                                        "54321\n");
             EXPECT_EQ(set.status, -1) << set.said.toStdString();  // killed, not ended
         }},
    };
    const auto balance = [](const QString& pin) {
        return GPRS().Req(GenerateMessage::getAccountBalance(u"0100200300"_s, pin, 1), 2);
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString folder = dir_.file(QString::fromLatin1(c.name).replace(u' ', u'-'));
        const QString state = QDir(folder).filePath(u"bank-state"_s);
        registerTestUser();
        c.save(folder);
        EXPECT_EQ(QDir(state).entryList(QDir::Files | QDir::Hidden | QDir::System),
                  (QStringList{u"demo-bank.lock"_s, u"passwords.tsv"_s}));

        ASSERT_TRUE(program_.start(folder));
        EXPECT_TRUE(balance(u"54321"_s)) << Globals::pendingMessage().toStdString();
        EXPECT_EQ(newestReply().commandType, 3);
        const int archived = archiveCount();
        EXPECT_FALSE(balance(QString::fromLatin1(kPassword)));
        EXPECT_EQ(archiveCount(), archived);
        stopBank();
    }
}

// The bill payment's receipt names the type the bill id paid carries (its
// twelfth digit), the type the form showed for it, whatever the type.
TEST_F(GatewayTest, TheBillReceiptNamesTheTypeOfTheBillPaid) {
    const struct {
        const char* billId;
        const char* paymentId;  // 25,000,000 rials; its check digits hold with the bill id
        const char* name;
    } cases[] = {
        {"8612345670100", "2500003160", "سایر"},      {"8612345670119", "2500003163", "آب"},
        {"8612345670127", "2500003167", "برق"},       {"8612345670135", "2500003160", "گاز"},
        {"8612345670143", "2500003164", "تلفن ثابت"}, {"8612345670151", "2500003168", "تلفن همراه"},
        {"8612345670160", "2500003167", "شهرداری"},   {"8612345670178", "2500003165", "شهرداری"},
        {"8612345670186", "2500003169", "مالیات"},    {"8612345670194", "2500003162", "عمومی"},
    };
    registerTestUser();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.billId);
        const QString billId = QString::fromLatin1(c.billId);
        const QString formShows = Utility::getBillTypeName(Utility::billType(billId), true).value(0);
        ASSERT_EQ(formShows, QString::fromUtf8(c.name));
        ASSERT_TRUE(GPRS().Req(
            QString(), 10,
            GenerateMessage::getBillPayment(1, u"0100200300"_s, QString::fromLatin1(kPassword), billId,
                                            QString::fromLatin1(c.paymentId), u"25000000"_s)));
        const BillPaymentReceiptDTO receipt =
            BillPaymentReceiptDAO::getBillPaymentReciept(DataBaseEngine::getArchiveMaxID());
        EXPECT_EQ(receipt.billIdentity, billId);
        EXPECT_EQ(Utility::getBillTypeName(receipt.billType, false).value(0), formShows);
    }
}

// A password the bank cannot keep in its state folder is not changed: the
// change is answered with the bank's error reply, the app keeps the password
// it had, and the bank goes on serving that one.
TEST_F(MessagingTest, APasswordTheDemoBankCannotKeepIsNotChanged) {
    registerTestUser();
    const QString state = dir_.file(u"bank-state"_s);
    demobank::DemoBankOptions options;
    options.caOutPath = dir_.file(u"bank-ca.pem"_s);
    options.stateDir = state;
    demobank::DemoBank bank(options);
    QString why;
    ASSERT_TRUE(bank.start(&why)) << why.toStdString();
    Settings::setGatewayBaseUrl(bank.baseUrl());
    Settings::setCaFile(bank.caPath());
    // A folder where the file would go: it cannot be written over.
    ASSERT_TRUE(QDir().mkpath(QDir(state).filePath(u"passwords.tsv/in-the-way"_s)));

    GPRS().Req(GenerateMessage::getChangePassword(QString::fromLatin1(kPassword), u"54321"_s), 14);
    EXPECT_EQ(UserInfoDTO::getUserPass().value_or(QString()).toStdString(), kPassword);
    EXPECT_EQ(bank.customer(QString::fromLatin1(kMobile))->password.toStdString(), kPassword);
    const auto seen = bank.received();
    ASSERT_EQ(seen.size(), 1);
    EXPECT_EQ(seen[0].op, 14);
    EXPECT_TRUE(GPRS().Req(
        GenerateMessage::getAccountBalance(u"0100200300"_s, QString::fromLatin1(kPassword), 1), 2));
    EXPECT_EQ(QDir(state).entryList(QDir::Files | QDir::Hidden), QStringList{u"demo-bank.lock"_s});
}

// With --log-requests the program prints one line per request: the operation,
// its fields by name, and every secret as "****" and its length. The values
// here are picked so that no secret is part of any other value the lines hold.
TEST_F(DemoBankProgramTest, RequestLogNamesFieldsAndMasksSecrets) {
    const TestUser user{QString::fromLatin1(kMobile), QStringLiteral("5858"),
                        QStringLiteral("qrst9876uvwx5432")};
    const QString smsCode = QStringLiteral("864086");
    const QString wrongPin = QStringLiteral("6969");
    const QString cvv2 = QStringLiteral("737");
    const QString internetPass = QStringLiteral("48484848");
    const QString ePass = QStringLiteral("31313131");
    const QString withdrawalPin = QStringLiteral("9494");
    const QString newPassword = QStringLiteral("2626262");
    registerTestUser(user);
    ASSERT_TRUE(program_.start(dir_.path(), {QStringLiteral("--log-requests"), QStringLiteral("--sms-code"),
                                             smsCode, QStringLiteral("--customer"),
                                             user.mobile + u':' + user.password + u':' + user.exchangeKey}));

    const struct {
        const char* name;
        std::function<void()> send;
        const char* line;  // after "demo-bank: "
    } cases[] = {
        {"balance with the right PIN",
         [&] { GPRS().Req(GenerateMessage::getAccountBalance(u"0100200300"_s, user.password, 1), 2); },
         "request 2 from 9121234567 under exchangeKey=**** (16): PIN=**** (4) PIN ok, type=1, "
         "account=0100200300; answered 200"},
        {"balance with a wrong PIN",
         [&] { GPRS().Req(GenerateMessage::getAccountBalance(u"0100200300"_s, wrongPin, 1), 2); },
         "request 2 from 9121234567 under exchangeKey=**** (16): PIN=**** (4) PIN wrong, type=1, "
         "account=0100200300; answered 401"},
        {"transfer with a CVV2 and an internet password",
         [&] {
             GPRS().Req(QString(), 28,
                        GenerateMessage::getAccountTransfer(28, 1, 1, user.password, u"0100200300"_s,
                                                            u"0400500600"_s, u"250000"_s, cvv2, internetPass,
                                                            QString()));
         },
         "request 28 from 9121234567 under exchangeKey=**** (16): PIN=**** (4) PIN ok, type=1, "
         "account=0100200300, accountDestinationType=1, desAccount=0400500600, price=250000, cvv2=**** (3), "
         "internetPass=**** (8); answered 200"},
        {"cardless order with an internet password and a withdrawal PIN",
         [&] {
             GPRS().Req(
                 QString(), 80,
                 GenerateMessage::getCardlessWithdrawRequest(5, u"1020304050"_s, user.password, u"700000"_s,
                                                             ePass, withdrawalPin, u"9351112233"_s));
         },
         "request 80 from 9121234567 under exchangeKey=**** (16): PIN=**** (4) PIN ok, type=5, "
         "account=1020304050, amount=700000, ePass=**** (8), otp=**** (4), mobileNumber=9351112233; "
         "answered 200"},
        {"password change",
         [&] { GPRS().Req(GenerateMessage::getChangePassword(user.password, newPassword), 14); },
         "request 14 from 9121234567 under exchangeKey=**** (16): PIN=**** (4) PIN ok, type=0, "
         "account=0000000000, newPassword=**** (7); answered 200"},
        {"verification", [&] { GPRS().sendVerification(user.mobile); },
         "verify from 09121234567; answered 200 OK"},
        {"activation",
         [&] {
             GPRS().sendActivation(user.mobile,
                                   smsCode + u"111111111111111"_s + u"2"_s + u"17"_s + u"010000"_s);
         },
         "activate from 09121234567 under exchangeKey=**** (16): code=**** (6), fixed=111111111111111, "
         "platform=2, systemVersion=17, appVersion=010000; answered 200 ACTIVATED"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.send();
    }
    stopBank();

    QStringList lines;
    for (const QString& line : program_.output().split(u'\n'))
        if (line.startsWith(u"demo-bank: request"_s) || line.startsWith(u"demo-bank: verify"_s) ||
            line.startsWith(u"demo-bank: activate"_s))
            lines.append(line);
    ASSERT_EQ(lines.size(), std::size(cases)) << program_.output().toStdString();
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_EQ(lines[i].toStdString(), "demo-bank: " + std::string(cases[i].line));
    }
    // Nothing the requests made the bank print holds a secret in the clear.
    for (const QString& secret : {user.password, wrongPin, cvv2, internetPass, ePass, withdrawalPin,
                                  newPassword, smsCode, user.exchangeKey})
        EXPECT_FALSE(program_.output().contains(secret)) << secret.toStdString();
}

// The demo bank itself: its cipher agrees with the client's (two separate
// implementations), its reply table and fault switch read as documented, and
// the `demo-bank` program serves the road and keeps activations in its folder.
#include "MessagingTestSupport.h"
#include "demo-bank/BankCipher.h"
#include "demo-bank/ReplyTable.h"
#include "messaging/GPRS.h"
#include "messaging/GenerateMessage.h"

using demobank::BankCipher;
using demobank::Fault;
using demobank::FaultSetting;
using demobank::ReplyTable;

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

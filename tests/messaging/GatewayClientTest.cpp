// The gateway client against the demo bank over TLS on loopback: the road from
// verification to an archived balance, the held first-step reply, and every
// way the bank can fail.
#include <QFile>
#include <QSet>
#include <QEventLoop>
#include <QThread>
#include <QTimer>
#include <functional>

#include "MessagingTestSupport.h"
#include "demo-bank/TestCa.h"
#include "messaging/GPRS.h"
#include "messaging/GenerateMessage.h"
#include "platform/media/MediaModule.h"
#include "store/AccountListDTO.h"
#include "support/EventWait.h"
#include "util/Utility.h"

namespace {

// The user's texts, copied from the gateway's table of error texts.
const QString kNotAvailable = QStringLiteral("اطلاعات مورد نظر موجود نمی باشد.");
const QString kCheckInternet = QStringLiteral("از فعال بودن اینترنت گوشی خود اطمینان حاصل نمایید.");
const QString kWrongPassword = QStringLiteral("رمز عبور و یا کلید تبادل خود را اشتباه وارد نموده اید.");
const QString kConnectionProblem = QStringLiteral("در برقراری ارتباط خطا رخ داده است.");
const QString kExtractError50 = QStringLiteral("خطا در استخراج اطلاعات(50)");
// "2SO=RQ4" read as reply text: be, nun, keheh, blank, meem, lam, teh.
const QString kBankMellat = QString::fromUtf16(u"\u0628\u0646\u06A9 \u0645\u0644\u062A");
const QString kLocked = QStringLiteral(
    "به منظور رعایت تمهیدات امنیتی کد فعالسازی برای شما ارسال نخواهد شد.برای رفع مشکل با شماره ۱۴۹۷ تماس "
    "حاصل نمایید.");

QByteArray bytes(std::initializer_list<int> values) {
    QByteArray out;
    for (int v : values) out.append(static_cast<char>(v));
    return out;
}

QString balanceRequest(const QString& pin = QStringLiteral("1234")) {
    return GenerateMessage::getAccountBalance(QStringLiteral("0100200300"), pin, 1);
}

// Activation digits: SMS code, fifteen ones, platform 2, system 17, app 1.0.
const QString kActivationData = QStringLiteral("123456") + QStringLiteral("111111111111111") +
                                QStringLiteral("2") + QStringLiteral("17") + QStringLiteral("0100");

}  // namespace

TEST_F(GatewayTest, VerifyActivateAndABalanceLandsInTheArchive) {
    registerTestUser();

    const GPRS::Verification verification = GPRS().sendVerification(QString::fromLatin1(kMobile));
    EXPECT_EQ(verification.outcome, GPRS::Verification::Outcome::Accepted);
    EXPECT_TRUE(verification.text.isEmpty());

    const std::optional<QString> answer =
        GPRS().sendActivation(QString::fromLatin1(kMobile), kActivationData);
    ASSERT_TRUE(answer.has_value());
    ASSERT_TRUE(answer->contains(QStringLiteral("ACTIVATED")));
    ASSERT_GE(answer->size(), 47);
    // The key material: 32 hex digits at position 15, then their first 16 again.
    const QString code = answer->mid(15, 32) + answer->mid(15, 16);
    EXPECT_EQ(bank_->verificationCode(QString::fromLatin1(kMobile)), std::optional<QString>(code));
    UserInfoDTO::setVerificationCode(code);

    const QString before = Utility::getPersianDateTime();
    ASSERT_TRUE(GPRS().Req(balanceRequest(), 2));
    const QString after = Utility::getPersianDateTime();

    // What reached the bank: the verification, the activation digits, and the
    // balance request's bytes under the verification code.
    const QList<demobank::ReceivedRequest> seen = bank_->received();
    ASSERT_EQ(seen.size(), 3);
    EXPECT_EQ(seen[0].endpoint, QStringLiteral("verify"));
    EXPECT_EQ(seen[0].mobile, QStringLiteral("09121234567"));
    EXPECT_FALSE(seen[0].hadAuthorization);
    EXPECT_EQ(seen[1].endpoint, QStringLiteral("activate"));
    EXPECT_EQ(seen[1].bytes,
              bytes({1, 2, 3, 4, 5, 6, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 1, 7, 0, 1, 0, 0}));
    EXPECT_EQ(seen[2].endpoint, QStringLiteral("execute"));
    EXPECT_TRUE(seen[2].activatedKey);
    EXPECT_EQ(seen[2].mobile, QStringLiteral("9121234567"));
    EXPECT_EQ(seen[2].bytes, bytes({2, 4, 1, 2, 3, 4, 1, 0, 1, 0, 0, 2, 0, 0, 3, 0, 0}));
    for (const auto& r : seen) {
        EXPECT_EQ(r.userAgent, QStringLiteral("Mozilla/5.0"));
        EXPECT_EQ(r.acceptLanguage, QStringLiteral("en-US,en;q=0.5"));
    }

    // The reply in the archive: head, payload (balance, the bank's date and
    // time, then the cipher's zero fill), and the date and time of arrival.
    ASSERT_EQ(archiveCount(), 1);
    const CommonResponseDTO row = newestReply();
    EXPECT_EQ(row.commandType, 3);
    EXPECT_EQ(row.accountType, 1);
    EXPECT_EQ(row.accountNumber, QStringLiteral("0100200300"));
    EXPECT_TRUE(row.nextSegment.startsWith(QStringLiteral("9125000000"))) << row.nextSegment.toStdString();
    EXPECT_GE(row.nextSegment.size(), 10 + 6 + 4 + 1);
    EXPECT_LE(row.nextSegment.size(), 10 + 6 + 4 + 8);
    const QSet<QString> dates{before.left(6), after.left(6)};
    const QSet<QString> times{before.mid(6, 4), after.mid(6, 4)};
    EXPECT_TRUE(dates.contains(row.receiveDate)) << row.receiveDate.toStdString();
    EXPECT_TRUE(times.contains(row.receiveTime)) << row.receiveTime.toStdString();
    EXPECT_EQ(row.isRead, 0);

    EXPECT_EQ(unreadMarker(), std::optional<QString>(QStringLiteral("YES")));
    EXPECT_EQ(SoundPlayer::playCount(), 1);
    EXPECT_TRUE(Globals::pendingMessage().isEmpty());
}

// Without an audio output (CI has none) the reply still arrives and is
// stored; its sound is passed over in silence.
TEST_F(GatewayTest, WithoutAnAudioOutputTheReplyStillArrivesInSilence) {
    MediaModule::setModulePathForTesting(QString());
    MediaModule* media = MediaModule::instance();
    ASSERT_NE(media, nullptr);
    if (media->hasAudioOutput()) GTEST_SKIP() << "this machine has an audio output";
    registerTestUser();
    ASSERT_EQ(GPRS().sendVerification(QString::fromLatin1(kMobile)).outcome,
              GPRS::Verification::Outcome::Accepted);
    const std::optional<QString> answer =
        GPRS().sendActivation(QString::fromLatin1(kMobile), kActivationData);
    ASSERT_TRUE(answer && answer->contains(QStringLiteral("ACTIVATED")));
    UserInfoDTO::setVerificationCode(answer->mid(15, 32) + answer->mid(15, 16));

    SoundPlayer::setMuted(false);
    const bool replied = bool(GPRS().Req(balanceRequest(), 2));
    SoundPlayer::setMuted(true);
    ASSERT_TRUE(replied);
    EXPECT_EQ(archiveCount(), 1);
    EXPECT_TRUE(newestReply().nextSegment.startsWith(QStringLiteral("9125000000")));
    EXPECT_EQ(SoundPlayer::playCount(), 1);
    EXPECT_EQ(media->soundsStarted(), 1);
    EXPECT_EQ(media->soundsMade(), 0);
}

TEST_F(GatewayTest, BeforeActivationTheExchangeKeyCarriesTheRequest) {
    registerTestUser();
    ASSERT_TRUE(GPRS().Req(
        GenerateMessage::getUserAccounts(QStringLiteral("1234"), Utility::fillCustomerInfos()), 0));
    const auto seen = bank_->received();
    ASSERT_EQ(seen.size(), 1);
    EXPECT_FALSE(seen[0].activatedKey);
    EXPECT_EQ(seen[0].op, 0);

    // The account list replaced the local accounts.
    EXPECT_EQ(AccountListDTO::getAccountZub(), QStringList{QStringLiteral("0100200300")});
    EXPECT_EQ(AccountListDTO::getAccountGharz(), QStringList{QStringLiteral("0200300400")});
    EXPECT_EQ(AccountListDTO::getAccountKotah(), QStringList{QStringLiteral("0400500600")});
    EXPECT_EQ(newestReply().commandType, 1);
    EXPECT_EQ(newestReply().accountType, 1);
}

TEST_F(GatewayTest, FirstStepReplyIsHeldNotArchived) {
    registerTestUser();
    const QByteArray request = GenerateMessage::getSecondaryAccountConnectivity(
        QStringLiteral("6019471234567890123"), 1, QStringLiteral("0100200300"), QStringLiteral("1234"),
        QStringLiteral("0200300400"));
    ASSERT_FALSE(request.isEmpty());
    ASSERT_TRUE(GPRS().Req(QString(), 64, request));

    // Reply 65 as the bank's table scripts it (the card's last ten digits, the
    // fee, the fee account echoed), then the cipher's zero fill.
    const QString held = Globals::pendingCommand();
    EXPECT_TRUE(held.startsWith(QStringLiteral("41") + QStringLiteral("1") + QStringLiteral("0100200300") +
                                QStringLiteral("4567890123") + QStringLiteral("005000") +
                                QStringLiteral("0200300400")))
        << held.toStdString();
    EXPECT_EQ(Globals::pendingCommandType(), 65);
    EXPECT_EQ(archiveCount(), 0);

    // The counted form: bytes 1 to n reach the bank, the count byte does not.
    const auto seen = bank_->received();
    ASSERT_EQ(seen.size(), 1);
    EXPECT_EQ(seen[0].bytes, bytes({64, 4, 1, 2, 3, 4, 1, 0, 1, 0, 0, 2, 0, 0, 3, 0, 0,        // head
                                    6,  0, 1, 9, 4, 7, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 1, 2, 3,  // card
                                    0,  2, 0, 0, 3, 0, 0, 4, 0, 0}));                          // account
    EXPECT_EQ(unreadMarker(), std::nullopt);  // a held reply leaves the marker as it was
}

TEST_F(GatewayTest, PasswordChangeTakesEffectOnBothSides) {
    registerTestUser();
    ASSERT_TRUE(
        GPRS().Req(GenerateMessage::getChangePassword(QStringLiteral("1234"), QStringLiteral("54321")), 14));
    EXPECT_EQ(UserInfoDTO::getUserPass(), std::optional<QString>(QStringLiteral("54321")));
    EXPECT_EQ(bank_->customer(QString::fromLatin1(kMobile))->password, QStringLiteral("54321"));
    EXPECT_EQ(newestReply().commandType, 15);
    // The next request carries the new PIN and is served.
    EXPECT_TRUE(GPRS().Req(balanceRequest(QStringLiteral("54321")), 2));
}

TEST_F(GatewayTest, BankNameReplyIsStoredSilently) {
    registerTestUser();
    // Bank 12, named in wire text "2SO=RQ4" and blanks.
    bank_->addReply(252, QStringLiteral("*"),
                    QStringLiteral("FD0012") + QStringLiteral("2SO=RQ4") + QString(43, QLatin1Char('=')));
    ASSERT_TRUE(GPRS().Req(QString(), 252,
                           GenerateMessage::getBankName(QStringLiteral("12"), QStringLiteral("1234"))));
    EXPECT_EQ(DataBaseEngine::getBankNameByCode(QStringLiteral("12")), kBankMellat);
    EXPECT_EQ(archiveCount(), 0);
    EXPECT_EQ(SoundPlayer::playCount(), 0);
    EXPECT_EQ(unreadMarker(), std::nullopt);
}

TEST_F(GatewayTest, SoundSwitchedOffStaysQuiet) {
    registerTestUser();
    UserDefaults::setString(QStringLiteral("sound"), QStringLiteral("off"));
    ASSERT_TRUE(GPRS().Req(balanceRequest(), 2));
    EXPECT_EQ(SoundPlayer::playCount(), 0);
    EXPECT_EQ(unreadMarker(), std::optional<QString>(QStringLiteral("YES")));
}

// Every failure: its text where the user meets it, and nothing stored.
struct FaultCase {
    const char* name;
    const char* fault;              // the bank's switch
    std::function<void()> arrange;  // what else differs from the good road
    QString text;                   // what the user reads
    bool alert;                     // shown at once (else kept in pendingMessage)
    int requests;                   // how often the bank saw the request (never twice)
    bool unscripted = false;        // send a code the bank has no reply for
    bool timeOut = false;           // the bank holds its answer past the client's limit
};

// Answers are read up to 64 KiB: a longer one, whatever its status, fails as
// a connection error of its own number, and nothing of it is kept.
TEST_F(GatewayTest, AnAnswerOver64KiBFailsAndIsNotKept) {
    registerTestUser();
    ASSERT_TRUE(GPRS().Req(balanceRequest(), 2));
    const struct {
        const char* name;
        int status;
        qint64 size;
        QString text;  // the alert, or "" when the text is left for the next screen
        QString notice;
    } cases[] = {
        {"503 with a 64 KiB body is read", 503, GPRS::kMaxAnswerBytes, QString(), QStringLiteral("503")},
        {"200 with a body over 64 KiB", 200, GPRS::kMaxAnswerBytes + 1,
         kCheckInternet + QStringLiteral("(-28)"), QString()},
        {"500 with a 256 KiB body", 500, 256 << 10, kCheckInternet + QStringLiteral("(-28)"), QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Globals::setPendingMessage(QString());
        AlertPresenter::clearRecord();
        demobank::FaultSetting fault;
        fault.fault = demobank::Fault::Status;
        fault.status = c.status;
        fault.body = QByteArray(c.size, 'a');
        bank_->setFault(fault);
        EXPECT_FALSE(GPRS().Req(balanceRequest(), 2));
        EXPECT_EQ(Globals::pendingMessage(), c.notice);
        const auto alerts = AlertPresenter::recorded();
        if (c.text.isEmpty()) {
            EXPECT_TRUE(alerts.empty());
        } else {
            ASSERT_EQ(alerts.size(), 1u);
            EXPECT_EQ(alerts[0].message, c.text) << alerts[0].message.toStdString();
        }
        EXPECT_EQ(archiveCount(), 1);
    }
}

TEST_F(GatewayTest, EveryFailureGivesItsTextAndStoresNothing) {
    registerTestUser();
    // One good reply first, so there is something to keep intact.
    ASSERT_TRUE(GPRS().Req(balanceRequest(), 2));
    ASSERT_EQ(archiveCount(), 1);
    const CommonResponseDTO kept = newestReply();
    EXPECT_EQ(GPRS::kTimeoutMs, 30000);

    const QList<FaultCase> cases = {
        {"500, empty body", "status:500", {}, kExtractError50, false, 1},
        {"500 with a message", "status:500:2SO=RQ4", {}, kBankMellat, false, 1},
        {"401", "status:401", {}, kWrongPassword, false, 1},
        {"404", "status:404", {}, QStringLiteral("Page Not Found"), false, 1},
        {"408", "status:408", {}, kConnectionProblem, false, 1},
        {"503", "status:503", {}, QStringLiteral("503"), false, 1},
        {"garbage body", "garbage", {}, kExtractError50, false, 1},
        {"wrong-key cipher text", "wrong-key", {}, kExtractError50, false, 1},
        {"error reply (no script for the code)", "none", {}, kExtractError50, false, 1, true},
        {"wrong PIN", "none", [] { UserInfoDTO::setUserPass(QStringLiteral("9999")); }, kWrongPassword, false,
         1},
        {"wrong gateway password", "none",
         [] { Settings::overrideValue(QStringLiteral("gateway/password"), QStringLiteral("Other")); },
         kWrongPassword, false, 1},
        {"connection dropped", "drop", {}, kCheckInternet + QStringLiteral("(-8)"), true, 1},
        {"time-out", "none", {}, kCheckInternet + QStringLiteral("(-4)"), true, 1, false, true},
        {"untrusted certificate", "untrusted", {}, kCheckInternet + QStringLiteral("(-31)"), true, 0},
        {"mobile number not digits", "none", [] { UserInfoDTO::setmobileNo(QStringLiteral("91212345a7")); },
         kNotAvailable, false, 0},
    };
    for (const FaultCase& c : cases) {
        SCOPED_TRACE(c.name);
        Globals::setPendingMessage(QString());
        AlertPresenter::clearRecord();
        SoundPlayer::resetRecord();
        UserDefaults::setString(QStringLiteral("MESSAGE"), QStringLiteral("NO"));
        bank_->clearReceived();
        setFault(QString::fromLatin1(c.fault));
        // Only the time-out case shortens the limit: on a busy machine a short
        // limit would turn any slow answer into a time-out.
        GPRS::setTimeoutForTesting(0);
        if (c.arrange) c.arrange();

        // The unscripted request is operation 6, a transfer inquiry no screen sends: no reply table scripts
        // it.
        const auto send = [&c] {
            return bool(c.unscripted
                            ? GPRS().Req(GenerateMessage::getCommonPart(6, QStringLiteral("1234"), 1,
                                                                        QStringLiteral("0100200300")),
                                         6)
                            : GPRS().Req(balanceRequest(UserInfoDTO::getUserPass().value_or(QString())), 2));
        };
        // The time-out: the bank holds its answer five times the client's
        // limit, so a client that kept waiting would get it and store it. The
        // limit is short, so the row ends soon; but on a loaded machine the
        // connection and its handshake alone may outlast it, and a request
        // that never reached the bank tells nothing of what a time-out keeps:
        // the row is then sent again with a limit four times as long, up to
        // the client's own. What the bank saw is taken only once it has no
        // connection open: a request the client gave up on may still be on its
        // way to the bank's record, and would be counted with the next try's.
        const auto settled = [this](int limitMs) {
            // The bank holds a connection the client left open at most five
            // times the limit.
            EXPECT_TRUE(waitUntil([this] { return bank_->openConnections() == 0; }, 6 * limitMs + 60000));
        };
        bool ok = false;
        for (int limitMs = 600;; limitMs = qMin(limitMs * 4, GPRS::kTimeoutMs)) {
            if (c.timeOut) {
                GPRS::setTimeoutForTesting(limitMs);
                setFault(QStringLiteral("delay:%1").arg(limitMs * 5));
            }
            ok = send();
            settled(c.timeOut ? limitMs : GPRS::kTimeoutMs);
            if (!c.timeOut || !bank_->received().isEmpty() || limitMs >= GPRS::kTimeoutMs) break;
            Globals::setPendingMessage(QString());
            AlertPresenter::clearRecord();
            bank_->clearReceived();
        }
        UserInfoDTO::setUserPass(QString::fromLatin1(kPassword));
        UserInfoDTO::setmobileNo(QString::fromLatin1(kMobile));
        Settings::clearOverrides();
        EXPECT_FALSE(ok);
        const auto alerts = AlertPresenter::recorded();
        if (c.alert) {
            EXPECT_TRUE(Globals::pendingMessage().isEmpty());
            ASSERT_EQ(alerts.size(), 1u);
            EXPECT_EQ(alerts[0].message, c.text) << alerts[0].message.toStdString();
        } else {
            EXPECT_EQ(Globals::pendingMessage(), c.text);
            EXPECT_TRUE(alerts.empty());
        }
        EXPECT_EQ(bank_->received().size(), c.requests);

        // Nothing stored, nothing marked, nothing played.
        EXPECT_EQ(archiveCount(), 1);
        const CommonResponseDTO now = newestReply();
        EXPECT_EQ(now.commandType, kept.commandType);
        EXPECT_EQ(now.nextSegment, kept.nextSegment);
        EXPECT_EQ(unreadMarker(), std::optional<QString>(QStringLiteral("NO")));
        EXPECT_EQ(SoundPlayer::playCount(), 0);
        EXPECT_EQ(Globals::pendingCommandType(), -1);
    }
    GPRS::setTimeoutForTesting(0);
    setFault(QStringLiteral("none"));
    Settings::clearOverrides();
    UserInfoDTO::setUserPass(QString::fromLatin1(kPassword));
    EXPECT_TRUE(GPRS().Req(balanceRequest(), 2));  // and the road is open again
}

TEST_F(GatewayTest, VerificationOutcomes) {
    registerTestUser();
    bank_->addCustomer(
        {QStringLiteral("9350000000"), QStringLiteral("1111"), QStringLiteral("lockedlocked1234"), true});

    struct Case {
        const char* name;
        const char* mobile;
        const char* fault;
        GPRS::Verification::Outcome outcome;
        QString text;
        const char* bankSaw;  // the number in the URL, "" when nothing was sent
    };
    using O = GPRS::Verification::Outcome;
    const QList<Case> cases = {
        {"accepted, leading 0 added", "9121234567", "none", O::Accepted, QString(), "09121234567"},
        {"accepted, leading 0 kept", "09121234567", "none", O::Accepted, QString(), "09121234567"},
        {"unknown phone", "9120000000", "none", O::Failed, kWrongPassword, "09120000000"},
        {"503", "9121234567", "status:503", O::Failed, QStringLiteral("503"), "09121234567"},
        {"dropped", "9121234567", "drop", O::Failed, kCheckInternet + QStringLiteral("(-8)"), "09121234567"},
        {"untrusted", "9121234567", "untrusted", O::Failed, kCheckInternet + QStringLiteral("(-31)"), ""},
        {"not a number", "91212345a7", "none", O::Failed, kNotAvailable, ""},
        {"locked", "9350000000", "none", O::Locked, kLocked, "09350000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bank_->clearReceived();
        AlertPresenter::clearRecord();
        setFault(QString::fromLatin1(c.fault));
        const GPRS::Verification v = GPRS().sendVerification(QString::fromLatin1(c.mobile));
        EXPECT_EQ(v.outcome, c.outcome);
        EXPECT_EQ(v.text, c.text);
        EXPECT_TRUE(AlertPresenter::recorded().empty());  // the caller shows the text, once
        const auto seen = bank_->received();
        if (QByteArray(c.bankSaw).isEmpty()) {
            EXPECT_TRUE(seen.isEmpty());
        } else {
            ASSERT_EQ(seen.size(), 1);
            EXPECT_EQ(seen[0].mobile, QString::fromLatin1(c.bankSaw));
        }
    }
    GPRS::setTimeoutForTesting(0);

    // The lock is kept in the user record and in the store.
    EXPECT_EQ(UserInfoDTO::getUserLock(), std::optional<QString>(QStringLiteral("true")));
    UserInfoDTO::setUserLock(QStringLiteral("false"));
    ASSERT_TRUE(DataBaseEngine::getUserInfoSec());
    EXPECT_EQ(UserInfoDTO::getUserLock(), std::optional<QString>(QStringLiteral("true")));
}

TEST_F(GatewayTest, ActivationAnswersAndFailures) {
    registerTestUser();
    // No case here waits for the time-out: it only keeps a stuck exchange from
    // holding the run for the full half minute, with room for a loaded machine.
    GPRS::setTimeoutForTesting(5000);

    // A wrong SMS code: the bank's answer comes back as it is, no key issued.
    auto answer = GPRS().sendActivation(QString::fromLatin1(kMobile),
                                        QStringLiteral("654321") + kActivationData.mid(6));
    ASSERT_TRUE(answer.has_value());
    EXPECT_FALSE(answer->contains(QStringLiteral("ACTIVATED")));
    EXPECT_FALSE(bank_->verificationCode(QString::fromLatin1(kMobile)).has_value());

    // An answer under another key cannot be read.
    setFault(QStringLiteral("wrong-key"));
    answer = GPRS().sendActivation(QString::fromLatin1(kMobile), kActivationData);
    EXPECT_EQ(answer, std::optional<QString>(kExtractError50));

    setFault(QStringLiteral("status:404"));
    answer = GPRS().sendActivation(QString::fromLatin1(kMobile), kActivationData);
    EXPECT_EQ(answer, std::optional<QString>(QStringLiteral("Page Not Found")));

    // A connection error is shown at once and answers no text.
    AlertPresenter::clearRecord();
    setFault(QStringLiteral("drop"));
    answer = GPRS().sendActivation(QString::fromLatin1(kMobile), kActivationData);
    EXPECT_FALSE(answer.has_value());
    const auto alerts = AlertPresenter::recorded();
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].message, kCheckInternet + QStringLiteral("(-8)"));
    GPRS::setTimeoutForTesting(0);
}

// Each exchange is a new connection (the gateway closes it), but the TLS
// session of the last one is offered again: the handshake is resumed, as long
// as the gateway, the CA setting and the CA file are the ones it was made under.
TEST_F(GatewayTest, TheNextExchangeResumesTheTlsSessionUnderTheSameTrust) {
    GPRS::resetTransportCache();
    registerTestUser();
    const QString mobile = QString::fromLatin1(kMobile);
    ASSERT_EQ(GPRS().sendVerification(mobile).outcome, GPRS::Verification::Outcome::Accepted);
    ASSERT_TRUE(GPRS().Req(balanceRequest(), 2));
    ASSERT_EQ(GPRS().sendVerification(mobile).outcome, GPRS::Verification::Outcome::Accepted);
    EXPECT_EQ(bank_->handshakesResumed(), (QList<bool>{false, true, true}));
    EXPECT_EQ(bank_->received().size(), 3);
    EXPECT_EQ(GPRS::networkManagersMade(), 1);

    // The CA file now names a CA that did not sign the bank's certificate: the
    // file is read again, and the session made under the old one is not offered.
    bank_->clearReceived();
    const QByteArray bankCa = bank_->caPem();
    auto writeCa = [this](const QByteArray& pem) {
        QFile f(bank_->caPath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(pem);
    };
    writeCa(demobank::TestCa::make(QStringLiteral("Someone Else")).caPem);
    const GPRS::Verification refused = GPRS().sendVerification(mobile);
    EXPECT_EQ(refused.outcome, GPRS::Verification::Outcome::Failed);
    EXPECT_EQ(refused.text, kCheckInternet + QStringLiteral("(-31)"));
    EXPECT_TRUE(bank_->received().isEmpty());

    // The bank's CA again: a full handshake first, then resumed ones.
    writeCa(bankCa);
    bank_->clearReceived();
    ASSERT_EQ(GPRS().sendVerification(mobile).outcome, GPRS::Verification::Outcome::Accepted);
    ASSERT_EQ(GPRS().sendVerification(mobile).outcome, GPRS::Verification::Outcome::Accepted);
    EXPECT_EQ(bank_->handshakesResumed(), (QList<bool>{false, true}));

    // Another CA setting (the same certificates in another file): no session offered.
    const QString copy = dir_.file(QStringLiteral("copy-ca.pem"));
    ASSERT_TRUE(QFile::copy(bank_->caPath(), copy));
    Settings::setCaFile(copy);
    bank_->clearReceived();
    ASSERT_EQ(GPRS().sendVerification(mobile).outcome, GPRS::Verification::Outcome::Accepted);
    EXPECT_EQ(bank_->handshakesResumed(), (QList<bool>{false}));
}

// Every send goes through the process's one network manager, whichever
// thread it runs on (a screen sends from a thread of its own): the second
// send resumes the first one's TLS session.
TEST_F(GatewayTest, SendsFromThreadsOfTheirOwnShareOneManagerAndResumeTheSession) {
    GPRS::resetTransportCache();
    registerTestUser();
    bank_->clearReceived();
    QList<bool> results;
    for (int i = 0; i < 2; ++i) {
        bool ok = false;
        std::unique_ptr<QThread> sender(QThread::create([&ok] { ok = bool(GPRS().Req(balanceRequest(), 2)); }));
        // The main thread keeps its events going meanwhile, as the app's does;
        // the exchange's own limit (30 s) ends the send.
        QEventLoop loop;
        QObject::connect(sender.get(), &QThread::finished, &loop, &QEventLoop::quit);
        QTimer::singleShot(2 * GPRS::kTimeoutMs, &loop, &QEventLoop::quit);
        sender->start();
        loop.exec();
        ASSERT_TRUE(sender->wait(QDeadlineTimer(GPRS::kTimeoutMs)));
        results.append(ok);
    }
    EXPECT_EQ(results, (QList<bool>{true, true}));
    EXPECT_EQ(bank_->handshakesResumed(), (QList<bool>{false, true}));
    EXPECT_EQ(bank_->received().size(), 2);
    EXPECT_EQ(archiveCount(), 2);
    EXPECT_EQ(GPRS::networkManagersMade(), 1);
}

// A connection cut halfway through the reply (the bank has carried the
// request out) fails as a lost connection, and the request is never sent
// again; nothing is stored. The next send goes through.
TEST_F(GatewayTest, ASendCutMidReplyIsNotSentAgain) {
    registerTestUser();
    bank_->clearReceived();
    AlertPresenter::clearRecord();
    setFault(QStringLiteral("cut"));
    EXPECT_FALSE(GPRS().Req(balanceRequest(), 2));
    EXPECT_EQ(bank_->received().size(), 1);
    const auto alerts = AlertPresenter::recorded();
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].message, kCheckInternet + QStringLiteral("(-8)"));
    EXPECT_EQ(archiveCount(), 0);
    EXPECT_EQ(SoundPlayer::playCount(), 0);

    setFault(QStringLiteral("none"));
    bank_->clearReceived();
    EXPECT_TRUE(GPRS().Req(balanceRequest(), 2));
    EXPECT_EQ(bank_->received().size(), 1);
    EXPECT_EQ(archiveCount(), 1);
    EXPECT_EQ(GPRS::networkManagersMade(), 1);
}

TEST_F(GatewayTest, AQuietExchangeRaisesNothingAndLeavesTheNotice) {
    registerTestUser();
    GPRS::setTimeoutForTesting(5000);  // as above: a guard, not a case
    const QString earlier = QStringLiteral("an earlier notice");
    for (const char* fault : {"status:500", "garbage", "drop", "untrusted"}) {
        SCOPED_TRACE(fault);
        Globals::setPendingMessage(earlier);
        AlertPresenter::clearRecord();
        setFault(QString::fromLatin1(fault));
        GPRS quiet;
        quiet.setQuiet(true);
        EXPECT_FALSE(quiet.Req(balanceRequest(), 2));
        EXPECT_EQ(Globals::pendingMessage(), earlier);
        EXPECT_TRUE(AlertPresenter::recorded().empty());
        EXPECT_EQ(archiveCount(), 0);
    }
    GPRS::setTimeoutForTesting(0);
    // Answered, a quiet exchange is handled as any other.
    setFault(QStringLiteral("none"));
    GPRS quiet;
    quiet.setQuiet(true);
    EXPECT_TRUE(quiet.Req(balanceRequest(), 2));
    EXPECT_EQ(archiveCount(), 1);
    EXPECT_EQ(Globals::pendingMessage(), earlier);
}

TEST_F(GatewayTest, TheTruncateSwitchCutsOneOperationsReply) {
    registerTestUser();
    const QString account = QStringLiteral("0400500600");
    // Head (13 characters) and the first five of the balance "B98765432100".
    setFault(QStringLiteral("truncate:2:18"));
    ASSERT_TRUE(GPRS().Req(GenerateMessage::getAccountBalance(account, QStringLiteral("1234"), 4), 2));
    const QString cut = newestReply().nextSegment;
    EXPECT_TRUE(cut.startsWith(QStringLiteral("B9876"))) << cut.toStdString();
    // What follows is the cipher's zero fill only.
    EXPECT_LT(cut.size(), 5 + 8);
    EXPECT_EQ(cut.mid(5), QString(cut.size() - 5, QLatin1Char('0')));

    // Another operation's reply goes out whole.
    setFault(QStringLiteral("truncate:48:18"));
    ASSERT_TRUE(GPRS().Req(GenerateMessage::getAccountBalance(account, QStringLiteral("1234"), 4), 2));
    EXPECT_TRUE(newestReply().nextSegment.startsWith(QStringLiteral("B98765432100")));
    EXPECT_GE(newestReply().nextSegment.size(), 12 + 6 + 4);
}

// The gateway round trip beside curl, in one run and against one demo bank:
//  - a balance request through GPRS::Req (pack, encrypt, HTTPS POST, decrypt,
//    intake, archive commit, user defaults) beside the same POST made by the
//    curl program, once on a new connection and once as curl's second transfer
//    in one process (its TLS session resumed);
//  - the verification exchange alone (transport, no reply intake) beside curl
//    on a new connection.
// The fair floor for a durable exchange is curl's resumed transfer plus one
// synced write: a file of the reply's size written and fdatasync'ed in the
// data folder's file system, as the archive commit must do.
// Runs are paired (ours, then curl's, in turn) so that a busy machine slows
// both sides alike. Prints the medians and their ratios.
//
//   tavesh_roundtrip_bench [--runs N]     (default 30)
#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>

#include "demo-bank/DemoBank.h"
#include "messaging/GPRS.h"
#include "messaging/GenerateMessage.h"
#include "messaging/RequestFrame.h"
#include "platform/core/Paths.h"
#include "platform/core/Settings.h"
#include "platform/core/SoundPlayer.h"
#include "store/DataBaseEngine.h"
#include "store/DatabaseSqlHelper.h"
#include "store/UserInfoDTO.h"
#include "util/CryptoGraphy.h"

namespace {

const QString kMobile = QStringLiteral("9121234567");
const QString kExchangeKey = QStringLiteral("abcd1234efgh5678");
const QString kActivationData = QStringLiteral("123456") + QStringLiteral("111111111111111") +
                                QStringLiteral("2") + QStringLiteral("17") + QStringLiteral("0100");

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// curl's own view of each transfer: time_total, in ms, one per URL; the size
// of the last body read goes to `bodyBytes`.
std::vector<double> curlTransfers(const QStringList& headers, const QString& ca, const QStringList& urls,
                                  qint64* bodyBytes = nullptr) {
    QStringList args = {QStringLiteral("-s"),
                        QStringLiteral("-X"),
                        QStringLiteral("POST"),
                        QStringLiteral("--cacert"),
                        ca,
                        QStringLiteral("-w"),
                        QStringLiteral("%{time_total} %{http_code} %{size_download}\\n")};
    for (const QString& h : headers) args << QStringLiteral("-H") << h;
    // One output per transfer: each URL's body goes nowhere.
    for (const QString& url : urls) args << QStringLiteral("-o") << QStringLiteral("/dev/null") << url;
    QProcess curl;
    curl.start(QStringLiteral("curl"), args);
    std::vector<double> out;
    if (!curl.waitForFinished(30000) || curl.exitCode() != 0) return out;
    for (const QByteArray& line : curl.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> parts = line.trimmed().split(' ');
        if (parts.size() != 3 || parts[1] != "200") continue;
        out.push_back(parts[0].toDouble() * 1000.0);
        if (bodyBytes) *bodyBytes = parts[2].toLongLong();
    }
    return out;
}

// One write of `bytes` bytes to a file in `dir` and its fdatasync, in ms.
double syncedWrite(const QString& dir, qint64 bytes) {
    const QByteArray path = QFile::encodeName(dir + QStringLiteral("/synced-write"));
    const QByteArray data(bytes, 'x');
    QElapsedTimer t;
    t.start();
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0) return -1;
    const bool ok = ::write(fd, data.constData(), size_t(data.size())) == data.size() && ::fdatasync(fd) == 0;
    ::close(fd);
    const double ms = double(t.nsecsElapsed()) / 1e6;
    return ok ? ms : -1;
}

void row(const char* measure, double ours, const char* reference, double theirs, double goal) {
    const double ratio = theirs > 0 ? ours / theirs : 0;
    std::printf("%-38s %8.2f ms | %-34s %8.2f ms | ratio %5.2f (goal <= %.1f)\n", measure, ours, reference,
                theirs, ratio, goal);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    int runs = 30;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--runs") == 0) runs = std::max(1, std::atoi(argv[i + 1]));
    if (QStandardPaths::findExecutable(QStringLiteral("curl")).isEmpty()) {
        std::fprintf(stderr, "curl is not installed\n");
        return 1;
    }

    QTemporaryDir dir;
    Paths::setDataDirectory(dir.path());
    // The sound plays on the main thread apart from the send; it is not part of the round trip.
    SoundPlayer::setMuted(true);

    demobank::DemoBankOptions options;
    options.caOutPath = dir.filePath(QStringLiteral("bank-ca.pem"));
    auto bank = std::make_unique<demobank::DemoBank>(options);
    QString why;
    if (!bank->start(&why)) {
        std::fprintf(stderr, "demo bank: %s\n", qPrintable(why));
        return 1;
    }
    Settings::setGatewayBaseUrl(bank->baseUrl());
    Settings::setCaFile(bank->caPath());

    // A registered, activated user, as the app holds it after activation.
    DatabaseSqlHelper::createDatabase();
    UserInfoDTO::setUserPass(QStringLiteral("1234"));
    UserInfoDTO::setmobileNo(kMobile);
    UserInfoDTO::setDesKey(kExchangeKey);
    UserInfoDTO::setVerifyStatus(QStringLiteral("VERIFY"));
    UserInfoDTO::setUserLock(QStringLiteral("false"));
    DataBaseEngine::setUserInfoSec();
    UserInfoDTO::setDesKey(CryptoGraphy::GetDESedeKey(kExchangeKey));
    if (GPRS().sendVerification(kMobile).outcome != GPRS::Verification::Outcome::Accepted) {
        std::fprintf(stderr, "verification failed\n");
        return 1;
    }
    const auto activation = GPRS().sendActivation(kMobile, kActivationData);
    if (!activation || !activation->contains(QStringLiteral("ACTIVATED"))) {
        std::fprintf(stderr, "activation failed\n");
        return 1;
    }
    const QString code = activation->mid(15, 32) + activation->mid(15, 16);
    UserInfoDTO::setVerificationCode(code);

    // The balance request's headers, exactly as the client sends them.
    const QString req =
        GenerateMessage::getAccountBalance(QStringLiteral("0100200300"), QStringLiteral("1234"), 1);
    const auto bytes = RequestFrame::requestBytes(req, 2, QByteArray());
    const auto cipher = GPRS::requestCipher(*bytes, code);
    const QString user = QLatin1Char('1') + kMobile + *cipher;
    const QString auth =
        QStringLiteral("Basic ") + GPRS::base64forData((user + QStringLiteral(":QuietLatch")).toUtf8());
    const QStringList headers = {
        QStringLiteral("User-Agent: Mozilla/5.0"), QStringLiteral("Accept-Language: en-US,en;q=0.5"),
        QStringLiteral("Authorization: ") + auth, QStringLiteral("Content-Length: 0")};
    const QStringList plainHeaders = {QStringLiteral("User-Agent: Mozilla/5.0"),
                                      QStringLiteral("Accept-Language: en-US,en;q=0.5"),
                                      QStringLiteral("Content-Length: 0")};
    const QString execute = bank->baseUrl() + QStringLiteral("execute/");
    const QString verify = bank->baseUrl() + QStringLiteral("verify?phoneNumber=0") + kMobile;

    // One warm-up of each side: the first exchange of a process loads the TLS library.
    (void)GPRS().Req(req, 2);
    curlTransfers(headers, bank->caPath(), {execute, execute});

    std::vector<double> ours, curlNew, curlResumed, curlResumedSynced, oursVerify, curlVerify;
    QElapsedTimer t;
    for (int i = 0; i < runs; ++i) {
        t.start();
        const bool ok = bool(GPRS().Req(req, 2));
        const double ms = double(t.nsecsElapsed()) / 1e6;
        if (!ok) {
            std::fprintf(stderr, "round trip failed\n");
            return 1;
        }
        ours.push_back(ms);

        qint64 replyBytes = 0;
        const std::vector<double> pair =
            curlTransfers(headers, bank->caPath(), {execute, execute}, &replyBytes);
        const double sync = syncedWrite(dir.path(), replyBytes);
        if (pair.size() != 2 || sync < 0) {
            std::fprintf(stderr, "curl or the synced write failed\n");
            return 1;
        }
        curlNew.push_back(pair[0]);
        curlResumed.push_back(pair[1]);
        curlResumedSynced.push_back(pair[1] + sync);

        t.start();
        const auto v = GPRS().sendVerification(kMobile);
        oursVerify.push_back(double(t.nsecsElapsed()) / 1e6);
        if (v.outcome != GPRS::Verification::Outcome::Accepted) {
            std::fprintf(stderr, "verification failed\n");
            return 1;
        }
        const std::vector<double> one = curlTransfers(plainHeaders, bank->caPath(), {verify});
        if (one.size() != 1) {
            std::fprintf(stderr, "curl failed\n");
            return 1;
        }
        curlVerify.push_back(one[0]);
    }

    std::printf("medians of %d paired runs\n", runs);
    row("balance round trip (GPRS::Req)", median(ours), "curl POST, new connection", median(curlNew), 1.3);
    row("balance round trip (GPRS::Req)", median(ours), "curl 2nd transfer, resumed TLS", median(curlResumed),
        1.5);
    row("balance round trip (GPRS::Req)", median(ours), "curl resumed + one synced write",
        median(curlResumedSynced), 1.2);
    row("transport alone (sendVerification)", median(oursVerify), "curl POST, new connection",
        median(curlVerify), 1.1);
    bank.reset();
    return 0;
}

#include "messaging/GPRS.h"

#include <sys/stat.h>
#include <zlib.h>

#include <QAtomicInt>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QLoggingCategory>
#include <QMutex>
#include <QNetworkAccessManager>
#include <QSemaphore>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QThread>
#include <QTimer>
#include <QUrlQuery>
#include <functional>
#include <memory>

#include "messaging/Globals.h"
#include "messaging/ReceiveMessage.h"
#include "messaging/RequestFrame.h"
#include "platform/core/Settings.h"
#include "store/UserInfoDAO.h"
#include "store/UserInfoDTO.h"
#include "util/CryptoGraphy.h"
#include "util/Utility.h"

namespace {

Q_LOGGING_CATEGORY(lcGateway, "tavesh.messaging.gateway", QtCriticalMsg)

// The user's texts, exactly as the app has always shown them.
const QString kNotAvailableText = QStringLiteral("اطلاعات مورد نظر موجود نمی باشد.");
const QString kCheckInternetText = QStringLiteral("از فعال بودن اینترنت گوشی خود اطمینان حاصل نمایید.");
const QString kPageNotFoundText = QStringLiteral("Page Not Found");
const QString kWrongPasswordText = QStringLiteral("رمز عبور و یا کلید تبادل خود را اشتباه وارد نموده اید.");
const QString kConnectionProblemText = QStringLiteral("در برقراری ارتباط خطا رخ داده است.");
const QString kExtractErrorText = QStringLiteral("خطا در استخراج اطلاعات");
const QString kLockedText = QStringLiteral(
    "به منظور رعایت تمهیدات امنیتی کد فعالسازی برای شما ارسال نخواهد شد.برای رفع مشکل با شماره ۱۴۹۷ تماس "
    "حاصل نمایید.");
constexpr int kExtractErrorNumber = 50;
const QString kLockAnswer = QStringLiteral("ERROR6010");

QAtomicInt gTimeoutMs{GPRS::kTimeoutMs};

// What the trust of an exchange rests on: the gateway setting, the CA file
// setting, and that file as it lies on disk.
struct TrustKey {
    QString gateway;
    QString caPath;
    qint64 caInode = -1;
    qint64 caSize = -1;
    qint64 caModifiedNs = -1;
    bool operator==(const TrustKey&) const = default;
};

TrustKey currentTrustKey(const QString& gateway) {
    TrustKey key;
    key.gateway = gateway;
    key.caPath = Settings::caFile();
    struct stat st {};
    if (!key.caPath.isEmpty() && ::stat(QFile::encodeName(key.caPath).constData(), &st) == 0) {
        key.caInode = qint64(st.st_ino);
        key.caSize = qint64(st.st_size);
        key.caModifiedNs = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    }
    return key;
}

// Process-wide (every send runs on a thread of its own): the CA file's
// certificates, read once per version of the file, and the TLS session of
// the last exchange, offered to the next one so that its handshake is
// resumed. A resumed handshake shows no certificate, so the session is only
// offered under the trust it was made under.
struct TransportCache {
    QMutex mutex;
    TrustKey caKey;
    bool caRead = false;
    QList<QSslCertificate> ca;
    TrustKey sessionKey;
    QByteArray sessionTicket;
    // The trust the network manager's open connections (and their TLS
    // context, which holds the CA list and the session) were made under;
    // none after a reset.
    std::optional<TrustKey> managerTrust;
};

TransportCache& transportCache() {
    static TransportCache c;
    return c;
}

QList<QSslCertificate> caCertificates(const TrustKey& key) {
    TransportCache& c = transportCache();
    QMutexLocker lock(&c.mutex);
    if (!c.caRead || !(c.caKey == key)) {
        c.ca = QSslCertificate::fromPath(key.caPath, QSsl::Pem);
        c.caKey = key;
        c.caRead = true;
    }
    return c.ca;
}

QByteArray sessionFor(const TrustKey& key) {
    TransportCache& c = transportCache();
    QMutexLocker lock(&c.mutex);
    if (!(c.sessionKey == key)) {
        c.sessionTicket.clear();
        c.sessionKey = key;
    }
    return c.sessionTicket;
}

void keepSession(const TrustKey& key, const QByteArray& ticket) {
    if (ticket.isEmpty()) return;
    TransportCache& c = transportCache();
    QMutexLocker lock(&c.mutex);
    c.sessionKey = key;
    c.sessionTicket = ticket;
}

// The process's one network manager, on one long-lived thread made at the
// first send: the manager's set-up and the TLS context are paid once, not
// per send. It stops when the application object goes.
class NetworkThread : public QThread {
public:
    static NetworkThread& instance() {
        static NetworkThread* thread = [] {
            auto* t = new NetworkThread();
            t->start();
            t->ready_.acquire();
            // Stopped before the application object is gone; never restarted.
            qAddPostRoutine([] { NetworkThread::instance().stop(); });
            return t;
        }();
        return *thread;
    }
    // Runs `work` on the network thread with its manager (queued; returns at
    // once). false once the thread has stopped (the application is going).
    bool run(std::function<void(QNetworkAccessManager&)> work) {
        QMutexLocker lock(&mutex_);
        if (!manager_) return false;
        QNetworkAccessManager* manager = manager_;
        QMetaObject::invokeMethod(manager, [manager, work = std::move(work)] { work(*manager); },
                                  Qt::QueuedConnection);
        return true;
    }
    static int managersMade() { return made_.loadRelaxed(); }

protected:
    void run() override {
        {
            QNetworkAccessManager manager;
            made_.fetchAndAddRelaxed(1);
            {
                QMutexLocker lock(&mutex_);
                manager_ = &manager;
            }
            ready_.release();
            exec();
            QMutexLocker lock(&mutex_);
            manager_ = nullptr;
        }
        // The thread ends as the application goes: its OpenSSL state (the CA
        // files read here) is freed now, not left to a process exit it races.
        CryptoGraphy::releaseThreadState();
    }

private:
    void stop() {
        {
            QMutexLocker lock(&mutex_);
            if (!manager_) return;
        }
        quit();
        wait();
    }
    QMutex mutex_;
    QNetworkAccessManager* manager_ = nullptr;
    QSemaphore ready_;
    static inline QAtomicInt made_{0};
};

// What the network thread read of one exchange.
struct WireAnswer {
    int error = 0;      // a URL-loading error code; 0 when the server answered
    bool http = false;  // an HTTP status line was read
    int status = 0;
    QByteArray body;
};

// One exchange, between the sender's thread, which waits in an event loop,
// and the network thread, which runs the request and says when it is done.
class Exchange {
public:
    void attach(QObject* waiter, QEventLoop* loop) {
        QMutexLocker lock(&mutex_);
        waiter_ = waiter;
        loop_ = loop;
    }
    // The sender stops waiting: nothing is posted to it any more.
    void detach() {
        QMutexLocker lock(&mutex_);
        waiter_ = nullptr;
        loop_ = nullptr;
    }
    void finish(const WireAnswer& answer) {
        QMutexLocker lock(&mutex_);
        answer_ = answer;
        done_ = true;
        if (waiter_)
            QMetaObject::invokeMethod(waiter_, [loop = loop_] { loop->quit(); }, Qt::QueuedConnection);
    }
    bool isDone() const {
        QMutexLocker lock(&mutex_);
        return done_;
    }
    WireAnswer answer() const {
        QMutexLocker lock(&mutex_);
        return answer_;
    }

private:
    mutable QMutex mutex_;
    bool done_ = false;
    WireAnswer answer_;
    QObject* waiter_ = nullptr;
    QEventLoop* loop_ = nullptr;
};

QString numbered(const QString& text, int number) {
    return QStringLiteral("%1(%2)").arg(text).arg(number);
}

QString extractErrorText() {
    return numbered(kExtractErrorText, kExtractErrorNumber);
}

// A mobile number travels only as 10 or 11 ASCII digits.
bool isWireMobile(const QString& mobile) {
    if (mobile.size() != 10 && mobile.size() != 11) return false;
    for (QChar ch : mobile)
        if (ch < QLatin1Char('0') || ch > QLatin1Char('9')) return false;
    return true;
}

QString withLeadingZero(const QString& mobile) {
    return mobile.startsWith(QLatin1Char('0')) ? mobile : QLatin1Char('0') + mobile;
}

// zlib's compress(), at its default level, byte for byte; but the stream's
// quarter megabyte of state is made once and reset for each request instead of
// being allocated and zeroed anew (fresh pages are what a request's packing
// cost most).
std::optional<QByteArray> pack(const QByteArray& raw) {
    static QMutex mutex;
    static z_stream stream{};
    static bool ready = false;
    QMutexLocker lock(&mutex);
    if (!ready) {
        if (deflateInit(&stream, Z_DEFAULT_COMPRESSION) != Z_OK) return std::nullopt;
        ready = true;
    } else if (deflateReset(&stream) != Z_OK) {
        return std::nullopt;
    }
    QByteArray out(static_cast<qsizetype>(deflateBound(&stream, static_cast<uLong>(raw.size()))), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(raw.constData()));
    stream.avail_in = static_cast<uInt>(raw.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    if (deflate(&stream, Z_FINISH) != Z_STREAM_END) return std::nullopt;
    out.truncate(static_cast<qsizetype>(stream.total_out));
    return out;
}

// The channel key: the verification code once the phone is activated, else
// the key of the exchange key.
QString channelKey() {
    if (auto code = UserInfoDTO::getVerificationCode(); code && !code->isEmpty()) return *code;
    return UserInfoDTO::getDesKey().value_or(QString());
}

// The request's (empty) body as a device that cannot be read twice. The
// network layer resends a request on its own when the connection closes
// before an answer; a banking request must reach the bank at most once (the
// bank may have carried it out already), so a resend fails instead.
class OneShotBody : public QIODevice {
public:
    OneShotBody() { open(QIODevice::ReadOnly); }
    bool isSequential() const override { return true; }
    bool reset() override { return false; }
    qint64 bytesAvailable() const override { return QIODevice::bytesAvailable(); }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char*, qint64) override { return -1; }
};

int errorCodeFor(QNetworkReply::NetworkError error, bool sslRefused) {
    if (sslRefused) return GPRS::kErrorServerUntrusted;
    switch (error) {
        case QNetworkReply::ConnectionRefusedError:
            return GPRS::kErrorCannotConnect;
        case QNetworkReply::RemoteHostClosedError:
            return GPRS::kErrorConnectionLost;
        case QNetworkReply::HostNotFoundError:
            return GPRS::kErrorCannotFindHost;
        case QNetworkReply::TimeoutError:
            return GPRS::kErrorTimedOut;
        case QNetworkReply::OperationCanceledError:
            return -999;
        case QNetworkReply::SslHandshakeFailedError:
            return -1200;
        case QNetworkReply::TemporaryNetworkFailureError:
        case QNetworkReply::NetworkSessionFailedError:
            return GPRS::kErrorNotConnected;
        case QNetworkReply::ProtocolUnknownError:
            return GPRS::kErrorUnsupportedUrl;
        case QNetworkReply::AuthenticationRequiredError:
            return GPRS::kErrorUserCancelledAuthentication;
        case QNetworkReply::ContentReSendError:
            return GPRS::kErrorConnectionLost;
        case QNetworkReply::ProxyConnectionRefusedError:
        case QNetworkReply::ProxyNotFoundError:
            return GPRS::kErrorCannotConnect;
        default:
            return -1;
    }
}

// Runs one request on the network thread's manager. The limit covers the
// whole exchange, from here to the last byte.
void startExchange(QNetworkAccessManager& manager, const QNetworkRequest& request, const TrustKey& trust,
                   int limitMs, const std::shared_ptr<Exchange>& exchange) {
    {
        // A changed gateway, CA setting or CA file: the manager's open
        // connections and their TLS context (CA list, session) are dropped, so
        // this request is checked under the trust in force now.
        TransportCache& c = transportCache();
        QMutexLocker lock(&c.mutex);
        if (!c.managerTrust || !(*c.managerTrust == trust)) {
            manager.clearConnectionCache();
            c.managerTrust = trust;
        }
    }
    auto* body = new OneShotBody();
    QNetworkReply* reply = manager.sendCustomRequest(request, "POST", body);
    body->setParent(reply);
    struct State {
        bool sslRefused = false;
        bool timedOut = false;
        bool tooLarge = false;
        bool finished = false;
        WireAnswer answer;
    };
    auto state = std::make_shared<State>();
    auto* limit = new QTimer(reply);
    limit->setSingleShot(true);
    // Not ignoring the errors makes the reply fail before anything is sent.
    QObject::connect(reply, &QNetworkReply::sslErrors, reply,
                     [state](const QList<QSslError>&) { state->sslRefused = true; });
    QObject::connect(limit, &QTimer::timeout, reply, [state, reply] {
        state->timedOut = true;
        reply->abort();
    });
    // The body is taken as it arrives and the exchange given up once it
    // passes the cap: a real answer is far smaller, and an endless one must
    // not fill the memory.
    auto take = [state, reply] {
        if (state->tooLarge || !reply->isOpen()) return;
        const qint64 declared = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
        if (declared > GPRS::kMaxAnswerBytes ||
            state->answer.body.size() + reply->bytesAvailable() > GPRS::kMaxAnswerBytes) {
            state->tooLarge = true;
            reply->abort();
            return;
        }
        state->answer.body.append(reply->readAll());
    };
    auto finish = [state, reply, take, trust, exchange] {
        if (state->finished) return;
        state->finished = true;
        take();
        WireAnswer& answer = state->answer;
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        // Qt numbers the connection's own failures below 100; above are HTTP
        // statuses it also reports as errors. A connection lost after the
        // status line (a reply cut short) is a lost connection, not an answer.
        const QNetworkReply::NetworkError error = reply->error();
        const bool connectionFailed = error > QNetworkReply::NoError && error < 100;
        if (state->tooLarge) {
            answer.error = GPRS::kErrorAnswerTooLarge;
        } else if (state->timedOut) {
            answer.error = GPRS::kErrorTimedOut;
        } else if (status.isValid() && !connectionFailed) {
            answer.http = true;
            answer.status = status.toInt();
            keepSession(trust, reply->sslConfiguration().sessionTicket());
        } else if (error != QNetworkReply::NoError) {
            answer.error = errorCodeFor(error, state->sslRefused);
        }
        if (answer.error != 0) answer.body.clear();
        reply->deleteLater();
        // Nor is the manager's connection object kept for the next exchange:
        // a kept one keeps the TLS configuration it was made with, and Qt
        // resumes no TLS 1.3 session from it (the ticket comes after the
        // handshake). A new one takes the next request's configuration, with
        // this exchange's ticket. Dropped here, after the sender has its
        // answer, so the cost is off the exchange's path.
        QNetworkAccessManager* manager = qobject_cast<QNetworkAccessManager*>(reply->manager());
        if (manager)
            QMetaObject::invokeMethod(manager, [manager] { manager->clearConnectionCache(); }, Qt::QueuedConnection);
        exchange->finish(answer);
    };
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, take);
    QObject::connect(reply, &QNetworkReply::readyRead, reply, take);
    QObject::connect(reply, &QNetworkReply::finished, reply, finish);
    limit->start(limitMs);
    if (reply->isFinished()) finish();
}

}  // namespace

int GPRS::networkManagersMade() {
    return NetworkThread::managersMade();
}

void GPRS::setTimeoutForTesting(int ms) {
    gTimeoutMs.storeRelaxed(ms > 0 ? ms : kTimeoutMs);
}

QString GPRS::base64forData(const QByteArray& data) {
    return QString::fromLatin1(data.toBase64());
}

QString GPRS::connectionErrorText(int errorCode) {
    if (errorCode == kErrorUserCancelledAuthentication) return kNotAvailableText;
    return numbered(kCheckInternetText, Utility::mapErrorCode(errorCode));
}

QString GPRS::statusText(int status, const QByteArray& body) {
    switch (status) {
        case 404:
            return kPageNotFoundText;
        case 401:
            return kWrongPasswordText;
        case 408:
            return kConnectionProblemText;
        case 500: {
            const QString text = Utility::getUnicodeFormat(QString::fromUtf8(body));
            return text.isEmpty() ? extractErrorText() : text;
        }
        default:
            return QString::number(status);
    }
}

std::optional<QUrl> GPRS::endpoint(const QString& path) {
    const QString base = Settings::gatewayBaseUrl();
    QUrl url(base + path, QUrl::TolerantMode);
    if (!url.isValid() || url.scheme() != QLatin1String("https") || url.host().isEmpty()) return std::nullopt;
    return url;
}

void GPRS::resetTransportCache() {
    TransportCache& c = transportCache();
    QMutexLocker lock(&c.mutex);
    c.caRead = false;
    c.ca.clear();
    c.caKey = TrustKey();
    c.sessionKey = TrustKey();
    c.sessionTicket.clear();
    c.managerTrust.reset();
}

GPRS::Answer GPRS::post(const QUrl& url, const QByteArray& authorization) {
    QNetworkRequest request(url);
    request.setRawHeader("User-Agent", "Mozilla/5.0");
    request.setRawHeader("Accept-Language", "en-US,en;q=0.5");
    if (!authorization.isEmpty()) request.setRawHeader("Authorization", authorization);
    // One request per connection, as the gateway has always been spoken to:
    // with one manager for the process, this keeps a request from ever being
    // written to a kept-open connection the server may have dropped meanwhile.
    request.setRawHeader("Connection", "close");
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    // HTTP/1.1 only; a redirect is an answer like any other, never followed.
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);

    // The system's trust store, plus the CA the settings name (a test bank's).
    const TrustKey trust = currentTrustKey(Settings::gatewayBaseUrl());
    QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
    if (!trust.caPath.isEmpty()) {
        const QList<QSslCertificate> extra = caCertificates(trust);
        if (extra.isEmpty()) qCWarning(lcGateway) << "no certificate could be read from the CA file";
        ssl.addCaCertificates(extra);
    }
    ssl.setPeerVerifyMode(QSslSocket::VerifyPeer);
    // The last exchange's session, when it was made under the same trust.
    ssl.setSslOption(QSsl::SslOptionDisableSessionPersistence, false);
    if (const QByteArray ticket = sessionFor(trust); !ticket.isEmpty()) ssl.setSessionTicket(ticket);
    request.setSslConfiguration(ssl);
    request.setHeader(QNetworkRequest::ContentLengthHeader, 0);
    request.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);

    // One exchange at a time, on the network thread; this thread waits in an
    // event loop of its own meanwhile, as it always has (an exchange started
    // from within that loop, on this thread, is not held up).
    static QRecursiveMutex oneAtATime;
    QMutexLocker sendLock(&oneAtATime);
    auto exchange = std::make_shared<Exchange>();
    QEventLoop loop;
    QObject waiter;
    exchange->attach(&waiter, &loop);
    const int limitMs = gTimeoutMs.loadRelaxed();
    const bool started =
        NetworkThread::instance().run([request, trust, limitMs, exchange](QNetworkAccessManager& manager) {
            startExchange(manager, request, trust, limitMs, exchange);
        });
    if (!started) exchange->finish(WireAnswer{kErrorNotConnected, false, 0, QByteArray()});
    while (!exchange->isDone()) loop.exec();
    exchange->detach();

    const WireAnswer wire = exchange->answer();
    Answer answer;
    answer.error = wire.error;
    answer.http = wire.http;
    answer.status = wire.status;
    answer.body = wire.body;
    qCDebug(lcGateway) << "answer: status" << answer.status << "error" << answer.error;
    return answer;
}

std::optional<QString> GPRS::requestCipher(const QByteArray& bytes, const QString& key) {
    const auto packed = pack(bytes);
    if (!packed || key.isEmpty()) return std::nullopt;
    QString cipher = CryptoGraphy::encrypt(*packed, key);
    if (cipher.isEmpty()) return std::nullopt;
    return cipher;
}

SendResult GPRS::Req(const QString& req, int cmd, const QByteArray& bMessage) {
    using Outcome = SendResult::Outcome;
    const SendResult failed{Outcome::Failed};
    // Nothing to send (a refused build): the caller tells the user.
    const auto bytes = RequestFrame::requestBytes(req, cmd, bMessage);
    if (!bytes || bytes->isEmpty()) {
        qCWarning(lcGateway) << "operation" << cmd << "not sent: the request was not built";
        return {Outcome::NotBuilt};
    }

    const QString mobile = UserInfoDTO::getmobileNo().value_or(QString());
    const auto cipher = requestCipher(*bytes, channelKey());
    if (!cipher || !isWireMobile(mobile)) {
        qCWarning(lcGateway) << "request not sent: no usable key or mobile number";
        leaveNotice(kNotAvailableText);
        return failed;
    }
    const auto url = endpoint(QStringLiteral("execute/"));
    if (!url) {
        raiseAlert(connectionErrorText(kErrorUnsupportedUrl));
        return failed;
    }

    const QString user = QLatin1Char('1') + mobile + *cipher;
    const QByteArray credentials = (user + QLatin1Char(':') + Settings::gatewayPassword()).toUtf8();
    qCDebug(lcGateway) << "sending operation" << static_cast<unsigned char>(bytes->at(0));
    const Answer answer = post(*url, "Basic " + base64forData(credentials).toLatin1());

    if (answer.error != 0) {
        qCDebug(lcGateway) << "connection error" << answer.error;
        if (answer.error == kErrorUserCancelledAuthentication)
            leaveNotice(kNotAvailableText);
        else
            raiseAlert(connectionErrorText(answer.error));
        return failed;
    }
    if (!answer.http) return failed;
    if (answer.status == 200) {
        if (displayResponse(answer.body, cmd)) return {Outcome::Accepted};
        leaveNotice(extractErrorText());
        return failed;
    }
    leaveNotice(statusText(answer.status, answer.body));
    return failed;
}

void GPRS::leaveNotice(const QString& text) const {
    if (!quiet_) Globals::setPendingMessage(text);
}

void GPRS::raiseAlert(const QString& text) const {
    if (!quiet_) Utility::error(text);
}

bool GPRS::displayResponse(const QByteArray& body, int cmd) {
    const QString key = channelKey();
    const auto plainHex = CryptoGraphy::decrypt(QString::fromUtf8(body).trimmed(), key);
    if (!plainHex) {
        qCWarning(lcGateway) << "reply to operation" << cmd << "does not decrypt";
        return false;
    }
    CommandDAO::Outcome outcome = CommandDAO::Outcome::Failed;
    if (!ReceiveMessage().receiveCommand(Utility::hextToChar(*plainHex), &outcome)) {
        qCWarning(lcGateway) << "reply to operation" << cmd << "refused";
        return false;
    }
    if (cmd != 252) {
        if (Utility::getUserDefaultValueByKey(QString::fromLatin1(Utility::kSoundKey)) !=
            std::optional<QString>(QStringLiteral("off")))
            Utility::playSound();
        // Only a reply that waits in the archive is an unread reply.
        if (outcome == CommandDAO::Outcome::Archived)
            Utility::setUserDefaultValueByKey(QString::fromLatin1(Utility::kMessageKey),
                                              QStringLiteral("YES"));
    }
    return true;
}

GPRS::Verification GPRS::sendVerification(const QString& mobile) {
    const QString number = withLeadingZero(mobile);
    auto url = endpoint(QStringLiteral("verify"));
    if (!isWireMobile(number)) return {Verification::Outcome::Failed, kNotAvailableText};
    if (!url) return {Verification::Outcome::Failed, connectionErrorText(kErrorUnsupportedUrl)};
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("phoneNumber"), number);
    url->setQuery(query);

    const Answer answer = post(*url, QByteArray());
    if (answer.error != 0) return {Verification::Outcome::Failed, connectionErrorText(answer.error)};
    if (!answer.http) return {Verification::Outcome::Failed, connectionErrorText(-1)};
    if (answer.status != 200) return {Verification::Outcome::Failed, statusText(answer.status, answer.body)};
    if (QString::fromUtf8(answer.body).trimmed() == kLockAnswer) {
        UserInfoDTO::setUserLock(QStringLiteral("true"));
        UserInfoDAO::setUserLock(UserInfoDTO::getUserLock().value_or(QStringLiteral("true")));
        return {Verification::Outcome::Locked, kLockedText};
    }
    return {Verification::Outcome::Accepted, QString()};
}

std::optional<QString> GPRS::sendActivation(const QString& mobile, const QString& data, int* fill) {
    if (fill) *fill = 0;
    const QString number = withLeadingZero(mobile);
    const QString key = UserInfoDTO::getDesKey().value_or(QString());
    if (!isWireMobile(number) || key.isEmpty()) return kNotAvailableText;
    auto url = endpoint(QStringLiteral("activate"));
    if (!url) {
        Utility::error(connectionErrorText(kErrorUnsupportedUrl));
        return std::nullopt;
    }
    QByteArray digits;
    RequestFrame::appendDigits(digits, data);
    const auto cipher = requestCipher(digits, key);
    if (!cipher) return kNotAvailableText;
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("phoneNumber"), number);
    query.addQueryItem(QStringLiteral("data"), *cipher);
    url->setQuery(query);

    const Answer answer = post(*url, QByteArray());
    if (answer.error != 0) {
        if (answer.error == kErrorUserCancelledAuthentication) return kNotAvailableText;
        Utility::error(connectionErrorText(answer.error));
        return std::nullopt;
    }
    if (!answer.http) return std::nullopt;
    if (answer.status != 200) return statusText(answer.status, answer.body);
    const auto plain = CryptoGraphy::decryptWithFill(QString::fromUtf8(answer.body).trimmed(), key);
    if (!plain) return extractErrorText();
    // One character per byte: the fill is that many characters at the end.
    if (fill) *fill = plain->fill;
    return Utility::hextToChar(plain->hex);
}

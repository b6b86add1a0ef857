/*
 * Serves the demo bank over HTTPS, one request per connection, doing TLS by hand with OpenSSL
 * memory buffers on top of Qt sockets. Each accepted socket gets a TlsConnection, a shared
 * plaintext buffer and an answered flag; on each readyRead the bytes go through TLS, parseRequest
 * waits for a whole request, and the current fault setting picks how the Gateway's answer is sent,
 * delayed, cut or dropped. Every answer carries "Connection: close", and writing it also sends the
 * TLS close, so the socket then disconnects and deletes itself. BankState counts open connections
 * and handshakes and holds the fault that steers each step.
 */
#include "HttpsServer.h"

#include <openssl/bio.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>

#include <QPointer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrlQuery>
#include <memory>

namespace demobank {
namespace {

// Caps the headers while they are still arriving and the declared Content-Length; either one over
// it makes the request malformed.
constexpr qsizetype kMaxRequest = 64 * 1024;

QByteArray reason(int status) {
    switch (status) {
        case 200:
            return "OK";
        case 400:
            return "Bad Request";
        case 401:
            return "Unauthorized";
        case 404:
            return "Not Found";
        case 405:
            return "Method Not Allowed";
        case 408:
            return "Request Timeout";
        case 500:
            return "Internal Server Error";
        case 503:
            return "Service Unavailable";
        default:
            // Any status not listed still gets a reason phrase, e.g. a Status fault of 302 sends
            // "302 Status".
            return "Status";
    }
}

// Parses what has arrived so far; true once a whole request is there.
bool parseRequest(const QByteArray& buffer, HttpRequest& out, bool& malformed) {
    malformed = false;
    // Until the blank line ends the headers nothing is parsed; an incomplete buffer is malformed
    // only once it grows past kMaxRequest.
    const qsizetype end = buffer.indexOf("\r\n\r\n");
    if (end < 0) {
        malformed = buffer.size() > kMaxRequest;
        return false;
    }
    const QList<QByteArray> lines = buffer.left(end).split('\n');
    // Lines are split on "\n" and trimmed, which also drops the "\r"; the request line must be
    // exactly method, target and version.
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    if (requestLine.size() != 3) {
        malformed = true;
        return false;
    }
    out.method = requestLine[0];
    out.target = requestLine[1];
    out.headers.clear();
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines[i].trimmed();
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0) continue;
        // Header names are lower-cased to match HttpRequest; a repeated header keeps its last
        // value, and lines without a name are skipped.
        out.headers.insert(line.left(colon).trimmed().toLower(), line.mid(colon + 1).trimmed());
    }
    bool ok = true;
    // A missing Content-Length counts as 0; a non-numeric, negative or oversized one is malformed
    // rather than waited for.
    const qsizetype length = out.headers.value("content-length", "0").toLongLong(&ok);
    if (!ok || length < 0 || length > kMaxRequest) {
        malformed = true;
        return false;
    }
    // Waits for the whole body: with headers ending at index 100 and Content-Length 20, the buffer
    // needs 124 bytes.
    if (buffer.size() < end + 4 + length) return false;
    out.body = buffer.mid(end + 4, length);
    return true;
}

QByteArray responseBytes(const HttpResponse& r) {
    QByteArray out = "HTTP/1.1 " + QByteArray::number(r.status) + ' ' + reason(r.status) + "\r\n";
    out += "Content-Type: text/plain; charset=utf-8\r\n";
    out += "Content-Length: " + QByteArray::number(r.body.size()) + "\r\n";
    // Every connection serves one request, so the response always announces that it closes.
    out += "Connection: close\r\n\r\n";
    out += r.body;
    return out;
}

SSL_CTX* makeContext(const ServerIdentity& identity) {
    SSL_CTX* ctx = SSL_CTX_new(TLS_server_method());
    if (!ctx) return nullptr;
    BIO* certBio = BIO_new_mem_buf(identity.certPem.constData(), int(identity.certPem.size()));
    BIO* keyBio = BIO_new_mem_buf(identity.keyPem.constData(), int(identity.keyPem.size()));
    X509* cert = PEM_read_bio_X509(certBio, nullptr, nullptr, nullptr);
    EVP_PKEY* key = PEM_read_bio_PrivateKey(keyBio, nullptr, nullptr, nullptr);
    // The context takes its own references to the certificate and key, so they are freed here
    // either way; on any failure the caller gets nullptr.
    const bool ok = cert && key && SSL_CTX_use_certificate(ctx, cert) == 1 &&
                    SSL_CTX_use_PrivateKey(ctx, key) == 1 && SSL_CTX_check_private_key(ctx) == 1;
    X509_free(cert);
    EVP_PKEY_free(key);
    BIO_free(certBio);
    BIO_free(keyBio);
    if (!ok) {
        SSL_CTX_free(ctx);
        return nullptr;
    }
    SSL_CTX_set_min_proto_version(ctx, TLS1_2_VERSION);
    return ctx;
}

// One connection's TLS over memory buffers: what arrives on the socket is fed
// in, what TLS wants to send is written out.
class TlsConnection {
public:
    TlsConnection(SSL_CTX* ctx, QTcpSocket* socket) : socket_(socket) {
        ssl_ = SSL_new(ctx);
        in_ = BIO_new(BIO_s_mem());
        out_ = BIO_new(BIO_s_mem());
        // SSL_set_bio hands both memory BIOs to ssl_, which is why the destructor frees only ssl_.
        SSL_set_bio(ssl_, in_, out_);
        SSL_set_accept_state(ssl_);
    }
    ~TlsConnection() { SSL_free(ssl_); }
    TlsConnection(const TlsConnection&) = delete;
    TlsConnection& operator=(const TlsConnection&) = delete;

    enum class Step { Waiting, HandshakeDone, Failed };

    // Feeds what the socket has; answers whether the handshake finished now.
    // Plain bytes that arrived are appended to `plain`.
    Step feed(QByteArray& plain) {
        const QByteArray raw = socket_->readAll();
        if (!raw.isEmpty()) BIO_write(in_, raw.constData(), int(raw.size()));
        Step step = Step::Waiting;
        if (!handshaken_) {
            // Handshake steps run on every feed until done; WANT_READ or WANT_WRITE just mean more
            // bytes must come from the client.
            const int r = SSL_do_handshake(ssl_);
            if (r == 1) {
                handshaken_ = true;
                // HandshakeDone is returned only on the one feed that completed it, so the server
                // records each handshake once.
                step = Step::HandshakeDone;
            } else {
                const int err = SSL_get_error(ssl_, r);
                if (err != SSL_ERROR_WANT_READ && err != SSL_ERROR_WANT_WRITE) {
                    // Flushed before failing so any alert TLS produced still reaches the client.
                    flush();
                    return Step::Failed;
                }
            }
        }
        if (handshaken_) {
            char buf[16384];
            int n = 0;
            while ((n = SSL_read(ssl_, buf, int(sizeof buf))) > 0) plain.append(buf, n);
        }
        flush();
        return step;
    }

    bool resumed() const { return SSL_session_reused(ssl_) == 1; }

    void write(const QByteArray& plain) {
        // Without a finished handshake nothing is written; the shutdown still queues a TLS close,
        // which flush sends out.
        if (handshaken_ && !plain.isEmpty()) SSL_write(ssl_, plain.constData(), int(plain.size()));
        SSL_shutdown(ssl_);
        flush();
    }

private:
    void flush() {
        char buf[16384];
        int n = 0;
        while ((n = BIO_read(out_, buf, int(sizeof buf))) > 0) socket_->write(buf, n);
    }

    QTcpSocket* socket_;
    SSL* ssl_ = nullptr;
    BIO* in_ = nullptr;   // owned by ssl_
    BIO* out_ = nullptr;  // owned by ssl_
    bool handshaken_ = false;
};

}  // namespace

HttpsServer::HttpsServer(BankState* state, Gateway* gateway, const ServerIdentity& trusted,
                         const ServerIdentity& untrusted, QObject* parent)
    : QTcpServer(parent),
      state_(state),
      gateway_(gateway),
      trusted_(makeContext(trusted)),
      untrusted_(makeContext(untrusted)) {}

HttpsServer::~HttpsServer() {
    SSL_CTX_free(trusted_);
    SSL_CTX_free(untrusted_);
}

void HttpsServer::incomingConnection(qintptr socketDescriptor) {
    auto* socket = new QTcpSocket(this);
    if (!socket->setSocketDescriptor(socketDescriptor) || !isUsable()) {
        delete socket;
        return;
    }
    // Counted open until the socket goes, however it goes (closed by either
    // side, aborted, or with the server).
    state_->connectionOpened();
    BankState* state = state_;
    // Paired with connectionOpened above via the socket's destruction, so the count falls on every
    // path, including the server deleting its child sockets.
    connect(socket, &QObject::destroyed, [state] { state->connectionClosed(); });
    // The certificate is chosen per connection from the fault in force when it is accepted;
    // changing the fault later does not affect open connections.
    const bool untrusted = state_->fault().fault == Fault::UntrustedCert;
    auto tls = std::make_shared<TlsConnection>(untrusted ? untrusted_ : trusted_, socket);

    auto buffer = std::make_shared<QByteArray>();
    auto answered = std::make_shared<bool>(false);
    // Timers and queued lambdas may outlive the socket; every handler checks this guard before
    // touching it.
    QPointer<QTcpSocket> guard(socket);

    auto send = [guard, tls](const HttpResponse& response) {
        if (!guard) return;
        tls->write(responseBytes(response));
        guard->disconnectFromHost();
    };

    // disconnectFromHost after a write leads here, so the socket deletes itself once the close is
    // done.
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QTcpSocket::errorOccurred, socket, [guard](QAbstractSocket::SocketError) {
        // A client that refuses the certificate, or gives up, just goes away.
        if (guard && guard->state() != QAbstractSocket::ConnectedState) guard->deleteLater();
    });
    connect(socket, &QTcpSocket::readyRead, socket, [this, guard, tls, buffer, answered, send]() {
        if (!guard) return;
        const TlsConnection::Step step = tls->feed(*buffer);
        if (step == TlsConnection::Step::Failed) {
            guard->disconnectFromHost();
            return;
        }
        if (step == TlsConnection::Step::HandshakeDone) state_->recordHandshake(tls->resumed());
        // Once a request has been answered, further bytes are still run through TLS but never
        // parsed again.
        if (*answered) return;
        HttpRequest request;
        bool malformed = false;
        if (!parseRequest(*buffer, request, malformed)) {
            if (malformed) {
                *answered = true;
                send(HttpResponse{400, QByteArray()});
            }
            return;
        }
        *answered = true;

        // The switch itself, so a bank started as a process can be steered too.
        if (request.target.startsWith("/demo/fault")) {
            const QUrlQuery q(QString::fromUtf8(request.target.mid(request.target.indexOf('?') + 1)));
            const auto fault =
                FaultSetting::parse(q.queryItemValue(QStringLiteral("set"), QUrl::FullyDecoded));
            if (fault) state_->setFault(*fault);
            send(HttpResponse{fault ? 200 : 400, fault ? QByteArrayLiteral("OK") : QByteArray()});
            return;
        }

        const FaultSetting fault = state_->fault();
        switch (fault.fault) {
            case Fault::Drop:
                // Status 0 marks a request that got no HTTP answer at all; abort sends no TLS
                // close either.
                gateway_->note(request, 0);
                guard->abort();
                guard->deleteLater();
                return;
            case Fault::Status:
                gateway_->note(request, fault.status);
                send(HttpResponse{fault.status, fault.body});
                return;
            case Fault::Garbage:
                gateway_->note(request, 200);
                send(HttpResponse{200,
                                  QByteArrayLiteral("<html><body>Service temporarily moved</body></html>")});
                return;
            case Fault::Delay: {
                // The Gateway handles and records the request now; only the sending waits, and the
                // timer lives on the socket so it dies with it.
                const HttpResponse response = gateway_->handle(request, false);
                QTimer::singleShot(fault.delayMs, guard.data(), [send, response]() { send(response); });
                return;
            }
            case Fault::WrongKey:
                send(gateway_->handle(request, true));
                return;
            case Fault::Cut: {
                // The status line, the headers (with the whole body's length)
                // and half the body; then the connection closes.
                const HttpResponse response = gateway_->handle(request, false);
                const QByteArray bytes = responseBytes(response);
                // Keeps the body's first half rounded down: a 33-byte body loses 17 bytes and 16
                // are sent, while Content-Length still says 33; an empty body is sent whole.
                tls->write(bytes.left(bytes.size() - (response.body.size() + 1) / 2));
                guard->disconnectFromHost();
                return;
            }
            case Fault::None:
            case Fault::UntrustedCert:
            case Fault::KillAfterRename:  // acts when the state folder is written
            case Fault::Truncate:  // cut inside the gateway, for one operation only
                send(gateway_->handle(request, false));
                return;
        }
    });
}

}  // namespace demobank

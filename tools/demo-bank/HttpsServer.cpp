#include "HttpsServer.h"

#include <QPointer>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTimer>
#include <QUrlQuery>
#include <memory>

namespace demobank {
namespace {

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
            return "Status";
    }
}

// Parses what has arrived so far; true once a whole request is there.
bool parseRequest(const QByteArray& buffer, HttpRequest& out, bool& malformed) {
    malformed = false;
    const qsizetype end = buffer.indexOf("\r\n\r\n");
    if (end < 0) {
        malformed = buffer.size() > kMaxRequest;
        return false;
    }
    const QList<QByteArray> lines = buffer.left(end).split('\n');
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
        out.headers.insert(line.left(colon).trimmed().toLower(), line.mid(colon + 1).trimmed());
    }
    bool ok = true;
    const qsizetype length = out.headers.value("content-length", "0").toLongLong(&ok);
    if (!ok || length < 0 || length > kMaxRequest) {
        malformed = true;
        return false;
    }
    if (buffer.size() < end + 4 + length) return false;
    out.body = buffer.mid(end + 4, length);
    return true;
}

QByteArray responseBytes(const HttpResponse& r) {
    QByteArray out = "HTTP/1.1 " + QByteArray::number(r.status) + ' ' + reason(r.status) + "\r\n";
    out += "Content-Type: text/plain; charset=utf-8\r\n";
    out += "Content-Length: " + QByteArray::number(r.body.size()) + "\r\n";
    out += "Connection: close\r\n\r\n";
    out += r.body;
    return out;
}

}  // namespace

HttpsServer::HttpsServer(BankState* state, Gateway* gateway, const ServerIdentity& trusted,
                         const ServerIdentity& untrusted, QObject* parent)
    : QTcpServer(parent),
      state_(state),
      gateway_(gateway),
      cert_(trusted.certPem, QSsl::Pem),
      untrustedCert_(untrusted.certPem, QSsl::Pem),
      key_(trusted.keyPem, QSsl::Ec, QSsl::Pem),
      untrustedKey_(untrusted.keyPem, QSsl::Ec, QSsl::Pem) {}

void HttpsServer::incomingConnection(qintptr socketDescriptor) {
    auto* socket = new QSslSocket(this);
    if (!socket->setSocketDescriptor(socketDescriptor)) {
        delete socket;
        return;
    }
    const bool untrusted = state_->fault().fault == Fault::UntrustedCert;
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    config.setLocalCertificate(untrusted ? untrustedCert_ : cert_);
    config.setPrivateKey(untrusted ? untrustedKey_ : key_);
    config.setPeerVerifyMode(QSslSocket::VerifyNone);
    socket->setSslConfiguration(config);

    auto buffer = std::make_shared<QByteArray>();
    auto answered = std::make_shared<bool>(false);
    QPointer<QSslSocket> guard(socket);

    auto send = [guard](const HttpResponse& response) {
        if (!guard) return;
        guard->write(responseBytes(response));
        guard->disconnectFromHost();
    };

    connect(socket, &QSslSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QSslSocket::errorOccurred, socket, [guard](QAbstractSocket::SocketError) {
        // A client that refuses the certificate, or gives up, just goes away.
        if (guard && guard->state() != QAbstractSocket::ConnectedState) guard->deleteLater();
    });
    connect(socket, &QSslSocket::readyRead, socket, [this, guard, buffer, answered, send]() {
        if (!guard || *answered) return;
        buffer->append(guard->readAll());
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
                const HttpResponse response = gateway_->handle(request, false);
                QTimer::singleShot(fault.delayMs, guard.data(), [send, response]() { send(response); });
                return;
            }
            case Fault::WrongKey:
                send(gateway_->handle(request, true));
                return;
            case Fault::None:
            case Fault::UntrustedCert:
            case Fault::Truncate:  // cut inside the gateway, for one operation only
                send(gateway_->handle(request, false));
                return;
        }
    });
    socket->startServerEncryption();
}

}  // namespace demobank

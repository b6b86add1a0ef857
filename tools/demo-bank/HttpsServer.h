#pragma once
#include <QSslCertificate>
#include <QSslKey>
#include <QTcpServer>

#include "Gateway.h"
#include "TestCa.h"

namespace demobank {

// A small HTTPS/1.1 server over QTcpServer and QSslSocket: one request per
// connection, answered by the Gateway, with the bank's fault switch applied.
class HttpsServer : public QTcpServer {
    Q_OBJECT
public:
    HttpsServer(BankState* state, Gateway* gateway, const ServerIdentity& trusted,
                const ServerIdentity& untrusted, QObject* parent = nullptr);

protected:
    void incomingConnection(qintptr socketDescriptor) override;

private:
    BankState* state_;
    Gateway* gateway_;
    QSslCertificate cert_, untrustedCert_;
    QSslKey key_, untrustedKey_;
};

}  // namespace demobank

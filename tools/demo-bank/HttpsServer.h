#pragma once
#include <QTcpServer>

#include "Gateway.h"
#include "TestCa.h"

struct ssl_ctx_st;

namespace demobank {

// A small HTTPS/1.1 server over QTcpServer and OpenSSL: one request per
// connection, answered by the Gateway, with the bank's fault switch applied.
// One TLS context per identity serves every connection, so a client can resume
// the session of an earlier connection (as a real gateway lets it); the bank
// records whether each handshake did.
class HttpsServer : public QTcpServer {
    Q_OBJECT
public:
    HttpsServer(BankState* state, Gateway* gateway, const ServerIdentity& trusted,
                const ServerIdentity& untrusted, QObject* parent = nullptr);
    ~HttpsServer() override;
    // False when a certificate or key could not be loaded.
    bool isUsable() const { return trusted_ && untrusted_; }

protected:
    void incomingConnection(qintptr socketDescriptor) override;

private:
    BankState* state_;
    Gateway* gateway_;
    ssl_ctx_st* trusted_ = nullptr;
    ssl_ctx_st* untrusted_ = nullptr;
};

}  // namespace demobank

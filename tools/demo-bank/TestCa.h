#pragma once
#include <QByteArray>
#include <QString>

namespace demobank {

// A certificate authority made for one run, and a server certificate it signs
// for the loopback address. The bank writes the CA's PEM where the client can
// be told to trust it; a second, unpublished CA signs the certificate the bank
// presents when it is told to be untrusted.
struct ServerIdentity {
    QByteArray caPem;    // the CA certificate (PEM)
    QByteArray certPem;  // the server certificate (PEM)
    QByteArray keyPem;   // the server's private key (PEM)
};

class TestCa {
public:
    // Makes a fresh CA and a server certificate for 127.0.0.1 and localhost.
    // Empty fields on failure.
    static ServerIdentity make(const QString& commonName);
};

}  // namespace demobank

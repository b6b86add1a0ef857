/*
 * Makes a throwaway certificate chain in memory with OpenSSL. make() creates two P-256 keys, a
 * self-signed CA certificate and a server certificate signed by that CA, then turns both
 * certificates and the server key into PEM. OpenSSL objects live in unique_ptrs that call the
 * library's own free functions, so every early return releases them. A failure at any step gives
 * an all-empty ServerIdentity.
 */
#include "TestCa.h"

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <memory>

namespace demobank {
namespace {

// Lets unique_ptr release an OpenSSL object through the given free function.
template <auto Fn>
struct Deleter {
    template <class T>
    void operator()(T* p) const {
        Fn(p);
    }
};
using KeyPtr = std::unique_ptr<EVP_PKEY, Deleter<EVP_PKEY_free>>;
using CertPtr = std::unique_ptr<X509, Deleter<X509_free>>;
using BioPtr = std::unique_ptr<BIO, Deleter<BIO_free>>;

KeyPtr newKey() {
    return KeyPtr(EVP_EC_gen("P-256"));
}

bool addExt(X509* cert, X509* issuer, int nid, const char* value) {
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    // Issuer and subject both go into the context: "hash" takes the key identifier from the
    // subject, and keyid:always takes it from the issuer's own subject key identifier.
    X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    if (!ext) return false;
    const bool ok = X509_add_ext(cert, ext, -1) == 1;
    X509_EXTENSION_free(ext);
    return ok;
}

CertPtr newCert(EVP_PKEY* subjectKey, const QString& cn, X509* issuerCert, EVP_PKEY* issuerKey, bool ca) {
    CertPtr cert(X509_new());
    if (!cert) return {};
    // The version value 2 marks an X.509 v3 certificate, which extensions need.
    X509_set_version(cert.get(), 2);
    unsigned char serial[16];
    RAND_bytes(serial, sizeof serial);
    // Clearing the top bit keeps the 16-byte serial a positive integer.
    serial[0] &= 0x7F;
    BIGNUM* bn = BN_bin2bn(serial, sizeof serial, nullptr);
    BN_to_ASN1_INTEGER(bn, X509_get_serialNumber(cert.get()));
    BN_free(bn);
    // Valid from one hour before now until 30 days after.
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), 60L * 60 * 24 * 30);
    X509_set_pubkey(cert.get(), subjectKey);
    X509_NAME* name = X509_get_subject_name(cert.get());
    const QByteArray cnBytes = cn.toUtf8();
    X509_NAME_add_entry_by_txt(name, "O", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("Demo Bank"),
                               -1, -1, 0);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_UTF8,
                               reinterpret_cast<const unsigned char*>(cnBytes.constData()), -1, -1, 0);
    // Without an issuer the certificate signs itself, so its issuer name is its own subject.
    X509* issuer = issuerCert ? issuerCert : cert.get();
    X509_set_issuer_name(cert.get(), X509_get_subject_name(issuer));
    bool ok = true;
    if (ca) {
        ok = ok && addExt(cert.get(), issuer, NID_basic_constraints, "critical,CA:TRUE");
        ok = ok && addExt(cert.get(), issuer, NID_key_usage, "critical,keyCertSign,cRLSign");
        ok = ok && addExt(cert.get(), issuer, NID_subject_key_identifier, "hash");
    } else {
        ok = ok && addExt(cert.get(), issuer, NID_basic_constraints, "critical,CA:FALSE");
        ok = ok && addExt(cert.get(), issuer, NID_key_usage, "critical,digitalSignature,keyAgreement");
        ok = ok && addExt(cert.get(), issuer, NID_ext_key_usage, "serverAuth");
        // The names the server answers under: the loopback address and localhost.
        ok = ok && addExt(cert.get(), issuer, NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost");
        ok = ok && addExt(cert.get(), issuer, NID_subject_key_identifier, "hash");
        // Needs the CA's subject key identifier, which the CA branch adds.
        ok = ok && addExt(cert.get(), issuer, NID_authority_key_identifier, "keyid:always");
    }
    // Any extension that fails rejects the whole certificate before signing.
    if (!ok) return {};
    if (X509_sign(cert.get(), issuerKey, EVP_sha256()) <= 0) return {};
    return cert;
}

QByteArray bioText(BIO* bio) {
    char* data = nullptr;
    // data points into the BIO's buffer; the QByteArray copies it before the BIO is freed.
    const long len = BIO_get_mem_data(bio, &data);
    return QByteArray(data, static_cast<qsizetype>(len));
}

QByteArray certPem(X509* cert) {
    BioPtr bio(BIO_new(BIO_s_mem()));
    if (!bio || PEM_write_bio_X509(bio.get(), cert) != 1) return {};
    return bioText(bio.get());
}

QByteArray keyPem(EVP_PKEY* key) {
    BioPtr bio(BIO_new(BIO_s_mem()));
    // The key is written unencrypted: no cipher and no passphrase.
    if (!bio || PEM_write_bio_PrivateKey(bio.get(), key, nullptr, nullptr, 0, nullptr, nullptr) != 1)
        return {};
    return bioText(bio.get());
}

}  // namespace

ServerIdentity TestCa::make(const QString& commonName) {
    ServerIdentity out;
    KeyPtr caKey = newKey();
    KeyPtr serverKey = newKey();
    if (!caKey || !serverKey) return out;
    // The CA signs itself with its own key, under commonName followed by " CA".
    CertPtr ca = newCert(caKey.get(), commonName + QStringLiteral(" CA"), nullptr, caKey.get(), true);
    if (!ca) return out;
    CertPtr server = newCert(serverKey.get(), QStringLiteral("127.0.0.1"), ca.get(), caKey.get(), false);
    if (!server) return out;
    out.caPem = certPem(ca.get());
    out.certPem = certPem(server.get());
    out.keyPem = keyPem(serverKey.get());
    // Partial results are dropped, so a caller gets either all three PEMs or none.
    if (out.caPem.isEmpty() || out.certPem.isEmpty() || out.keyPem.isEmpty()) return ServerIdentity{};
    return out;
}

}  // namespace demobank

// DES_set_odd_parity is the bank's documented step; OpenSSL 3 marks it deprecated.
#define OPENSSL_SUPPRESS_DEPRECATED
#include "util/CryptoGraphy.h"

#include <openssl/crypto.h>
#include <openssl/des.h>
#include <openssl/evp.h>
#include <openssl/pkcs12.h>

#include <QLoggingCategory>
#include <cstring>
#include <memory>

// Only warnings and worse are logged by default.
Q_LOGGING_CATEGORY(lcCrypto, "tavesh.crypto", QtWarningMsg)

namespace {

constexpr int kBlock = 8;
// Three 8-byte DES keys laid out as K1 K2 K1.
constexpr int kKeyBytes = 24;

// The context is freed on every early return as well as on success.
struct CtxFree {
    void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};
using CtxPtr = std::unique_ptr<EVP_CIPHER_CTX, CtxFree>;

// Runs the whole input through 3DES-CBC with a zero IV. Encryption adds PKCS#7
// padding; decryption leaves the padding in place for the caller to check.
std::optional<QByteArray> runCipher(bool encrypt, const QByteArray& input, const QByteArray& key) {
    if (key.size() != kKeyBytes) return std::nullopt;
    // Decryption needs at least one whole block; encryption accepts any length, empty included.
    if (!encrypt && (input.isEmpty() || input.size() % kBlock != 0)) return std::nullopt;
    CtxPtr ctx(EVP_CIPHER_CTX_new());
    if (!ctx) return std::nullopt;
    const unsigned char iv[kBlock] = {0};
    if (EVP_CipherInit_ex(ctx.get(), EVP_des_ede3_cbc(), nullptr,
                          reinterpret_cast<const unsigned char*>(key.constData()), iv, encrypt ? 1 : 0) != 1)
        return std::nullopt;
    // With padding off, decryption returns every block, padding bytes included, for decryptBytes
    // to check and zero.
    EVP_CIPHER_CTX_set_padding(ctx.get(), encrypt ? 1 : 0);
    // Padding adds 1 to 8 bytes: 13 plain bytes give 16, and 16 give 24 (a whole block of
    // padding), so input plus one block always fits.
    QByteArray out(input.size() + kBlock, '\0');
    int written = 0;
    int finalLen = 0;
    if (EVP_CipherUpdate(ctx.get(), reinterpret_cast<unsigned char*>(out.data()), &written,
                         reinterpret_cast<const unsigned char*>(input.constData()), int(input.size())) != 1)
        return std::nullopt;
    if (EVP_CipherFinal_ex(ctx.get(), reinterpret_cast<unsigned char*>(out.data()) + written, &finalLen) != 1)
        return std::nullopt;
    out.truncate(written + finalLen);
    return out;
}

std::optional<QByteArray> keyBytes(const QString& desKey) {
    auto bytes = CryptoGraphy::bytesFromHex(desKey);
    // The key must be exactly 48 hex digits.
    if (!bytes || bytes->size() != kKeyBytes) return std::nullopt;
    return bytes;
}

}  // namespace

std::optional<QByteArray> CryptoGraphy::bytesFromHex(const QString& hex) {
    if (hex.size() % 2 != 0) return std::nullopt;
    for (QChar c : hex) {
        const char16_t u = c.unicode();
        const bool isHex = (u >= '0' && u <= '9') || (u >= 'a' && u <= 'f') || (u >= 'A' && u <= 'F');
        if (!isHex) return std::nullopt;
    }
    // fromHex is reached only with pairs of hex digits, so none are skipped silently.
    return QByteArray::fromHex(hex.toLatin1());
}

QString CryptoGraphy::hexadecimalString(const QByteArray& data) {
    return QString::fromLatin1(data.toHex());
}

QString CryptoGraphy::GetDESedeKey(const QString& passPhrase) {
    const QByteArray phrase = passPhrase.toUtf8();
    // Key derivation uses PKCS#12 key generation with the fixed salt: ID 1 (encryption key), one
    // iteration and SHA-1, giving 16 bytes, K1 then K2.
    const auto salt = bytesFromHex(QString::fromLatin1(kSaltHex));
    unsigned char derived[16];
    // The phrase is passed as a C string: its length stops at the first zero byte.
    const int phraseLen = int(qstrlen(phrase.constData()));
    if (PKCS12_key_gen_asc(phrase.constData(), phraseLen,
                           reinterpret_cast<unsigned char*>(const_cast<char*>(salt->constData())),
                           int(salt->size()), PKCS12_KEY_ID, 1, int(sizeof derived), derived,
                           EVP_sha1()) != 1) {
        qCWarning(lcCrypto) << "key derivation failed";
        return QString();
    }
    // Only the first DES key gets odd parity; the second keeps what the derivation gave.
    DES_set_odd_parity(reinterpret_cast<DES_cblock*>(derived));
    QByteArray key(reinterpret_cast<const char*>(derived), 16);
    // K1 is appended again, so the result is K1 K2 K1 (24 bytes, 48 hex digits).
    key.append(reinterpret_cast<const char*>(derived), 8);
    // The derived bytes are wiped from the stack once they have been copied.
    OPENSSL_cleanse(derived, sizeof derived);
    return QString::fromLatin1(key.toHex().toUpper());
}

std::optional<QByteArray> CryptoGraphy::decryptBytes(const QByteArray& cipher, const QByteArray& key24,
                                                     int* fillLength) {
    auto plain = runCipher(false, cipher, key24);
    if (!plain) return std::nullopt;
    // The last byte names the padding length. For 13 plain bytes it is 3, and the last three bytes
    // must all be 3; a wrong key mostly fails this check.
    const int pad = static_cast<unsigned char>(plain->at(plain->size() - 1));
    if (pad < 1 || pad > kBlock) return std::nullopt;
    for (int i = plain->size() - pad; i < plain->size(); ++i) {
        if (static_cast<unsigned char>(plain->at(i)) != pad) return std::nullopt;
        (*plain)[i] = '\0';  // callers expect the padding's place as zero bytes
    }
    // In the example the result keeps 16 bytes, the last 3 now zero, and fillLength is 3.
    if (fillLength) *fillLength = pad;
    return plain;
}

std::optional<CryptoGraphy::Decrypted> CryptoGraphy::decryptWithFill(const QString& cipherHex,
                                                                     const QString& desKey) {
    const auto key = keyBytes(desKey);
    const auto input = bytesFromHex(cipherHex);
    // Both hex inputs must parse before any decryption is attempted.
    if (!key || !input) return std::nullopt;
    int fill = 0;
    const auto plain = decryptBytes(*input, *key, &fill);
    if (!plain) return std::nullopt;
    return Decrypted{hexadecimalString(*plain), fill};
}

std::optional<QString> CryptoGraphy::encryption(int operation, const QByteArray& input,
                                                const QString& desKey) {
    const auto key = keyBytes(desKey);
    if (!key) return std::nullopt;
    // Any operation other than kEncrypt decrypts.
    if (operation == kEncrypt) {
        auto out = runCipher(true, input, *key);
        if (!out) return std::nullopt;
        return hexadecimalString(*out);
    }
    auto out = decryptBytes(input, *key);
    if (!out) return std::nullopt;
    return hexadecimalString(*out);
}

std::optional<QString> CryptoGraphy::decryption(int operation, const QString& inputHex,
                                                const QString& desKey) {
    const auto input = bytesFromHex(inputHex);
    if (!input) return std::nullopt;
    return encryption(operation, *input, desKey);
}

std::optional<QString> CryptoGraphy::decryptionInternal(int operation, const QString& inputHex,
                                                        const QString& desKey) {
    return decryption(operation, inputHex, desKey);
}

QString CryptoGraphy::encrypt(const QByteArray& plain, const QString& desKey) {
    return encryption(kEncrypt, plain, desKey).value_or(QString());
}

QString CryptoGraphy::encrypt(const unsigned char* plain, int plainTextLen, const QString& desKey) {
    // A negative length, or a null pointer with a positive length, gives "". A zero length
    // encrypts empty input into one block of padding, 16 hex digits.
    if (plainTextLen < 0 || (plainTextLen > 0 && !plain)) return QString();
    return encrypt(QByteArray(reinterpret_cast<const char*>(plain), plainTextLen), desKey);
}

std::optional<QString> CryptoGraphy::decrypt(const QString& cipherHex, const QString& desKey) {
    return decryption(kDecrypt, cipherHex, desKey);
}

void CryptoGraphy::releaseThreadState() {
    // Affects only the calling thread's OpenSSL state.
    OPENSSL_thread_stop();
}

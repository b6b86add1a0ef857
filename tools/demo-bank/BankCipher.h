#pragma once
#include <QByteArray>
#include <QString>
#include <optional>

namespace demobank {

// The bank's side of the channel cipher, written apart from the client so that
// a fault in one cannot hide the same fault in the other: two-key triple DES
// (K1, K2, K1), CBC, zero IV, PKCS#7 padding, keys derived with PKCS#12 (SHA-1)
// from a pass phrase and the salt both sides share.
class BankCipher {
public:
    // 24 key bytes from a pass phrase (the exchange key in lower case).
    static QByteArray deriveKey(const QByteArray& passPhrase);
    // 24 key bytes from 48 hex digits (an activated phone's verification code).
    static std::optional<QByteArray> keyFromHex(const QString& hex48);

    static QByteArray encrypt(const QByteArray& plain, const QByteArray& key24);
    // Strict: no value when the padding does not check out under this key.
    static std::optional<QByteArray> decrypt(const QByteArray& cipher, const QByteArray& key24);

    // Strict hex reading (even length, hex digits only).
    static std::optional<QByteArray> fromHex(const QByteArray& hex);

    static QByteArray deflate(const QByteArray& raw);
    static std::optional<QByteArray> inflate(const QByteArray& compressed);

    static constexpr const char* kSaltHex = "5e1c9a07d2b4f6836a0e9c1d7b3f5a28";
};

}  // namespace demobank

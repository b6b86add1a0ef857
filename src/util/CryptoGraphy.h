#pragma once
#include <QByteArray>
#include <QString>
#include <optional>

// Two-key triple DES (K1, K2, K1) in CBC mode with a zero IV and PKCS#7
// padding; keys and data travel as hexadecimal text. The bank derives the same
// keys from the same phrase, so the salt and every derivation step are fixed.
//
// Decryption keeps the cipher text's length: the plain bytes are followed by
// zero bytes where the padding was, and callers cut the plain text by their own
// length information. A cipher text that is not hex, not whole blocks, or does
// not decrypt to valid padding under the key is a failure (no value), never
// zero-filled garbage.
class CryptoGraphy {
public:
    enum Operation { kEncrypt = 0, kDecrypt = 1 };

    // 48 upper-case hex digits, "" when the derivation fails.
    static QString GetDESedeKey(const QString& passPhrase);

    // Lower-case hex of the cipher text; "" when the key is not 24 bytes of hex.
    static QString encrypt(const QByteArray& plain, const QString& desKey);
    static QString encrypt(const unsigned char* plain, int plainTextLen, const QString& desKey);

    // Plain bytes as lower-case hex followed by the zero fill.
    static std::optional<QString> decrypt(const QString& cipherHex, const QString& desKey);

    // The shared procedure behind both directions; the input is bytes.
    static std::optional<QString> encryption(int operation, const QByteArray& input, const QString& desKey);
    // The same with the input as hex.
    static std::optional<QString> decryption(int operation, const QString& inputHex, const QString& desKey);
    // The form the stored-value encryption uses.
    static std::optional<QString> decryptionInternal(int operation, const QString& inputHex,
                                                     const QString& desKey);

    // The plain text as `decrypt` gives it, and how many bytes at its end are
    // the zero fill where the padding was: a caller that shows the text to a
    // person cuts exactly those (a real trailing "0" of the text stays).
    struct Decrypted {
        QString hex;
        int fill = 0;
    };
    static std::optional<Decrypted> decryptWithFill(const QString& cipherHex, const QString& desKey);

    // Raw forms for callers that hold bytes: plain bytes with the zero fill;
    // `fillLength`, when given, receives the fill's length in bytes.
    static std::optional<QByteArray> decryptBytes(const QByteArray& cipher, const QByteArray& key24,
                                                  int* fillLength = nullptr);

    static QString hexadecimalString(const QByteArray& data);  // lower case, "" for empty
    // Strict hex reading: even length, only hex digits; no value otherwise.
    static std::optional<QByteArray> bytesFromHex(const QString& hex);

    // Frees what OpenSSL keeps for the calling thread (its error queue, its
    // random generators), Qt's TLS work on that thread included. A thread
    // that used OpenSSL calls it last: OpenSSL frees it as the thread exits,
    // unless the process, ending meanwhile, has shut OpenSSL down first, and
    // then it is lost.
    static void releaseThreadState();

    static constexpr const char* kSaltHex = "5e1c9a07d2b4f6836a0e9c1d7b3f5a28";
};

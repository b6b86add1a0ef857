/*
 * The bank's side of the channel cipher. deriveKey turns a pass phrase and the shared salt into a
 * 24-byte triple-DES key, and keyFromHex reads such a key from hex. encrypt and decrypt both go
 * through one OpenSSL CBC routine with a zero IV. deflate and inflate wrap zlib's one-shot calls,
 * and inflate caps its output at 64 KiB. Failures come back as an empty array or no value.
 */
#include "BankCipher.h"

#include <openssl/evp.h>
#include <openssl/pkcs12.h>
#include <zlib.h>

#include <memory>

namespace demobank {
namespace {

// Clears bit 0, counts the ones in bits 1–7 and sets bit 0 when that count is even, so the byte
// ends with an odd number of ones: 0x00 becomes 0x01, 0x03 becomes 0x02.
unsigned char withOddParity(unsigned char b) {
    unsigned char high = b & 0xFE;
    int ones = 0;
    for (int i = 1; i < 8; ++i) ones += (high >> i) & 1;
    return (ones % 2 == 0) ? (high | 1) : high;
}

struct CtxFree {
    void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};

std::optional<QByteArray> run(bool encrypting, const QByteArray& input, const QByteArray& key24) {
    if (key24.size() != 24) return std::nullopt;
    std::unique_ptr<EVP_CIPHER_CTX, CtxFree> ctx(EVP_CIPHER_CTX_new());
    if (!ctx) return std::nullopt;
    const unsigned char iv[8] = {0, 0, 0, 0, 0, 0, 0, 0};
    if (EVP_CipherInit_ex(ctx.get(), EVP_des_ede3_cbc(), nullptr,
                          reinterpret_cast<const unsigned char*>(key24.constData()), iv,
                          encrypting ? 1 : 0) != 1)
        return std::nullopt;
    // Padding adds at most one 8-byte block, so 16 spare bytes cover the encrypting case;
    // decrypting never yields more than its input.
    QByteArray out(input.size() + 16, '\0');
    int len = 0;
    int total = 0;
    if (EVP_CipherUpdate(ctx.get(), reinterpret_cast<unsigned char*>(out.data()), &len,
                         reinterpret_cast<const unsigned char*>(input.constData()),
                         static_cast<int>(input.size())) != 1)
        return std::nullopt;
    total = len;
    // When decrypting, this fails on padding that does not check out, which is how a wrong key
    // usually shows as no value.
    if (EVP_CipherFinal_ex(ctx.get(), reinterpret_cast<unsigned char*>(out.data()) + total, &len) != 1)
        return std::nullopt;
    total += len;
    out.truncate(total);
    return out;
}

}  // namespace

QByteArray BankCipher::deriveKey(const QByteArray& passPhrase) {
    const QByteArray salt = QByteArray::fromHex(kSaltHex);
    unsigned char material[16] = {};
    const QByteArray phrase = passPhrase + '\0';
    // The length passed leaves out the appended NUL. The call asks for 16 bytes of key material
    // (id 1) in one iteration, with SHA-1.
    if (PKCS12_key_gen_asc(phrase.constData(), static_cast<int>(passPhrase.size()),
                           reinterpret_cast<unsigned char*>(const_cast<char*>(salt.constData())),
                           static_cast<int>(salt.size()), 1, 1, 16, material, EVP_sha1()) != 1)
        return {};
    // Only the first half gets its parity bits set; the second half keeps the
    // bits the derivation gave it, as the bank's key schedule always has.
    for (int i = 0; i < 8; ++i) material[i] = withOddParity(material[i]);
    // Lays the key out as K1, K2, K1: the first 8 bytes are appended again after the 16.
    QByteArray key(reinterpret_cast<const char*>(material), 16);
    key.append(reinterpret_cast<const char*>(material), 8);
    return key;
}

std::optional<QByteArray> BankCipher::keyFromHex(const QString& hex48) {
    auto bytes = fromHex(hex48.toLatin1());
    // Anything but 48 digits is refused here.
    if (!bytes || bytes->size() != 24) return std::nullopt;
    return bytes;
}

QByteArray BankCipher::encrypt(const QByteArray& plain, const QByteArray& key24) {
    // A key that is not 24 bytes, or any OpenSSL failure, gives an empty array.
    return run(true, plain, key24).value_or(QByteArray());
}

std::optional<QByteArray> BankCipher::decrypt(const QByteArray& cipher, const QByteArray& key24) {
    // CBC ciphertext is always whole 8-byte blocks, so other lengths are refused before OpenSSL
    // sees them.
    if (cipher.isEmpty() || cipher.size() % 8 != 0) return std::nullopt;
    return run(false, cipher, key24);
}

std::optional<QByteArray> BankCipher::fromHex(const QByteArray& hex) {
    // QByteArray::fromHex skips characters it cannot read, so strictness has to be checked first.
    if (hex.size() % 2 != 0) return std::nullopt;
    for (char c : hex) {
        const bool ok = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
        if (!ok) return std::nullopt;
    }
    return QByteArray::fromHex(hex);
}

QByteArray BankCipher::deflate(const QByteArray& raw) {
    // compressBound gives zlib's worst-case output size; compress then shrinks size to what it
    // wrote.
    uLongf size = compressBound(static_cast<uLong>(raw.size()));
    QByteArray out(static_cast<qsizetype>(size), '\0');
    if (compress(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(raw.constData()),
                 static_cast<uLong>(raw.size())) != Z_OK)
        return {};
    out.truncate(static_cast<qsizetype>(size));
    return out;
}

std::optional<QByteArray> BankCipher::inflate(const QByteArray& compressed) {
    // Requests are tens of bytes; anything that inflates past this is not one.
    constexpr uLong kLimit = 64 * 1024;
    QByteArray out(static_cast<qsizetype>(kLimit), '\0');
    uLongf size = kLimit;
    // Output past kLimit makes uncompress fail with a buffer error, so an oversized payload gives
    // no value rather than a cut-short one.
    if (uncompress(reinterpret_cast<Bytef*>(out.data()), &size,
                   reinterpret_cast<const Bytef*>(compressed.constData()),
                   static_cast<uLong>(compressed.size())) != Z_OK)
        return std::nullopt;
    out.truncate(static_cast<qsizetype>(size));
    return out;
}

}  // namespace demobank

/*
 * Checks the CryptoGraphy helpers against fixed results: deriving a triple-DES key from a phrase,
 * encrypting bytes to hex, decrypting hex back to zero-filled bytes, refusing malformed input, and
 * converting between bytes and hex. The tests share only the constant tables, and kKey is the key
 * used for every encryption and decryption.
 */
#include "util/CryptoGraphy.h"

#include <gtest/gtest.h>

namespace {

// Expected keys and cipher texts were computed outside this code base: the key
// by the PKCS#12 derivation written out by hand (SHA-1, ID 1, one iteration,
// the fixed salt, odd parity on the first DES key), the cipher texts with the
// openssl command line (des-ede3-cbc, zero IV).
struct KeyCase {
    const char* phrase;
    const char* key;
};
const KeyCase kKeys[] = {
    {"1234567890abcdef", "F24F5458B6EFECFD40BFE910FEDCB389F24F5458B6EFECFD"},
    {"a", "5B9EEC49A2E608324D9E249240FA76B95B9EEC49A2E60832"},
    {"09123456789", "F89E46313ED913C7AEA1626A04029BE3F89E46313ED913C7"},
    {"my exchange key!", "7943342FAD0B83986A13B09D411B4B457943342FAD0B8398"},
};

// Same text as the first derived key in kKeys, so the cipher cases are encrypted under the key of
// the phrase "1234567890abcdef".
const QString kKey = QStringLiteral("F24F5458B6EFECFD40BFE910FEDCB389F24F5458B6EFECFD");

struct CipherCase {
    const char* plainHex;
    const char* cipherHex;
};
const CipherCase kCiphers[] = {
    {"", "8bfce02631b29357"},
    {"00010203040506", "8d93ce5d4b5edd81"},
    {"0001020304050607", "be20bb9989aa72fea222135aa86c1f14"},
    // a balance request: code 2, PIN "1234", account type 1, account 0000001234...
    {"02040102030401000000000000010203040506", "6cf82919fb33b6e19639c0a3728a9c8f081adb0a7e4dfb1a"},
};

// Returns 1 when the byte has an odd number of set bits; for example 0xF2 is 11110010, which has
// five ones, so the result is 1.
int parity(unsigned char b) {
    int n = 0;
    for (; b; b >>= 1) n += b & 1;
    return n % 2;
}

}  // namespace

TEST(CryptoGraphy, DerivesKnownKeys) {
    for (const auto& c : kKeys) {
        const QString key = CryptoGraphy::GetDESedeKey(QString::fromUtf8(c.phrase));
        EXPECT_EQ(key, QString::fromLatin1(c.key)) << c.phrase;
        ASSERT_EQ(key.size(), 48);
        // The 48 hex characters are 24 bytes, and characters 32 to 47 must equal characters 0 to
        // 15, so the third 8-byte DES key repeats the first.
        EXPECT_EQ(key.mid(32), key.left(16)) << "bytes 16-23 repeat bytes 0-7";
        const QByteArray bytes = *CryptoGraphy::bytesFromHex(key);
        // Only the first eight bytes, the first DES key, are required to have odd parity.
        for (int i = 0; i < 8; ++i) EXPECT_EQ(parity(static_cast<unsigned char>(bytes[i])), 1) << c.phrase << i;
        EXPECT_EQ(CryptoGraphy::GetDESedeKey(QString::fromUtf8(c.phrase)), key) << "deterministic";
    }
}

TEST(CryptoGraphy, EncryptsToKnownCipherTexts) {
    for (const auto& c : kCiphers) {
        const QByteArray plain = QByteArray::fromHex(c.plainHex);
        EXPECT_EQ(CryptoGraphy::encrypt(plain, kKey), QString::fromLatin1(c.cipherHex)) << c.plainHex;
        // the lower-case key text works the same
        EXPECT_EQ(CryptoGraphy::encrypt(plain, kKey.toLower()), QString::fromLatin1(c.cipherHex));
    }
}

TEST(CryptoGraphy, DecryptKeepsLengthWithZeroFill) {
    for (int len = 0; len <= 40; ++len) {
        QByteArray plain;
        for (int i = 0; i < len; ++i) plain.append(char(i * 7 + 1));
        const QString cipher = CryptoGraphy::encrypt(plain, kKey);
        // Padding always adds at least one block: 0 bytes gives 1 block (16 hex characters), and 8
        // bytes gives 2 blocks (32 characters).
        const int blocks = len / 8 + 1;
        ASSERT_EQ(cipher.size(), blocks * 16) << len;
        const auto back = CryptoGraphy::decrypt(cipher, kKey);
        ASSERT_TRUE(back.has_value()) << len;
        QByteArray expected = plain;
        // Decryption returns every padded byte, so a 5-byte plaintext comes back as those 5 bytes
        // plus 3 zero bytes.
        expected.append(QByteArray(blocks * 8 - len, '\0'));
        EXPECT_EQ(*back, QString::fromLatin1(expected.toHex())) << len;
    }
}

TEST(CryptoGraphy, RejectsWhatIsNotACipherText) {
    const QString good = CryptoGraphy::encrypt(QByteArray("0123456789"), kKey);
    const QString otherKey = CryptoGraphy::GetDESedeKey(QStringLiteral("another key 1234"));
    const struct {
        QString hex;
        QString key;
        const char* why;
    } cases[] = {
        {QString(), kKey, "empty"},
        {QStringLiteral("zz") + good.mid(2), kKey, "not hex"},
        {good.left(good.size() - 1), kKey, "odd length"},
        {good.left(good.size() - 2), kKey, "not whole blocks"},
        {good, otherKey, "other key"},
        {good, QStringLiteral("ABCD"), "short key"},
    };
    // Each malformed input must give no value at all, not wrong plaintext.
    for (const auto& c : cases) EXPECT_FALSE(CryptoGraphy::decrypt(c.hex, c.key).has_value()) << c.why;
    EXPECT_TRUE(CryptoGraphy::decrypt(good.toUpper(), kKey).has_value()) << "upper-case hex is hex";
    // A key too short to use makes encrypt return an empty string.
    EXPECT_EQ(CryptoGraphy::encrypt(QByteArray("x"), QStringLiteral("ABCD")), QString());
}

// hexadecimalString writes lower case; bytesFromHex accepts either case and gives no value for a
// non-hex digit.
TEST(CryptoGraphy, HexRendering) {
    EXPECT_EQ(CryptoGraphy::hexadecimalString(QByteArray()), QString());
    EXPECT_EQ(CryptoGraphy::hexadecimalString(QByteArray::fromHex("00ff10ab")), QStringLiteral("00ff10ab"));
    EXPECT_FALSE(CryptoGraphy::bytesFromHex(QStringLiteral("0g")).has_value());
    EXPECT_EQ(CryptoGraphy::bytesFromHex(QStringLiteral("0A0b"))->toHex(), QByteArray("0a0b"));
}

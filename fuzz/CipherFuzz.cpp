// The cipher and the hex helpers: any bytes encrypt and decrypt back to
// themselves followed by the zero fill, any bytes read as a cipher text either
// fail or keep their length, and every hex form reads back to the bytes it
// was made from.
#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "util/CryptoGraphy.h"
#include "util/Utility.h"

namespace {

const QString& fixedKey() {
    static const QString key = CryptoGraphy::GetDESedeKey(QStringLiteral("abcd1234efgh5678"));
    return key;
}

void roundTrip(const QByteArray& data, const QString& key) {
    const QString cipher = CryptoGraphy::encrypt(data, key);
    const qsizetype blocks = data.size() / 8 + 1;
    FUZZ_REQUIRE(cipher.size() == blocks * 16);
    FUZZ_REQUIRE(cipher == cipher.toLower());

    const auto back = CryptoGraphy::decryptWithFill(cipher, key);
    FUZZ_REQUIRE(back.has_value());
    const int fill = int(blocks * 8 - data.size());
    FUZZ_REQUIRE(back->fill == fill);
    FUZZ_REQUIRE(back->hex == CryptoGraphy::hexadecimalString(data) + QString(2 * fill, u'0'));
    FUZZ_REQUIRE(CryptoGraphy::decrypt(cipher, key) == back->hex);

    int fillLength = 0;
    const auto bytes = CryptoGraphy::decryptBytes(*CryptoGraphy::bytesFromHex(cipher),
                                                  *CryptoGraphy::bytesFromHex(key), &fillLength);
    FUZZ_REQUIRE(bytes.has_value() && fillLength == fill);
    FUZZ_REQUIRE(*bytes == data + QByteArray(fill, '\0'));

    // The stored-value form takes the plain bytes as hex.
    const auto viaHex = CryptoGraphy::decryption(CryptoGraphy::kEncrypt, CryptoGraphy::hexadecimalString(data), key);
    FUZZ_REQUIRE(viaHex == cipher);
}

void asCipher(const QByteArray& data, const QString& key) {
    int fill = -1;
    const auto plain = CryptoGraphy::decryptBytes(data, *CryptoGraphy::bytesFromHex(key), &fill);
    if (plain) {
        FUZZ_REQUIRE(plain->size() == data.size() && data.size() % 8 == 0);
        FUZZ_REQUIRE(fill >= 1 && fill <= 8);
        FUZZ_REQUIRE(plain->endsWith(QByteArray(fill, '\0')));
    }
    // The bytes as the text of a gateway answer.
    const QString text = QString::fromLatin1(data);
    const auto decrypted = CryptoGraphy::decrypt(text, key);
    if (decrypted) FUZZ_REQUIRE(decrypted->size() == text.size());
    // ... and as a key: anything but 24 bytes of hex refuses.
    const QString asKey = CryptoGraphy::encrypt(QByteArray("1234"), text);
    FUZZ_REQUIRE(asKey.isEmpty() == !(CryptoGraphy::bytesFromHex(text) && text.size() == 48));
}

void hexForms(const QByteArray& data) {
    const int n = int(data.size());
    const QString lower = CryptoGraphy::hexadecimalString(data);
    const QString upper = Utility::charToHexString(data, n);
    FUZZ_REQUIRE(upper == lower.toUpper());
    FUZZ_REQUIRE(Utility::charToHexString(data, n + 7) == upper);
    FUZZ_REQUIRE(CryptoGraphy::bytesFromHex(upper) == data);
    FUZZ_REQUIRE(CryptoGraphy::bytesFromHex(lower) == data);
    FUZZ_REQUIRE(Utility::HexstringToByte(upper) == data);
    FUZZ_REQUIRE(Utility::hexToByte(lower) == data);
    FUZZ_REQUIRE(Utility::byteToHex(data).size() == 3 * n);
    FUZZ_REQUIRE(Utility::byteToHex(data).remove(u' ') == lower);
    const QString latin = QString::fromLatin1(data);
    FUZZ_REQUIRE(Utility::stringToHex(latin) == lower);
    FUZZ_REQUIRE(Utility::hexStrToStr(lower) == latin);
    FUZZ_REQUIRE(Utility::hextToChar(lower).size() == n);
    FUZZ_REQUIRE(Utility::NSDataToStr(data).count(u' ') == n);

    // The same bytes read as hex text: whatever the reading, nothing longer
    // than one byte per pair comes out.
    FUZZ_REQUIRE(Utility::HexstringToByte(latin).size() <= latin.size() / 2);
    FUZZ_REQUIRE(Utility::hexToByte(latin).size() <= latin.size() / 2);
    FUZZ_REQUIRE(Utility::hextToChar(latin).size() == latin.size() / 2);
    if (const auto strict = CryptoGraphy::bytesFromHex(latin))
        FUZZ_REQUIRE(CryptoGraphy::hexadecimalString(*strict) == latin.toLower());
    if (const auto str = Utility::hexStrToStr(latin)) FUZZ_REQUIRE(str->size() == latin.size() / 2);
    FUZZ_REQUIRE(Utility::strhextoint(latin) == qint32(Utility::hexStringToInt(latin)));
    Utility::strByteToHex(QString::fromUtf8(data));
    Utility::stringToByte(latin);

    QByteArray dst;
    Utility::arrayCopy(data, dst, n % 13);
    FUZZ_REQUIRE(dst.size() == n % 13 + qMin(8, n));
    QByteArray pairs;
    Utility::arrayCopy(data, pairs, n, 3);
    FUZZ_REQUIRE(pairs.size() == (n > 0 ? 3 + 2 * n : 0));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 4096) return 0;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    // A first byte with its top bit set asks for a key derived from the next
    // sixteen bytes (as a pass phrase) instead of the fixed one.
    QString key = fixedKey();
    QByteArray rest = bytes;
    if (!bytes.isEmpty() && (quint8(bytes.at(0)) & 0x80)) {
        key = CryptoGraphy::GetDESedeKey(QString::fromLatin1(bytes.mid(1, 16)));
        FUZZ_REQUIRE(key.size() == 48);
        rest = bytes.mid(17);
    }
    roundTrip(rest, key);
    asCipher(rest, key);
    hexForms(bytes);
    return 0;
}

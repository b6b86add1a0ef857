/*
 * Turns a value into its stored encrypted form and back, with a field key derived from the mobile
 * number held in UserInfoDTO. manipulationIn adds a three-digit length prefix, hex-encodes and
 * encrypts; manipulationOut reverses this and checks the prefix and the padding, so a wrong key
 * yields no value rather than garbage. fieldKey runs on every conversion, so the mobile number
 * must be set first.
 */
#include "store/Manipulation.h"

#include "store/UserInfoDTO.h"
#include "util/CryptoGraphy.h"
#include "util/Utility.h"

namespace {

constexpr int kLengthDigits = 3;
constexpr int kMaxValueLength = 999;
constexpr int kPhraseLength = 16;
constexpr int kMobileDigitsUsed = 9;

bool isAsciiDigits(const QString& text) {
    for (QChar c : text)
        if (c < u'0' || c > u'9') return false;
    return true;
}

}  // namespace

QString Manipulation::clutterMobileNo(const QString& mobileNo) {
    // The first nine characters are read as three 3-digit groups; e.g. "100100100" gives 200, 400
    // and 800 followed by "100100", 15 characters, so paddingString adds one copy of the first
    // character to reach 16.
    const int a = Utility::stringToInt(mobileNo.mid(0, 3));
    const int b = Utility::stringToInt(mobileNo.mid(3, 3));
    const int c = Utility::stringToInt(mobileNo.mid(6, 3));
    const QString t =
        QString::number(2 * a) + QString::number(4 * b) + QString::number(8 * c) + mobileNo.mid(3, 6);
    return Utility::paddingString(t, kPhraseLength - int(t.size()), mobileNo.left(1), true);
}

QString Manipulation::key(const QString& mobileNo) {
    // Products that gain digits make the phrase longer than 16, so the cut keeps only the first
    // 16.
    return clutterMobileNo(mobileNo).left(kPhraseLength);
}

std::optional<QString> Manipulation::fieldKey() {
    const std::optional<QString> mobileNo = UserInfoDTO::getmobileNo();
    if (!mobileNo || mobileNo->size() < kMobileDigitsUsed) return std::nullopt;
    const QString desKey = CryptoGraphy::GetDESedeKey(key(*mobileNo));
    if (desKey.isEmpty()) return std::nullopt;
    return desKey;
}

std::optional<QString> Manipulation::manipulationIn(const QString& value) {
    // Three decimal digits hold at most 999; e.g. "abc" becomes "003abc" before hex encoding.
    if (value.size() > kMaxValueLength) return std::nullopt;
    for (QChar c : value)
        if (c.unicode() > 0xFF) return std::nullopt;
    const std::optional<QString> desKey = fieldKey();
    if (!desKey) return std::nullopt;
    const QString digits = QString::number(value.size());
    const QString length =
        Utility::paddingString(digits, kLengthDigits - int(digits.size()), QStringLiteral("0"), true);
    const QString hex = Utility::stringToHex(length + value);
    std::optional<QString> stored = CryptoGraphy::decryptionInternal(CryptoGraphy::kEncrypt, hex, *desKey);
    if (!stored || stored->isEmpty()) return std::nullopt;
    return stored;
}

std::optional<QString> Manipulation::manipulationOut(const QString& stored) {
    const std::optional<QString> desKey = fieldKey();
    if (!desKey) return std::nullopt;
    const std::optional<QString> plainHex =
        CryptoGraphy::decryptionInternal(CryptoGraphy::kDecrypt, stored, *desKey);
    if (!plainHex) return std::nullopt;
    const std::optional<QString> text = Utility::hexStrToStr(*plainHex);
    if (!text || text->size() < kLengthDigits) return std::nullopt;
    const QString prefix = text->left(kLengthDigits);
    if (!isAsciiDigits(prefix)) return std::nullopt;
    const int length = prefix.toInt();
    // Rejects a prefix that promises more characters than were decrypted.
    if (length > text->size() - kLengthDigits) return std::nullopt;
    // Under the right key only the zero fill of the padding follows the value.
    for (qsizetype i = kLengthDigits + length; i < text->size(); ++i)
        if (text->at(i) != QChar(0)) return std::nullopt;
    return text->mid(kLengthDigits, length);
}

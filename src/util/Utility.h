#pragma once
#include <QByteArray>
#include <QColor>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <optional>

#include "util/CustomerInfosDTO.h"

// The small helpers every layer shares: digits, padding, amounts, hex and byte
// conversions, Persian dates, the fixed code tables, the bill check digit, the
// wire character map for names and messages, alerts, the reply sound, the user
// defaults and the device data.
//
// Class methods only and no state of its own: every method can be called from
// any thread (the alert methods hand the alert to the main thread themselves)
// and none throws; bad input gives the result stated for it.
//
// Texts are QString: "character" and "length" count UTF-16 code units. Persian
// digits are U+06F0..U+06F9 only; the Arabic-Indic digits U+0660..U+0669 are
// never converted. Byte buffers are QByteArray; `charToHexString` also takes a
// raw pointer and length, the form the cipher code has at hand.
class Utility {
public:
    // ---- Digits and Latin text ------------------------------------------------

    static QString englishToPersianDigit(const QString& text);
    static QString persianToEnglishDigit(const QString& text);
    // true when every character is an ASCII letter or digit; "" gives true.
    static bool isLating(const QString& text);
    // true when every character is an ASCII digit; "" gives true.
    static bool isLatinDigits(const QString& text);
    // true when every character is an ASCII digit or a Persian digit (what the
    // number pads type); "" gives true.
    static bool isDigits(const QString& text);
    // A typed amount as the wire carries it: Latin digits, without the "," of its grouping.
    static QString amountDigits(const QString& shown);
    // A typed date as the wire carries it: Latin digits, without its "/".
    static QString dateDigits(const QString& shown);

    // ---- Padding, zeros, amounts and slices -----------------------------------

    // Adds `with` count times, on the left when `left`, else on the right; a
    // count below 1 gives the text unchanged.
    static QString paddingString(const QString& text, int count, const QString& with, bool left);
    // `text` left-padded with "0" to `width` characters; a longer text unchanged.
    static QString zeroPadded(const QString& text, int width);
    // Drops leading white space and the run of "0" after it; when no "0"
    // follows the white space the text comes back unchanged (white space too).
    static QString removeLeftZero(const QString& text);
    // Drops "," and blanks, then groups the integer part by three with ","; a
    // fraction after the first "." is kept. Persian digits when asked.
    static QString commaSeparaetdCurrency(const QString& text, bool makePersian);
    // Removes `with` and blanks, then cuts the rest into slices of `slice`
    // characters joined by "/" (always "/"). A rest not longer than one slice,
    // or a slice below 1, gives "".
    static QString SeparaetdString(const QString& text, int slice, const QString& with, bool makePersian);
    // "RRGGBB", optionally behind "0X" (any case, blanks around allowed), to an
    // opaque colour; anything else gives gray (50% white).
    static QColor colorWithHexString(const QString& text);

    // ---- Text to number --------------------------------------------------------
    // One reading for all three, whatever the machine's locale: Persian digits
    // are turned into ASCII first, white space around the text is ignored, ","
    // group separators in the whole part are skipped; then an optional "+" or
    // "-", one or more ASCII digits, optionally "." and more digits. Any other
    // text ("" included) reads as 0. `stringToInt`/`stringToLong` drop the
    // fraction (towards zero).
    // Overflow: a value beyond the result type's range reads as the nearest end
    // of that range (INT32_MAX/INT32_MIN, INT64_MAX/INT64_MIN, +/-DBL_MAX).
    static int stringToInt(const QString& text);
    static qint64 stringToLong(const QString& text);
    static double stringToDouble(const QString& text);

    // ---- Hexadecimal and bytes --------------------------------------------------

    // The first len bytes, each as two upper-case hex digits, no separator; a
    // len below 1 gives "". The QByteArray form never reads past its end.
    static QString charToHexString(const unsigned char* bytes, int len);
    static QString charToHexString(const QByteArray& bytes, int len);
    // Hex reading: leading white space skipped, optional "0x"/"0X", hex digits
    // up to the first other character; above 4294967295 gives 4294967295; no
    // hex digit gives 0.
    static quint32 hexStringToInt(const QString& text);
    // The same reading, as a signed 32-bit value (two's complement wrap).
    static qint32 strhextoint(const QString& text);
    // Each UTF-16 unit as lower-case hex, at least two digits ("%02x").
    static QString stringToHex(const QString& text);
    // Each hex pair becomes one character of that code (Latin-1 above 127);
    // an odd length gives no value, "" gives "".
    static std::optional<QString> hexStrToStr(const QString& text);
    // One byte per hex pair from the start (the hex reading above, low byte);
    // a trailing odd character is ignored; a pair that is no hex number gives 0.
    static QByteArray HexstringToByte(const QString& text);
    // Reply decoding, one character per hex pair: 48-57, 65-90, 97-122 their
    // ASCII character, 0-9 the digit of that value, anything else "=".
    static QString hextToChar(const QString& text);
    // Each byte as "%02x " (a blank after every byte, the last included).
    static QString byteToHex(const QByteArray& bytes);
    // The text's bytes (ASCII expected; UTF-8 otherwise) as lower-case hex.
    static QString strByteToHex(const QString& text);
    // Blanks removed, then each pair read as base 16 into one byte (a pair
    // beginning with a non-hex character gives 0, one ending with one gives
    // its first digit); a trailing odd character is ignored.
    static QByteArray hexToByte(const QString& text);
    // Each decimal digit as one byte of its value; any other character gives 0.
    static QByteArray stringToByte(const QString& text);
    // Each byte as its unsigned decimal value and a blank ("%hhu ").
    static QString NSDataToStr(const QByteArray& bytes);
    // Copies up to 8 bytes of src into dst from offset; dst grows when it is
    // too short. A negative offset changes nothing. Returns dst.
    static QByteArray& arrayCopy(const QByteArray& src, QByteArray& dst, int offset);
    // For i in 0..count-1 writes "0" at dst[offset+2i] and src[i] at
    // dst[offset+2i+1] (count is cut to src's size; dst grows as needed).
    static QByteArray& arrayCopy(const QByteArray& src, QByteArray& dst, int count, int offset);

    // ---- Persian dates and times (calendar in "Asia/Tehran") -------------------
    // Stored forms: yyMMdd and yyMMddHHmmss with the year's last two digits.
    // A two-digit year yy means 1300+yy when yy >= 70, else 1400+yy.

    static QString getPersianDateTime();       // now, yyMMddHHmmss
    static QString getPersianDate();           // today, yyMMdd
    static QString rollDaysAfterToday(int n);  // n days from now, yyMMdd
    // true when sDate is strictly later than fDate ("/" and Persian digits
    // allowed); full years are compared. A text that is not 6 digits gives false.
    static bool isfDateLessThanSDate(const QString& fDate, const QString& sDate);
    // true for exactly six digits yyMMdd (after "/" removal and digit
    // conversion) with a full year from 1389 to 1469, month 1..12 and day
    // 1..the month's length: 31 for months 1-6, 30 for 7-11, 29 for month 12
    // and 30 when the full year is a Persian leap year.
    static bool validDate(const QString& text);
    // Divisible by 4 and not by 100, or divisible by 400 (the number as given).
    static bool isLeapYear(quint16 year);
    // "۱۳yy/MM/dd" ("۱۴" for yy below 70), the rest from the fifth character
    // kept; Persian digits when asked (the century always). A text shorter
    // than 6 characters gives "".
    static QString dateStringAddDash(const QString& date, bool makePersian);
    // "yy/MM/dd" likewise; shorter than 6 characters gives "".
    static QString dateStringAddDashSixDig(const QString& date, bool makePersian);
    // "HH:mm" of the first four characters; shorter than 4 gives "".
    static QString timeStringAddPoint(const QString& time, bool makePersian);

    // ---- Code tables and check digits ------------------------------------------
    // Lookups compare whole texts exactly. A text shorter than a method needs
    // gets the table's default.

    static std::optional<QString> getAccountName(int type);           // types 1..5
    static QString getCardBinName(const QString& cardNumber);         // default "کارت شتاب"
    static QString getChequeStatus(int code);                         // default "نامشخص"
    static QString getChargeBuyCompanyName(const QString& prefix);    // default "تعریف نشده"
    static QString getProductCode(const QString& prefix);             // default ""
    static QString getChargeCompanyCode(const QString& productCode);  // default ""
    // The dialling pattern of a bought charge PIN: prefix part, "PIN", "#".
    static QString getChargeBuyEnableCode(const QString& prefix);
    // 11 characters beginning "09", or 10 beginning "9".
    static bool checkMobileValidation(const QString& text);
    // [name, image name]; types outside 0..9 give ["", ""].
    static QStringList getBillTypeName(int type, bool imageGray);
    // The digit second from the right; a text shorter than 2 gives -1 (no type).
    static int getBillId(const QString& billId);
    // A bill id of 6 to 12 digits stands for itself behind zeros, 13 in all;
    // any other text comes back as it is.
    static QString paddedBillId(const QString& billId);
    // The bill type digit of a bill id, Persian digits read as Latin ones:
    // index 11 of the padded id; -1 when the id is shorter than 6 digits or
    // the character is no digit.
    static int billType(const QString& billId);
    // Mod-11 check digit, weights 2..7 repeating from the rightmost digit
    // (texts beyond 36 digits keep the cycle); "" gives 0.
    static int calculateBillCheckDigit(const QString& digits);
    // Last digit equals the check digit of the digits before it; "" gives false.
    static bool isValidBillCheckDigit(const QString& digits);
    static std::optional<QString> getPaymentTime(int code);
    static std::optional<QString> getPaymentTimeNo(const QString& text);
    // Dexal card-to-card fee as decimal text, computed in 64-bit integers: 250
    // for the bank's own cards ("601947..."), else 5000 up to 10000000, above
    // it 3000 + 2000 x (amount / 10000000 rounded half up).
    static QString calculateDexalComissionFee(const QString& cardNumber, const QString& amount);
    // URL-loading error code to a small display number; -1 for unknown codes.
    static int mapErrorCode(int code);
    // Characters 2..4 of the IBAN digits, leading "0"s removed, then Latin
    // digits; a text shorter than 5 gives "".
    static QString getBankCodeFromiBan(const QString& iban);

    // ---- Wire character map ------------------------------------------------------

    // A free-text message of a reply, decoded and trimmed.
    static QString getUnicodeFormat(const QString& wire);
    // One name-field character of a reply.
    static QString getUnicodeFormatPaya(char wire);
    // A name field of a reply, decoded and trimmed (units above 127 give a blank).
    static QString getUnicodeConvertName(const QString& wire);
    // The wire character a name's code unit is sent as; "=" for all others.
    static char getSMSSendConvertName(char16_t unit);
    // A name as sent in a request.
    static QString getUnicodeSendNameFormat(const QString& name);

    // ---- Alerts, sound, user defaults, device data, version ---------------------

    // A plain alert with one button; the texts go through the app's
    // translations (a text without one is shown as it is).
    static void showAllert(const QString& title, const QString& message, const QString& cancelTitle);
    // Animated alerts: information (button "برگشت"), failure (button without a
    // title), success (button "برگشت").
    static void alert(const QString& text);
    static void error(const QString& text);
    static void success(const QString& text);
    // The reply sound ("message.wav" of the bundle), once, without waiting.
    static void playSound();

    static constexpr const char* kSoundKey = "sound";      // "on"/"off", absent = on
    static constexpr const char* kMessageKey = "MESSAGE";  // "YES"/"NO", absent = no
    static std::optional<QString> getUserDefaultValueByKey(const QString& key);
    static void setUserDefaultValueByKey(const QString& key, const QString& value);
    static void cleanUserDefault();

    static CustomerInfosDTO fillCustomerInfos();
    static QString getVersion();
    static QString getDeviceModel();
    static QString getSimNumber();     // ""
    static QString getSerialNumber();  // ""
    // Writes the installed font families and their fonts to the debug log
    // (only when a GUI application is running).
    static void getFontName();
};

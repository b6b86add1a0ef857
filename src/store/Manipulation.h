#pragma once
#include <QString>
#include <optional>

// Encryption of the sensitive values the database keeps (password, exchange
// key, verification code, account and card numbers, archived replies).
//
// Stored form: the value behind its length as three decimal digits ("007"),
// each UTF-16 unit of that text as two hex digits, encrypted with the
// database field key into lower-case hex. The key is derived from a phrase
// made from the user's mobile number, so the mobile number must be set (at
// least nine characters) before any value is written or read. The same value
// under the same key always gives the same stored form, which lookups rely on.
class Manipulation {
public:
    // The stored form, or no value when it cannot be made: no usable mobile
    // number, a value of 1000 characters or more, or a character above U+00FF.
    static std::optional<QString> manipulationIn(const QString& value);
    // The value, or no value when the stored form does not decrypt under the
    // current key (another mobile number, a damaged row, not hex at all).
    static std::optional<QString> manipulationOut(const QString& stored);

    // The phrase of the database field key, before and after the cut to 16.
    static QString clutterMobileNo(const QString& mobileNo);
    static QString key(const QString& mobileNo);

    // The database field key for the current mobile number; no value when the
    // mobile number is unset or shorter than nine characters.
    static std::optional<QString> fieldKey();
};

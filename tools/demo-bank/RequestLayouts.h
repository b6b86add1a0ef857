#pragma once
#include <QList>
#include <QString>

namespace demobank {

// How one field of a request travels. Digit bytes hold 0 to 9, one per
// character of the value.
enum class FieldKind {
    Fixed,         // `width` digit bytes
    Variable,      // a length byte, then that many digit bytes
    ChequeAmount,  // a variable field, except that the amount 0 has the length byte 0 and one digit byte 0
    LimitAmount,   // the single byte 0 for the amount 0, else a variable field
    Byte,          // one byte holding a small number (read back in decimal)
    Chars,         // `width` bytes, each the low 8 bits of a character code (a name)
    Rest,          // every remaining byte, one digit each (may be none)
    TextLength,    // the length written as decimal digits (one digit byte each), then the digits
    ProductCode,   // the operator's product code, one digit byte, only for operators that have one
};

struct FieldLayout {
    const char* name;
    FieldKind kind;
    int width = 0;
    // Optional fields that stand next to each other form one group: the
    // reader tries them all present, then all absent, then the mixed cases.
    bool optional = false;
    // A secret the customer typed (a password, a PIN, a CVV2): the request
    // log shows its length only.
    bool secret = false;
};

// The operation's head and fields in the order they travel.
struct RequestLayout {
    int code = -1;
    bool head = true;       // false: the PIN alone, no account type or account
    int typeWidth = 1;      // digit bytes of the account type ("255" takes three)
    int accountWidth = 10;  // digit bytes of the head's account
    QList<FieldLayout> fields;
};

// The bank's table of request layouts, one row per operation code.
class RequestLayouts {
public:
    // nullptr for a code the bank has no layout for.
    static const RequestLayout* find(int code);
    static QList<int> codes();
    // The one-digit product code of a three-digit operator prefix, or "".
    static QString productCode(const QString& operatorCode);
    // Whether the field `name` of operation `code` carries a secret.
    static bool isSecret(int code, const QString& name);
};

}  // namespace demobank

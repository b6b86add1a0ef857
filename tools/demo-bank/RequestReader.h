#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <utility>

#include "RequestLayouts.h"

namespace demobank {

// What the bank read out of one request's bytes (as they arrive after
// inflating): the head, then the operation's fields by its layout.
struct RequestRecord {
    int op = -1;
    bool headRead = false;  // the code, the PIN length and the PIN were all there
    int pinLength = -1;
    QString pin;
    int accountType = -1;  // -1 where the request carries none (code 252)
    QString account;
    int headEnd = 0;                            // index of the first byte after the head
    bool knownLayout = false;                   // the bank has a layout for the code
    QList<std::pair<QString, QString>> fields;  // name, value text; an absent optional field is ""
    bool exact = false;                         // every byte read by the layout, none missing
    int leftover = 0;                           // bytes after the last field
    bool shortfall = false;                     // the bytes ended inside a field
    QString problem;                            // where the bytes stop matching (no values in it)

    // The value of a field by name, "" when there is none.
    QString field(const QString& name) const;
};

// Reads the head, then walks the operation's row of RequestLayouts. Where a
// layout leaves room for choice (optional fields, a length written as decimal
// text) it takes the reading that uses every byte exactly; when none does, the
// record keeps the plainest reading and says where it broke off. Stateless.
class RequestReader {
public:
    static RequestRecord read(const QByteArray& bytes);
};

}  // namespace demobank

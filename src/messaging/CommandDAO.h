#pragma once
#include <QString>

// Decodes a reply's head and sends the reply where its code says: into the
// archive (with the side tables some codes refresh), into the held first-step
// reply, or into the bank table. A reply too short for what its code reads is
// refused whole before anything is stored or replaced.
//
// Reply text: one character per reply byte. Positions 0-1 the code (two hex
// digits; a code below 16 is its digit followed by "0"), 2 the account type,
// 3-12 the account, 13 on the payload; replies 1, 43, 49, 53, 63 and 253 place
// their fields their own way.
class CommandDAO {
public:
    enum class Outcome {
        Archived,    // stored in the archive (an unread reply waits there)
        Held,        // a first-step reply, kept in pendingCommand
        BankStored,  // the bank-name reply, stored in the bank table
        BankKept,    // a bank-name reply with a blank name or a known code: nothing changed
        Failed,      // too short, or the store refused it; nothing archived
    };

    Outcome receiveCommand(const QString& reply);

    // The reply code of a reply text, and how many characters it takes (1 or
    // 2); -1 when the text is shorter than two characters.
    static int replyCode(const QString& reply, int* codeChars = nullptr);
    // The first-step codes whose reply waits for its confirm screen.
    static bool isHeldCode(int code);
};

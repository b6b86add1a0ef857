#pragma once
#include <QString>

#include "messaging/CommandDAO.h"

// The intake of a decoded reply: error and empty replies are rejected, every
// other one is dispatched by CommandDAO.
class ReceiveMessage {
public:
    // true when the reply was dispatched (archived, held or stored); `outcome`
    // (when given) says which, or Failed.
    bool receiveCommand(const QString& reply, CommandDAO::Outcome* outcome = nullptr);
    // An error reply begins with ten "0" characters.
    static bool isErrorMessage(const QString& reply);
};

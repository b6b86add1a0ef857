/*
 * Filters replies before dispatch. An error-prefixed or empty reply counts as Failed without
 * reaching CommandDAO; any other reply goes to a fresh CommandDAO.
 */
#include "messaging/ReceiveMessage.h"

bool ReceiveMessage::isErrorMessage(const QString& reply) {
    return reply.startsWith(QLatin1String("0000000000"));
}

bool ReceiveMessage::receiveCommand(const QString& reply, CommandDAO::Outcome* outcome) {
    CommandDAO::Outcome result = CommandDAO::Outcome::Failed;
    if (!isErrorMessage(reply) && !reply.isEmpty()) result = CommandDAO().receiveCommand(reply);
    if (outcome) *outcome = result;
    return result != CommandDAO::Outcome::Failed;
}

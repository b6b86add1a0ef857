/*
 * Forwards a card's secondary-account lookup and count to DataBaseEngine and returns its answers
 * unchanged.
 */
#include "store/SecondaryAccountDAO.h"

#include "store/DataBaseEngine.h"

QStringList SecondaryAccountDAO::secondaryAccountFetch(const QString& cardNo) const {
    return DataBaseEngine::secondaryAccountFetch(cardNo);
}

int SecondaryAccountDAO::getSecondaryAccountSize(const QString& cardNo) const {
    return DataBaseEngine::getSecondaryAccountSize(cardNo);
}

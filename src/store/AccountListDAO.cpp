/*
 * Thin wrappers: reading fills AccountListDTO and records whether no account was found, and
 * inserting goes straight to DataBaseEngine.
 */
#include "store/AccountListDAO.h"

#include "store/AccountListDTO.h"
#include "store/DataBaseEngine.h"

void AccountListDAO::getAccountList() {
    AccountListDTO::setTblAccountsEmpty(DataBaseEngine::accountRead());
}

bool AccountListDAO::insertAccount(int accountType, const QString& accountNumber) {
    return DataBaseEngine::accountInsert(accountType, accountNumber);
}

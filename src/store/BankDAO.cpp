/*
 * Object-based wrappers that forward bank lookups and inserts unchanged to DataBaseEngine's static
 * calls.
 */
#include "store/BankDAO.h"

#include "store/DataBaseEngine.h"

QString BankDAO::getBankNameByCode(const QString& code) const {
    return DataBaseEngine::getBankNameByCode(code);
}
bool BankDAO::setBankInfo(const BankDTO& bank) const {
    return DataBaseEngine::setBankInfo(bank);
}

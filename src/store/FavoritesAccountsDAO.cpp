/*
 * Gives screens an object over DataBaseEngine's static favourite calls: each const method forwards
 * its arguments and returns the engine's answer unchanged, wrapping a record in an
 * InvocationContext where the engine expects one. Saving goes through replaceFavoriteAccount, so
 * it deletes and inserts in one transaction rather than inserting alone.
 */
#include "store/FavoritesAccountsDAO.h"

#include "store/DataBaseEngine.h"
#include "util/InvocationContext.h"

QList<QStringList> FavoritesAccountsDAO::getFavoritesAccounts() const {
    return DataBaseEngine::getFavoritesAccounts();
}

QList<QStringList> FavoritesAccountsDAO::getFavoritesAccounts(int type) const {
    return DataBaseEngine::getFavoritesAccounts(type);
}

int FavoritesAccountsDAO::getFavoritesAccountsSize() const {
    return DataBaseEngine::getFavoritesAccountsSize();
}

int FavoritesAccountsDAO::getFavoritesAccountsSize(int type) const {
    return DataBaseEngine::getFavoritesAccountsSize(type);
}

bool FavoritesAccountsDAO::deleteFavoritesAccounts(const QString& number) const {
    return DataBaseEngine::deleteFavoritesAccounts(number);
}

bool FavoritesAccountsDAO::deleteFavoritesAccounts() const {
    return DataBaseEngine::deleteFavoritesAccounts(QStringLiteral("0"));
}

bool FavoritesAccountsDAO::setFavoriteAccount(const FavoritesAccountsDTO& favorite) const {
    return DataBaseEngine::replaceFavoriteAccount(InvocationContext(favorite));
}

bool FavoritesAccountsDAO::editFavoriteAccount(const FavoritesAccountsDTO& favorite) const {
    return DataBaseEngine::editFavoritesAccount(InvocationContext(favorite));
}

#pragma once
#include <QList>
#include <QString>
#include <QStringList>

#include "store/FavoritesAccountsDTO.h"

// Favourite accounts (kind 1), cards (2) and IBANs (3). The store keeps no
// limit per kind; the screens refuse a sixth favourite themselves.
class FavoritesAccountsDAO {
public:
    QList<QStringList> getFavoritesAccounts() const;          // [number, name] pairs
    QList<QStringList> getFavoritesAccounts(int type) const;  // [number, name] pairs of one kind
    int getFavoritesAccountsSize() const;
    int getFavoritesAccountsSize(int type) const;
    bool deleteFavoritesAccounts(const QString& number) const;
    // Removes only a favourite whose number is "0".
    bool deleteFavoritesAccounts() const;
    // Stores the record, replacing any favourite with the same number (the
    // latest save wins and moves to the end of the order).
    bool setFavoriteAccount(const FavoritesAccountsDTO& favorite) const;
    // Changes the name and kind of the favourite with the record's number;
    // answers whether the store took the change.
    bool editFavoriteAccount(const FavoritesAccountsDTO& favorite) const;
};

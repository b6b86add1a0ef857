#pragma once
#include <QString>

// A favourite transfer destination: the name the user gave it, its number
// (ASCII digits) and its kind (1 account, 2 card, 3 IBAN).
struct FavoritesAccountsDTO {
    QString name;
    QString number;
    int type = 0;
};

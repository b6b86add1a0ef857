#pragma once
#include <QStringList>

// A list of favourite loan numbers and whether the table held none.
struct FavoritesFacilitiesDTO {
    QStringList favoritesFacilities;
    bool istblFacilitiesEmpty = false;
};

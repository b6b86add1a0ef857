/*
 * Forwards each loan-number call to DataBaseEngine's static methods and returns their result; list
 * replacement and the single add each run in one transaction inside the engine.
 */
#include "store/FavoritesFacilitiesDAO.h"

#include "store/DataBaseEngine.h"

QStringList FavoritesFacilitiesDAO::getFavoritesFacilities(int type) const {
    return DataBaseEngine::getFavoritesFacilities(type);
}

bool FavoritesFacilitiesDAO::setFavoritesFacilities(const QStringList& numbers) const {
    return DataBaseEngine::setFavoritesFacilities(numbers);
}

bool FavoritesFacilitiesDAO::setFavoritesFacilitiy(const QString& number) const {
    return DataBaseEngine::setFavoritesFacilitiy(number);
}

bool FavoritesFacilitiesDAO::deleteFavoritesFacilities() const {
    return DataBaseEngine::deleteFavoritesFacilities();
}

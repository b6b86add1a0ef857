#pragma once
#include <QString>
#include <QStringList>

// Loan numbers: kind 1 the user's favourite loans (at most five added one by
// one), kind 2 the list the bank sent last.
class FavoritesFacilitiesDAO {
public:
    QStringList getFavoritesFacilities(int type) const;
    bool setFavoritesFacilities(const QStringList& numbers) const;
    // false when five favourite loans are stored already (nothing added).
    bool setFavoritesFacilitiy(const QString& number) const;
    bool deleteFavoritesFacilities() const;
};

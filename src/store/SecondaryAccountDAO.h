#pragma once
#include <QString>
#include <QStringList>

// A card's secondary accounts; the card number is given without its 6-digit prefix.
class SecondaryAccountDAO {
public:
    QStringList secondaryAccountFetch(const QString& cardNo) const;
    int getSecondaryAccountSize(const QString& cardNo) const;
};

#pragma once
#include <QString>

// The bundle's localized strings: the text is its own key, and a text without
// an entry comes back unchanged. Entries live in ":/bundle/Localizable.strings"
// as lines of the form "key" = "value";
class Localization {
public:
    static QString localizedString(const QString& key);
};

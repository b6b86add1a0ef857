#pragma once
#include <QByteArray>
#include <optional>

// Fills the bank table or the chequebook-type table from a property list (a
// dict of two arrays paired by index: names and codes). The rows go in
// together or not at all: when any code is in the table already (the table
// was seeded by an earlier run) nothing is added, so the first run on an
// empty table fills it and later runs leave it alone.
class SeedTable {
public:
    enum class Kind { Banks, ChequeBookTypes };

    // True when the rows were added, there was nothing to add, or the table
    // holds seeded rows already; false when the file, the list or a statement failed.
    static bool seed(Kind kind, const std::optional<QByteArray>& propertyList);
};

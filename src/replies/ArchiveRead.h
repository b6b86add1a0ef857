#pragma once

#include <QString>

#include "messaging/CommonResponseDTO.h"

// What the reply parsers read from the store, in one place: the archived
// reply of a row and the chequebook-type names. No other file of the parsers
// includes the store.
class ArchiveRead {
public:
    // The archived reply of row `archiveId`; an empty reply for an unknown row.
    static CommonResponseDTO reply(int archiveId);
    // The name of a chequebook type from the local table; "" when unknown.
    static QString chequeBookName(int code);

    // A parser's archive-id entry point: `parse` applied to the archived reply
    // of the row. A parser declares it as
    //   static R getX(int archiveId) { return ArchiveRead::parsed(archiveId, getX); }
    // beside its `getX(const CommonResponseDTO&)`.
    template <class R>
    static R parsed(int archiveId, R (*parse)(const CommonResponseDTO&)) {
        return parse(reply(archiveId));
    }
};

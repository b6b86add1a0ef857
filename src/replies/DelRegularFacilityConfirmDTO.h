#pragma once

#include <QList>
#include <QString>

#include "replies/RegularFacilityPaymentRecieptDTO.h"

// The standing payments of a loan contract offered for cancelling (reply 59, held).
struct DelRegularFacilityConfirmDTO {
    int command = 0;
    int accountType = 0;
    QString account;                                   // without leading zeros
    QString contractNumber;                            // without leading zeros
    QList<RegularFacilityPaymentRecieptDTO> payments;  // facilityPaymentNo and firstDate set
    bool readWhole = false;                            // every field of the layout was read whole
};

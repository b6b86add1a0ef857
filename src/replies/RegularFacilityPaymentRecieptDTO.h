#pragma once

#include <QString>

// Standing loan payment receipt (reply 57), its cancellation receipt (reply 61), and
// one standing payment of the list of reply 59.
struct RegularFacilityPaymentRecieptDTO {
    int accountType = 0;
    QString accountNumber;  // as received
    QString facilityIdentifier;
    QString facilityAmount;
    QString facilityPaymentNo;
    QString firstDate;
    QString secDate;    // reply 57 only
    QString ownerName;  // decoded
    QString reciveDate;
    QString reciveTime;
    QString repaymentCount;  // not set
    QString actionDate;      // not set
    QString actionTime;      // not set
    bool readWhole = false;  // every field of the layout was read whole
};

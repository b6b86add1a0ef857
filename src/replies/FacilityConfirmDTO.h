#pragma once

#include <QString>

// Loan instalment payment, confirmation (reply 45, held).
struct FacilityConfirmDTO {
    int command = 0;
    int accountType = 0;
    QString accountNumber;    // without leading zeros
    QString contractNumber;   // without leading zeros
    QString amount;           // without leading zeros
    QString smPaymentAmount;  // without leading zeros
    QString ownerName;        // decoded
    QString facilitySts;      // 6 characters as received
    QString ctrctOrgUntCd;    // 6 characters as received
    QString fcltyTypCd;       // 6 characters as received
    QString intCustID;        // without leading zeros
    QString payerID;          // never set
    bool readWhole = false;   // every field of the layout was read whole
};

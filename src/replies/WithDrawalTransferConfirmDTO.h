#pragma once

#include <QString>

// Cardless-withdrawal order confirmation (reply 81, held).
struct WithDrawalTransferConfirmDTO {
    int command = 0;
    int accountType = 0;
    QString pan;             // the head's account field as received: the card without its prefix
    QString accountNumber;   // account charged, without leading zeros
    QString amount;          // without leading zeros
    QString comissionFee;    // 6 digits
    QString ePaas;           // sent back unchanged
    QString otp;             // 4 characters, sent back unchanged
    QString mobile;          // 10 digits, without the leading "0"
    QString name;            // 40 characters as received
    bool readWhole = false;  // every field of the layout was read whole
};

#pragma once

#include <QString>

// Linking a secondary account to a card, confirmation (reply 65, held).
struct CardSecondaryAccountConnectionConfirmDTO {
    int command = 0;
    int accType = 0;
    QString accNum;          // without leading zeros
    QString pin;             // card without its prefix, 10 digits
    QString CommisionFee;    // 6 digits
    QString accNumCom;       // account to link, 10 digits
    bool readWhole = false;  // every field of the layout was read whole
};

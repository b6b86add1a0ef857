#pragma once

#include <QString>
#include <QStringList>

// Charge PINs bought earlier (reply 43); element k of the four lists is purchase k.
struct ChargeInquiryRecieptDTO {
    int chargeInquiryRecieptLenght = 0;  // purchases read
    QStringList ActionDate;              // yyMMdd
    QStringList SerialNumber;
    QStringList PinNumber;
    QStringList MobileOpratorCode;  // one character, a product code
    QString reciveDate;
    QString reciveTime;
    bool readWhole = false;  // every field of the layout was read whole
};

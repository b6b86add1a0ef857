#pragma once

#include <QString>

// One received reply as the archive keeps it: the head decoded by the reply
// dispatcher and the payload that the reply parsers cut into fields.
struct CommonResponseDTO {
    int commandType = 0;    // the reply code (request code + 1)
    int accountType = 0;    // account type of the reply head
    int ID = 0;             // archive row id; no archive operation fills it
    QString accountNumber;  // the head's 10 account characters as received
    QString nextSegment;    // the payload: the reply text after its head
    QString receiveDate;    // arrival date, 6 digits yyMMdd, Persian calendar
    QString receiveTime;    // arrival time, 4 digits HHmm
    int isRead = 0;         // 0 unread, 1 read
};

/*
 * Reads reply 69 via readArchived with this table, trimming the account.
 */
#include "replies/ChargeBuyTopUpRecieptDAO.h"

#include "replies/ReplyLayout.h"

using namespace replylayout;
using R = ChargeBuyTopUpRecieptDTO;

namespace {
// All six fields are fixed and contiguous, ending at 38 + 4 = 42 characters; only detectionNumber
// drops leading zeros.
const Field<R> kLayout[] = {
    {0, 3, Kind::Raw, 0, &R::mobileOpratorCode},  {3, 11, Kind::Raw, 0, &R::mobilelNumber},
    {14, 16, Kind::Raw, Nz, &R::detectionNumber}, {30, 2, Kind::Raw, 0, &R::profileID},
    {32, 6, Kind::Raw, 0, &R::actionDate},        {38, 4, Kind::Raw, 0, &R::actionTime},
};
}  // namespace

ChargeBuyTopUpRecieptDTO ChargeBuyTopUpRecieptDAO::getChargeBuyReciept(const CommonResponseDTO& reply) {
    return readArchived<R>(reply, kLayout, AccountTrimmed);
}

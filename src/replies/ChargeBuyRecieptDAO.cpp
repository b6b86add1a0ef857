/*
 * Reads reply 41 through readArchived with this table, trimming the account.
 */
#include "replies/ChargeBuyRecieptDAO.h"

#include "replies/ReplyLayout.h"

using namespace replylayout;
using R = ChargeBuyRecieptDTO;

namespace {
// After the length-prefixed amount at 3, each field follows the previous one at -1; only the two
// Nz fields lose leading zeros.
const Field<R> kLayout[] = {
    {0, 3, Kind::Raw, 0, &R::mobileOpratorCode}, {3, 1, Kind::Var1, 0, &R::amount},
    {-1, 2, Kind::Var2, 0, &R::serialNumber},    {-1, 2, Kind::Var2, 0, &R::chargeCode},
    {-1, 9, Kind::Raw, Nz, &R::detectionNumber}, {-1, 12, Kind::Raw, Nz, &R::assistancePhoneNumber},
    {-1, 6, Kind::Raw, 0, &R::actionDate},       {-1, 4, Kind::Raw, 0, &R::actionTime},
};
}  // namespace

ChargeBuyRecieptDTO ChargeBuyRecieptDAO::getChargeBuyReciept(const CommonResponseDTO& reply) {
    return readArchived<R>(reply, kLayout, AccountTrimmed);
}

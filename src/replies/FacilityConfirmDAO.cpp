/*
 * Reads held reply 45 from its string through readHeld, first the held head and then this table.
 */
#include "replies/FacilityConfirmDAO.h"

#include "replies/ReplyLayout.h"

using namespace replylayout;
using R = FacilityConfirmDTO;

namespace {
// After the length-prefixed amount at 18, each field follows the previous one at -1.
const Field<R> kLayout[] = {
    {0, 18, Kind::Raw, Nz, &R::contractNumber},   {18, 1, Kind::Var1, Nz, &R::amount},
    {-1, 1, Kind::Var1, Nz, &R::smPaymentAmount}, {-1, 40, Kind::Raw, Name, &R::ownerName},
    {-1, 6, Kind::Raw, 0, &R::facilitySts},       {-1, 6, Kind::Raw, 0, &R::ctrctOrgUntCd},
    {-1, 6, Kind::Raw, 0, &R::fcltyTypCd},        {-1, 6, Kind::Raw, Nz, &R::intCustID},
};
}  // namespace

FacilityConfirmDTO FacilityConfirmDAO::getFacilityConfirm(const QString& reply) {
    return readHeld(reply, kHeldHead<R>, kLayout);
}

#include "replies/FacilityConfirmDAO.h"

#include "replies/ReplyLayout.h"

using namespace replylayout;
using R = FacilityConfirmDTO;

namespace {
const Field<R> kHead[] = {
    {0, 2, Kind::HeldCode, 0, &R::command},
    {2, 1, Kind::Dec, 0, &R::accountType},
    {3, 10, Kind::Raw, Nz, &R::accountNumber},
};
const Field<R> kLayout[] = {
    {0, 18, Kind::Raw, Nz, &R::contractNumber},   {18, 1, Kind::Var1, Nz, &R::amount},
    {-1, 1, Kind::Var1, Nz, &R::smPaymentAmount}, {-1, 40, Kind::Raw, Name, &R::ownerName},
    {-1, 6, Kind::Raw, 0, &R::facilitySts},       {-1, 6, Kind::Raw, 0, &R::ctrctOrgUntCd},
    {-1, 6, Kind::Raw, 0, &R::fcltyTypCd},        {-1, 6, Kind::Raw, Nz, &R::intCustID},
};
}  // namespace

FacilityConfirmDTO FacilityConfirmDAO::getFacilityConfirm(const QString& reply) {
    R r;
    ReplyCursor c(reply);
    r.readWhole = readFields(c, r, kHead) && readFields(c, r, kLayout, 13);
    return r;
}

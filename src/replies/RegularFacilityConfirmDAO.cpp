#include "replies/RegularFacilityConfirmDAO.h"

#include "replies/ReplyLayout.h"

using namespace replylayout;
using R = RegularFacilityConfirmDTO;

namespace {
// Both dates turn Persian digits into Latin ones, and the name is decoded through the wire
// character map.
const Field<R> kLayout[] = {
    {0, 18, Kind::Raw, Nz, &R::contractNumber}, {18, 1, Kind::Var1, Nz, &R::amount},
    {-1, 6, Kind::Raw, En, &R::fDate},          {-1, 6, Kind::Raw, En, &R::sDate},
    {-1, 40, Kind::Raw, Name, &R::ownerName},
};
}  // namespace

RegularFacilityConfirmDTO RegularFacilityConfirmDAO::getRegularFacilityConfirm(const QString& reply) {
    // readHeld starts the layout's positions at 13, the end of the held head; readWhole needs both
    // tables whole.
    return readHeld(reply, kHeldHead<R>, kLayout);
}

#include "replies/RegularFacilityPaymentRecieptDAO.h"

#include "replies/ReplyLayout.h"

using namespace replylayout;
using R = RegularFacilityPaymentRecieptDTO;

namespace {
// Read while the payload has a character for the field; the holder's name
// then follows without a test.
const Field<R> kLayout[] = {
    {0, 18, Kind::Raw, IfData, &R::facilityIdentifier},
    {18, 1, Kind::Var1, IfData, &R::facilityAmount},
    {-1, 10, Kind::Raw, IfData, &R::facilityPaymentNo},
    {-1, 6, Kind::Raw, IfData, &R::firstDate},
    {-1, 6, Kind::Raw, IfData, &R::secDate},
    {-1, 40, Kind::Raw, Name, &R::ownerName},
};
}  // namespace

RegularFacilityPaymentRecieptDTO RegularFacilityPaymentRecieptDAO::getRegularFacilityPaymentReciept(
    const CommonResponseDTO& reply) {
    return readArchived<R>(reply, kLayout, AccountAsSent);
}

#include "replies/RegularFacilityPaymentRecieptDAO.h"

#include "replies/ReplyLayout.h"
#include "store/DataBaseEngine.h"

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
    int archiveId) {
    return getRegularFacilityPaymentReciept(DataBaseEngine::archiveRead(archiveId));
}

RegularFacilityPaymentRecieptDTO RegularFacilityPaymentRecieptDAO::getRegularFacilityPaymentReciept(
    const CommonResponseDTO& reply) {
    R r;
    r.reciveDate = reply.receiveDate;
    r.reciveTime = reply.receiveTime;
    r.accountType = reply.accountType;
    r.accountNumber = reply.accountNumber;
    ReplyCursor c(reply.nextSegment);
    r.readWhole = readFields(c, r, kLayout);
    return r;
}

#include "replies/FacilityPaymentRecieptDAO.h"

#include "replies/ReplyLayout.h"
#include "util/Utility.h"

using namespace replylayout;
using R = FacilityPaymentRecieptDTO;

namespace {
// Read while the payload has a character for the field; the holder's name
// then follows without a test.
const Field<R> kLayout[] = {
    {0, 18, Kind::Raw, IfData, &R::facilityIdentifier}, {18, 10, Kind::Raw, IfData, &R::transactionNumber},
    {28, 2, Kind::Raw, IfData, &R::repaymentCount},     {30, 1, Kind::Var1, IfData, &R::otherAmount},
    {-1, 1, Kind::Var1, IfData, &R::fineAmount},        {-1, 1, Kind::Var1, IfData, &R::gainAmount},
    {-1, 1, Kind::Var1, IfData, &R::realAmount},        {-1, 6, Kind::Raw, IfData, &R::actionDate},
    {-1, 4, Kind::Raw, IfData, &R::actionTime},         {-1, 40, Kind::Raw, Name, &R::ownerName},
};
}  // namespace

FacilityPaymentRecieptDTO FacilityPaymentRecieptDAO::getChargeConfirmReciept(const CommonResponseDTO& reply) {
    R r = readArchived<R>(reply, kLayout, AccountAsSent);
    // The payment is the sum of the amounts that were read (an amount not
    // read counts 0). Each has at most 15 digits, so the sum fits.
    qint64 total = 0;
    for (const QString* amount : {&r.otherAmount, &r.fineAmount, &r.gainAmount, &r.realAmount})
        total += Utility::stringToLong(*amount);
    r.facilityAmount = QString::number(total);
    return r;
}

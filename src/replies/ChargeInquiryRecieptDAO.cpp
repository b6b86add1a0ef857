#include "replies/ChargeInquiryRecieptDAO.h"

#include "replies/ReplyLayout.h"

using namespace replylayout;
using R = ChargeInquiryRecieptDTO;

namespace {
const Field<R> kPurchase[] = {
    {-1, 6, Kind::Raw, 0, &R::ActionDate},
    {-1, 2, Kind::Var2, 0, &R::SerialNumber},
    {-1, 2, Kind::Var2, 0, &R::PinNumber},
    {-1, 1, Kind::Raw, 0, &R::MobileOpratorCode},
};
}  // namespace

ChargeInquiryRecieptDTO ChargeInquiryRecieptDAO::getChargeInquiryReciept(const CommonResponseDTO& reply) {
    R r;
    takeArchivedHead(r, reply, AccountAsSent);
    ReplyCursor c(reply.nextSegment);
    // An empty payload announces no purchase.
    const int count = c.hasData() ? *c.takeHex(1) : 0;
    // The screen walks chargeInquiryRecieptLenght elements of every list, so
    // it counts the purchases read whole, never more than the reply holds.
    while (r.chargeInquiryRecieptLenght < count && readGroup(c, r, kPurchase)) ++r.chargeInquiryRecieptLenght;
    r.readWhole = r.chargeInquiryRecieptLenght == count;
    return r;
}

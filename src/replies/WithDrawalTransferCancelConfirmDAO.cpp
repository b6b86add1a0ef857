/*
 * Parses the held cardless-withdrawal cancellation confirmation. The held head is read as sent
 * into accType and accNum, then the layout. Every field has flag 0 and is kept exactly as
 * received.
 */
#include "replies/WithDrawalTransferCancelConfirmDAO.h"

#include "replies/ReplyLayout.h"

using namespace replylayout;
using R = WithDrawalTransferCancelConfirmDTO;

namespace {
// Only the request id and the amount have fixed offsets. The amount and logID are both Var1, and
// each field after the amount uses -1.
const Field<R> kLayout[] = {
    {0, 16, Kind::Raw, 0, &R::coreReqId},      {16, 1, Kind::Var1, 0, &R::amount},
    {-1, 6, Kind::Raw, 0, &R::activationDate}, {-1, 4, Kind::Raw, 0, &R::activationTime},
    {-1, 6, Kind::Raw, 0, &R::expirationDate}, {-1, 4, Kind::Raw, 0, &R::expirationTime},
    {-1, 1, Kind::Var1, 0, &R::logID},         {-1, 5, Kind::Raw, 0, &R::serviceID},
    {-1, 10, Kind::Raw, 0, &R::mobileNumber},
};
}  // namespace

WithDrawalTransferCancelConfirmDTO WithDrawalTransferCancelConfirmDAO::getWithDrawalTransferCancelConfirm(
    const QString& reply) {
    return readHeld(reply, kHeldHeadAsSent<R, &R::accType, &R::accNum>, kLayout);
}

/*
 * Reads held reply 65 from its string via readHeld, with kHexHead filling accType and accNum
 * first.
 */
#include "replies/CardSecondaryAccountConnectionConfirmDAO.h"

#include "replies/ReplyLayout.h"

using namespace replylayout;
using R = CardSecondaryAccountConnectionConfirmDTO;

namespace {
// The fixed fields span 26 characters (10 + 6 + 10), and flags 0 keep each as received.
const Field<R> kLayout[] = {
    {0, 10, Kind::Raw, 0, &R::pin},
    {10, 6, Kind::Raw, 0, &R::CommisionFee},
    {16, 10, Kind::Raw, 0, &R::accNumCom},
};
}  // namespace

CardSecondaryAccountConnectionConfirmDTO
CardSecondaryAccountConnectionConfirmDAO::getCardSecondaryAccountConnectionConfirm(const QString& reply) {
    return readHeld(reply, kHexHead<R, &R::accType, &R::accNum>, kLayout);
}

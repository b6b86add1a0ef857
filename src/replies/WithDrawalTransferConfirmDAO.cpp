/*
 * Parses the held cardless-withdrawal order confirmation. The held head's account goes into pan,
 * then the layout fills the charged account, amount, fee, the values sent back and the holder's
 * name.
 */
#include "replies/WithDrawalTransferConfirmDAO.h"

#include "replies/ReplyLayout.h"

using namespace replylayout;
using R = WithDrawalTransferConfirmDTO;

namespace {
// ePaas and otp have flag 0, so they stay as received for the next step. Only the account and
// amount get Nz.
const Field<R> kLayout[] = {
    {0, 10, Kind::Raw, Nz, &R::accountNumber},
    {10, 1, Kind::Var1, Nz, &R::amount},
    {-1, 6, Kind::Raw, 0, &R::comissionFee},
    {-1, 1, Kind::Var1, 0, &R::ePaas},
    {-1, 4, Kind::Raw, 0, &R::otp},
    {-1, 10, Kind::Raw, 0, &R::mobile},
    {-1, 40, Kind::Raw, Words, &R::name},
};
}  // namespace

WithDrawalTransferConfirmDTO WithDrawalTransferConfirmDAO::getWithDrawalTransferConfirm(
    const QString& reply) {
    // The head's account field carries the card, without its prefix.
    return readHeld(reply, kHeldHeadAsSent<R, &R::accountType, &R::pan>, kLayout);
}

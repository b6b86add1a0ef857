#include "replies/WithDrawalTransferCancelConfirmDAO.h"

#include "replies/ReplyLayout.h"

using namespace replylayout;
using R = WithDrawalTransferCancelConfirmDTO;

namespace {
const Field<R> kHead[] = {
    {0, 2, Kind::HeldCode, 0, &R::command},
    {2, 1, Kind::Dec, 0, &R::accType},
    {3, 10, Kind::Raw, 0, &R::accNum},
};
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
    R r;
    ReplyCursor c(reply);
    r.readWhole = readFields(c, r, kHead) && readFields(c, r, kLayout, 13);
    return r;
}

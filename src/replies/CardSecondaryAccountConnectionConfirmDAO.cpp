#include "replies/CardSecondaryAccountConnectionConfirmDAO.h"

#include "replies/ReplyLayout.h"

using namespace replylayout;
using R = CardSecondaryAccountConnectionConfirmDTO;

namespace {
const Field<R> kHead[] = {
    {0, 2, Kind::Hex, 0, &R::command},
    {2, 1, Kind::Dec, 0, &R::accType},
    {3, 10, Kind::Raw, Nz, &R::accNum},
};
const Field<R> kLayout[] = {
    {0, 10, Kind::Raw, 0, &R::pin},
    {10, 6, Kind::Raw, 0, &R::CommisionFee},
    {16, 10, Kind::Raw, 0, &R::accNumCom},
};
}  // namespace

CardSecondaryAccountConnectionConfirmDTO
CardSecondaryAccountConnectionConfirmDAO::getCardSecondaryAccountConnectionConfirm(const QString& reply) {
    R r;
    ReplyCursor c(reply);
    r.readWhole = readFields(c, r, kHead) && readFields(c, r, kLayout, 13);
    return r;
}

/*
 * Parses the cardless-withdrawal order receipt from an archived reply. The trimmed head comes
 * first, then card, amount, fee and transfer number with Nz, then creation and expiry date and
 * time as received.
 */
#include "replies/WithDrawalTransferReceiptDAO.h"

#include "replies/ReplyLayout.h"

using namespace replylayout;
using R = WithDrawalTransferReceiptDTO;

namespace {
// The amount starts at 10 and is Var1. Each field after it uses -1 and follows in order.
const Field<R> kLayout[] = {
    {0, 10, Kind::Raw, Nz, &R::pan},          {10, 1, Kind::Var1, Nz, &R::amount},
    {-1, 6, Kind::Raw, Nz, &R::commisionFee}, {-1, 16, Kind::Raw, Nz, &R::transferNo},
    {-1, 6, Kind::Raw, 0, &R::createDate},    {-1, 4, Kind::Raw, 0, &R::createTime},
    {-1, 6, Kind::Raw, 0, &R::expireDate},    {-1, 4, Kind::Raw, 0, &R::expireTime},
};
}  // namespace

WithDrawalTransferReceiptDTO WithDrawalTransferReceiptDAO::getWithDrawalTransferReceipt(
    const CommonResponseDTO& reply) {
    return readArchived<R>(reply, kLayout, AccountTrimmed | KeepsCommand);
}

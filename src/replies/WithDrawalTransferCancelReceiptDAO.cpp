/*
 * Parses the cardless-withdrawal cancellation receipt from an archived reply. The trimmed head
 * comes first, then a 16-character transaction number with Nz and Fa, then the amount with Nz.
 */
#include "replies/WithDrawalTransferCancelReceiptDAO.h"

#include "replies/ReplyLayout.h"

using namespace replylayout;
using R = WithDrawalTransferCancelReceiptDTO;

namespace {
const Field<R> kLayout[] = {
    {0, 16, Kind::Raw, Nz | Fa, &R::TrancactionNo},
    {16, 1, Kind::Var1, Nz, &R::amount},
};
}  // namespace

WithDrawalTransferCancelReceiptDTO WithDrawalTransferCancelReceiptDAO::getWithDrawalTransferCancelReceipt(
    const CommonResponseDTO& reply) {
    return readArchived<R>(reply, kLayout, AccountTrimmed | KeepsCommand);
}

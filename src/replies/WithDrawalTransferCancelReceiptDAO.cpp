#include "replies/WithDrawalTransferCancelReceiptDAO.h"

#include "replies/ReplyLayout.h"
#include "store/DataBaseEngine.h"
#include "util/Utility.h"

using namespace replylayout;
using R = WithDrawalTransferCancelReceiptDTO;

namespace {
const Field<R> kLayout[] = {
    {0, 16, Kind::Raw, Nz | Fa, &R::TrancactionNo},
    {16, 1, Kind::Var1, Nz, &R::amount},
};
}  // namespace

WithDrawalTransferCancelReceiptDTO WithDrawalTransferCancelReceiptDAO::getWithDrawalTransferCancelReceipt(
    int archiveId) {
    return getWithDrawalTransferCancelReceipt(DataBaseEngine::archiveRead(archiveId));
}

WithDrawalTransferCancelReceiptDTO WithDrawalTransferCancelReceiptDAO::getWithDrawalTransferCancelReceipt(
    const CommonResponseDTO& reply) {
    R r;
    r.command = reply.commandType;
    r.ReceiveDate = reply.receiveDate;
    r.ReceiveTime = reply.receiveTime;
    r.accountType = reply.accountType;
    r.accountNumber = Utility::removeLeftZero(reply.accountNumber);
    ReplyCursor c(reply.nextSegment);
    r.readWhole = readFields(c, r, kLayout);
    return r;
}

#include "replies/WithDrawalTransferReceiptDAO.h"

#include "replies/ReplyLayout.h"
#include "store/DataBaseEngine.h"
#include "util/Utility.h"

using namespace replylayout;
using R = WithDrawalTransferReceiptDTO;

namespace {
const Field<R> kLayout[] = {
    {0, 10, Kind::Raw, Nz, &R::pan},          {10, 1, Kind::Var1, Nz, &R::amount},
    {-1, 6, Kind::Raw, Nz, &R::commisionFee}, {-1, 16, Kind::Raw, Nz, &R::transferNo},
    {-1, 6, Kind::Raw, 0, &R::createDate},    {-1, 4, Kind::Raw, 0, &R::createTime},
    {-1, 6, Kind::Raw, 0, &R::expireDate},    {-1, 4, Kind::Raw, 0, &R::expireTime},
};
}  // namespace

WithDrawalTransferReceiptDTO WithDrawalTransferReceiptDAO::getWithDrawalTransferReceipt(int archiveId) {
    return getWithDrawalTransferReceipt(DataBaseEngine::archiveRead(archiveId));
}

WithDrawalTransferReceiptDTO WithDrawalTransferReceiptDAO::getWithDrawalTransferReceipt(
    const CommonResponseDTO& reply) {
    R r;
    r.command = reply.commandType;
    r.receiveDate = reply.receiveDate;
    r.receiveTime = reply.receiveTime;
    r.accountType = reply.accountType;
    r.accountNo = Utility::removeLeftZero(reply.accountNumber);
    ReplyCursor c(reply.nextSegment);
    r.readWhole = readFields(c, r, kLayout);
    return r;
}

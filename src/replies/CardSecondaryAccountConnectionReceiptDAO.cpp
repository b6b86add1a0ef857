#include "replies/CardSecondaryAccountConnectionReceiptDAO.h"

#include "replies/ReplyLayout.h"
#include "store/DataBaseEngine.h"
#include "util/Utility.h"

using namespace replylayout;
using R = CardSecondaryAccountConnectionReceiptDTO;

namespace {
const Field<R> kLayout[] = {
    {0, 10, Kind::Raw, 0, &R::pin},
    {10, 6, Kind::Raw, 0, &R::commisionFee},
    {16, 11, Kind::Raw, 0, &R::transNo},
    {27, 10, Kind::Raw, 0, &R::accountNumberCom},
};
}  // namespace

CardSecondaryAccountConnectionReceiptDTO
CardSecondaryAccountConnectionReceiptDAO::getCardSecondaryAccountConnectivityReciept(int archiveId) {
    return getCardSecondaryAccountConnectivityReciept(DataBaseEngine::archiveRead(archiveId));
}

CardSecondaryAccountConnectionReceiptDTO
CardSecondaryAccountConnectionReceiptDAO::getCardSecondaryAccountConnectivityReciept(
    const CommonResponseDTO& reply) {
    R r;
    r.ReceiveDate = reply.receiveDate;
    r.ReceiveTime = reply.receiveTime;
    r.accountType = reply.accountType;
    r.accountNumber = Utility::removeLeftZero(reply.accountNumber);
    ReplyCursor c(reply.nextSegment);
    r.readWhole = readFields(c, r, kLayout);
    return r;
}

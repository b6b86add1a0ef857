#include "replies/PayaCancelReceiptDAO.h"

#include "replies/ReplyLayout.h"
#include "store/DataBaseEngine.h"
#include "util/Utility.h"

using namespace replylayout;
using R = PayaCancelReceiptDTO;

namespace {
const Field<R> kLayout[] = {
    {0, 24, Kind::Raw, 0, &R::iBan},
    {24, 1, Kind::Var1, Nz, &R::amount},
    {-1, 6, Kind::Raw, 0, &R::date},
    {-1, 4, Kind::Raw, 0, &R::time},
};
}  // namespace

PayaCancelReceiptDTO PayaCancelReceiptDAO::getPayaCancelReceipt(int archiveId) {
    return getPayaCancelReceipt(DataBaseEngine::archiveRead(archiveId));
}

PayaCancelReceiptDTO PayaCancelReceiptDAO::getPayaCancelReceipt(const CommonResponseDTO& reply) {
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

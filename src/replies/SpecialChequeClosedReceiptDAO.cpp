#include "replies/SpecialChequeClosedReceiptDAO.h"

#include "replies/ReplyLayout.h"
#include "store/DataBaseEngine.h"
#include "util/Utility.h"

using namespace replylayout;
using R = SpecialChequeClosedReceiptDTO;

namespace {
const Field<R> kLayout[] = {
    {0, 6, Kind::Raw, Nz, &R::seri},
    {6, 8, Kind::Raw, Nz, &R::serial},
    {14, 1, Kind::Var1, Nz, &R::amount},
    {-1, 6, Kind::Raw, Nz, &R::commissionFee},
};
}  // namespace

SpecialChequeClosedReceiptDTO SpecialChequeClosedReceiptDAO::getSpecialChequeClosedReceipt(int archiveId) {
    return getSpecialChequeClosedReceipt(DataBaseEngine::archiveRead(archiveId));
}

SpecialChequeClosedReceiptDTO SpecialChequeClosedReceiptDAO::getSpecialChequeClosedReceipt(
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

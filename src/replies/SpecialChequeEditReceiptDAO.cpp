#include "replies/SpecialChequeEditReceiptDAO.h"

#include "replies/ReplyLayout.h"
#include "store/DataBaseEngine.h"
#include "util/Utility.h"

using namespace replylayout;
using R = SpecialChequeEditReceiptDTO;

namespace {
const Field<R> kLayout[] = {
    {0, 4, Kind::Raw, Nz, &R::seri},
    {4, 8, Kind::Raw, Nz, &R::serial},
    {12, 6, Kind::Raw, 0, &R::chequeDate},
    {18, 1, Kind::Var1, Nz, &R::amount},
};
}  // namespace

SpecialChequeEditReceiptDTO SpecialChequeEditReceiptDAO::getSpecialChequeEditReceipt(int archiveId) {
    return getSpecialChequeEditReceipt(DataBaseEngine::archiveRead(archiveId));
}

SpecialChequeEditReceiptDTO SpecialChequeEditReceiptDAO::getSpecialChequeEditReceipt(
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

#include "replies/ChequeBookReceiptDAO.h"

#include "replies/ReplyLayout.h"
#include "store/DataBaseEngine.h"
#include "util/Utility.h"

using namespace replylayout;
using R = ChequeBookReceiptDTO;

namespace {
const Field<R> kLayout[] = {
    {0, 1, Kind::Var1, Nz | Fa, &R::transactionNumber},
};
}  // namespace

ChequeBookReceiptDTO ChequeBookReceiptDAO::getChequeBookRequestReceipt(int archiveId) {
    return getChequeBookRequestReceipt(DataBaseEngine::archiveRead(archiveId));
}

ChequeBookReceiptDTO ChequeBookReceiptDAO::getChequeBookRequestReceipt(const CommonResponseDTO& reply) {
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

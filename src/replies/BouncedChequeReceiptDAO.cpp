#include "replies/BouncedChequeReceiptDAO.h"

#include "replies/ReplyLayout.h"
#include "store/DataBaseEngine.h"
#include "util/Utility.h"

using namespace replylayout;
using R = BouncedChequeReceiptDTO;

namespace {
const Field<R> kLayout[] = {
    {0, 10, Kind::Raw, Nz | Fa, &R::supplierChequeAccountNumber},
    {10, 6, Kind::Raw, Nz | Fa, &R::ChequeSeri},
    {16, 8, Kind::Raw, Nz | Fa, &R::ChequeSerial},
    {24, 1, Kind::Var1, Nz, &R::chequeAmount},
    {-1, 12, Kind::Raw, Nz | Fa, &R::transactionNumber},
};
}  // namespace

BouncedChequeReceiptDTO BouncedChequeReceiptDAO::getBouncedChequeReceipt(int archiveId) {
    return getBouncedChequeReceipt(DataBaseEngine::archiveRead(archiveId));
}

BouncedChequeReceiptDTO BouncedChequeReceiptDAO::getBouncedChequeReceipt(const CommonResponseDTO& reply) {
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

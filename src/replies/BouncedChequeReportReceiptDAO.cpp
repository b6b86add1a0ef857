#include "replies/BouncedChequeReportReceiptDAO.h"

#include "replies/ReplyLayout.h"
#include "store/DataBaseEngine.h"
#include "util/Utility.h"

using namespace replylayout;
using R = BouncedChequeReportReceiptDTO;

namespace {
const Field<R> kLayout[] = {
    {0, 6, Kind::Raw, Nz | Fa, &R::ChequeSeri},  {6, 8, Kind::Raw, Nz | Fa, &R::ChequeSerial},
    {14, 1, Kind::Var1, Nz, &R::chequeAmount},   {-1, 6, Kind::Raw, Nz | Fa, &R::chequeDate},
    {-1, 6, Kind::Raw, Nz | Fa, &R::statusDate},
};
}  // namespace

BouncedChequeReportReceiptDTO BouncedChequeReportReceiptDAO::getBouncedChequeReportReceipt(int archiveId) {
    return getBouncedChequeReportReceipt(DataBaseEngine::archiveRead(archiveId));
}

BouncedChequeReportReceiptDTO BouncedChequeReportReceiptDAO::getBouncedChequeReportReceipt(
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

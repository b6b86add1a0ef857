#include "replies/BankpaymentBillReportReceiptDAO.h"

#include "replies/ReplyLayout.h"
#include "store/DataBaseEngine.h"

using namespace replylayout;
using R = BankpaymentBillReportReceiptDTO;

namespace {
// Every field is read only while the payload has a character for it.
const Field<R> kLayout[] = {
    {0, 13, Kind::Raw, IfData, &R::billId},          {13, 1, Kind::Dec, IfData, &R::billType},
    {14, 1, Kind::PayTime, IfData, &R::paymentTime}, {15, 6, Kind::Raw, IfData, &R::expirationDate},
    {21, 1, Kind::Var1, IfData, &R::amountLimitted}, {-1, 12, Kind::Raw, IfData, &R::reqNo},
    {-1, 25, Kind::Raw, IfData, &R::companyName},
};
}  // namespace

BankpaymentBillReportReceiptDTO BankpaymentBillReportReceiptDAO::getBankpaymentBillReportReceipt(
    int archiveId) {
    return getBankpaymentBillReportReceipt(DataBaseEngine::archiveRead(archiveId));
}

BankpaymentBillReportReceiptDTO BankpaymentBillReportReceiptDAO::getBankpaymentBillReportReceipt(
    const CommonResponseDTO& reply) {
    R r;
    r.receiveDate = reply.receiveDate;
    r.receiveTime = reply.receiveTime;
    r.accountType = reply.accountType;
    r.accountNumber = reply.accountNumber;
    ReplyCursor c(reply.nextSegment);
    r.readWhole = readFields(c, r, kLayout);
    return r;
}

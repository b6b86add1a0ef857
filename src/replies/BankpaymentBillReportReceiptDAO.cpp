/*
 * Parses the archived report of one automatic bill payment order with readArchived, keeping the
 * account as sent. All seven fields are IfData, and the bill id has no Nz flag.
 */
#include "replies/BankpaymentBillReportReceiptDAO.h"

#include "replies/ReplyLayout.h"

using namespace replylayout;
using R = BankpaymentBillReportReceiptDTO;

namespace {
// Every field is read only while the payload has a character for it.
const Field<R> kLayout[] = {
    {0, 13, Kind::Raw, IfData, &R::billId},          {13, 1, Kind::Dec, IfData, &R::billType},
    {14, 1, Kind::PayTime, IfData, &R::paymentTime}, {15, 6, Kind::Raw, IfData, &R::expirationDate},
    {21, 1, Kind::Var1, IfData, &R::amountLimitted}, {-1, 12, Kind::Raw, IfData, &R::reqNo},
    {-1, 25, Kind::Raw, IfData | Words, &R::companyName},
};
}  // namespace

BankpaymentBillReportReceiptDTO BankpaymentBillReportReceiptDAO::getBankpaymentBillReportReceipt(
    const CommonResponseDTO& reply) {
    // The limit amount is a plain string, so its Var1 field has no ZeroNil, and the company name
    // is read with Words rather than Name.
    return readArchived<R>(reply, kLayout, AccountAsSent);
}

/*
 * Parses the archived report of one automatic-charge order with readArchived, keeping the account
 * as sent. All eight fields are IfData.
 */
#include "replies/BankpaymentChargeReportReceiptDAO.h"

#include "replies/ReplyLayout.h"

using namespace replylayout;
using R = BankpaymentChargeReportReceiptDTO;

namespace {
// Every field is read only while the payload has a character for it.
const Field<R> kLayout[] = {
    {0, 12, Kind::Raw, IfData, &R::transactionNum}, {12, 1, Kind::Dec, IfData, &R::requestStatus},
    {13, 10, Kind::Raw, IfData, &R::mobileNum},     {23, 1, Kind::Var1, IfData, &R::chargeAmount},
    {-1, 3, Kind::Raw, IfData, &R::companyCode},    {-1, 6, Kind::Raw, IfData, &R::expDate},
    {-1, 1, Kind::Var1, IfData, &R::maxAmount},     {-1, 40, Kind::Raw, IfData | Words, &R::name},
};
}  // namespace

BankpaymentChargeReportReceiptDTO BankpaymentChargeReportReceiptDAO::getBankpaymentChargeReportReceipt(
    const CommonResponseDTO& reply) {
    // The status digit is read as Dec into a quint8, and the 40-character name with Words. The
    // maximum amount lacks ZeroNil.
    return readArchived<R>(reply, kLayout, AccountAsSent);
}

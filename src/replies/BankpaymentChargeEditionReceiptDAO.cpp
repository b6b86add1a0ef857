/*
 * Parses the archived automatic-charge edition receipt with readArchived, keeping the account as
 * sent. Every field is IfData.
 */
#include "replies/BankpaymentChargeEditionReceiptDAO.h"

#include "replies/ReplyLayout.h"

using namespace replylayout;
using R = BankpaymentChargeEditionReceiptDTO;

namespace {
// Every field is read only while the payload has a character for it.
const Field<R> kLayout[] = {
    {0, 12, Kind::Raw, IfData, &R::transactionNum}, {12, 1, Kind::Raw, IfData, &R::simType},
    {13, 1, Kind::Raw, IfData, &R::chargeType},     {14, 10, Kind::Raw, IfData, &R::mobileNum},
    {24, 1, Kind::Var1, IfData, &R::chargeAmount},  {-1, 3, Kind::Raw, IfData, &R::companyCode},
    {-1, 6, Kind::Raw, IfData, &R::expDate},        {-1, 1, Kind::Var1, IfData, &R::maxAmount},
};
}  // namespace

BankpaymentChargeEditionReceiptDTO BankpaymentChargeEditionReceiptDAO::getBankpaymentChargeEditionReceipt(
    const CommonResponseDTO& reply) {
    // Unlike the activation receipt, the maximum amount here lacks ZeroNil; the DTO documents it
    // as absent or empty when the reply carries none.
    return readArchived<R>(reply, kLayout, AccountAsSent);
}

/*
 * Parses the archived mobile-charge activation receipt with readArchived, keeping the account
 * number as sent. Every layout field is flagged IfData, and the maximum charge amount alone also
 * carries ZeroNil. That amount is the only optional member of the DTO.
 */
#include "replies/BankPaymentActivationReceiptDAO.h"

#include "replies/ReplyLayout.h"

using namespace replylayout;
using R = BankPaymentActivationReceiptDTO;

namespace {
// Every field is read only while the payload has a character for it.
const Field<R> kLayout[] = {
    {0, 3, Kind::Raw, IfData, &R::operatorCode},
    {3, 1, Kind::Raw, IfData, &R::simCardType},
    {4, 1, Kind::Raw, IfData, &R::typeCharge},
    {5, 10, Kind::Raw, IfData, &R::mobilelNumber},
    {15, 1, Kind::Var1, IfData, &R::chargeAmount},
    {-1, 6, Kind::Raw, IfData, &R::expirationDate},
    {-1, 1, Kind::Var1, IfData | ZeroNil, &R::maxChargeAmount},
    {-1, 5, Kind::Raw, IfData, &R::commissionFee},
    {-1, 12, Kind::Raw, IfData, &R::transactionNum},
};
}  // namespace

BankPaymentActivationReceiptDTO BankPaymentActivationReceiptDAO::getBankPaymentActivationReceipt(
    const CommonResponseDTO& reply) {
    // Unlike the balance parser this passes AccountAsSent, matching the DTO note that the account
    // number is kept as received.
    return readArchived<R>(reply, kLayout, AccountAsSent);
}

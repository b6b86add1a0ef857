#include "replies/BankpaymentBillActivationReceiptDAO.h"

#include "replies/ReplyLayout.h"

using namespace replylayout;
using R = BankpaymentBillActivationReceiptDTO;

namespace {
// The bill id is read without a test, every later field only while the
// payload has a character for it.
const Field<R> kLayout[] = {
    {0, 13, Kind::Raw, Nz, &R::billId},
    {13, 1, Kind::Dec, IfData, &R::billType},
    {14, 1, Kind::PayTime, IfData, &R::paymentTime},
    {15, 6, Kind::Raw, IfData, &R::expirationDate},
    {21, 1, Kind::Var1, IfData | ZeroNil | Nz, &R::maxAmount},
    {-1, 5, Kind::Raw, IfData, &R::commisionFee},
    {-1, 12, Kind::Raw, IfData, &R::requestNo},
    {-1, 25, Kind::Raw, IfData | Name, &R::companyName},
};
}  // namespace

BankpaymentBillActivationReceiptDTO BankpaymentBillActivationReceiptDAO::getBankpaymentBillActivationReceipt(
    const CommonResponseDTO& reply) {
    return readArchived<R>(reply, kLayout, AccountAsSent);
}

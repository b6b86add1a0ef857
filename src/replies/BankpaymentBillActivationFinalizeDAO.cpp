#include "replies/BankpaymentBillActivationFinalizeDAO.h"

#include "replies/ReplyLayout.h"

using namespace replylayout;
using R = BankpaymentBillActivationFinalizeDTO;

namespace {
// The bill id is read without a test, every later field only while the reply
// has a character for it.
const Field<R> kLayout[] = {
    {0, 13, Kind::Raw, Nz, &R::billId},
    {13, 1, Kind::Dec, IfData, &R::billType},
    {14, 1, Kind::PayTime, IfData, &R::paymentTime},
    {15, 3, Kind::Raw, IfData, &R::companyCode},
    {18, 6, Kind::Raw, IfData, &R::expirationDate},
    {24, 1, Kind::Var1, IfData | ZeroNil | Nz, &R::maxAmount},
    {-1, 5, Kind::Raw, IfData, &R::extraAmount},
    {-1, 25, Kind::Raw, IfData | Name, &R::companyName},
};
}  // namespace

BankpaymentBillActivationFinalizeDTO
BankpaymentBillActivationFinalizeDAO::getBankpaymentBillActivationFinalize(const QString& reply) {
    return readHeld(reply, kHexHead<R>, kLayout);
}

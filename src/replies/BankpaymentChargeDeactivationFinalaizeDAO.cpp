/*
 * Parses a held automatic-charge cancellation order from reply text: readHeld reads the
 * kHexHead<R> head, then kLayout. All eight layout fields are IfData. The maximum charge amount
 * alone adds ZeroNil, matching its optional DTO member.
 */
#include "replies/BankpaymentChargeDeactivationFinalaizeDAO.h"

#include "replies/ReplyLayout.h"

using namespace replylayout;
using R = BankpaymentChargeDeactivationFinalaizeDTO;

namespace {
// Every field is read only while the reply has a character for it.
const Field<R> kLayout[] = {
    {0, 3, Kind::Raw, IfData, &R::mobileOpratorCode},
    {3, 1, Kind::Raw, IfData, &R::simCardType},
    {4, 1, Kind::Raw, IfData, &R::typeCharge},
    {5, 10, Kind::Raw, IfData, &R::mobilelNumber},
    {15, 1, Kind::Var1, IfData, &R::chargeAmount},
    {-1, 6, Kind::Raw, IfData, &R::expirationDate},
    {-1, 1, Kind::Var1, IfData | ZeroNil, &R::maxChargeAmount},
    {-1, 12, Kind::Raw, IfData, &R::transactionNum},
};
}  // namespace

BankpaymentChargeDeactivationFinalaizeDTO
BankpaymentChargeDeactivationFinalaizeDAO::getBankpaymentChargeDeactivationFinalaize(const QString& reply) {
    // Works on reply text rather than an archived CommonResponseDTO, and its class declares no
    // archive-id overload.
    return readHeld(reply, kHexHead<R>, kLayout);
}

/*
 * Parses the held confirm-and-assign confirmation. The hex head is read as sent into accountType
 * and accountNo, then the layout. No field has Nz, so each is kept as received.
 */
#include "replies/SpecialChequeConfirmConfirmDAO.h"

#include "replies/ReplyLayout.h"

using namespace replylayout;
using R = SpecialChequeConfirmConfirmDTO;

namespace {
// The confirmation keeps its fields as received: the second step sends them back.
const Field<R> kLayout[] = {
    {0, 6, Kind::Raw, 0, &R::seri},
    {6, 8, Kind::Raw, 0, &R::serial},
    {14, 6, Kind::Raw, 0, &R::chequeDate},
    {20, 1, Kind::Var1, 0, &R::amount},
    {-1, 10, Kind::Raw, 0, &R::nationalCode},
    {-1, 10, Kind::Raw, 0, &R::mobile},
    {-1, 1, Kind::Hex, 0, &R::closedPermission},
    {-1, 22, Kind::Raw, Words, &R::name},
};
}  // namespace

SpecialChequeConfirmConfirmDTO SpecialChequeConfirmConfirmDAO::getSpecialChequeConfirmReceipt(
    const QString& reply) {
    // The head's template arguments name the DTO members that take the account type and the
    // account number.
    return readHeld(reply, kHexHeadAsSent<R, &R::accountType, &R::accountNo>, kLayout);
}

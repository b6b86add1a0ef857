/*
 * Parses the confirm-and-assign receipt from an archived reply. It has the same field order as the
 * held confirmation, but with Nz on most fields and a 12-character transaction number at the end.
 */
#include "replies/SpecialChequeConfirmReceiptDAO.h"

#include "replies/ReplyLayout.h"

using namespace replylayout;
using R = SpecialChequeConfirmReceiptDTO;

namespace {
// The offsets are 6 + 8 + 6, which puts the Var1 amount at 20. closedPermission alone keeps flag
// 0, since it is read as Hex into an int.
const Field<R> kLayout[] = {
    {0, 6, Kind::Raw, Nz, &R::seri},
    {6, 8, Kind::Raw, Nz, &R::serial},
    {14, 6, Kind::Raw, Nz, &R::chequeDate},
    {20, 1, Kind::Var1, Nz, &R::amount},
    {-1, 10, Kind::Raw, Nz, &R::nationalCode},
    {-1, 10, Kind::Raw, Nz, &R::mobile},
    {-1, 1, Kind::Hex, 0, &R::closedPermission},
    {-1, 22, Kind::Raw, Nz | Words, &R::name},
    {-1, 12, Kind::Raw, Nz, &R::transactionNo},
};
}  // namespace

SpecialChequeConfirmReceiptDTO SpecialChequeConfirmReceiptDAO::getSpecialChequeConfirmReceipt(
    const CommonResponseDTO& reply) {
    // The account is trimmed here, while the held confirmation keeps it as received.
    return readArchived<R>(reply, kLayout, AccountTrimmed | KeepsCommand);
}

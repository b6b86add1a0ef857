/*
 * Parses the special-cheque edit receipt from an archived reply. The trimmed archived head comes
 * first, then seri, serial, cheque date and amount.
 */
#include "replies/SpecialChequeEditReceiptDAO.h"

#include "replies/ReplyLayout.h"

using namespace replylayout;
using R = SpecialChequeEditReceiptDTO;

namespace {
// The offsets are 4 + 8 + 6, which puts the amount at 18. The cheque date alone has flag 0, so it
// stays as received.
const Field<R> kLayout[] = {
    {0, 4, Kind::Raw, Nz, &R::seri},
    {4, 8, Kind::Raw, Nz, &R::serial},
    {12, 6, Kind::Raw, 0, &R::chequeDate},
    {18, 1, Kind::Var1, Nz, &R::amount},
};
}  // namespace

SpecialChequeEditReceiptDTO SpecialChequeEditReceiptDAO::getSpecialChequeEditReceipt(
    const CommonResponseDTO& reply) {
    return readArchived<R>(reply, kLayout, AccountTrimmed | KeepsCommand);
}

/*
 * Parses the special-cheque deletion receipt from an archived reply. The trimmed archived head
 * comes first, then seri, serial, cheque date and amount, each with Nz.
 */
#include "replies/SpecialChequeDeleteReceiptDAO.h"

#include "replies/ReplyLayout.h"

using namespace replylayout;
using R = SpecialChequeDeleteReceiptDTO;

namespace {
// The seri is 4 characters wide here, not 6, so the date starts at 12 and the Var1 amount at 18.
const Field<R> kLayout[] = {
    {0, 4, Kind::Raw, Nz, &R::seri},
    {4, 8, Kind::Raw, Nz, &R::serial},
    {12, 6, Kind::Raw, Nz, &R::chequeDate},
    {18, 1, Kind::Var1, Nz, &R::amount},
};
}  // namespace

SpecialChequeDeleteReceiptDTO SpecialChequeDeleteReceiptDAO::getSpecialChequeDeleteReceipt(
    const CommonResponseDTO& reply) {
    return readArchived<R>(reply, kLayout, AccountTrimmed | KeepsCommand);
}

/*
 * Parses the special-cheque amount reservation receipt from an archived reply. The archived head
 * is read first, with the account trimmed. Then come the seri, serial, amount and fee, each read
 * with Nz.
 */
#include "replies/SpecialChequeClosedReceiptDAO.h"

#include "replies/ReplyLayout.h"

using namespace replylayout;
using R = SpecialChequeClosedReceiptDTO;

namespace {
// Seri takes characters 0 to 5 and serial 6 to 13, so the Var1 amount starts at 14. The fee has -1
// for its offset, so it follows wherever the amount ends.
const Field<R> kLayout[] = {
    {0, 6, Kind::Raw, Nz, &R::seri},
    {6, 8, Kind::Raw, Nz, &R::serial},
    {14, 1, Kind::Var1, Nz, &R::amount},
    {-1, 6, Kind::Raw, Nz, &R::commissionFee},
};
}  // namespace

SpecialChequeClosedReceiptDTO SpecialChequeClosedReceiptDAO::getSpecialChequeClosedReceipt(
    const CommonResponseDTO& reply) {
    // These are the same head flags as the other archived receipts here.
    return readArchived<R>(reply, kLayout, AccountTrimmed | KeepsCommand);
}

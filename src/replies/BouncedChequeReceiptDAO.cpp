/*
 * Reads reply 89 by handing this field table to readArchived, with the account trimmed and the
 * command kept.
 */
#include "replies/BouncedChequeReceiptDAO.h"

#include "replies/ReplyLayout.h"

using namespace replylayout;
using R = BouncedChequeReceiptDTO;

namespace {
// Offset -1 follows the previous field, since the length-prefixed amount leaves later positions
// unfixed.
const Field<R> kLayout[] = {
    {0, 10, Kind::Raw, Nz | Fa, &R::supplierChequeAccountNumber},
    {10, 6, Kind::Raw, Nz | Fa, &R::ChequeSeri},
    {16, 8, Kind::Raw, Nz | Fa, &R::ChequeSerial},
    {24, 1, Kind::Var1, Nz, &R::chequeAmount},
    {-1, 12, Kind::Raw, Nz | Fa, &R::transactionNumber},
};
}  // namespace

BouncedChequeReceiptDTO BouncedChequeReceiptDAO::getBouncedChequeReceipt(const CommonResponseDTO& reply) {
    return readArchived<R>(reply, kLayout, AccountTrimmed | KeepsCommand);
}

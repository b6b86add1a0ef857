/*
 * Reads reply 95, whose payload is one length-prefixed transaction number, via readArchived,
 * trimming the account and keeping the command.
 */
#include "replies/ChequeBookReceiptDAO.h"

#include "replies/ReplyLayout.h"

using namespace replylayout;
using R = ChequeBookReceiptDTO;

namespace {
const Field<R> kLayout[] = {
    {0, 1, Kind::Var1, Nz | Fa, &R::transactionNumber},
};
}  // namespace

ChequeBookReceiptDTO ChequeBookReceiptDAO::getChequeBookRequestReceipt(const CommonResponseDTO& reply) {
    return readArchived<R>(reply, kLayout, AccountTrimmed | KeepsCommand);
}

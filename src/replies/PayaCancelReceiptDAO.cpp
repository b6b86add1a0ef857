/*
 * Reads an archived Paya cancellation receipt: the archive row supplies the head, and one fixed
 * layout table supplies the payload.
 */
#include "replies/PayaCancelReceiptDAO.h"

#include "replies/ReplyLayout.h"

using namespace replylayout;
using R = PayaCancelReceiptDTO;

namespace {
const Field<R> kLayout[] = {
    {0, 24, Kind::Raw, 0, &R::iBan},
    {24, 1, Kind::Var1, Nz, &R::amount},
    {-1, 6, Kind::Raw, 0, &R::date},
    {-1, 4, Kind::Raw, 0, &R::time},
};
}  // namespace

PayaCancelReceiptDTO PayaCancelReceiptDAO::getPayaCancelReceipt(const CommonResponseDTO& reply) {
    // The account loses its leading zeros, and `command` takes the reply code.
    return readArchived<R>(reply, kLayout, AccountTrimmed | KeepsCommand);
}

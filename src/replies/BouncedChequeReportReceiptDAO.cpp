/*
 * Reads reply 91 through this field table and readArchived, with the account trimmed and the
 * command kept.
 */
#include "replies/BouncedChequeReportReceiptDAO.h"

#include "replies/ReplyLayout.h"

using namespace replylayout;
using R = BouncedChequeReportReceiptDTO;

namespace {
// Series and serial sit at 0 and 6; after the length-prefixed amount at 14, both dates follow at
// offset -1.
const Field<R> kLayout[] = {
    {0, 6, Kind::Raw, Nz | Fa, &R::ChequeSeri},  {6, 8, Kind::Raw, Nz | Fa, &R::ChequeSerial},
    {14, 1, Kind::Var1, Nz, &R::chequeAmount},   {-1, 6, Kind::Raw, Nz | Fa, &R::chequeDate},
    {-1, 6, Kind::Raw, Nz | Fa, &R::statusDate},
};
}  // namespace

BouncedChequeReportReceiptDTO BouncedChequeReportReceiptDAO::getBouncedChequeReportReceipt(
    const CommonResponseDTO& reply) {
    return readArchived<R>(reply, kLayout, AccountTrimmed | KeepsCommand);
}

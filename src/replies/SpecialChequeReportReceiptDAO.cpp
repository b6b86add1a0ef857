/*
 * Parses the special-cheque report from an archived reply. The trimmed archived head comes first,
 * then the cheque fields, national code, name and a 12-character transaction number, each with Nz.
 */
#include "replies/SpecialChequeReportReceiptDAO.h"

#include "replies/ReplyLayout.h"

using namespace replylayout;
using R = SpecialChequeReportReceiptDTO;

namespace {
// The offsets are 6 + 8 + 6, which puts the Var1 amount at 20. Every field after it uses -1 and
// follows in order.
const Field<R> kLayout[] = {
    {0, 6, Kind::Raw, Nz, &R::seri},
    {6, 8, Kind::Raw, Nz, &R::serial},
    {14, 6, Kind::Raw, Nz, &R::chequeDate},
    {20, 1, Kind::Var1, Nz, &R::amount},
    {-1, 10, Kind::Raw, Nz, &R::nationalCode},
    {-1, 22, Kind::Raw, Nz | Words, &R::name},
    {-1, 12, Kind::Raw, Nz, &R::transactionNo},
};
}  // namespace

SpecialChequeReportReceiptDTO SpecialChequeReportReceiptDAO::getSpecialChequeReportReceipt(
    const CommonResponseDTO& reply) {
    return readArchived<R>(reply, kLayout, AccountTrimmed | KeepsCommand);
}

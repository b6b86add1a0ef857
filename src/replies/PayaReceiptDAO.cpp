/*
 * Reads an archived Paya transfer receipt: the head from the archive row, the payload from
 * nextSegment, then the payer.
 */
#include "replies/PayaReceiptDAO.h"

#include "replies/ReplyLayout.h"
#include "replies/TransferPayer.h"

using namespace replylayout;
using R = PayaReceiptDTO;

namespace {
// The name has a fixed width of 15 at position 24, so the amount's length digit sits at 39.
const Field<R> kLayout[] = {
    {0, 24, Kind::Raw, 0, &R::iban},           {24, 15, Kind::Raw, Nz | Name, &R::ownerName},
    {39, 1, Kind::Var1, Nz, &R::amount},       {-1, 6, Kind::Raw, 0, &R::date},
    {-1, 2, Kind::Dvar2, Nz, &R::transNumber},
};
}  // namespace

PayaReceiptDTO PayaReceiptDAO::getPayaReceipt(const CommonResponseDTO& reply) {
    R r;
    takeArchivedHead(r, reply, AccountTrimmed | KeepsCommand);
    ReplyCursor c(reply.nextSegment);
    r.readWhole = readFields(c, r, kLayout);
    // The payer is read only after a whole layout, which leaves the cursor right after
    // transNumber.
    if (r.readWhole) r.payerID = TransferPayer::readPaya(c, Nz);
    return r;
}

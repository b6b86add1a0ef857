/*
 * Reads a held Paya transfer confirmation: the head, a fixed layout and then the payer.
 */
#include "replies/PayaConfirmDAO.h"

#include "replies/ReplyLayout.h"
#include "replies/TransferPayer.h"

using namespace replylayout;
using R = PayaConfirmDTO;

namespace {
const Field<R> kLayout[] = {
    {0, 24, Kind::Raw, 0, &R::iban},
    {24, 1, Kind::Var1, Nz, &R::amount},
    {-1, 6, Kind::Raw, 0, &R::date},
    {-1, 15, Kind::Raw, Words, &R::ownerName},
};
}  // namespace

PayaConfirmDTO PayaConfirmDAO::getPayaConfirm(const QString& reply) {
    R r;
    ReplyCursor c(reply);
    // Layout positions count from 13, the end of the held head; && skips the layout once the head
    // fails.
    r.readWhole = readFields(c, r, kHeldHead<R>) && readFields(c, r, kLayout, 13);
    // The payer is read only when the cursor stands right after the name.
    if (r.readWhole) r.payerID = TransferPayer::readPaya(c, Nz);
    return r;
}

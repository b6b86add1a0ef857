/*
 * Parses a transfer receipt from an archived reply. The archived head comes first. Then the
 * account or Dexal layout is read from reply.nextSegment, chosen by reply.commandType. Last comes
 * the payer identifier, read without the Fa flag that the confirmation uses.
 */
#include "replies/TransferReceiptDAO.h"

#include "replies/ReplyLayout.h"
#include "replies/TransferPayer.h"
#include "util/Utility.h"

using namespace replylayout;
using R = TransferReceiptDTO;

namespace {
// Unlike the confirmation, the type is read as Hex and the number is kept as received. The offsets
// are the same: 1 + 10 + 25 puts the amount at 36.
const Field<R> kAccount[] = {
    {0, 1, Kind::Hex, 0, &R::destinationAccountType},
    {1, 10, Kind::Raw, 0, &R::destinationAccountNumber},
    {11, 25, Kind::Raw, Name, &R::destinationAccountName},
    {36, 1, Kind::Var1, Nz, &R::amount},
    {-1, 5, Kind::Raw, Nz, &R::comissionFee},
    {-1, 12, Kind::Raw, Eq | Nz, &R::transactionNumber},
    {-1, 6, Kind::Raw, 0, &R::actionDate},
    {-1, 4, Kind::Raw, 0, &R::actionTime},
};
// The card is kept as received, with flag 0, so the DTO shows it with any leading zeros.
const Field<R> kDexalToAmount[] = {
    {0, 19, Kind::Raw, 0, &R::destinationAccountNumber},
    {19, 25, Kind::Raw, Name, &R::destinationAccountName},
    {44, 1, Kind::Var1, Nz, &R::amount},
};
const Field<R> kDexalRest[] = {
    {-1, 12, Kind::Raw, Eq | Nz, &R::transactionNumber},
    {-1, 6, Kind::Raw, 0, &R::actionDate},
    {-1, 4, Kind::Raw, 0, &R::actionTime},
};
}  // namespace

TransferReceiptDTO TransferReceiptDAO::getTransferReciept(const CommonResponseDTO& reply) {
    R r;
    takeArchivedHead(r, reply, AccountTrimmed | KeepsCommand);
    ReplyCursor c(reply.nextSegment);
    bool whole = false;
    // The branch rests on the reply's commandType, not on r.command.
    if (reply.commandType == 175) {
        r.sourceAccountNumber = QStringLiteral("601947") + r.sourceAccountNumber;
        r.destinationAccountType = 0;
        if (readFields(c, r, kDexalToAmount)) {
            r.comissionFee = Utility::calculateDexalComissionFee(
                Utility::removeLeftZero(r.destinationAccountNumber), r.amount);
            whole = readFields(c, r, kDexalRest);
        }
    } else {
        whole = readFields(c, r, kAccount);
    }
    // The payer is read only after a whole layout, and is "" when fewer than 18 characters remain.
    if (whole) r.payerID = TransferPayer::read(c, Eq | Nz);
    r.readWhole = whole;
    return r;
}

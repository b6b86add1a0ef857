/*
 * Parses the held transfer confirmation in three stages. First the held head fills the source
 * account. Then one of three layouts is chosen by the head's command. Last comes the optional
 * payer identifier. For 173 the source gets a card prefix, the destination type is fixed at 0 and
 * the fee is computed rather than read. readWhole is true only when the head and every field of
 * the chosen layout were read.
 */
#include "replies/TransferConfirmDAO.h"

#include "replies/ReplyLayout.h"
#include "replies/TransferPayer.h"
#include "util/Utility.h"

using namespace replylayout;
using R = TransferConfirmDTO;

namespace {
// Reply 7 carries the bank's date and time of the inquiry; reply 27 does not.
const Field<R> kAccount7[] = {
    {0, 1, Kind::Dec, 0, &R::destinationAccountType},
    {1, 10, Kind::Raw, Nz, &R::destinationAccountNumber},
    {11, 25, Kind::Raw, Name, &R::destinationAccountName},
    {36, 1, Kind::Var1, Nz, &R::amount},
    {-1, 5, Kind::Raw, Nz, &R::comissionFee},
    {-1, 10, Kind::Raw, 0, &R::reciveDateTime},
    {-1, 1, Kind::DecPeek, 0, &R::transferType},
};
// This is kAccount7 without the 10-character date and time, so transferType follows the fee
// directly.
const Field<R> kAccount27[] = {
    {0, 1, Kind::Dec, 0, &R::destinationAccountType},
    {1, 10, Kind::Raw, Nz, &R::destinationAccountNumber},
    {11, 25, Kind::Raw, Name, &R::destinationAccountName},
    {36, 1, Kind::Var1, Nz, &R::amount},
    {-1, 5, Kind::Raw, Nz, &R::comissionFee},
    {-1, 1, Kind::DecPeek, 0, &R::transferType},
};
// A 19-character card takes the place of the type and 10-character number, so the name starts at
// 19 and the amount at 44.
const Field<R> kDexalToAmount[] = {
    {0, 19, Kind::Raw, Nz, &R::destinationAccountNumber},
    {19, 25, Kind::Raw, Name, &R::destinationAccountName},
    {44, 1, Kind::Var1, Nz, &R::amount},
};
const Field<R> kDexalRest[] = {
    {-1, 6, Kind::Raw, 0, &R::checkDigit},
    {-1, 6, Kind::Raw, 0, &R::checkDigitTime},
    {-1, 1, Kind::DecPeek, 0, &R::transferType},
};
}  // namespace

TransferConfirmDTO TransferConfirmDAO::getTransferConfirm(const QString& reply) {
    R r;
    ReplyCursor c(reply);
    // If the head fails, r is returned with readWhole false and every other field at its default.
    if (!readFields(c, r, kHeldHead<R, &R::sourceAccountType, &R::sourceAccountNumber>)) return r;
    bool whole = false;
    if (r.command == 173) {
        // For example, a head account of "1234567890" becomes "6019471234567890".
        r.sourceAccountNumber = QStringLiteral("601947") + r.sourceAccountNumber;
        r.destinationAccountType = 0;
        // The Dexal fee is not in the reply; it follows from the card and amount.
        if (readFields(c, r, kDexalToAmount, 13)) {
            // This runs only when the card and amount were both read. The card already lacks its
            // leading zeros through Nz.
            r.comissionFee = Utility::calculateDexalComissionFee(r.destinationAccountNumber, r.amount);
            whole = readFields(c, r, kDexalRest, 13);
        }
    } else {
        whole = r.command == 7 ? readFields(c, r, kAccount7, 13) : readFields(c, r, kAccount27, 13);
    }
    // The payer is read only after a whole layout. When fewer than 18 characters remain, it is "".
    if (whole) r.payerID = TransferPayer::read(c, Eq | Nz | Fa);
    r.readWhole = whole;
    return r;
}

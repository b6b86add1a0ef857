/*
 * Reads both stages of cancelling a standing loan payment. getDelConfirm walks the held reply
 * string itself: the held head, the contract number, a decimal count, then that many payment
 * groups, each a RegularFacilityPaymentRecieptDTO with only its number and first date set.
 * getDelReciept hands kReceipt to readArchived and keeps the account as sent.
 */
#include "replies/DelRegularFacilityConfirmDAO.h"

#include "replies/ReplyLayout.h"

using namespace replylayout;
using R = DelRegularFacilityConfirmDTO;
using Payment = RegularFacilityPaymentRecieptDTO;

namespace {
const Field<R> kContract[] = {
    {0, 18, Kind::Raw, Nz, &R::contractNumber},
};
// Each payment takes 18 characters, 10 + 8, and follows the previous one at -1.
const Field<Payment> kPayment[] = {
    {-1, 10, Kind::Raw, Nz, &Payment::facilityPaymentNo},
    {-1, 8, Kind::Raw, Nz, &Payment::firstDate},
};
// The fixed fields end at 36, where the amount's length sits; the 40-character owner name follows
// it.
const Field<Payment> kReceipt[] = {
    {0, 18, Kind::Raw, Nz, &Payment::facilityIdentifier},
    {18, 10, Kind::Raw, Nz, &Payment::facilityPaymentNo},
    {28, 8, Kind::Raw, Nz, &Payment::firstDate},
    {36, 1, Kind::Dvar1, Nz, &Payment::facilityAmount},
    {-1, 40, Kind::Raw, Name, &Payment::ownerName},
};
}  // namespace

DelRegularFacilityConfirmDTO DelRegularFacilityConfirmDAO::getDelConfirm(const QString& reply) {
    R r;
    ReplyCursor c(reply);
    if (!readFields(c, r, kHeldHead<R, &R::accountType, &R::account>) || !readFields(c, r, kContract, 13))
        return r;
    const std::optional<int> count = c.takeDec(1);
    if (!count) return r;
    // Only whole standing payments are listed.
    while (r.payments.size() < *count) {
        Payment p;
        if (!readGroup(c, p, kPayment)) break;
        p.readWhole = true;
        r.payments.append(p);
    }
    r.readWhole = r.payments.size() == *count;
    return r;
}

RegularFacilityPaymentRecieptDTO DelRegularFacilityConfirmDAO::getDelReciept(const CommonResponseDTO& reply) {
    return readArchived<Payment>(reply, kReceipt, AccountAsSent);
}

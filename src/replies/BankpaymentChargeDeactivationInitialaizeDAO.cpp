/*
 * Parses a held list of automatic-charge orders: the held head, a one-character decimal count,
 * then one tracking number per order.
 */
#include "replies/BankpaymentChargeDeactivationInitialaizeDAO.h"

#include "replies/ReplyLayout.h"

using namespace replylayout;
using R = BankpaymentChargeDeactivationInitialaizeDTO;

namespace {
const Field<R> kOrder[] = {
    {-1, 1, Kind::Dvar1, 0, &R::transNO},
};
}  // namespace

BankpaymentChargeDeactivationInitialaizeDTO
BankpaymentChargeDeactivationInitialaizeDAO::getBankpaymentChargeDeactivationInitialaize(
    const QString& reply) {
    R r;
    ReplyCursor c(reply);
    // A failed head or a missing count returns the record with readWhole false.
    if (!readFields(c, r, kHeldHead<R>)) return r;
    const std::optional<int> count = c.takeDec(1);
    if (!count) return r;
    // The count is that of the tracking numbers read whole.
    while (r.countTransactionNum < *count && readGroup(c, r, kOrder)) ++r.countTransactionNum;
    // A count of 3 with the second group failing leaves countTransactionNum at 1 and readWhole
    // false; a count of 0 gives true.
    r.readWhole = r.countTransactionNum == *count;
    return r;
}

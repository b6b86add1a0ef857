#include "replies/PayaCancelDAO.h"

#include "replies/ReplyLayout.h"

using namespace replylayout;
using R = PayaCancelDTO;

namespace {
const Field<R> kTransfer[] = {
    {-1, 2, Kind::Dvar2, 0, &R::TransactionNumber},
    {-1, 9, Kind::Raw, Nz, &R::OrderID},
};
}  // namespace

PayaCancelDTO PayaCancelDAO::getPayaCancelConfirm(const QString& reply) {
    R r;
    ReplyCursor c(reply);
    if (!readFields(c, r, kHeldHead<R>)) return r;
    const std::optional<int> count = c.takeDec(1);
    if (!count) return r;
    // Only whole transfers are listed, and the count says how many were.
    while (r.countTrans < *count && readGroup(c, r, kTransfer)) ++r.countTrans;
    r.readWhole = r.countTrans == *count;
    return r;
}

#include "replies/LastTransDAO.h"

#include "replies/ReplyLayout.h"

using namespace replylayout;
using R = LastTransDTO;

namespace {
const Field<R> kBalance[] = {
    {0, 1, Kind::Var1, 0, &R::accountBalance},
};
// Reply 5 carries one more length-prefixed field per transaction, which is skipped.
const Field<R> kTransaction[] = {
    {-1, 6, Kind::Raw, 0, &R::actionDate},
    {-1, 4, Kind::Raw, 0, &R::actionTime},
    {-1, 1, Kind::Raw, 0, &R::progressType},
    {-1, 1, Kind::Var1, 0, &R::transferBalance},
    {-1, 1, Kind::Var1, 0, {}},
};
}  // namespace

LastTransDTO LastTransDAO::getLastTenTranse(const CommonResponseDTO& reply) {
    R r;
    takeArchivedHead(r, reply, AccountTrimmed);
    const bool tenFields = reply.commandType == 49;
    if (!tenFields && reply.commandType != 5) return r;

    ReplyCursor c(reply.nextSegment);
    r.readWhole = readFields(c, r, kBalance);
    // Transactions follow while a whole one remains; what is left after the
    // last of them (the zero fill of decryption) is not a transaction.
    const int passes = tenFields ? 10 : 3;
    const auto group = std::span<const Field<R>>(kTransaction).first(tenFields ? 4 : 5);
    for (int i = 0; i < passes && r.readWhole; ++i) {
        if (!readGroup(c, r, group)) break;
    }
    r.lastTransCount = int(r.actionDate.size());
    return r;
}

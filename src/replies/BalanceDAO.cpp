#include "replies/BalanceDAO.h"

#include "replies/ReplyLayout.h"
#include "store/DataBaseEngine.h"
#include "util/Utility.h"

using namespace replylayout;
using R = BalanceDTO;

namespace {
const Field<R> kLayout[] = {
    {0, 1, Kind::Var1, 0, &R::accountBalance},
    {-1, 6, Kind::Raw, 0, &R::actionDate},
    {-1, 4, Kind::Raw, 0, &R::actionTime},
};
}  // namespace

BalanceDTO BalanceDAO::getBalance(int archiveId) {
    return getBalance(DataBaseEngine::archiveRead(archiveId));
}

BalanceDTO BalanceDAO::getBalance(const CommonResponseDTO& reply) {
    R r;
    r.receiveDate = reply.receiveDate;
    r.receiveTime = reply.receiveTime;
    r.accountType = reply.accountType;
    r.accountNumber = Utility::removeLeftZero(reply.accountNumber);
    ReplyCursor c(reply.nextSegment);
    r.readWhole = readFields(c, r, kLayout);
    return r;
}

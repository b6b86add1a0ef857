/*
 * Parses the archived balance reply through readArchived, with the account number trimmed and
 * three fields taken from the payload.
 */
#include "replies/BalanceDAO.h"

#include "replies/ReplyLayout.h"

using namespace replylayout;
using R = BalanceDTO;

namespace {
// Only the balance has a fixed offset, 0; the bank date and time after it carry -1.
const Field<R> kLayout[] = {
    {0, 1, Kind::Var1, 0, &R::accountBalance},
    {-1, 6, Kind::Raw, 0, &R::actionDate},
    {-1, 4, Kind::Raw, 0, &R::actionTime},
};
}  // namespace

BalanceDTO BalanceDAO::getBalance(const CommonResponseDTO& reply) {
    return readArchived<R>(reply, kLayout, AccountTrimmed);
}

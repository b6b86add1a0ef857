/*
 * Reads reply 35 via readArchived with this table, trimming the account.
 */
#include "replies/GetIBANRecieptDAO.h"

#include "replies/ReplyLayout.h"

using namespace replylayout;
using R = GetIBANRecieptDTO;

namespace {
// A 24-character IBAN, then a 50-character name.
const Field<R> kLayout[] = {
    {0, 24, Kind::Raw, 0, &R::ibanNumber},
    {24, 50, Kind::Raw, Name, &R::ownerName},
};
}  // namespace

GetIBANRecieptDTO GetIBANRecieptDAO::getIBANReciept(const CommonResponseDTO& reply) {
    return readArchived<R>(reply, kLayout, AccountTrimmed);
}

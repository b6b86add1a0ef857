/*
 * Reads reply 67 via readArchived, trimming the account but passing no KeepsCommand.
 */
#include "replies/CardSecondaryAccountConnectionReceiptDAO.h"

#include "replies/ReplyLayout.h"

using namespace replylayout;
using R = CardSecondaryAccountConnectionReceiptDTO;

namespace {
// The fields are fixed and contiguous: 10 + 6 + 11 + 10 make a 37-character payload, each kept as
// received.
const Field<R> kLayout[] = {
    {0, 10, Kind::Raw, 0, &R::pin},
    {10, 6, Kind::Raw, 0, &R::commisionFee},
    {16, 11, Kind::Raw, 0, &R::transNo},
    {27, 10, Kind::Raw, 0, &R::accountNumberCom},
};
}  // namespace

CardSecondaryAccountConnectionReceiptDTO
CardSecondaryAccountConnectionReceiptDAO::getCardSecondaryAccountConnectivityReciept(
    const CommonResponseDTO& reply) {
    return readArchived<R>(reply, kLayout, AccountTrimmed);
}

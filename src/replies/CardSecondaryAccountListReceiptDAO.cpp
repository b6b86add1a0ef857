/*
 * Fills the head with takeArchivedHead, then reads a counted list of 10-character accounts into
 * seccondaryAccount.
 */
#include "replies/CardSecondaryAccountListReceiptDAO.h"

#include "replies/ReplyLayout.h"

using namespace replylayout;
using R = CardSecondaryAccountListReceiptDTO;

namespace {
const Field<R> kAccount[] = {
    {-1, 10, Kind::Raw, Nz, &R::seccondaryAccount},
};
}  // namespace

CardSecondaryAccountListReceiptDTO CardSecondaryAccountListReceiptDAO::getCardSecondaryAccountListReciept(
    const CommonResponseDTO& reply) {
    R r;
    takeArchivedHead(r, reply, AccountTrimmed);
    ReplyCursor c(reply.nextSegment);
    const std::optional<int> count = c.takeHex(1);
    // With no count, only the head is returned and readWhole stays false.
    if (!count) return r;
    // Stops at the first partial account, so a count of 3 with two whole ones leaves readWhole
    // false.
    int read = 0;
    while (read < *count && readGroup(c, r, kAccount)) ++read;
    r.readWhole = read == *count;
    return r;
}

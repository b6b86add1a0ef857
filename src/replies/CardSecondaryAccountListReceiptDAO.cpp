#include "replies/CardSecondaryAccountListReceiptDAO.h"

#include "replies/ReplyLayout.h"
#include "store/DataBaseEngine.h"
#include "util/Utility.h"

using namespace replylayout;
using R = CardSecondaryAccountListReceiptDTO;

namespace {
const Field<R> kAccount[] = {
    {-1, 10, Kind::Raw, Nz, &R::seccondaryAccount},
};
}  // namespace

CardSecondaryAccountListReceiptDTO CardSecondaryAccountListReceiptDAO::getCardSecondaryAccountListReciept(
    int archiveId) {
    return getCardSecondaryAccountListReciept(DataBaseEngine::archiveRead(archiveId));
}

CardSecondaryAccountListReceiptDTO CardSecondaryAccountListReceiptDAO::getCardSecondaryAccountListReciept(
    const CommonResponseDTO& reply) {
    R r;
    r.ReceiveDate = reply.receiveDate;
    r.ReceiveTime = reply.receiveTime;
    r.accountType = reply.accountType;
    r.accountNumber = Utility::removeLeftZero(reply.accountNumber);
    ReplyCursor c(reply.nextSegment);
    const std::optional<int> count = c.takeHex(1);
    if (!count) return r;
    int read = 0;
    while (read < *count && readGroup(c, r, kAccount)) ++read;
    r.readWhole = read == *count;
    return r;
}

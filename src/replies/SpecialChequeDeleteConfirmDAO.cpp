#include "replies/SpecialChequeDeleteConfirmDAO.h"

#include "replies/ReplyLayout.h"

using namespace replylayout;
using R = SpecialChequeDeleteConfirmDTO;

namespace {
// The confirmation keeps its fields as received: the second step sends them back.
const Field<R> kLayout[] = {
    {0, 4, Kind::Raw, 0, &R::seri},           {4, 8, Kind::Raw, 0, &R::serial},
    {12, 6, Kind::Raw, 0, &R::chequeDate},    {18, 1, Kind::Var1, 0, &R::amount},
    {-1, 10, Kind::Raw, 0, &R::nationalCode}, {-1, 40, Kind::Raw, Words, &R::name},
};
}  // namespace

SpecialChequeDeleteConfirmDTO SpecialChequeDeleteConfirmDAO::getSpecialChequeDeleteConfirm(
    const QString& reply) {
    return readHeld(reply, kHexHeadAsSent<R>, kLayout);
}

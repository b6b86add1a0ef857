/*
 * Reads a held special cheque closing confirmation, whose code is two hexadecimal digits and whose
 * account and fields all stay as received.
 */
#include "replies/SpecialChequeClosedConfirmDAO.h"

#include "replies/ReplyLayout.h"

using namespace replylayout;
using R = SpecialChequeClosedConfirmDTO;

namespace {
// The confirmation keeps its fields as received: the second step sends them back.
const Field<R> kLayout[] = {
    {0, 6, Kind::Raw, 0, &R::seri},           {6, 8, Kind::Raw, 0, &R::serial},
    {14, 6, Kind::Raw, 0, &R::chequeDate},    {20, 1, Kind::Var1, 0, &R::amount},
    {-1, 10, Kind::Raw, 0, &R::nationalCode}, {-1, 22, Kind::Raw, Words, &R::bnfName},
    {-1, 22, Kind::Raw, Words, &R::expName},     {-1, 6, Kind::Raw, 0, &R::comissionFee},
    {-1, 12, Kind::Raw, 0, &R::transferNo},
};
}  // namespace

SpecialChequeClosedConfirmDTO SpecialChequeClosedConfirmDAO::getpecialChequeClosedConfirm(
    const QString& reply) {
    // kHexHeadAsSent reads the code as hexadecimal and keeps all 10 account characters. The two
    // names keep the wire's code (Words), and readWhole needs both the head and the layout whole.
    return readHeld(reply, kHexHeadAsSent<R>, kLayout);
}

/*
 * Parses the archived bill payment receipt with readArchived, trimming the account number.
 */
#include "replies/BillPaymentReceiptDAO.h"

#include "replies/ReplyLayout.h"

using namespace replylayout;
using R = BillPaymentReceiptDTO;

namespace {
// No field is IfData: the first five carry Nz, and the bill type, date and time carry no flag. The
// fields after the Var1 amount use -1.
const Field<R> kLayout[] = {
    {0, 13, Kind::Raw, Nz, &R::billIdentity}, {13, 13, Kind::Raw, Nz, &R::paymentIdentity},
    {26, 1, Kind::Var1, Nz, &R::amount},      {-1, 5, Kind::Raw, Nz, &R::commissionFee},
    {-1, 10, Kind::Raw, Nz, &R::billRefrenc}, {-1, 1, Kind::Dec, 0, &R::billType},
    {-1, 6, Kind::Raw, 0, &R::actionDate},    {-1, 4, Kind::Raw, 0, &R::actionTime},
};
}  // namespace

BillPaymentReceiptDTO BillPaymentReceiptDAO::getBillPaymentReciept(const CommonResponseDTO& reply) {
    return readArchived<R>(reply, kLayout, AccountTrimmed);
}

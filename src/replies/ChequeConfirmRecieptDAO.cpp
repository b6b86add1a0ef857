#include "replies/ChequeConfirmRecieptDAO.h"

#include "replies/ReplyLayout.h"

using namespace replylayout;
using R = ChequeConfirmRecieptDTO;

namespace {
// Each field is read only while the payload still has a character for it.
const Field<R> kLayout[] = {
    {0, 6, Kind::Raw, IfData, &R::chequeSeri},
    {6, 8, Kind::Raw, IfData, &R::chequeSerial},
    {14, 6, Kind::Raw, IfData, &R::chequeDate},
};
}  // namespace

ChequeConfirmRecieptDTO ChequeConfirmRecieptDAO::getChargeConfirmReciept(const CommonResponseDTO& reply) {
    R r;
    takeArchivedHead(r, reply, AccountAsSent);
    ReplyCursor c(reply.nextSegment);
    if (!readFields(c, r, kLayout) || !c.hasData()) return r;
    const int length = *c.takeHex(1);
    if (length == 0) {
        // A cheque without an amount shows 0, also when the zero fill of the
        // reply follows the length.
        r.chequeAmount = QStringLiteral("0");
        r.readWhole = true;
        return r;
    }
    if (!c.hasData()) return r;
    const std::optional<QString> amount = c.take(length);
    if (!amount) return r;
    r.chequeAmount = *amount;
    r.readWhole = true;
    return r;
}

#include "replies/ChequeInquiryRecieptDAO.h"

#include "replies/ReplyLayout.h"

using namespace replylayout;
using R = ChequeInquiryRecieptDTO;

namespace {
// Each field is read only while the payload still has a character for it.
const Field<R> kLayout[] = {
    {0, 6, Kind::Raw, IfData, &R::chequeSeri},    {6, 8, Kind::Raw, IfData, &R::chequeSerial},
    {14, 6, Kind::Raw, IfData, &R::chequeDate},   {20, 1, Kind::Var1, IfData, &R::chequeAmount},
    {-1, 1, Kind::Hex, IfData, &R::chequeStatus}, {-1, 6, Kind::Raw, IfData, &R::chequeVerifierDate},
};
}  // namespace

ChequeInquiryRecieptDTO ChequeInquiryRecieptDAO::getChargeInquiryReciept(const CommonResponseDTO& reply) {
    R r;
    takeArchivedHead(r, reply, AccountAsSent);
    ReplyCursor c(reply.nextSegment);
    if (!readFields(c, r, kLayout) || !c.hasData()) return r;
    // The verifier's amount is "" when its length ends the reply.
    const int length = *c.takeHex(1);
    if (!c.hasData()) {
        r.chequeVerifierAmount = QStringLiteral("");
        r.readWhole = length == 0;
        return r;
    }
    const std::optional<QString> amount = c.take(length);
    if (!amount) return r;
    r.chequeVerifierAmount = *amount;
    r.readWhole = true;
    return r;
}

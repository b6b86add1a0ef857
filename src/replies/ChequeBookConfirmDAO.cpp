#include "replies/ChequeBookConfirmDAO.h"

#include "replies/ReplyLayout.h"
#include "store/DataBaseEngine.h"

using namespace replylayout;
using R = ChequeBookConfirmDTO;

namespace {
const Field<R> kHead[] = {
    {0, 2, Kind::HeldCode, 0, &R::command},
    {2, 1, Kind::Dec, 0, &R::accountType},
    {3, 10, Kind::Raw, Nz, &R::accountNumber},
};
}  // namespace

ChequeBookConfirmDTO ChequeBookConfirmDAO::getChequeBookConfirm(const QString& reply) {
    R r;
    ReplyCursor c(reply);
    if (!readFields(c, r, kHead)) return r;
    const std::optional<int> count = c.takeDec(1);
    if (!count) return r;
    // Two characters per offered type; only whole codes are offered and
    // counted.
    r.chequeTypes = QStringLiteral("");
    while (r.countChequeType < *count) {
        const std::optional<QString> code = c.peek(2);
        if (!code) break;
        c.take(2);
        r.chequeTypes += *code;
        ++r.countChequeType;
    }
    r.readWhole = r.countChequeType == *count;
    return r;
}

QString ChequeBookConfirmDAO::getChequeBookDescByCode(int code) {
    return DataBaseEngine::getChequeBookNameByCode(code);
}

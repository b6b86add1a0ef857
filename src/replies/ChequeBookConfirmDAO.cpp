/*
 * Reads held reply 93: the held head, a decimal count, then that many two-character type codes
 * joined in chequeTypes.
 */
#include "replies/ChequeBookConfirmDAO.h"

#include "replies/ArchiveRead.h"
#include "replies/ReplyLayout.h"

using namespace replylayout;
using R = ChequeBookConfirmDTO;

ChequeBookConfirmDTO ChequeBookConfirmDAO::getChequeBookConfirm(const QString& reply) {
    R r;
    ReplyCursor c(reply);
    if (!readFields(c, r, kHeldHead<R>)) return r;
    const std::optional<int> count = c.takeDec(1);
    if (!count) return r;
    // Two characters per offered type; only whole codes are offered and
    // counted.
    r.chequeTypes = QStringLiteral("");
    while (r.countChequeType < *count) {
        // Peeking first leaves a lone trailing character unread rather than counted.
        const std::optional<QString> code = c.peek(2);
        if (!code) break;
        c.take(2);
        r.chequeTypes += *code;
        ++r.countChequeType;
    }
    // For example, a count of 3 with five characters left gives two codes and readWhole false.
    r.readWhole = r.countChequeType == *count;
    return r;
}

QString ChequeBookConfirmDAO::getChequeBookDescByCode(int code) {
    return ArchiveRead::chequeBookName(code);
}

#include "replies/TransferPayer.h"

#include "replies/ReplyLayout.h"

namespace TransferPayer {

QString read(ReplyCursor& cursor, unsigned flags) {
    if (cursor.remaining() < kWidth) return QStringLiteral("");
    return replylayout::convert(*cursor.take(kWidth), flags);
}

std::optional<QString> readPaya(ReplyCursor& cursor, unsigned flags) {
    const int rest = cursor.remaining();
    if (rest < 2) return std::nullopt;
    if (rest < kWidth) return QStringLiteral("");
    return replylayout::convert(*cursor.take(kWidth), flags);
}

}  // namespace TransferPayer

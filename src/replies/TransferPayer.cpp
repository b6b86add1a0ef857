#include "replies/TransferPayer.h"

#include "replies/ReplyLayout.h"

namespace TransferPayer {

QString read(ReplyCursor& cursor, unsigned flags) {
    if (cursor.remaining() < kWidth) return QStringLiteral("");
    return replylayout::convert(*cursor.take(kWidth), flags);
}

std::optional<QString> readPaya(ReplyCursor& cursor, unsigned flags) {
    if (cursor.remaining() < 2) return std::nullopt;
    return read(cursor, flags);
}

}  // namespace TransferPayer

#include "replies/TransferPayer.h"

#include "replies/ReplyLayout.h"

namespace TransferPayer {

QString read(ReplyCursor& cursor, unsigned flags) {
    // The optional identifier is a table of one field to a table watch.
    static const int table = 0;
    if (replylayout::TableWatch* watch = replylayout::tableWatch())
        watch->walked(&table, {{-1, kWidth, replylayout::Kind::Raw, flags}}, cursor.position(), false,
                      cursor.remaining() >= kWidth);
    if (cursor.remaining() < kWidth) return QStringLiteral("");
    return replylayout::convert(*cursor.take(kWidth), flags);
}

std::optional<QString> readPaya(ReplyCursor& cursor, unsigned flags) {
    if (cursor.remaining() < 2) return std::nullopt;
    return read(cursor, flags);
}

}  // namespace TransferPayer

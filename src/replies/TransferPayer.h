#pragma once

#include <QString>
#include <optional>

#include "replies/ReplyCursor.h"

// The payer identifier that may end a transfer reply: 18 characters, sent
// only when the payer gave one.
namespace TransferPayer {

constexpr int kWidth = 18;

// Account and Dexal transfers: the identifier when at least 18 characters
// remain, else "".
QString read(ReplyCursor& cursor, unsigned flags);

// Paya transfers: with r the characters remaining, nothing for r of 0 or 1,
// "" for r from 2 to 17, else the identifier.
std::optional<QString> readPaya(ReplyCursor& cursor, unsigned flags);

}  // namespace TransferPayer

// The picture-reading process's answer, as the app reads it, on any bytes.
// An answer taken has at most the texts, text bytes and preview side the
// format allows, a preview exactly when the picture was read, and is
// written back byte for byte the same: nothing in the bytes was passed over
// or guessed; and its whole size, as the app reckons it from the header and
// the texts' lengths to take the answer on arrival, is its size.
#include <QByteArray>
#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "platform/core/ReaderAnswer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > size_t(ReaderAnswer::kMaxBytes) + 16) return 0;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const std::optional<ReaderAnswer> answer = ReaderAnswer::parse(bytes);
    // The size the app waits for before it takes an answer: that answer's.
    const qint64 whole = ReaderAnswer::wholeSize(bytes);
    FUZZ_REQUIRE(whole == -1 || whole == 0 || whole >= ReaderAnswer::kHeaderBytes);
    if (!answer) return 0;
    FUZZ_REQUIRE(whole == bytes.size());
    FUZZ_REQUIRE(answer->texts.size() <= ReaderAnswer::kMaxTexts);
    for (const QString& text : answer->texts) FUZZ_REQUIRE(text.toUtf8().size() <= ReaderAnswer::kMaxTextBytes);
    FUZZ_REQUIRE(answer->read != answer->preview.isNull());
    FUZZ_REQUIRE(answer->read || answer->texts.isEmpty());
    FUZZ_REQUIRE(answer->preview.width() <= ReaderAnswer::kMaxSide);
    FUZZ_REQUIRE(answer->preview.height() <= ReaderAnswer::kMaxSide);
    FUZZ_REQUIRE(answer->encode() == bytes);
    return 0;
}

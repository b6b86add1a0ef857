// The contacts file reader on any bytes. Every card needs its BEGIN line and
// every phone its TEL line, each with a ':', so cards and phones together
// never outnumber the ':' characters of the file; no name or phone is kept
// longer than the reader keeps them; a name holds nothing a row would not
// show (decoded from base64 or quoted-printable alike).
#include <QByteArray>
#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "platform/core/VCardReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 16384) return 0;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QList<VCard> cards = VCardReader::read(bytes);
    qsizetype found = cards.size();
    for (const VCard& card : cards) {
        if (!card.phone.isEmpty()) ++found;
        FUZZ_REQUIRE(card.name.size() <= VCardReader::kMaxValueLength);
        FUZZ_REQUIRE(card.phone.size() <= VCardReader::kMaxValueLength);
        FUZZ_REQUIRE(VCardReader::cleanName(card.name) == card.name);
    }
    FUZZ_REQUIRE(found <= bytes.count(':'));
    return 0;
}

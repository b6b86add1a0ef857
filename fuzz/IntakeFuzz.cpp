// The reply intake from the gateway's answer body to the archive, on a real
// data folder: the body is decrypted under the channel key, decoded, and
// dispatched (archived, held or stored). However many replies come in, the
// archive keeps at most its capacity of rows, and a refused body leaves the
// archive and the unread marker as they were.
//
// Input: a first byte, then the rest. Bit 0 of the first byte set: the rest is
// the body exactly as the gateway sent it. Clear: the rest is the reply's
// plain bytes, encrypted here under the channel key, so the dispatch sees
// what a real answer would give. Bit 1 chooses the request code 252 (no sound,
// no unread marker) instead of 10.
#include <QCoreApplication>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "messaging/GPRS.h"
#include "messaging/Globals.h"
#include "platform/core/Paths.h"
#include "platform/core/Settings.h"
#include "platform/core/SoundPlayer.h"
#include "platform/core/UserDefaults.h"
#include "store/AccountListDTO.h"
#include "store/DataBaseEngine.h"
#include "store/DatabaseSqlHelper.h"
#include "store/UserInfoDTO.h"
#include "util/CryptoGraphy.h"

namespace {

const QString kMessageKey = QStringLiteral("MESSAGE");

QString& channelKey() {
    static QString key;
    return key;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static QCoreApplication app(*argc, *argv);
    static QTemporaryDir dir;
    FUZZ_REQUIRE(dir.isValid());
    Paths::setDataDirectory(dir.path());
    Settings::clearOverrides();
    SoundPlayer::setMuted(true);
    UserInfoDTO::clear();
    AccountListDTO::clear();
    Globals::reset();
    DatabaseSqlHelper::createDatabase();
    UserInfoDTO::setmobileNo(QStringLiteral("9121234567"));
    channelKey() = CryptoGraphy::GetDESedeKey(QStringLiteral("abcd1234efgh5678"));
    UserInfoDTO::setDesKey(channelKey());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1 || size > 2048) return 0;
    const QByteArray rest(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1));
    const bool raw = data[0] & 1;
    const int cmd = (data[0] & 2) ? 252 : 10;
    const QByteArray body = raw ? rest : CryptoGraphy::encrypt(rest, channelKey()).toLatin1();

    // A reply may change the user's keys; every input starts from the same ones.
    UserInfoDTO::setVerificationCode(std::nullopt);
    UserInfoDTO::setDesKey(channelKey());
    UserDefaults::setString(kMessageKey, QStringLiteral("NO"));
    const int countBefore = DataBaseEngine::getArchiveCountID();
    const int newestBefore = DataBaseEngine::getArchiveMaxID();

    const bool taken = GPRS().displayResponse(body, cmd);

    const int count = DataBaseEngine::getArchiveCountID();
    const int newest = DataBaseEngine::getArchiveMaxID();
    FUZZ_REQUIRE(count >= 0 && count <= DataBaseEngine::kArchiveCapacity);
    if (!taken) {
        FUZZ_REQUIRE(count == countBefore && newest == newestBefore);
        FUZZ_REQUIRE(UserDefaults::stringForKey(kMessageKey) == QStringLiteral("NO"));
    }
    if (newest != newestBefore) {
        // A new row is the newest reply, and reads back.
        FUZZ_REQUIRE(taken && newest > newestBefore);
        FUZZ_REQUIRE(DataBaseEngine::getCMDByID(newest) >= 0);
        DataBaseEngine::archiveRead(newest);
    }
    if (cmd == 252) FUZZ_REQUIRE(UserDefaults::stringForKey(kMessageKey) == QStringLiteral("NO"));
    Globals::reset();
    return 0;
}

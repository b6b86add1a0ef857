// The request pipeline and the reply intake, each beside the same library
// calls made bare, so the cost of the code around them shows as a ratio.
#include <benchmark/benchmark.h>
#include <openssl/evp.h>
#include <sqlite3.h>
#include <zlib.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include "messaging/CommandDAO.h"
#include "messaging/GPRS.h"
#include "messaging/GenerateMessage.h"
#include "messaging/ReceiveMessage.h"
#include "messaging/RequestFrame.h"
#include "platform/core/Paths.h"
#include "store/DatabaseSqlHelper.h"
#include "store/UserInfoDTO.h"
#include "util/CryptoGraphy.h"

namespace {

const QString kKey = CryptoGraphy::GetDESedeKey(QStringLiteral("abcd1234efgh5678"));
const QString kAccount = QStringLiteral("0100200300");
const QString kPin = QStringLiteral("1234");

// Ours: build the balance request, frame it, pack, encrypt, hex.
void RequestPipeline(benchmark::State& state) {
    for (auto _ : state) {
        const QString req = GenerateMessage::getAccountBalance(kAccount, kPin, 1);
        const auto bytes = RequestFrame::requestBytes(req, 2, QByteArray());
        auto cipher = GPRS::requestCipher(*bytes, kKey);
        benchmark::DoNotOptimize(cipher);
    }
}
BENCHMARK(RequestPipeline);

// Bare: the same bytes, deflated by one zlib stream made once and reset per
// request (a stream set up per call, as compress() does, costs more than the
// rest together and is not the floor), EVP triple DES with a ready key, hex.
void RequestPipelineBare(benchmark::State& state) {
    const QByteArray request("\x02\x04\x01\x02\x03\x04\x01\x00\x01\x00\x00\x02\x00\x00\x03\x00\x00", 17);
    const QByteArray key = QByteArray::fromHex(kKey.toLatin1());
    const unsigned char iv[8] = {};
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    z_stream stream{};
    deflateInit(&stream, Z_DEFAULT_COMPRESSION);
    for (auto _ : state) {
        unsigned char packed[128];
        deflateReset(&stream);
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(request.constData()));
        stream.avail_in = static_cast<uInt>(request.size());
        stream.next_out = packed;
        stream.avail_out = sizeof packed;
        deflate(&stream, Z_FINISH);
        const uLong packedLen = stream.total_out;
        unsigned char out[160];
        int len = 0, fin = 0;
        EVP_EncryptInit_ex(ctx, EVP_des_ede3_cbc(), nullptr,
                           reinterpret_cast<const unsigned char*>(key.constData()), iv);
        EVP_EncryptUpdate(ctx, out, &len, packed, static_cast<int>(packedLen));
        EVP_EncryptFinal_ex(ctx, out + len, &fin);
        char hex[2 * sizeof out + 1];
        static const char digits[] = "0123456789abcdef";
        for (int i = 0; i < len + fin; ++i) {
            hex[2 * i] = digits[out[i] >> 4];
            hex[2 * i + 1] = digits[out[i] & 15];
        }
        benchmark::DoNotOptimize(hex);
    }
    EVP_CIPHER_CTX_free(ctx);
    deflateEnd(&stream);
}
BENCHMARK(RequestPipelineBare);

const QString kBalanceReply = QStringLiteral("30") + QStringLiteral("1") + kAccount +
                              QStringLiteral("9125000000") + QStringLiteral("0301150930") +
                              QStringLiteral("000");

// Ours: reply intake and dispatch into the archive (the store's connection,
// the account and payload encrypted, at most 40 rows kept, one commit).
void ReplyIntake(benchmark::State& state) {
    for (auto _ : state) {
        CommandDAO::Outcome outcome = CommandDAO::Outcome::Failed;
        const bool ok = ReceiveMessage().receiveCommand(kBalanceReply, &outcome);
        if (!ok) state.SkipWithError("intake failed");
    }
}
BENCHMARK(ReplyIntake);

// Bare: one SQLite insert of the same values in a transaction, on an open
// connection with a full sync, in the default rollback-journal mode (0) and in
// the write-ahead-log mode the store uses (1): the commit's cost in each mode.
void ReplyInsertBare(benchmark::State& state) {
    const bool wal = state.range(0) == 1;
    sqlite3* db = nullptr;
    const QString path = DatabaseSqlHelper::databasePath() +
                         (wal ? QStringLiteral("-bare-wal") : QStringLiteral("-bare-rollback"));
    sqlite3_open(path.toUtf8().constData(), &db);
    sqlite3_exec(db, wal ? "PRAGMA journal_mode=WAL" : "PRAGMA journal_mode=DELETE", nullptr, nullptr,
                 nullptr);
    sqlite3_exec(db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
    sqlite3_exec(db,
                 "CREATE TABLE IF NOT EXISTS bare (a INTEGER PRIMARY KEY, b TEXT, c INTEGER, d INTEGER, e "
                 "TEXT, f TEXT, g TEXT)",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO bare (b, c, d, e, f, g) VALUES (?, ?, ?, ?, ?, ?)", -1, &st, nullptr);
    const QByteArray account = kAccount.toUtf8();
    const QByteArray payload = kBalanceReply.mid(13).toUtf8();
    for (auto _ : state) {
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_bind_text(st, 1, account.constData(), static_cast<int>(account.size()), SQLITE_STATIC);
        sqlite3_bind_int(st, 2, 1);
        sqlite3_bind_int(st, 3, 3);
        sqlite3_bind_text(st, 4, payload.constData(), static_cast<int>(payload.size()), SQLITE_STATIC);
        sqlite3_bind_text(st, 5, "030115", 6, SQLITE_STATIC);
        sqlite3_bind_text(st, 6, "0930", 4, SQLITE_STATIC);
        sqlite3_step(st);
        sqlite3_reset(st);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
}
BENCHMARK(ReplyInsertBare)->Arg(0)->Arg(1);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    Paths::setDataDirectory(dir.path());
    DatabaseSqlHelper::createDatabase();
    UserInfoDTO::setmobileNo(QStringLiteral("9121234567"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

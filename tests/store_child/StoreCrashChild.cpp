// The child of the crash-safety test: stores numbered replies and user records
// one after another, as the send thread does, and reports each commit on
// standard output ("A n" for the archive, "U n" for the user record) the moment
// it is answered. The parent kills it at random moments.
//
//   store_crash_child DATA_DIR FIRST_NUMBER
#include <unistd.h>

#include <QString>
#include <cstdio>
#include <cstdlib>

#include "platform/core/Paths.h"
#include "store/DataBaseEngine.h"
#include "store/UserInfoDTO.h"

namespace {
void report(char kind, long long n) {
    char line[64];
    const int len = std::snprintf(line, sizeof line, "%c %lld\n", kind, n);
    // Straight to the pipe: nothing waits in a buffer when the kill comes.
    if (write(STDOUT_FILENO, line, size_t(len)) != len) std::_Exit(3);
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    Paths::setDataDirectory(QString::fromLocal8Bit(argv[1]));
    UserInfoDTO::setmobileNo(QStringLiteral("9123456789"));
    UserInfoDTO::setDesKey(QStringLiteral("abcdefgh12345678"));
    UserInfoDTO::setVerifyStatus(QStringLiteral("VERIFY"));
    UserInfoDTO::setUserLock(QStringLiteral("false"));
    for (long long n = std::atoll(argv[2]);; ++n) {
        CommonResponseDTO reply;
        reply.commandType = 3;
        reply.accountType = 1;
        reply.accountNumber = QStringLiteral("0100200300");
        reply.nextSegment = QString::number(n);
        reply.receiveDate = QStringLiteral("030115");
        reply.receiveTime = QStringLiteral("0930");
        if (!DataBaseEngine::archiveInsert(reply)) return 1;
        report('A', n);
        UserInfoDTO::setUserPass(QString::number(n));
        if (!DataBaseEngine::replaceUserInfoSec()) return 1;
        report('U', n);
    }
}

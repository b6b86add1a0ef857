// Preloaded into the reading program by the test that it refuses to read
// under a personality that makes readable memory executable: its
// constructor sets that personality as the program starts, before the
// program's own code runs (an exec of the program clears it, so a launcher
// that sets it before the exec does not reach it).
#include <sys/personality.h>

namespace {

__attribute__((constructor)) void readImpliesExec() {
    ::personality(READ_IMPLIES_EXEC);
}

}  // namespace

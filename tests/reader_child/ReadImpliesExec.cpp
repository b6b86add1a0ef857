// Preloaded into the reading program by the tests that it refuses to read
// under a personality that makes readable memory executable, on any of its
// threads. The personality is each thread's own, a new thread starting
// with its starter's; an exec of the program clears it, so a launcher that
// sets it before the exec does not reach it. Its constructor, run before
// the program's own code, takes the route TAVESH_TEST_READ_IMPLIES_EXEC
// names:
//   (unset) "main": the main thread's set as the program starts;
//   "thread": a thread of the library's own sets its own, and waits on;
//   "pool": every thread the program starts (its pool's) is started under
//           it, the main thread's set for each start and cleared after, so
//           that the main thread never shows it;
//   "late": a thread of its own sets its own as the program, its threads
//           listed, opens the first of their personalities to read them
//           (the moment before its filter that a thread started then
//           would not be among those listed);
//   "none": nothing set, the library loaded all the same.
#include <dlfcn.h>
#include <fcntl.h>
#include <pthread.h>
#include <semaphore.h>
#include <sys/personality.h>
#include <unistd.h>

#include <cstdarg>
#include <cstdlib>
#include <cstring>

namespace {

bool gPool = false;
bool gLate = false;

sem_t gSet;

void* setOwnAndWait(void*) {
    ::personality(READ_IMPLIES_EXEC);
    ::sem_post(&gSet);
    for (;;) ::pause();
}

// A thread of its own, started now, under the personality it sets itself
// before this returns.
void startThreadOfItsOwn() {
    ::sem_init(&gSet, 0, 0);
    pthread_t thread;
    if (::pthread_create(&thread, nullptr, setOwnAndWait, nullptr) == 0)
        while (::sem_wait(&gSet) != 0) {
        }
}

__attribute__((constructor)) void readImpliesExec() {
    const char* route = std::getenv("TAVESH_TEST_READ_IMPLIES_EXEC");
    if (!route || std::strcmp(route, "main") == 0) {
        ::personality(READ_IMPLIES_EXEC);
    } else if (std::strcmp(route, "thread") == 0) {
        // Set before the program's code runs, so that every check it makes
        // meets it already.
        startThreadOfItsOwn();
    } else if (std::strcmp(route, "pool") == 0) {
        gPool = true;
    } else if (std::strcmp(route, "late") == 0) {
        gLate = true;
    }
}

}  // namespace

extern "C" int pthread_create(pthread_t* thread, const pthread_attr_t* attributes, void* (*start)(void*),
                              void* argument) {
    using Create = int (*)(pthread_t*, const pthread_attr_t*, void* (*)(void*), void*);
    static const Create next = reinterpret_cast<Create>(::dlsym(RTLD_NEXT, "pthread_create"));
    if (!gPool) return next(thread, attributes, start, argument);
    const int before = ::personality(0xffffffff);
    ::personality(READ_IMPLIES_EXEC);
    const int made = next(thread, attributes, start, argument);
    ::personality(before);
    return made;
}

extern "C" int open(const char* path, int flags, ...) {
    using Open = int (*)(const char*, int, ...);
    static const Open next = reinterpret_cast<Open>(::dlsym(RTLD_NEXT, "open"));
    mode_t mode = 0;
    if ((flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE) {
        va_list more;
        va_start(more, flags);
        mode = mode_t(va_arg(more, int));
        va_end(more);
    }
    static const char kTasks[] = "/proc/self/task/";
    static const char kPersonality[] = "/personality";
    const size_t length = std::strlen(path);
    if (gLate && std::strncmp(path, kTasks, sizeof kTasks - 1) == 0 && length >= sizeof kPersonality - 1 &&
        std::strcmp(path + length - (sizeof kPersonality - 1), kPersonality) == 0) {
        gLate = false;
        startThreadOfItsOwn();
    }
    return next(path, flags, mode);
}

/*
 * Names the reading process's environment: variables passed on from the app's own environment and
 * values set for the process itself, each list built once and kept.
 */
#include "platform/core/ReaderEnvironment.h"

const std::vector<const char*>& ReaderEnvironment::passedOn() {
    static const std::vector<const char*> names{
        "QT_PLUGIN_PATH", "LD_LIBRARY_PATH",
#ifdef __SANITIZE_ADDRESS__
        "ASAN_OPTIONS",   "LSAN_OPTIONS",    "UBSAN_OPTIONS",
#endif
    };
    return names;
}

const std::vector<std::pair<const char*, const char*>>& ReaderEnvironment::own() {
    static const std::vector<std::pair<const char*, const char*>> values{
        {"LC_ALL", "C.UTF-8"},
        {"GLIBC_TUNABLES", "glibc.malloc.hugetlb=1"},
    };
    return values;
}

#pragma once
#include <utility>
#include <vector>

// The environment the picture-reading process runs with: the few variables
// Qt's image reading and the program's own start need, and nothing else of
// the app's. The app starts the process with exactly these; the program
// keeps only these when it is started some other way.
namespace ReaderEnvironment {

// Passed on from the app's environment where the app has them:
// QT_PLUGIN_PATH (where Qt finds its image plugins, when the app was told),
// LD_LIBRARY_PATH (where the loader finds the Qt the app itself runs on),
// and, in a build with the sanitizers, their options.
const std::vector<const char*>& passedOn();

// Set to the reader's own values whatever the app's environment holds:
// LC_ALL (Qt wants a UTF-8 locale, and says so on every start without one)
// and GLIBC_TUNABLES (large allocations on huge pages where the system
// offers them: a progressive photo's coefficients are walked over in every
// scan).
const std::vector<std::pair<const char*, const char*>>& own();

}  // namespace ReaderEnvironment

#pragma once
#include <functional>

// Runs work on the main (UI) thread. From the main thread itself the work runs
// at once; from any other thread it is queued and this call returns at once.
void runOnMain(std::function<void()> work);
// Same, but waits until the work has run (never call while holding a lock the
// main thread may need).
void runOnMainAndWait(std::function<void()> work);
bool isMainThread();

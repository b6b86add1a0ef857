#pragma once
#include <functional>

class QThreadPool;

// Runs work on the main (UI) thread. From the main thread itself the work runs
// at once; from any other thread it is queued and this call returns at once.
void runOnMain(std::function<void()> work);
// Same, but waits until the work has run (never call while holding a lock the
// main thread may need).
void runOnMainAndWait(std::function<void()> work);
bool isMainThread();

// The workers for a file the customer picks (decoding a picture, scanning it,
// reading a contacts file); main thread only. Not Qt's global pool: Qt
// spreads large fills of the window's painting (and large image scaling)
// over that pool and waits for them, so a read of seconds there would hold
// the window still as long wherever the pool has one thread (one core, or a
// busy machine).
QThreadPool* pickedFileWorkers();

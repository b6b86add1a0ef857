#pragma once

#include <functional>

// Runs the event loop until `condition` holds or `timeoutMs` has passed;
// true when it held. Between events the thread sleeps (a timer wakes it to
// look again), so a test waiting for a child process leaves the processor
// to that child: a loop of processEvents() returns at once when nothing is
// pending and would take half of a shared processor from it.
bool waitUntil(const std::function<bool()>& condition, int timeoutMs);

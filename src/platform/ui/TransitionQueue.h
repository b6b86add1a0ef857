#pragma once
#include <functional>

// Screen transitions (pushes, pops, modal presentations) run one after the
// other in call order. A step starts on the next pass of the platform clock
// after the previous step said it was done; a step calls `done` exactly once.
class TransitionQueue {
public:
    using Step = std::function<void(std::function<void()> done)>;
    static void enqueue(Step step);
    // A step is running or waiting.
    static bool isBusy();
};

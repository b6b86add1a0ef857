/*
 * Runs screen transitions strictly one at a time. enqueue appends a step and calls pump. pump
 * starts the front step on the next clock pass and sets running. The step's done callback clears
 * running and pumps again, so each step starts only after the previous one called done.
 */
#include "platform/ui/TransitionQueue.h"

#include <deque>
#include <memory>

#include "platform/ui/PlatformClock.h"

namespace {
struct QueueState {
    std::deque<TransitionQueue::Step> steps;
    bool running = false;
};
QueueState& queue() {
    static QueueState q;
    return q;
}

void pump() {
    QueueState& q = queue();
    if (q.running || q.steps.empty()) return;
    q.running = true;
    TransitionQueue::Step step = std::move(q.steps.front());
    q.steps.pop_front();
    PlatformClock::schedule(0, [step = std::move(step)]() mutable {
        auto called = std::make_shared<bool>(false);
        step([called] {
            // A repeated call of done is ignored, so it cannot release running while a later step
            // is in progress.
            if (*called) return;
            *called = true;
            queue().running = false;
            pump();
        });
    });
}
}  // namespace

void TransitionQueue::enqueue(Step step) {
    queue().steps.push_back(std::move(step));
    pump();
}

bool TransitionQueue::isBusy() {
    return queue().running || !queue().steps.empty();
}

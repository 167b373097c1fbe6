/*
 * Sends tick numbers from 0, each after a full delay; only a run without `repeat` completes.
 */
#include "engine/tasks/Streams.h"

namespace Engine::detail {

Task<> RunTicks(Observer<int64_t> observer, double seconds, StreamClock clock, bool repeat) {
    int64_t tick = 0;
    do {
        co_await StreamDelay(seconds, clock);
        observer.OnNext(tick++);
    } while (repeat);
    observer.OnCompleted();
}

}  // namespace Engine::detail

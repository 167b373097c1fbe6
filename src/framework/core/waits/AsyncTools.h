#pragma once
#include <functional>

#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"

namespace Tarnwick::Core {

/// Waits that end quietly when cancelled: the flow simply goes on, and checks its own state or the token after.
class AsyncTools {
public:
    /// Milliseconds of game time (standing still at time scale 0), or of unscaled time.
    static Engine::Task<> Wait(int milliseconds, bool ignoreTimeScale, Engine::CancellationToken token = {});
    /// The first frame in which the predicate holds; a throwing predicate fails the task.
    static Engine::Task<> WaitUntil(std::function<bool()> predicate, Engine::CancellationToken token = {});
    /// Wall-clock milliseconds from a system timer; the flow goes on where it came from.
    static Engine::Task<> WaitClassic(int milliseconds, Engine::CancellationToken token = {});
};

}  // namespace Tarnwick::Core

/*
 * Wraps the engine's waits on game time, unscaled time, a predicate or the wall clock in tasks
 * that complete normally on cancellation. Only TaskCanceled is swallowed; other exceptions still
 * reach the awaiting code, which cannot tell from the result whether the wait ran its full course.
 */
#include "framework/core/waits/AsyncTools.h"

#include "engine/tasks/TaskCanceled.h"
#include "engine/tasks/Wait.h"

namespace Tarnwick::Core {

namespace {
// The floating-point divisor keeps fractions: 1500 becomes 1.5, where integer division would give
// 1.
double Seconds(int milliseconds) { return milliseconds / 1000.0; }
}  // namespace

Engine::Task<> AsyncTools::Wait(int milliseconds, bool ignoreTimeScale, Engine::CancellationToken token) {
    try {
        if (ignoreTimeScale)
            co_await Engine::Wait::UnscaledSeconds(Seconds(milliseconds), token);
        else
            co_await Engine::Wait::Seconds(Seconds(milliseconds), token);
    } catch (const Engine::TaskCanceled&) {
    }
}

Engine::Task<> AsyncTools::WaitUntil(std::function<bool()> predicate, Engine::CancellationToken token) {
    try {
        co_await Engine::Wait::Until(std::move(predicate), token);
    } catch (const Engine::TaskCanceled&) {
    }
}

Engine::Task<> AsyncTools::WaitClassic(int milliseconds, Engine::CancellationToken token) {
    try {
        co_await Engine::Wait::WallClock(Seconds(milliseconds), token);
    } catch (const Engine::TaskCanceled&) {
    }
}

}  // namespace Tarnwick::Core

#pragma once
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>

#include "engine/tasks/Observable.h"
#include "engine/tasks/Subject.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/Wait.h"

namespace Engine {

/// The clock of a timed stream: game time stands still while the time scale is 0, real time does not.
enum class StreamClock : uint8_t { Game, Real };

namespace detail {

inline FrameWait StreamDelay(double seconds, StreamClock clock) {
    return clock == StreamClock::Game ? Wait::Seconds(seconds) : Wait::RealSeconds(seconds);
}

Task<> RunTicks(Observer<int64_t> observer, double seconds, StreamClock clock, bool repeat);

template <class T>
Task<> RunWatch(Observer<T> observer, std::function<T()> read, T last) {
    for (;;) {
        co_await Wait::NextFrame();
        std::optional<T> now;
        try {
            now.emplace(read());
        } catch (...) {
            observer.OnError(std::current_exception());
            co_return;
        }
        if (*now == last) continue;
        last = std::move(*now);
        observer.OnNext(last);
    }
}

template <class T>
Task<> ForwardResult(Task<T> task, ResultSubject<T> result) {
    try {
        result.SetResult(co_await task);
    } catch (...) {
        result.SetError(std::current_exception());
    }
}

/// A subscription that stops the task feeding it.
inline Disposable StopOnDispose(Task<> feed) {
    return Disposable([feed] { feed.Stop(); });
}

}  // namespace detail

/// One value (0) after `seconds`, then completion; each subscriber has its own timer.
inline Observable<int64_t> TimerStream(double seconds, StreamClock clock = StreamClock::Game) {
    return Observable<int64_t>([seconds, clock](Observer<int64_t> observer) {
        return detail::StopOnDispose(detail::RunTicks(std::move(observer), seconds, clock, false));
    });
}

/// 0, 1, 2, ... every `seconds`; every frame when `seconds` is 0 or less.
inline Observable<int64_t> IntervalStream(double seconds, StreamClock clock = StreamClock::Game) {
    return Observable<int64_t>([seconds, clock](Observer<int64_t> observer) {
        return detail::StopOnDispose(detail::RunTicks(std::move(observer), seconds, clock, true));
    });
}

/// Watches a value once a frame: a subscriber gets its value at once, then each change.
template <class F, class T = std::decay_t<std::invoke_result_t<F&>>>
Observable<T> EveryFrameWatch(F read) {
    return Observable<T>([read](Observer<T> observer) -> Disposable {
        T first = read();
        observer.OnNext(first);
        return detail::StopOnDispose(detail::RunWatch<T>(std::move(observer), read, std::move(first)));
    });
}

/// The task's outcome as a single-result stream that replays to late subscribers.
template <class T>
Observable<T> ToObservable(Task<T> task) {
    ResultSubject<T> result;
    detail::ForwardResult<T>(std::move(task), result).Forget();
    return result.AsObservable();
}

}  // namespace Engine

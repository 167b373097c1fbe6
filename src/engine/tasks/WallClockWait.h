#pragma once
#include <coroutine>
#include <memory>

#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"

namespace Engine {

namespace detail {
struct WallClockState;
}

/// A wait counted by the wall clock on a timer thread; made by `Wait::WallClock`. The flow goes on where it
/// was: at the start of FramePhase::Routines for the main loop, on a worker thread for the pool.
class [[nodiscard]] WallClockWait final : public detail::WaitLink {
public:
    WallClockWait(double seconds, CancellationToken token);
    WallClockWait(WallClockWait&&) = default;
    ~WallClockWait();

    bool await_ready() const { return m_Token.IsCancellationRequested(); }
    template <class P>
    void await_suspend(std::coroutine_handle<P> handle) {
        detail::PromiseBase& promise = detail::PromiseOf(handle);
        if (!promise.BeginWait(*this)) return;
        Start(promise);
    }
    void await_resume() const;

private:
    void Start(detail::PromiseBase& promise);
    void Detach() override;

    double m_Seconds;
    CancellationToken m_Token;
    std::shared_ptr<detail::WallClockState> m_State;
};

}  // namespace Engine

#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>

#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskScheduler.h"

namespace Engine {

/// One wait of a task on the main loop; made by `Wait`. A cancelled token ends it with `TaskCanceled`.
class [[nodiscard]] FrameWait final : public detail::WaitLink {
public:
    FrameWait(detail::WaitKind kind, double seconds, std::function<bool()> condition, CancellationToken token)
        : m_Kind(kind), m_Seconds(seconds), m_Condition(std::move(condition)), m_Token(std::move(token)) {}
    FrameWait(FrameWait&&) = default;

    bool await_ready();
    template <class P>
    void await_suspend(std::coroutine_handle<P> handle) {
        m_Promise = &detail::PromiseOf(handle);
        if (!m_Promise->BeginWait(*this)) return;
        m_Record = detail::TaskScheduler::Instance().Add(*this, m_Kind, m_Seconds, std::move(m_Condition), m_Token);
    }
    void await_resume() const;

    /// The scheduler's side: whether the awaiting task may still run, and the end of the wait.
    bool OwnerAlive() const noexcept { return m_Promise->OwnerAlive(); }
    void Resume(bool canceled, std::exception_ptr error);

private:
    void Detach() override {
        if (m_Record != kNoRecord) detail::TaskScheduler::Instance().Drop(m_Record);
    }

    static constexpr uint32_t kNoRecord = UINT32_MAX;

    detail::WaitKind m_Kind;
    double m_Seconds;
    std::function<bool()> m_Condition;
    CancellationToken m_Token;
    detail::PromiseBase* m_Promise = nullptr;
    uint32_t m_Record = kNoRecord;
    bool m_Canceled = false;
    std::exception_ptr m_Error;
};

}  // namespace Engine

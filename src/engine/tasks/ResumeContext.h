#pragma once
#include <functional>

#include "engine/tasks/Jobs.h"
#include "engine/tasks/MainThread.h"

namespace Engine::detail {

/// Where a flow that waits on another thread goes on: the main loop, or the worker pool.
class ResumeContext {
public:
    static ResumeContext Current() { return ResumeContext(MainThread::IsCurrent()); }
    bool IsMain() const noexcept { return m_Main; }
    /// At once when already there, otherwise posted there.
    void Run(std::function<void()> work) const {
        if (m_Main ? MainThread::IsCurrent() : Jobs::IsWorker())
            work();
        else
            Post(std::move(work));
    }
    void Post(std::function<void()> work) const {
        if (m_Main)
            MainThread::Post(std::move(work));
        else
            Jobs::Post(std::move(work));
    }

private:
    explicit ResumeContext(bool main) : m_Main(main) {}
    bool m_Main;
};

}  // namespace Engine::detail

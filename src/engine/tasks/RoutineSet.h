#pragma once
#include <vector>

#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"

namespace Engine {

/// A handle to one routine of a set: tells whether it still runs, stops it, and can be awaited.
class Routine {
public:
    Routine() = default;
    explicit Routine(Ref<detail::TaskCoreBase> task) : m_Task(std::move(task)) {}

    bool IsRunning() const { return m_Task && !m_Task->IsDone(); }
    void Stop() const {
        if (m_Task) m_Task->StopFrame();
    }
    bool operator==(const Routine& other) const { return m_Task == other.m_Task; }

    /// Ends when the routine ends; its fault is rethrown, but a stopped routine does not stop its awaiter.
    detail::EndAwaiter operator co_await() const { return detail::EndAwaiter(*m_Task); }

private:
    friend class RoutineSet;
    Ref<detail::TaskCoreBase> m_Task;
};

/// The routines of one owner: tasks that also end when the owner is deactivated. The owner starts them
/// here, and calls `StopAll()` from its disable path. Main loop only.
class RoutineSet {
public:
    RoutineSet() = default;
    RoutineSet(const RoutineSet&) = delete;
    RoutineSet& operator=(const RoutineSet&) = delete;
    ~RoutineSet() { StopAll(); }

    /// Adopts a routine that has already run its first step: `routines.Start(Walk())`.
    template <class T>
    Routine Start(const Task<T>& task) {
        return Adopt(Ref<detail::TaskCoreBase>(task.core()));
    }
    void Stop(const Routine& routine);
    /// Stops every routine and cancels `token()`; the set stays usable, with a fresh token.
    void StopAll();
    /// Cancelled by the next `StopAll`, for waits begun outside a routine.
    CancellationToken token() const { return m_Cancellation.Token(); }
    /// Routines that have not ended.
    size_t RunningCount() const;

private:
    Routine Adopt(Ref<detail::TaskCoreBase> task);

    std::vector<Ref<detail::TaskCoreBase>> m_Running;
    CancellationSource m_Cancellation;
};

}  // namespace Engine

#pragma once
#include <cstdint>
#include <exception>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "engine/core/Ref.h"
#include "engine/tasks/TaskCanceled.h"

namespace Engine {

enum class TaskStatus : uint8_t { Running, Succeeded, Faulted, Canceled };

namespace detail {

class PromiseBase;

/// What a suspended coroutine is waiting on. Stopping the coroutine detaches it first, so that the wait
/// never resumes a frame that is gone; a wait that has already ended may be detached too, and then gives
/// back what it was about to hand over.
class WaitLink {
public:
    virtual void Detach() = 0;

protected:
    ~WaitLink() = default;
};

/// Hears that a task has ended: a coroutine that awaits it, or a combinator. Linked into the task's list,
/// so listening allocates nothing.
class TaskListener {
public:
    virtual void OnTaskEnded() = 0;

protected:
    ~TaskListener() = default;

private:
    friend class TaskCoreBase;
    TaskListener* m_Previous = nullptr;
    TaskListener* m_Next = nullptr;
    bool m_Listening = false;
};

/// The shared state of a task: its status, its error, the coroutine that runs it (while it runs) and who
/// waits for it. It outlives the coroutine's frame, so a finished task still answers. Main loop only.
class TaskCoreBase : public Object {
public:
    TaskStatus status() const noexcept { return m_Status; }
    bool IsDone() const noexcept { return m_Status != TaskStatus::Running; }
    std::exception_ptr error() const noexcept { return m_Error; }

    void Listen(TaskListener& listener);
    void Unlisten(TaskListener& listener);
    /// Someone saw the outcome, so a fault need not be logged.
    void MarkObserved() noexcept { m_Observed = true; }
    /// Throws the fault, or `TaskCanceled`, unless the task succeeded.
    void RethrowUnlessSucceeded() const;

    /// Resumes listeners on the next frame instead of inside the call that ends the task.
    void SetResumeNextFrame(bool next) noexcept { m_ResumeNextFrame = next; }
    void AttachFrame(PromiseBase* promise) noexcept { m_Frame = promise; }
    void DetachFrame() noexcept { m_Frame = nullptr; }
    /// Stops the coroutine behind the task, if it still runs; it ends as cancelled.
    void StopFrame();

    /// Each returns false when the task had already ended.
    bool EndSucceeded();
    bool EndFaulted(std::exception_ptr error);
    bool EndCanceled();
    /// Resumes the listeners, in the order they started listening.
    void NotifyListeners();

protected:
    ~TaskCoreBase() override;

private:
    bool End(TaskStatus status);

    PromiseBase* m_Frame = nullptr;
    TaskListener* m_First = nullptr;
    TaskListener* m_Last = nullptr;
    std::exception_ptr m_Error;
    TaskStatus m_Status = TaskStatus::Running;
    bool m_Observed = false;
    bool m_ResumeNextFrame = false;
};

template <class T>
class TaskCore : public TaskCoreBase {
public:
    bool SetResult(T value) {
        if (IsDone()) return false;
        m_Value.emplace(std::move(value));
        return EndSucceeded();
    }
    const T& value() const {
        RethrowUnlessSucceeded();
        return *m_Value;
    }
    /// The value for an awaiter: a copy, or the value itself when it cannot be copied (one awaiter only).
    T Take() {
        RethrowUnlessSucceeded();
        if constexpr (std::is_copy_constructible_v<T>)
            return *m_Value;
        else
            return std::move(*m_Value);
    }
    /// Stores the value of a coroutine that is about to end.
    void Keep(T value) { m_Value.emplace(std::move(value)); }

private:
    std::optional<T> m_Value;
};

template <>
class TaskCore<void> : public TaskCoreBase {
public:
    bool SetResult() { return EndSucceeded(); }
    void value() const { RethrowUnlessSucceeded(); }
};

}  // namespace detail
}  // namespace Engine

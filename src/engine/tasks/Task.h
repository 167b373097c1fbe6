#pragma once
#include <concepts>
#include <coroutine>
#include <exception>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "engine/core/Ref.h"
#include "engine/tasks/TaskCore.h"

// Tasks are coroutines that start at once: a call runs the body up to its first real wait, and awaiting a
// task that has ended goes straight on. Two rules keep their frames sound:
//  - coroutines take their parameters by value: a reference parameter dangles once the caller's line ends;
//  - a coroutine is never a capturing lambda: the captures live in the lambda object, which dies first.
// A member coroutine of an Object (or a coroutine whose first parameter is one) is bound to it: once that
// object has been destroyed, the coroutine is never resumed again and ends as cancelled, quietly: its frame
// is destroyed where it waits, so the destructors of its locals run and must not reach into the owner.

namespace Engine {

template <class T = void>
class Task;

namespace detail {

/// The part of every task coroutine's promise that does not depend on its result type.
class PromiseBase {
public:
    PromiseBase() = default;
    template <class Self, class... Args>
        requires std::derived_from<std::remove_cv_t<Self>, Object>
    explicit PromiseBase(Self& self, Args&...) : m_Owner(const_cast<Object*>(static_cast<const Object*>(&self))) {
        m_Bound = true;
    }
    template <class Self, class... Args>
        requires std::derived_from<std::remove_cv_t<Self>, Object>
    explicit PromiseBase(Self* self, Args&...) : m_Owner(const_cast<Object*>(static_cast<const Object*>(self))) {
        m_Bound = self != nullptr;
    }
    PromiseBase(const PromiseBase&) = delete;
    PromiseBase& operator=(const PromiseBase&) = delete;

    std::suspend_never initial_suspend() noexcept { return {}; }
    auto final_suspend() noexcept {
        struct Final {
            PromiseBase& promise;
            bool await_ready() noexcept { return false; }
            void await_suspend(std::coroutine_handle<>) noexcept { promise.Finish(); }
            void await_resume() noexcept {}
        };
        return Final{*this};
    }
    void unhandled_exception() noexcept;

    /// Called by every wait as the coroutine suspends. False when the task was stopped meanwhile: its frame
    /// (and the wait itself) is then gone, and the wait must return at once.
    bool BeginWait(WaitLink& link);
    /// Called by the wait when it is over; a stopped task, or one whose owner has gone, ends here instead.
    void ResumeFromWait();
    /// Ends the coroutine as cancelled: at once while it waits, at its next wait while it runs.
    void Stop();
    bool OwnerAlive() const noexcept { return !m_Bound || m_Owner.Alive(); }

protected:
    void Start(Ref<TaskCoreBase> core, std::coroutine_handle<> handle);

private:
    void Finish() noexcept;
    void Abandon();

    Weak<Object> m_Owner;
    Ref<TaskCoreBase> m_Core;
    std::coroutine_handle<> m_Handle;
    WaitLink* m_Wait = nullptr;
    std::exception_ptr m_Error;
    bool m_Bound = false;
    bool m_StopRequested = false;
    bool m_Canceled = false;
};

template <class T>
class Promise : public PromiseBase {
public:
    using PromiseBase::PromiseBase;
    Task<T> get_return_object();
    template <class U>
        requires std::convertible_to<U&&, T>
    void return_value(U&& value) {
        m_Typed->Keep(T(std::forward<U>(value)));
    }

private:
    TaskCore<T>* m_Typed = nullptr;
};

template <>
class Promise<void> : public PromiseBase {
public:
    using PromiseBase::PromiseBase;
    Task<void> get_return_object();
    void return_void() noexcept {}
};

template <class P>
PromiseBase& PromiseOf(std::coroutine_handle<P> handle) {
    static_assert(std::is_base_of_v<PromiseBase, P>, "engine waits can only be awaited inside a Task");
    return handle.promise();
}

/// What every await of a task's end shares: it goes on at once when the task has ended, and otherwise listens
/// to it and resumes the awaiting coroutine when it ends.
class TaskEndWait : public WaitLink, public TaskListener {
public:
    explicit TaskEndWait(TaskCoreBase& core) : m_Awaited(&core) {}
    TaskEndWait(const TaskEndWait&) = delete;
    bool await_ready() const noexcept { return m_Awaited->IsDone(); }
    template <class P>
    void await_suspend(std::coroutine_handle<P> handle) {
        m_Promise = &PromiseOf(handle);
        if (!m_Promise->BeginWait(*this)) return;
        m_Awaited->Listen(*this);
    }

protected:
    ~TaskEndWait() = default;
    TaskCoreBase& awaited() const { return *m_Awaited; }
    void StopListening() { m_Awaited->Unlisten(*this); }

private:
    void OnTaskEnded() override { m_Promise->ResumeFromWait(); }

    TaskCoreBase* m_Awaited;
    PromiseBase* m_Promise = nullptr;
};

/// Awaits a task's end and takes its value. A coroutine stopped while it waits also stops the task it waits for,
/// when nothing else holds that task, so nested routines end with their parent.
template <class T>
class TaskAwaiter final : public TaskEndWait {
public:
    explicit TaskAwaiter(TaskCore<T>& core) : TaskEndWait(core), m_Core(&core) {}
    decltype(auto) await_resume() {
        m_Core->MarkObserved();
        if constexpr (std::is_void_v<T>)
            m_Core->value();
        else
            return m_Core->Take();
    }

private:
    void Detach() override {
        StopListening();
        // The awaited task's own frame and the handle this coroutine awaits hold it; nobody else does.
        if (m_Core->ReferenceCount() <= 2) m_Core->StopFrame();
    }

    TaskCore<T>* m_Core;
};

/// Awaits the end of any task without taking its value: a fault is rethrown, cancellation is not.
class EndAwaiter final : public TaskEndWait {
public:
    using TaskEndWait::TaskEndWait;
    void await_resume() {
        awaited().MarkObserved();
        if (awaited().status() == TaskStatus::Faulted) std::rethrow_exception(awaited().error());
    }

private:
    void Detach() override { StopListening(); }
};

}  // namespace detail

/// The result of asynchronous work on the main loop: a coroutine returning `Task<T>`, a `Completion`, or a
/// combinator. Copies share one task. Dropping every copy detaches it: it runs on, and a fault nobody saw
/// is logged when it ends.
template <class T>
class [[nodiscard]] Task {
public:
    using promise_type = detail::Promise<T>;

    Task() = default;
    explicit Task(Ref<detail::TaskCore<T>> core) : m_Core(std::move(core)) {}

    static Task FromError(std::exception_ptr error) {
        auto core = New<detail::TaskCore<T>>();
        core->EndFaulted(std::move(error));
        return Task(core);
    }
    static Task Canceled() {
        auto core = New<detail::TaskCore<T>>();
        core->EndCanceled();
        return Task(core);
    }

    explicit operator bool() const noexcept { return static_cast<bool>(m_Core); }
    TaskStatus status() const { return m_Core->status(); }
    bool IsDone() const { return m_Core->IsDone(); }
    bool IsSucceeded() const { return status() == TaskStatus::Succeeded; }
    bool IsFaulted() const { return status() == TaskStatus::Faulted; }
    bool IsCanceled() const { return status() == TaskStatus::Canceled; }
    /// The fault of a faulted task (and it counts as seen), else empty.
    std::exception_ptr error() const {
        m_Core->MarkObserved();
        return m_Core->error();
    }
    /// The value of a task that succeeded; rethrows a fault, throws `TaskCanceled` for a cancelled one.
    decltype(auto) Result() const {
        if (!IsDone()) throw std::logic_error("the task has not ended");
        m_Core->MarkObserved();
        return m_Core->value();
    }
    /// Ends the coroutine behind the task as cancelled: at once while it waits, or at its next wait when it
    /// stops itself. Awaiters then see `TaskCanceled`.
    void Stop() const {
        if (m_Core) m_Core->StopFrame();
    }
    /// Says that the caller lets the task run on alone.
    void Forget() const noexcept {}

    detail::TaskAwaiter<T> operator co_await() const { return detail::TaskAwaiter<T>(*m_Core); }
    const Ref<detail::TaskCore<T>>& core() const noexcept { return m_Core; }

private:
    Ref<detail::TaskCore<T>> m_Core;
};

/// A task that has already succeeded.
template <class T>
Task<std::decay_t<T>> FromResult(T&& value) {
    auto core = New<detail::TaskCore<std::decay_t<T>>>();
    core->SetResult(std::forward<T>(value));
    return Task<std::decay_t<T>>(core);
}
inline Task<> CompletedTask() {
    auto core = New<detail::TaskCore<void>>();
    core->SetResult();
    return Task<>(core);
}

namespace detail {
template <class T>
Task<T> Promise<T>::get_return_object() {
    auto core = New<TaskCore<T>>();
    m_Typed = core.get();
    Start(core, std::coroutine_handle<Promise>::from_promise(*this));
    return Task<T>(core);
}
inline Task<void> Promise<void>::get_return_object() {
    auto core = New<TaskCore<void>>();
    Start(core, std::coroutine_handle<Promise>::from_promise(*this));
    return Task<void>(core);
}
}  // namespace detail

}  // namespace Engine

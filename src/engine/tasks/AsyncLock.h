#pragma once
#include <coroutine>
#include <deque>
#include <memory>
#include <mutex>

#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"

namespace Engine {

namespace detail {
struct LockWaiter;
}

/// A lock for asynchronous flows, with one holder at a time. Waiters are served strictly in the order they
/// asked, from the main loop and from worker threads alike: releasing hands the lock straight to the next
/// waiter, which goes on in its own context (the main loop, a worker, or a blocked thread). The lock must
/// outlive its waiters.
class AsyncLock {
public:
    /// Holds the lock until it is released or destroyed.
    class [[nodiscard]] Scope {
    public:
        Scope() = default;
        explicit Scope(AsyncLock& lock) : m_Lock(&lock) {}
        Scope(Scope&& other) noexcept : m_Lock(std::exchange(other.m_Lock, nullptr)) {}
        Scope& operator=(Scope&& other) noexcept {
            if (this != &other) {
                Release();
                m_Lock = std::exchange(other.m_Lock, nullptr);
            }
            return *this;
        }
        ~Scope() { Release(); }
        void Release() {
            if (AsyncLock* lock = std::exchange(m_Lock, nullptr)) lock->Unlock();
        }
        bool OwnsLock() const noexcept { return m_Lock != nullptr; }

    private:
        AsyncLock* m_Lock = nullptr;
    };

    /// `co_await lock.Acquire()` gives a Scope; a cancelled token ends the wait with `TaskCanceled`.
    class [[nodiscard]] Acquiring final : public detail::WaitLink {
    public:
        Acquiring(AsyncLock& lock, CancellationToken token) : m_Lock(lock), m_Token(std::move(token)) {}
        bool await_ready();
        template <class P>
        void await_suspend(std::coroutine_handle<P> handle) {
            detail::PromiseBase& promise = detail::PromiseOf(handle);
            if (!promise.BeginWait(*this)) return;
            m_Lock.Enqueue(promise, m_Waiter, m_Token);
        }
        Scope await_resume();

    private:
        void Detach() override { m_Lock.Abandon(m_Waiter); }

        AsyncLock& m_Lock;
        CancellationToken m_Token;
        std::shared_ptr<detail::LockWaiter> m_Waiter;
        bool m_Held = false;
    };

    AsyncLock() = default;
    AsyncLock(const AsyncLock&) = delete;
    AsyncLock& operator=(const AsyncLock&) = delete;

    Acquiring Acquire(CancellationToken token = {}) { return Acquiring(*this, std::move(token)); }
    /// Blocks the calling thread until its turn; for plain code on a worker thread, never the main loop.
    Scope AcquireBlocking();
    /// Takes the lock only when it is free and nobody waits.
    bool TryLock();
    /// Passes the lock to the next waiter, or frees it.
    void Unlock();
    bool IsLocked() const;

private:
    friend class Acquiring;
    void Enqueue(detail::PromiseBase& promise, std::shared_ptr<detail::LockWaiter>& waiter,
                 const CancellationToken& token);
    void Abandon(const std::shared_ptr<detail::LockWaiter>& waiter);
    void Cancel(const std::shared_ptr<detail::LockWaiter>& waiter);
    void Wake(const std::shared_ptr<detail::LockWaiter>& waiter);

    mutable std::mutex m_Mutex;
    bool m_Locked = false;
    std::deque<std::shared_ptr<detail::LockWaiter>> m_Waiters;
};

}  // namespace Engine

/*
 * A lock that coroutines await and worker threads may block on, handed over in queue order.
 * Acquiring first tries the lock; a flow that has to wait is queued by Enqueue with its promise,
 * and Unlock passes ownership straight to the front waiter. Grant, cancellation and abandonment
 * compete under the mutex, and the waiter's phase records which came first.
 */
#include "engine/tasks/AsyncLock.h"

#include <algorithm>
#include <condition_variable>
#include <stdexcept>

#include "engine/tasks/ResumeContext.h"

namespace Engine {

namespace detail {
/// A waiter in the lock's queue; its phase is guarded by the lock's mutex.
struct LockWaiter {
    // Only a Waiting entry is in the queue; whoever changes the phase also removes it.
    enum class Phase : uint8_t { Waiting, Granted, Canceled, Dropped };
    Phase phase = Phase::Waiting;
    PromiseBase* promise = nullptr;  // empty for a blocked thread
    ResumeContext context = ResumeContext::Current();
    std::condition_variable granted;
    CancellationRegistration registration;
};
}  // namespace detail

using detail::LockWaiter;

bool AsyncLock::Acquiring::await_ready() {
    // A cancelled token throws even when the lock is free.
    m_Token.ThrowIfCancellationRequested();
    m_Held = m_Lock.TryLock();
    return m_Held;
}

AsyncLock::Scope AsyncLock::Acquiring::await_resume() {
    if (!m_Held) {
        m_Waiter->registration.Dispose();
        // A cancellation that arrives after the grant leaves the phase Granted, so the flow still
        // receives its scope.
        if (m_Waiter->phase == LockWaiter::Phase::Canceled) throw TaskCanceled();
    }
    return Scope(m_Lock);
}

AsyncLock::Scope AsyncLock::AcquireBlocking() {
    if (MainThread::IsCurrent()) throw std::logic_error("the main loop must not block on an asynchronous lock");
    std::unique_lock lock(m_Mutex);
    if (!m_Locked && m_Waiters.empty()) {
        m_Locked = true;
        return Scope(*this);
    }
    auto waiter = std::make_shared<LockWaiter>();
    m_Waiters.push_back(waiter);
    // The predicate absorbs spurious wakeups. Unlock has left the lock marked as held, so the
    // scope simply takes it over.
    waiter->granted.wait(lock, [&] { return waiter->phase == LockWaiter::Phase::Granted; });
    return Scope(*this);
}

bool AsyncLock::TryLock() {
    std::lock_guard lock(m_Mutex);
    // Queued waiters also refuse a newcomer, so it cannot overtake them.
    if (m_Locked || !m_Waiters.empty()) return false;
    m_Locked = true;
    return true;
}

void AsyncLock::Unlock() {
    std::shared_ptr<LockWaiter> next;
    {
        std::lock_guard lock(m_Mutex);
        if (m_Waiters.empty()) {
            m_Locked = false;
            return;
        }
        next = std::move(m_Waiters.front());
        m_Waiters.pop_front();
        // The locked flag stays set during a handover: if A holds and B and C wait, A's unlock
        // makes B the owner with no free moment between.
        next->phase = LockWaiter::Phase::Granted;
        if (!next->promise) {
            next->granted.notify_one();
            return;
        }
    }
    // Called without the mutex, which the resumed step takes itself.
    Wake(next);
}

bool AsyncLock::IsLocked() const {
    std::lock_guard lock(m_Mutex);
    return m_Locked;
}

void AsyncLock::Enqueue(detail::PromiseBase& promise, std::shared_ptr<LockWaiter>& waiter,
                        const CancellationToken& token) {
    waiter = std::make_shared<LockWaiter>();
    waiter->promise = &promise;
    {
        std::lock_guard lock(m_Mutex);
        m_Waiters.push_back(waiter);
    }
    // The waiter owns the registration, so a strong capture could keep the waiter alive through
    // its own callback.
    std::weak_ptr<LockWaiter> weak = waiter;
    waiter->registration = token.Register([this, weak] {
        if (auto canceled = weak.lock()) Cancel(canceled);
    });
}

void AsyncLock::Abandon(const std::shared_ptr<LockWaiter>& waiter) {
    bool passOn = false;
    {
        std::lock_guard lock(m_Mutex);
        passOn = waiter->phase == LockWaiter::Phase::Granted;
        if (waiter->phase == LockWaiter::Phase::Waiting) std::erase(m_Waiters, waiter);
        // Tells a wake already on its way not to touch the promise, which may be gone by then.
        waiter->phase = LockWaiter::Phase::Dropped;
    }
    waiter->registration.Dispose();
    // A lock handed over on its way to a flow that was stopped meanwhile goes to the next waiter.
    if (passOn) Unlock();
}

void AsyncLock::Cancel(const std::shared_ptr<LockWaiter>& waiter) {
    {
        std::lock_guard lock(m_Mutex);
        // A grant that came first wins, and the cancellation does nothing.
        if (waiter->phase != LockWaiter::Phase::Waiting) return;
        std::erase(m_Waiters, waiter);
        waiter->phase = LockWaiter::Phase::Canceled;
    }
    Wake(waiter);
}

void AsyncLock::Wake(const std::shared_ptr<LockWaiter>& waiter) {
    waiter->context.Run([this, waiter] {
        {
            std::lock_guard lock(m_Mutex);
            if (waiter->phase == LockWaiter::Phase::Dropped) return;
        }
        // Resumed outside the mutex, since the flow may release this very lock as it runs.
        waiter->promise->ResumeFromWait();
    });
}

}  // namespace Engine

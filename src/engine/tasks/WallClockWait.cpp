/*
 * Ends a wait after a span of steady clock time, or earlier when its token is cancelled. `Start`
 * schedules one callback on a shared timer thread and registers another with the token; both lead
 * to `WallClockState::End`, where the first to arrive decides the outcome. It posts the resumption
 * to the context the wait began in. The callbacks hold the state weakly, so one that fires after
 * the wait is gone does nothing.
 */
#include "engine/tasks/WallClockWait.h"

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

#include "engine/tasks/ResumeContext.h"

namespace Engine {

namespace detail {

/// One wait, shared by the awaiting frame, the timer and the token, which may each end it first.
struct WallClockState {
    // `End` leaves Waiting at most once. Dropped may replace any phase, which also stops a
    // resumption that is posted but has not run yet.
    enum class Phase : uint8_t { Waiting, Elapsed, Canceled, Dropped };
    std::mutex mutex;
    Phase phase = Phase::Waiting;
    PromiseBase* promise = nullptr;
    // Taken when the state is built, thus on the thread that awaits, not on the one that ends the
    // wait.
    ResumeContext context = ResumeContext::Current();
    CancellationRegistration registration;
    uint64_t timer = 0;

    void End(Phase how, const std::shared_ptr<WallClockState>& self) {
        {
            std::lock_guard lock(mutex);
            // When the timer and a cancel meet, the second finds the phase changed and returns, so
            // the promise is resumed only once.
            if (phase != Phase::Waiting) return;
            phase = how;
        }
        // Posted after the lock is released, since the posted function takes the same mutex. Its
        // copy of `self` keeps the state alive until it has run.
        context.Post([self] {
            {
                std::lock_guard lock(self->mutex);
                if (self->phase == Phase::Dropped) return;
            }
            self->promise->ResumeFromWait();
        });
    }
};

namespace {
/// The timer thread: due callbacks run on it, in order of their time.
class WallTimer {
public:
    using Clock = std::chrono::steady_clock;
    static WallTimer& Instance() {
        static WallTimer timer;
        return timer;
    }
    // The thread must be joined before its members go. Callbacks not yet due are discarded without
    // running.
    ~WallTimer() {
        {
            std::lock_guard lock(m_Mutex);
            m_Stopping = true;
        }
        m_Changed.notify_all();
        m_Thread.join();
    }
    uint64_t Schedule(Clock::time_point due, std::function<void()> callback) {
        std::lock_guard lock(m_Mutex);
        // The id keeps entries with the same due time apart and runs them in the order they were
        // scheduled.
        const uint64_t id = m_NextId++;
        m_Due.emplace(std::make_pair(due, id), std::move(callback));
        // The new entry may be due before the one the thread is sleeping towards.
        m_Changed.notify_all();
        return id;
    }
    void Remove(uint64_t id) {
        std::lock_guard lock(m_Mutex);
        // The map is sorted by time, so finding an id means a walk through all entries. A callback
        // that the thread has already taken out is not stopped by this.
        std::erase_if(m_Due, [id](const auto& entry) { return entry.first.second == id; });
    }

private:
    WallTimer() : m_Thread([this] { Serve(); }) {}
    void Serve() {
        std::unique_lock lock(m_Mutex);
        while (!m_Stopping) {
            if (m_Due.empty()) {
                m_Changed.wait(lock);
                continue;
            }
            auto first = m_Due.begin();
            if (Clock::now() < first->first.first) {
                // The sleep may end early, through a new entry or for no reason, so the loop looks
                // up the first entry again.
                m_Changed.wait_until(lock, first->first.first);
                continue;
            }
            // Taken out of the map before unlocking, as other threads may change the map while the
            // callback runs. Unlocked, the callback can itself call `Schedule` or `Remove` without
            // a deadlock.
            auto callback = std::move(first->second);
            m_Due.erase(first);
            lock.unlock();
            callback();
            lock.lock();
        }
    }

    std::mutex m_Mutex;
    std::condition_variable m_Changed;
    std::map<std::pair<Clock::time_point, uint64_t>, std::function<void()>> m_Due;
    uint64_t m_NextId = 1;
    bool m_Stopping = false;
    // Declared last, because members are built in order and the thread uses all the others as soon
    // as it starts.
    std::thread m_Thread;
};
}  // namespace

}  // namespace detail

using detail::WallClockState;

WallClockWait::WallClockWait(double seconds, CancellationToken token) : m_Seconds(seconds), m_Token(std::move(token)) {}

WallClockWait::~WallClockWait() {
    // There is no state if the wait was never started or has been moved from.
    if (m_State) m_State->registration.Dispose();
}

void WallClockWait::Start(detail::PromiseBase& promise) {
    m_State = std::make_shared<WallClockState>();
    m_State->promise = &promise;
    // After a cancel the timer entry stays until its time comes; a weak pointer keeps it from
    // holding the state that long.
    std::weak_ptr<WallClockState> weak = m_State;
    auto end = [weak](WallClockState::Phase how) {
        if (auto state = weak.lock()) state->End(how, state);
    };
    const auto due = detail::WallTimer::Clock::now() + std::chrono::duration_cast<detail::WallTimer::Clock::duration>(
                                                           std::chrono::duration<double>(m_Seconds));
    auto state = m_State;
    state->timer = detail::WallTimer::Instance().Schedule(due, [end] { end(WallClockState::Phase::Elapsed); });
    state->registration = m_Token.Register([end] { end(WallClockState::Phase::Canceled); });
}

void WallClockWait::await_resume() const {
    // Without a state the flow never waited here, so the token is asked. With one the phase
    // decides: a token cancelled after the time has elapsed does not throw.
    if (!m_State ? m_Token.IsCancellationRequested() : m_State->phase == WallClockState::Phase::Canceled)
        throw TaskCanceled();
}

void WallClockWait::Detach() {
    {
        // Marked before the timer entry is removed, so a callback already on its way finds the
        // wait dropped.
        std::lock_guard lock(m_State->mutex);
        m_State->phase = WallClockState::Phase::Dropped;
    }
    detail::WallTimer::Instance().Remove(m_State->timer);
    m_State->registration.Dispose();
}

}  // namespace Engine

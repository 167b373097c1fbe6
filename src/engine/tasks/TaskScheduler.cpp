/*
 * Resumes coroutine waits at fixed phases of the frame. `Add` fills a pooled record and puts its
 * index on one of three queues; when a queue's phase comes, `RunQueue` checks the records in
 * order, keeps the pending ones and resumes the rest. An index stays in its queue until `RunQueue`
 * frees it, so a wait dropped in between leaves an empty record behind. Notifications put off to
 * the next frame run ahead of the routine waits.
 */
#include "engine/tasks/TaskScheduler.h"

#include "engine/core/Frame.h"
#include "engine/core/Time.h"
#include "engine/tasks/FrameWait.h"
#include "engine/tasks/OwnerWatch.h"

namespace Engine::detail {

namespace {
// The scheduler joins the frame before main starts, so that no thread races its first use.
const bool g_Joined = (TaskScheduler::Instance(), true);
}  // namespace

TaskScheduler& TaskScheduler::Instance() {
    static TaskScheduler scheduler;
    return scheduler;
}

TaskScheduler::TaskScheduler() {
    (void)g_Joined;
    Frame::Add(FramePhase::Routines, [this] { RunRoutines(); }, 0);
    Frame::Add(FramePhase::EndOfFrame, [this] { RunEndOfFrame(); }, 0);
    Frame::Add(FramePhase::AfterPhysics, [this] { RunAfterPhysics(); }, 0);
}

uint32_t TaskScheduler::Add(FrameWait& wait, WaitKind kind, double seconds, std::function<bool()> condition,
                            const CancellationToken& token) {
    const uint32_t index = Rent();
    Record& record = m_Records[index];
    record.wait = &wait;
    record.kind = kind;
    record.condition = std::move(condition);
    record.canceled = false;
    const int64_t now = Time::frameCount();
    // The earliest frame the wait may end in. A wait of 0 seconds begun in frame 10 is already
    // due, but this holds it back until frame 11.
    record.frame = now + 1;
    switch (kind) {
        case WaitKind::Seconds:
            record.due = Time::time() + seconds;
            break;
        case WaitKind::UnscaledSeconds:
            record.due = Time::unscaledTime() + seconds;
            break;
        case WaitKind::RealSeconds:
            record.due = Time::realtimeSinceStartup() + seconds;
            break;
        case WaitKind::EndOfFrame:
        case WaitKind::AfterPhysics:
            // These two may still end in the current frame, if their phase is yet to run.
            record.frame = now;
            break;
        default:
            break;
    }
    // The callback keeps a reference to the record, which holds because a deque does not move its
    // elements when it grows at the end. It only sets a flag; the wait resumes as cancelled when
    // its queue next runs.
    if (token.CanBeCanceled()) record.registration = token.Register([&record] { record.canceled = true; });
    auto& queue = kind == WaitKind::EndOfFrame     ? m_EndOfFrame
                  : kind == WaitKind::AfterPhysics ? m_AfterPhysics
                                                   : m_Routines;
    queue.push_back(index);
    return index;
}

void TaskScheduler::Drop(uint32_t index) {
    // The index stays in its queue, where the null wait makes `Check` report Dropped. It must not
    // go to `m_Free` here, or a new wait could take the record while the old queue entry still
    // points to it.
    Record& record = m_Records[index];
    record.wait = nullptr;
    record.registration.Dispose();
    record.condition = nullptr;
}

void TaskScheduler::NotifyNextFrame(Ref<TaskCoreBase> core) {
    m_Deferred.push_back(Deferred{std::move(core), Time::frameCount() + 1});
}

void TaskScheduler::RunRoutines() {
    OwnerWatch::StopOrphans();
    // Listeners may begin new waits here. Those land in the queue before `RunQueue` takes its
    // count and are checked in this same pass, where their frame number keeps them pending.
    RunDeferred();
    RunQueue(m_Routines);
}

uint32_t TaskScheduler::Rent() {
    if (m_Free.empty()) {
        m_Records.emplace_back();
        return static_cast<uint32_t>(m_Records.size() - 1);
    }
    const uint32_t index = m_Free.back();
    m_Free.pop_back();
    return index;
}

void TaskScheduler::Free(uint32_t index) {
    Drop(index);
    m_Records[index].error = nullptr;
    m_Free.push_back(index);
}

TaskScheduler::Outcome TaskScheduler::Check(Record& record) {
    // The order matters: a dropped record has no wait to ask for its owner, and a cancel comes
    // before the clocks, so a wait of 10 seconds cancelled after 2 ends at the next pass.
    if (!record.wait) return Outcome::Dropped;
    if (record.canceled) return Outcome::Canceled;
    // A task whose owner has gone resumes only to end; its condition must not run.
    if (!record.wait->OwnerAlive()) return Outcome::Done;
    if (Time::frameCount() < record.frame) return Outcome::Pending;
    switch (record.kind) {
        case WaitKind::Seconds:
            return Time::time() >= record.due ? Outcome::Done : Outcome::Pending;
        case WaitKind::UnscaledSeconds:
            return Time::unscaledTime() >= record.due ? Outcome::Done : Outcome::Pending;
        case WaitKind::RealSeconds:
            return Time::realtimeSinceStartup() >= record.due ? Outcome::Done : Outcome::Pending;
        case WaitKind::Until:
        case WaitKind::While:
            try {
                // One comparison serves both kinds: Until ends on true, While on false.
                return record.condition() == (record.kind == WaitKind::Until) ? Outcome::Done : Outcome::Pending;
            } catch (...) {
                // Caught so that one failing condition does not break off the pass for the waits
                // behind it; the error travels to its own task through `Resume`.
                record.error = std::current_exception();
                return Outcome::Failed;
            }
        default:
            return Outcome::Done;
    }
}

void TaskScheduler::RunQueue(std::vector<uint32_t>& queue) {
    // Waits that begin while the queue runs are appended and wait for its next pass.
    const size_t count = queue.size();
    // Pending indexes move to the front in their order. With 4, 7 and 2 queued and 7 done, the
    // queue becomes 4, 2 and `kept` is 2; the erase then closes the gap before any waits appended
    // meanwhile. The loop goes by position because appending may reallocate the vector.
    size_t kept = 0;
    for (size_t i = 0; i < count; ++i) {
        const uint32_t index = queue[i];
        Record& record = m_Records[index];
        const Outcome outcome = Check(record);
        if (outcome == Outcome::Pending) {
            queue[kept++] = index;
            continue;
        }
        // Both are taken out first because `Free` clears the record. `Free` comes before `Resume`
        // because the resumed task may at once begin another wait and rent this same record.
        FrameWait* wait = record.wait;
        std::exception_ptr error = std::move(record.error);
        Free(index);
        if (outcome != Outcome::Dropped) wait->Resume(outcome == Outcome::Canceled, std::move(error));
    }
    queue.erase(queue.begin() + static_cast<std::ptrdiff_t>(kept), queue.begin() + static_cast<std::ptrdiff_t>(count));
}

void TaskScheduler::RunDeferred() {
    const int64_t now = Time::frameCount();
    size_t kept = 0;
    for (Deferred& deferred : m_Deferred) {
        if (deferred.frame <= now)
            m_DeferredNow.push_back(std::move(deferred));
        else
            m_Deferred[kept++] = std::move(deferred);
    }
    m_Deferred.resize(kept);
    // Runs on a list of its own, so a listener may call `NotifyNextFrame` without disturbing the
    // loop.
    for (Deferred& deferred : m_DeferredNow) deferred.core->NotifyListeners();
    m_DeferredNow.clear();
}

}  // namespace Engine::detail

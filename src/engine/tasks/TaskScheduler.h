#pragma once
#include <atomic>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/tasks/Cancellation.h"

namespace Engine {

class FrameWait;

namespace detail {

class TaskCoreBase;

enum class WaitKind : uint8_t {
    NextFrame,
    Seconds,
    UnscaledSeconds,
    RealSeconds,
    Until,
    While,
    EndOfFrame,
    AfterPhysics
};

/// Resumes the main loop's waits: in FramePhase::Routines for frames, clocks and conditions, and in their
/// own phases for end of frame and after physics. Waits resume in the order they began. Wait records are
/// pooled, so a frame of tasks that only wait allocates nothing. Main loop only.
class TaskScheduler {
public:
    static TaskScheduler& Instance();

    /// Returns the record's index, for `Drop`.
    uint32_t Add(FrameWait& wait, WaitKind kind, double seconds, std::function<bool()> condition,
                 const CancellationToken& token);
    /// Forgets the wait of a task that was stopped; its record is reused once its queue passes it.
    void Drop(uint32_t index);
    /// Resumes a task's listeners in the next Routines phase.
    void NotifyNextFrame(Ref<TaskCoreBase> core);

    void RunRoutines();
    void RunEndOfFrame() { RunQueue(m_EndOfFrame); }
    void RunAfterPhysics() { RunQueue(m_AfterPhysics); }
    /// Waits not yet resumed, in every queue.
    size_t WaitingCount() const { return m_Routines.size() + m_EndOfFrame.size() + m_AfterPhysics.size(); }

private:
    enum class Outcome : uint8_t { Pending, Done, Canceled, Failed, Dropped };
    struct Record {
        FrameWait* wait = nullptr;
        WaitKind kind = WaitKind::NextFrame;
        int64_t frame = 0;
        double due = 0;
        std::function<bool()> condition;
        CancellationRegistration registration;
        std::atomic<bool> canceled{false};
        std::exception_ptr error;
    };
    struct Deferred {
        Ref<TaskCoreBase> core;
        int64_t frame = 0;
    };

    TaskScheduler();
    uint32_t Rent();
    void Free(uint32_t index);
    Outcome Check(Record& record);
    void RunQueue(std::vector<uint32_t>& queue);
    void RunDeferred();

    std::deque<Record> m_Records;
    std::vector<uint32_t> m_Free;
    std::vector<uint32_t> m_Routines, m_EndOfFrame, m_AfterPhysics;
    std::vector<Deferred> m_Deferred, m_DeferredNow;
};

}  // namespace detail
}  // namespace Engine

#pragma once
#include <functional>

#include "engine/tasks/Cancellation.h"
#include "engine/tasks/FrameWait.h"
#include "engine/tasks/WallClockWait.h"

namespace Engine {

/// The waits of the main loop. Each takes an optional token; a wait of 0 seconds or less ends next frame.
class Wait {
public:
    static FrameWait NextFrame(CancellationToken token = {});
    /// Game time: stands still while the time scale is 0.
    static FrameWait Seconds(double seconds, CancellationToken token = {});
    static FrameWait UnscaledSeconds(double seconds, CancellationToken token = {});
    /// Real time, from Time::realtimeSinceStartup.
    static FrameWait RealSeconds(double seconds, CancellationToken token = {});
    /// Tested at once, then once a frame; a condition that throws ends the wait with its error.
    static FrameWait Until(std::function<bool()> condition, CancellationToken token = {});
    static FrameWait While(std::function<bool()> condition, CancellationToken token = {});
    /// This frame's FramePhase::EndOfFrame, or the next one's when it has begun.
    static FrameWait EndOfFrame(CancellationToken token = {});
    /// The next FramePhase::AfterPhysics, which follows each physics step: none while the clock stands still,
    /// several in a frame that takes several steps.
    static FrameWait AfterPhysics(CancellationToken token = {});
    /// Wall-clock time, counted by a timer thread: also for flows off the main loop, which resume on a
    /// worker thread, while flows of the main loop resume at the start of FramePhase::Routines.
    static WallClockWait WallClock(double seconds, CancellationToken token = {});
};

}  // namespace Engine

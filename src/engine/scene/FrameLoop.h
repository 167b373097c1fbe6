#pragma once
#include <functional>

namespace Engine {

/// Runs one frame per call: the clocks, input, as many fixed steps as the scaled clock allows, the updates,
/// routines, animation, late update, drawing when wanted, the end of the frame, and then deferred destruction.
/// On a virtual clock every frame lasts the same step and real time follows it, so runs repeat.
class FrameLoop {
public:
    /// Fixed steps a frame at most; a longer hitch drops the rest rather than spiral.
    static constexpr int kMaxFixedSteps = 8;
    /// The longest frame the clocks are told of; a debugger stop is not a jump in game time.
    static constexpr float kMaxFrameStep = 0.25f;

    FrameLoop();
    ~FrameLoop();
    FrameLoop(const FrameLoop&) = delete;
    FrameLoop& operator=(const FrameLoop&) = delete;

    /// One frame as long as the time since the last (or the virtual step).
    void RunFrame(bool draw = true);
    /// One frame of a given length.
    void Step(float unscaledStep, bool draw = true);
    /// Every frame lasts `step`, and the real-time clock advances by it.
    void UseVirtualClock(float step);
    void UseRealClock();
    /// Told the virtual clock's real time at the start of each frame, before anything of the frame runs.
    void FollowVirtualTime(std::function<void(double)> follower) { m_Follower = std::move(follower); }
    bool virtualClock() const { return m_VirtualStep > 0; }
    /// Fixed steps run in the last frame.
    int fixedStepsLastFrame() const { return m_FixedSteps; }

private:
    void RunFixedSteps(float unscaledStep);

    double m_LastRealTime = -1;
    float m_FixedAccumulator = 0;
    int m_FixedSteps = 0;
    float m_VirtualStep = 0;
    double m_VirtualNow = 0;
    std::function<void(double)> m_Follower;
};

}  // namespace Engine

/*
 * Turns elapsed or virtual time into frames that run their phases in a fixed order. RunFrame
 * chooses the length and hands it to Step, which starts the clocks before any phase. Time short of
 * a whole fixed step is carried to the next frame.
 */
#include "engine/scene/FrameLoop.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Frame.h"
#include "engine/core/Time.h"
#include "engine/scene/ComponentUpdates.h"
#include "engine/scene/GameObject.h"

namespace Engine {

FrameLoop::FrameLoop() { ComponentUpdates::Install(); }

FrameLoop::~FrameLoop() {
    // The installed time source captures this object, so it must not outlast it.
    if (virtualClock()) Time::SetRealTimeSource({});
}

void FrameLoop::RunFrame(bool draw) {
    if (virtualClock()) {
        m_VirtualNow += m_VirtualStep;
        if (m_Follower) m_Follower(m_VirtualNow);
        Step(m_VirtualStep, draw);
        return;
    }
    const double now = Time::realtimeSinceStartup();
    // The first real-clock frame has no predecessor and lasts zero seconds.
    const float step = m_LastRealTime < 0 ? 0.0f : static_cast<float>(now - m_LastRealTime);
    m_LastRealTime = now;
    Step(std::min(step, kMaxFrameStep), draw);
}

void FrameLoop::Step(float unscaledStep, bool draw) {
    Time::BeginFrame(unscaledStep);
    Frame::Run(FramePhase::Input);
    RunFixedSteps(unscaledStep);
    Frame::Run(FramePhase::Update);
    Frame::Run(FramePhase::Routines);
    Frame::Run(FramePhase::Animation);
    Frame::Run(FramePhase::LateUpdate);
    if (draw) Frame::Run(FramePhase::Render);
    Frame::Run(FramePhase::EndOfFrame);
    DestroyPending();
}

void FrameLoop::RunFixedSteps(float unscaledStep) {
    m_FixedSteps = 0;
    const float base = Time::fixedUnscaledDeltaTime();
    // A stopped clock takes no fixed steps and saves none up.
    if (Time::timeScale() <= 0 || base <= 0) return;
    m_FixedAccumulator += unscaledStep;
    while (m_FixedAccumulator >= base && m_FixedSteps < kMaxFixedSteps) {
        Frame::Run(FramePhase::Fixed);
        Frame::Run(FramePhase::Physics);
        Frame::Run(FramePhase::AfterPhysics);
        m_FixedAccumulator -= base;
        ++m_FixedSteps;
    }
    // Reached with whole steps left only at the cap: with a base of 0.02 and 0.25 saved up, eight
    // steps leave 0.09, of which about 0.01 is kept.
    if (m_FixedAccumulator >= base) m_FixedAccumulator = std::fmod(m_FixedAccumulator, base);
}

void FrameLoop::UseVirtualClock(float step) {
    m_VirtualStep = step;
    // Read before the source is replaced, so virtual time continues from the current clock.
    m_VirtualNow = Time::realtimeSinceStartup();
    Time::SetRealTimeSource([this] { return m_VirtualNow; });
}

void FrameLoop::UseRealClock() {
    if (!virtualClock()) return;
    m_VirtualStep = 0;
    // The source goes back first, so the reading below is real time and the next frame does not
    // span the virtual period.
    Time::SetRealTimeSource({});
    m_LastRealTime = Time::realtimeSinceStartup();
}

}  // namespace Engine

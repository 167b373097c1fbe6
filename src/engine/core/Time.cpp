/*
 * Advances the shared frame clocks by the step handed to BeginFrame, while real time is read on
 * demand from the replacement source or, without one, from the steady clock.
 */
#include "engine/core/Time.h"

#include <chrono>

namespace Engine {

namespace {
const auto g_Start = std::chrono::steady_clock::now();
std::function<double()>& RealSource() {
    static std::function<double()> source;
    return source;
}
}  // namespace

double Time::realtimeSinceStartup() {
    if (RealSource()) return RealSource()();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - g_Start).count();
}

void Time::SetRealTimeSource(std::function<double()> source) { RealSource() = std::move(source); }

void Time::BeginFrame(float unscaledStep) {
    s_UnscaledDeltaTime = unscaledStep;
    s_UnscaledTime += unscaledStep;
    // The scale is applied here, so a change made mid-frame reaches deltaTime with the next frame:
    // a 0.02 step at scale 0.5 adds 0.01.
    s_DeltaTime = unscaledStep * s_TimeScale;
    s_Time += s_DeltaTime;
    ++s_FrameCount;
}

void Time::ResetForTests() {
    s_Time = s_UnscaledTime = s_SceneLoadTime = 0;
    s_DeltaTime = s_UnscaledDeltaTime = 0;
    s_TimeScale = 1;
    s_FixedBase = 0.025f;
    s_FrameCount = 0;
    s_TargetFrameRate = -1;
}

}  // namespace Engine

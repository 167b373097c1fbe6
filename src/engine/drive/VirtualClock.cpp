#include "engine/drive/VirtualClock.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/scene/FrameLoop.h"

namespace Engine {

VirtualClock::VirtualClock(FrameLoop& loop) : m_Loop(loop) { m_Loop.UseVirtualClock(kStep); }

VirtualClock::~VirtualClock() { m_Loop.UseRealClock(); }

void VirtualClock::SetStep(float seconds) {
    m_Step = seconds;
    m_Loop.UseVirtualClock(seconds);
}

void VirtualClock::AddInFlight(InFlight probe) { m_Probes.push_back(std::move(probe)); }

bool VirtualClock::inFlight() const {
    return std::ranges::any_of(m_Probes, [](const InFlight& probe) { return probe(); });
}

void VirtualClock::RunFrame(bool draw) {
    if (!inFlight()) {
        m_Loop.RunFrame(draw);
        return;
    }
    // The request lives in the real world: give it real time, and the game none.
    ++m_StillFrames;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    m_Loop.Step(0, draw);
}

}  // namespace Engine

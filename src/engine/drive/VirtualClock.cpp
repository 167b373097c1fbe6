#include "engine/drive/VirtualClock.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/core/Time.h"
#include "engine/platform/Calendar.h"
#include "engine/scene/FrameLoop.h"

namespace Engine {

VirtualClock::VirtualClock(FrameLoop& loop, std::shared_ptr<RunCalendar> calendar)
    : m_Loop(loop), m_Calendar(calendar ? std::move(calendar) : std::make_shared<RunCalendar>()) {
    m_Loop.UseVirtualClock(kStep);
    m_Calendar->SetElapsed(Time::realtimeSinceStartup());
    m_Loop.FollowVirtualTime([calendar = m_Calendar](double seconds) { calendar->SetElapsed(seconds); });
    Calendar::UseForGame(m_Calendar);
}

VirtualClock::~VirtualClock() {
    Calendar::UseForGame({});
    m_Loop.FollowVirtualTime({});
    m_Loop.UseRealClock();
}

void VirtualClock::SetStep(float seconds) {
    m_Step = seconds;
    m_Loop.UseVirtualClock(seconds);
}

void VirtualClock::AddInFlight(InFlight probe, std::string what) {
    m_Probes.push_back({std::move(probe), std::move(what)});
}

void VirtualClock::AddSettler(Settler settler) { m_Settlers.push_back(std::move(settler)); }

bool VirtualClock::Settled() {
    bool settled = true;
    for (const Settler& settler : m_Settlers) settled = settler() && settled;
    return settled;
}

bool VirtualClock::inFlight() const {
    return std::ranges::any_of(m_Probes, [](const Probe& probe) { return probe.holds(); });
}

std::string VirtualClock::inFlightNames() const {
    std::string names;
    for (const Probe& probe : m_Probes)
        if (probe.holds()) names += (names.empty() ? "" : ", ") + probe.what;
    return names;
}

void VirtualClock::SetPaced(bool paced) {
    m_Paced = paced;
    m_PacedGameSeconds = 0;
    m_PacedSince = std::chrono::steady_clock::now();
}

void VirtualClock::Pace() {
    m_PacedGameSeconds += m_Step;
    const std::chrono::duration<double> real = std::chrono::steady_clock::now() - m_PacedSince;
    if (m_PacedGameSeconds > real.count())
        std::this_thread::sleep_for(std::chrono::duration<double>(m_PacedGameSeconds - real.count()));
}

void VirtualClock::RunFrame(bool draw) {
    if (!inFlight()) {
        if (m_Paced) Pace();
        m_Loop.RunFrame(draw);
        return;
    }
    // The request lives in the real world: give it real time, and the game none. A frame run while it is under
    // way would be one more or one fewer from run to run, and what the frame does with no time (a draw, an order
    // of arrival) would differ with it.
    if (!Settled()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return;
    }
    ++m_StillFrames;
    m_Loop.Step(0, draw);
}

}  // namespace Engine

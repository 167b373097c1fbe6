#pragma once
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class FrameLoop;
class RunCalendar;

/// The driver's clock: each frame lasts 1/60 s of game and real time (longer on a device made slow), except while a
/// real request is in flight;
/// then the clock stands still and frames run with no time passing, so that a reply that takes long in the
/// world takes no time in the game and a run repeats. Probes say whether something is in flight. Settlers hold
/// those frames back until what is in flight has ended in the world, so that as many frames run with no time
/// as the game asks for, however long the world takes.
class VirtualClock {
public:
    static constexpr float kStep = 1.0f / 60.0f;
    using InFlight = std::function<bool()>;
    /// Advances what is in flight without handing any of it to the game; true once all of it is ready.
    using Settler = std::function<bool()>;

    /// Puts the game's dates on `calendar` (a fresh one when none is given) while it runs.
    explicit VirtualClock(FrameLoop& loop, std::shared_ptr<RunCalendar> calendar = {});
    ~VirtualClock();
    VirtualClock(const VirtualClock&) = delete;
    VirtualClock& operator=(const VirtualClock&) = delete;

    /// Adds a probe that reads true while a request is in flight; `what` names what it watches.
    void AddInFlight(InFlight probe, std::string what = "a request");
    bool inFlight() const;
    /// What the probes that read true watch, for a run that waited too long.
    std::string inFlightNames() const;
    void AddSettler(Settler settler);
    /// Runs one frame: a step of time when nothing is in flight, else a frame with no time that hands the game what
    /// has ended, once every settler says it is ready; until then it runs no frame and waits a moment of real time.
    void RunFrame(bool draw);
    /// How long a frame lasts: `kStep`, or longer while the device is made slow.
    float step() const { return m_Step; }
    /// Makes every following frame last `seconds`, as on a device that draws fewer frames a second.
    void SetStep(float seconds);
    /// From now on a frame waits while the game's time is ahead of the real time since pacing began, so that the
    /// game keeps time with other programs; frames that stood still are made up without waiting.
    void SetPaced(bool paced);
    /// Frames run so far in which the clock stood still.
    int stillFrames() const { return m_StillFrames; }
    const std::shared_ptr<RunCalendar>& calendar() const { return m_Calendar; }

private:
    FrameLoop& m_Loop;
    bool Settled();
    void Pace();

    std::shared_ptr<RunCalendar> m_Calendar;
    struct Probe {
        InFlight holds;
        std::string what;
    };
    std::vector<Probe> m_Probes;
    std::vector<Settler> m_Settlers;
    int m_StillFrames = 0;
    float m_Step = kStep;
    bool m_Paced = false;
    double m_PacedGameSeconds = 0;
    std::chrono::steady_clock::time_point m_PacedSince;
};

}  // namespace Engine

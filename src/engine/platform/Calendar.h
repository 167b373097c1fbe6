#pragma once
#include <atomic>
#include <cstdint>
#include <memory>

namespace Engine {

/// Where dates come from, in milliseconds since 1970 (UTC). Any thread may read one.
class Calendar {
public:
    virtual ~Calendar() = default;
    virtual int64_t nowMilliseconds() const = 0;
    int64_t nowSeconds() const { return nowMilliseconds() / 1000; }

    /// The system's clock.
    static std::shared_ptr<const Calendar> System();
    /// The game's dates: the driver's calendar while its virtual clock runs the game, else the system's clock.
    static int64_t gameMilliseconds();
    static int64_t gameSeconds() { return gameMilliseconds() / 1000; }
    /// Puts the game's dates on `calendar`; empty puts them back on the system's clock.
    static void UseForGame(std::shared_ptr<const Calendar> calendar);
};

/// The dates of a driver's run: they begin on a fixed day and move only with the virtual clock's real time, so
/// that one seed gives the same dates however long the machine takes, and they stand still while a request is in
/// flight. The game's thread moves it on; the run's own server reads it on its threads.
class RunCalendar final : public Calendar {
public:
    /// 1 March 2027, 12:00 UTC: hours from midnight in most time zones, so a short run sees no new day unless it
    /// moves the server's clock.
    static constexpr int64_t kFirstDay = 1'803'902'400'000;

    int64_t nowMilliseconds() const override { return m_Begin.load() + m_Elapsed.load(); }
    /// The virtual clock's real time since the run began, in seconds.
    void SetElapsed(double seconds);
    /// Begins the run no earlier than `milliseconds`, so that a run in the data folder of an earlier one goes on
    /// from its dates instead of going back to the first day.
    void BeginNoEarlierThan(int64_t milliseconds);

private:
    std::atomic<int64_t> m_Begin{kFirstDay};
    std::atomic<int64_t> m_Elapsed{0};
};

}  // namespace Engine

/*
 * Supplies the system's time, a replaceable calendar for the game and the arithmetic of a run's
 * own calendar. The game's calendar is shared between threads behind a mutex, while a run's uses
 * atomics.
 */
#include "engine/platform/Calendar.h"

#include <chrono>
#include <cmath>
#include <mutex>

namespace Engine {

namespace {

class SystemCalendar final : public Calendar {
public:
    int64_t nowMilliseconds() const override {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::system_clock::now().time_since_epoch())
            .count();
    }
};

struct GameCalendar {
    std::mutex mutex;
    std::shared_ptr<const Calendar> calendar;
};

GameCalendar& Game() {
    static GameCalendar game;
    return game;
}

}  // namespace

std::shared_ptr<const Calendar> Calendar::System() {
    static const std::shared_ptr<const Calendar> system = std::make_shared<SystemCalendar>();
    return system;
}

int64_t Calendar::gameMilliseconds() {
    std::shared_ptr<const Calendar> calendar;
    {
        std::lock_guard lock(Game().mutex);
        // The copy keeps the calendar alive if another thread replaces it, and lets it be read
        // outside the lock.
        calendar = Game().calendar;
    }
    return (calendar ? calendar : System())->nowMilliseconds();
}

void Calendar::UseForGame(std::shared_ptr<const Calendar> calendar) {
    std::lock_guard lock(Game().mutex);
    Game().calendar = std::move(calendar);
}

void RunCalendar::SetElapsed(double seconds) { m_Elapsed = static_cast<int64_t>(std::floor(seconds * 1000.0)); }

// The start only ever moves later. A failed exchange reloads `begin`, so the loop ends once
// another thread has set an equal or later start.
void RunCalendar::BeginNoEarlierThan(int64_t milliseconds) {
    int64_t begin = m_Begin.load();
    while (begin < milliseconds && !m_Begin.compare_exchange_weak(begin, milliseconds)) {
    }
}

}  // namespace Engine

/*
 * Keeps the progress arithmetic that the achievement kinds share. Init stores what the counter
 * needs and lets the subclass subscribe; from then on its event handlers call Increment, which
 * moves the percentage and hands it to the manager.
 */
#include "game/menu/profile/achievements/Achievement.h"

#include "engine/core/Log.h"
#include "engine/core/Rounding.h"
#include "framework/core/events/EventAggregator.h"
#include "game/menu/profile/achievements/AchievementsManager.h"

namespace Kelvo::Achievements {

KELVO_REGISTER(Achievement);

void Achievement::Init(Engine::Ref<Tarnwick::Core::EventAggregator> events, Engine::Ref<AchievementsManager> manager,
                       std::string id, int32_t steps) {
    m_Events = std::move(events);
    m_Manager = manager;
    m_Id = std::move(id);
    m_Steps = steps;
    // Last on purpose: the subclass subscribes through eventAggregator(), which dereferences
    // m_Events.
    Subscribe();
}

Tarnwick::Core::EventAggregator& Achievement::eventAggregator() const { return *m_Events; }

// Steps must not be 0, as it divides. With 33.3 percent of 3 steps and a score of 1, 0.999 rounds
// to 1 step, and 2 of 3 gives about 66.67.
double Achievement::Advance(double percent, int32_t steps, int32_t score) {
    const double reached = Engine::RoundHalfEven(percent * steps / 100.0);
    return (reached + score) / steps * 100.0;
}

void Achievement::Increment(int32_t score) {
    // A row without a target has no percentage to report.
    if (m_Steps <= 0) {
        Engine::Log::Warning("Achievement {} has no steps to count", m_Id);
        return;
    }
    actualPercents = Advance(actualPercents, m_Steps, score);
    // The manager is held weakly; once it is gone the percentage still advances but is not
    // reported.
    if (auto manager = m_Manager.Lock()) manager->Report(*this, actualPercents);
}

}  // namespace Kelvo::Achievements

#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "engine/tasks/DisposableBag.h"

namespace Tarnwick::Core {
class EventAggregator;
}

namespace Kelvo::Achievements {

class AchievementsManager;

/// One platform achievement's counter: it listens to the game's events, keeps the progress as a percentage of its
/// steps and hands each increase to the manager, which reports it to the platform.
class Achievement : public Engine::Object {
public:
    static void Describe(Engine::Type<Achievement>& type) { type.Name("Kelvo::Achievements::Achievement"); }

    /// Takes the bus to listen to, the manager to report to (none reports nothing), the counter's platform id and
    /// target, and starts listening.
    void Init(Engine::Ref<Tarnwick::Core::EventAggregator> events, Engine::Ref<AchievementsManager> manager,
              std::string id, int32_t steps);
    virtual void Dispose() { m_Disposables.Clear(); }

    const std::string& id() const { return m_Id; }
    int32_t steps() const { return m_Steps; }
    bool completed() const { return actualPercents >= 100; }
    /// Adds `score` steps to the progress and reports the new percentage.
    void Increment(int32_t score);
    /// The percentage after `score` more steps: the steps reached so far are rounded, halves to the even one, so
    /// a percentage the platform rounded still counts whole steps. It is not capped at 100.
    static double Advance(double percent, int32_t steps, int32_t score);

    /// As last loaded from the platform or reported; 100 or more is completed.
    double actualPercents = 0;

protected:
    virtual void Subscribe() = 0;
    Tarnwick::Core::EventAggregator& eventAggregator() const;
    Engine::DisposableBag& disposables() { return m_Disposables; }

private:
    Engine::Ref<Tarnwick::Core::EventAggregator> m_Events;
    Engine::Weak<AchievementsManager> m_Manager;
    std::string m_Id;
    int32_t m_Steps = 0;
    Engine::DisposableBag m_Disposables;
};

}  // namespace Kelvo::Achievements

#pragma once
#include "engine/core/Event.h"
#include "game/mission/enemies/Zombie.h"
#include "game/mission/runtime/progress/MissionProgressReporter.h"

namespace Kelvo {

class ZombieSpawner;

/// Kills towards the count that breaks a protected boss's shield, counted while it is active.
class BubbleBossProgressReporter : public MissionProgressReporter {
public:
    static void Describe(Engine::Type<BubbleBossProgressReporter>& type) {
        type.Name("Kelvo::BubbleBossProgressReporter").Base<MissionProgressReporter>();
    }
    void Construct(Engine::Ref<ZombieSpawner> spawner) { m_ZombieSpawner = std::move(spawner); }
    ~BubbleBossProgressReporter() override { Deactivate(); }

    /// Counts from 0 towards the target, in place of an earlier count of its own.
    void Activate(int32_t targetKillCount);
    void Deactivate();
    float progress() const override { return m_CurrentKillCount / SafeDivisor(m_TargetKillCount); }
    int32_t remainingKills() const { return static_cast<int32_t>(m_TargetKillCount - m_CurrentKillCount); }

    /// Each kill counted, with the enemy.
    Engine::Event<const Engine::Ref<Zombie>&> ZombieKilled;

private:
    void OnAlienKilled(const Engine::Ref<Zombie>& alien);

    Engine::Ref<ZombieSpawner> m_ZombieSpawner;
    float m_CurrentKillCount = 0;
    float m_TargetKillCount = 0;
};

}  // namespace Kelvo

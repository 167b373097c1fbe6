#pragma once
#include <deque>
#include <vector>

#include "framework/core/scenes/GameManager.h"
#include "game/mission/enemies/Zombie.h"

namespace Kelvo {

class MissionEndedEvent;
class MissionStartedEvent;
class TimeScaler;
class ZombieSpawner;

/// Counts what the player achieves in a mission: every kill, the kills that count for his own score, and the
/// barrels destroyed. Eight of his kills within a second play a short multi-kill slow motion.
class ScoreManager : public Tarnwick::Core::GameManager {
public:
    static constexpr int KILLS_TO_START_MULTIKILL = 8;
    static constexpr float SLOW_DURATION = 0.6f;

    static void Describe(Engine::Type<ScoreManager>& type) {
        type.Name("Kelvo::ScoreManager").Base<Tarnwick::Core::GameManager>();
    }
    void Construct(Engine::Ref<ZombieSpawner> spawner, Engine::Ref<TimeScaler> timeScaler);

    int32_t score() const { return m_Score; }
    int32_t totalScore() const { return m_TotalScore; }
    int32_t barrelsDestroyed() const { return m_BarrelsDestroyed; }
    bool isMultiKill() const { return m_IsMultiKill; }
    /// Ends a multi-kill once its real time has run.
    void Tick();

private:
    void DoUpdate() override { Tick(); }
    void OnDestroy() override;
    void OnMissionStarted(const Engine::Ref<MissionStartedEvent>& started);
    void OnMissionEnded(const Engine::Ref<MissionEndedEvent>& ended);
    void OnAlienSpawned(const Engine::Ref<Zombie>& alien);
    void OnAlienKilled(const Engine::Ref<IKillableEntity>& alien, const std::optional<DamageInfo>& hit);
    void OnBarrelDead(const Engine::Ref<DestroyableObject>& barrel, const DamageInfo& hit);
    void StopWatchingBarrels();
    void CheckMultiKill();

    bool m_IsMultiKill = false;
    float m_MultiKillStartTime = 0;
    Engine::Ref<TimeScaler> m_TimeScaler;
    Engine::Ref<ZombieSpawner> m_Spawner;
    std::deque<float> m_KillTimes;
    int32_t m_Score = 0;
    int32_t m_TotalScore = 0;
    /// The map's barrels still standing.
    std::vector<Engine::Ref<DestroyableObject>> m_Barrels;
    int32_t m_BarrelsDestroyed = 0;
};

}  // namespace Kelvo

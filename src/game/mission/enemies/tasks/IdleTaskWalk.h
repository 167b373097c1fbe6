#pragma once
#include "game/mission/enemies/tasks/IdleTaskBase.h"

namespace Kelvo {

class WayPointPath;

/// Strolls an enemy slowly along a path, stopping now and then, until something provokes it.
class IdleTaskWalk : public IdleTaskBase<IdleTaskWalkParameters> {
public:
    IdleTaskWalk(Engine::Ref<ZombieSpawner> spawner, Engine::Ref<PlayerController> player,
                 Engine::Ref<MissionSetting> missionSetting, Engine::Ref<Zombie> zombie,
                 IdleTaskWalkParameters parameters, Engine::Ref<WayPointPath> path);
    Engine::Ref<IZombieTask> Duplicate(Engine::Ref<Zombie> newZombie) const override;
    int currentPointIndex() const { return m_CurrentPointIndex; }

protected:
    void Start() override;

private:
    Engine::Task<> Walk();
    void Head(Engine::Vector3& goal);

    const Engine::Ref<WayPointPath> m_Path;
    int m_CurrentPointIndex = 0;
    static constexpr float m_StoppingDistanceSqr = 2.25f;
};

/// Strolls an enemy along a path like `IdleTaskWalk`; provoked, it runs about the path's points at full speed
/// with short stops, and never stops doing so by itself.
class IdleTaskWalkAndRunAround : public IdleTaskBase<IdleTaskWalkAndRunAroundParameters> {
public:
    IdleTaskWalkAndRunAround(Engine::Ref<ZombieSpawner> spawner, Engine::Ref<PlayerController> player,
                             Engine::Ref<MissionSetting> missionSetting, Engine::Ref<Zombie> zombie,
                             IdleTaskWalkAndRunAroundParameters parameters, Engine::Ref<WayPointPath> path);
    Engine::Ref<IZombieTask> Duplicate(Engine::Ref<Zombie> newZombie) const override;
    int currentPointIndex() const { return m_CurrentPointIndex; }

protected:
    void Start() override;
    void OnWeaponFired(WeaponBase* weapon, Engine::Vector3 aimPosition) override;
    void OnZombieHealthChanged(const std::optional<DamageInfo>& damage) override;

private:
    Engine::Task<> WalkAndRun();
    void Head(Engine::Vector3& goal);

    const Engine::Ref<WayPointPath> m_Path;
    int m_CurrentPointIndex = 0;
    double m_NextStopTime = 0;
    static constexpr float kStoppingDistanceSqr = 2.25f;
};

}  // namespace Kelvo

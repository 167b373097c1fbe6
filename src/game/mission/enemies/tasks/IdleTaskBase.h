#pragma once
#include <optional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/tasks/RoutineSet.h"
#include "engine/tasks/Task.h"
#include "game/mission/enemies/DamageInfo.h"
#include "game/mission/enemies/behaviours/IIdleTask.h"
#include "game/mission/enemies/behaviours/IZombieTask.h"
#include "game/mission/enemies/tasks/IdleTaskParams.h"

namespace Kelvo {

class MissionSetting;
class PlayerController;
class WeaponBase;
class ZombieSpawner;

/// What every idle task shares: the enemy it holds, what wakes it (a shot nearby, an ability, a hit, a
/// friend, the assigner's trigger), and the subscriptions that listen for those.
class IdleTaskCore : public Engine::Object, public IIdleTask, public IZombieTask {
public:
    IdleTaskCore(Engine::Ref<ZombieSpawner> spawner, Engine::Ref<PlayerController> player,
                 Engine::Ref<MissionSetting> missionSetting, Engine::Ref<Zombie> zombie);
    ~IdleTaskCore() override;

    bool isRunning() const override { return m_Running; }
    bool runBehaviourUpdate() const override { return true; }
    void Begin() override;
    void ForceEnd() override;
    /// A wake-up from outside; ignored in the first `minIdleDuration` of idling.
    void WakeupByExternalFactor();
    bool wakeupTriggered() const { return m_WakeupTriggered; }
    const Engine::Ref<Zombie>& zombie() const { return m_Zombie; }
    /// The idle kind, told apart by its parameters.
    virtual const std::type_info& parametersType() const = 0;

protected:
    virtual const IdleTaskParams& baseParameters() const = 0;
    /// Starts the kind's idling routine.
    virtual void Start() = 0;
    virtual void OnWeaponFired(WeaponBase* weapon, Engine::Vector3 aimPosition);
    virtual void OnZombieHealthChanged(const std::optional<DamageInfo>& damage);
    void OnAbilityTriggered(float duration);
    void WakeupByFriend() { WakeupByExternalFactor(); }
    /// Drops every subscription `Begin` made.
    void Cleanup();
    /// Listens to the weapons and abilities the team holds now: they may come after the task began.
    void RefreshShooters();
    /// The routine is over: it forgets it, drops the subscriptions and tells how it ended.
    void Finish(TaskEndReason reason);
    void Run(Engine::Task<> routine);
    bool idledFor(float seconds) const;

    Engine::Ref<ZombieSpawner> m_ZombieSpawner;
    Engine::Ref<PlayerController> m_PlayerController;
    Engine::Ref<MissionSetting> m_MissionSettings;
    Engine::Ref<Zombie> m_Zombie;
    bool m_WakeupTriggered = false;
    /// From `Begin` to its end, even when its enemy's routines were stopped under it.
    bool m_Running = false;
    Engine::Routine m_ActiveCoroutine;
    double m_IdlingStartTime = 0;

private:
    void Subscribe(bool subscribe);
    void SubscribeShooters(bool subscribe);
    bool m_Subscribed = false;
    std::vector<Engine::Ref<Engine::Object>> m_Shooters;
};

/// An idle task with its kind's parameters, shared by every task its assigner makes.
template <class TParams>
class IdleTaskBase : public IdleTaskCore {
public:
    IdleTaskBase(Engine::Ref<ZombieSpawner> spawner, Engine::Ref<PlayerController> player,
                 Engine::Ref<MissionSetting> missionSetting, Engine::Ref<Zombie> zombie, TParams parameters)
        : IdleTaskCore(std::move(spawner), std::move(player), std::move(missionSetting), std::move(zombie)),
          m_Parameters(std::move(parameters)) {}
    const std::type_info& parametersType() const override { return typeid(TParams); }
    const TParams& parameters() const { return m_Parameters; }

protected:
    const IdleTaskParams& baseParameters() const override { return m_Parameters; }
    TParams m_Parameters;
};

}  // namespace Kelvo

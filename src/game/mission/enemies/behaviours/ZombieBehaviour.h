#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "engine/tasks/RoutineSet.h"
#include "engine/tasks/Task.h"
#include "framework/core/pools/ObjectPoolingRequest.h"

namespace Kelvo {

namespace Navigation {
class Formation;
}

class AttackTargetPoint;
class KelvoGameManager;
class KelvoPool;
class Map;
class MissionModes;
class MissionProgressReporter;
class MissionSetting;
class Zombie;
class ZombieAnimator;
class ZombieSkin;
struct DamageInfo;
namespace Navigation {
class Formation;
}

/// What an enemy behaviour needs in a mission (effects, projectiles); several kinds may share one. Each kind with
/// assets of its own derives its resources from it.
class ZombieBehaviourResources : public Engine::Object {
public:
    static void Describe(Engine::Type<ZombieBehaviourResources>& type) { type.Name("Kelvo::ZombieBehaviourResources"); }
    virtual Engine::Task<> Load() {
        ++m_Loads;
        return Engine::CompletedTask();
    }
    /// Safe to repeat: kinds that share the resource each unload it.
    virtual void Unload() { m_Loads = 0; }
    int loads() const { return m_Loads; }
    /// The pools the game scene's pool should have ready for this resource's assets.
    virtual std::vector<Tarnwick::Core::ObjectPoolingRequest> GetPoolingRequests() const { return {}; }
    /// The assets to download ahead of a mission that uses the resource.
    virtual std::vector<Engine::AssetReference> CollectAssets() const { return {}; }

private:
    int m_Loads = 0;
};

/// The tunable numbers of a behaviour kind; each kind derives its own, whose fields the kind's "BehaviourSetup"
/// text may override.
class BehaviourSetup : public Engine::Object {
public:
    static void Describe(Engine::Type<BehaviourSetup>& type) { type.Name("Kelvo::BehaviourSetup"); }
};

/// How an enemy kind moves and attacks. The kind holds the asset; each life of an enemy runs its own copy,
/// which goes from state to state (each a routine on the enemy), holds at most one attack point, and leads or
/// follows a formation.
class ZombieBehaviour : public Engine::Object {
public:
    /// A state: its name, which tells states apart, and the routine that runs it.
    struct State {
        const char* name = nullptr;
        std::function<Engine::Task<>()> run;
    };

    static void Describe(Engine::Type<ZombieBehaviour>& type) {
        type.Name("Kelvo::ZombieBehaviour").Field("resources", &ZombieBehaviour::m_Resources);
    }
    ~ZombieBehaviour() override;

    virtual std::vector<Engine::Ref<ZombieBehaviourResources>> GetResources() const { return m_Resources; }
    void AddResource(Engine::Ref<ZombieBehaviourResources> resource) { m_Resources.push_back(std::move(resource)); }

    /// Binds the copy to its enemy for one life, and applies the kind's setup text.
    virtual void Initialize(Engine::Ref<Zombie> zombie, Engine::Ref<ZombieAnimator> animator,
                            Engine::Ref<ZombieSkin> skin);
    /// Replaces the tuning fields that a JSON object names (the kind's "BehaviourSetup" text, a titan's level
    /// values); the others keep their authored values. A text that cannot be read is logged and changes nothing.
    virtual void OverrideSetup(const std::string& json);
    /// Starts acting; a task over, it starts again from its first state.
    virtual void Activate() { m_Active = true; }
    /// Stops whatever runs and gives up the attack point.
    virtual void Deactivate();
    /// Each frame while the enemy lives and no task holds it: the pace of the enemy, or of the formation it leads.
    virtual void Update();
    virtual void OnDamaged(const DamageInfo& /*damage*/) {}
    virtual void OnStunStateChange(bool /*stunned*/) {}
    /// The plain walker, which others may swap attack points with.
    virtual bool isRegularWalkingZombie() const { return false; }
    /// Waits where it stands by design (for a free place, say), so it is not stuck.
    virtual bool standsStillOnPurpose() const { return false; }
    virtual void Lead(Engine::Ref<Navigation::Formation> formation);
    virtual void Follow(Engine::Ref<Navigation::Formation> formation);
    virtual void LeaveFormation();
    /// Takes over from a leader that left the formation: its attack point, its followers and its tasks.
    void PromoteToLeader(const Engine::Ref<Zombie>& oldLeader);
    bool isPartOfFormation() const;
    bool isLeader() const;
    Engine::Ref<Navigation::Formation> formation() const;
    /// The formation leader it follows, or none.
    Engine::Ref<Zombie> leader() const { return m_Leader.Lock(); }
    float zombieSpeed() const { return m_ZombieSpeed; }

    bool isActive() const { return m_Active; }
    const char* stateName() const { return m_State.name; }
    /// Whether the running state has the name. Names compare by their letters: two files may hold the same name
    /// at two addresses.
    bool InState(std::string_view name) const { return m_State.name && name == m_State.name; }
    const Engine::Ref<AttackTargetPoint>& attackPoint() const { return m_AttackPoint; }
    void FreeAttackPoint();
    /// Lets others take the held point but keeps it, for a successor to take over.
    void ReleaseAttackPoint();
    /// Gives up the held point for another one, which this enemy then holds.
    void SwitchAttackPoint(Engine::Ref<AttackTargetPoint> point);
    /// Whether a path planned to the old goal must be planned anew for the new one.
    bool ShouldRecomputePath(Engine::Vector3 targetPosition, Engine::Vector3 newTargetPosition) const;
    bool TargetPositionReached(Engine::Vector3 targetPosition) const;

protected:
    /// Ends the running state and starts the next, as a routine of the enemy. A state that switches from inside
    /// itself returns right after: its routine ends at its next wait.
    void SwitchState(State state);
    void StopState();
    /// What a setup text is read into: the behaviour's setup object.
    virtual Engine::Object& setupObject() { return *this; }
    Engine::Ref<Zombie> zombie() const { return m_Zombie.Lock(); }
    const Engine::Ref<ZombieAnimator>& animator() const { return m_Animator; }
    const Engine::Ref<ZombieSkin>& skin() const { return m_Skin; }
    const Engine::Ref<KelvoPool>& pools() const { return m_Pools; }
    const Engine::Ref<MissionModes>& missionModes() const { return m_MissionModes; }
    const Engine::Ref<MissionSetting>& missionSettings() const { return m_MissionSettings; }
    /// Gives a reporter of this boss the name and rule its kind names, for the HUD to show over its progress.
    void NameBoss(MissionProgressReporter& reporter) const;

    Engine::Ref<AttackTargetPoint> m_AttackPoint;
    Engine::Weak<Zombie> m_Leader;
    float m_ZombieSpeed = 0;

private:
    void ReportBossProgress(const Zombie& zombie);

    std::vector<Engine::Ref<ZombieBehaviourResources>> m_Resources;
    Engine::Ref<KelvoPool> m_Pools;
    Engine::Ref<MissionModes> m_MissionModes;
    Engine::Ref<MissionSetting> m_MissionSettings;
    Engine::Weak<Zombie> m_Zombie;
    Engine::Ref<ZombieAnimator> m_Animator;
    Engine::Ref<ZombieSkin> m_Skin;
    State m_State;
    Engine::Routine m_StateRoutine;
    uint64_t m_StateSwitches = 0;
    bool m_Active = false;
};

/// Data that a spawn point hands to the enemies it spawns (where a boss walks, which launchers a jet packer
/// uses).
class IZombieBehaviourSpawnData : public Engine::Object {
public:
    static void Describe(Engine::Type<IZombieBehaviourSpawnData>& type) {
        type.Name("Kelvo::IZombieBehaviourSpawnData");
    }
    /// Makes whatever scene objects the data needs under the spawn point; most data needs none.
    virtual void Create(Engine::Object& /*dataAssigner*/) {}
};

/// A behaviour that takes spawn data.
class ISpawnSettableZombieBehaviour {
public:
    virtual ~ISpawnSettableZombieBehaviour() = default;
    virtual void Setup(const Engine::Ref<IZombieBehaviourSpawnData>& spawnData) = 0;
};

/// A behaviour with a setup object of its own kind, which the kind's setup text overrides.
template <class TSetup, class TBase = ZombieBehaviour>
class ZombieBehaviourOf : public TBase {
public:
    /// Describes the setup field on the concrete behaviour.
    template <class T>
    static void DescribeSetup(Engine::Type<T>& type) {
        type.Owned("setup", &ZombieBehaviourOf::m_Setup);
    }
    TSetup& setup() { return *m_Setup; }
    const TSetup& setup() const { return *m_Setup; }

protected:
    Engine::Object& setupObject() override { return *m_Setup; }
    Engine::Ref<TSetup> m_Setup = Engine::New<TSetup>();
};

/// A behaviour with a setup and the spawn data its spawn point gives it; data of another kind is ignored.
template <class TSetup, class TSpawnData, class TBase = ZombieBehaviour>
class ZombieBehaviourWithSpawnDataOf : public ZombieBehaviourOf<TSetup, TBase>, public ISpawnSettableZombieBehaviour {
public:
    void Setup(const Engine::Ref<IZombieBehaviourSpawnData>& spawnData) override {
        if (auto data = spawnData.template As<TSpawnData>()) m_SpawnData = data;
    }
    const Engine::Ref<TSpawnData>& spawnData() const { return m_SpawnData; }

protected:
    Engine::Ref<TSpawnData> m_SpawnData;
};

/// Waits a time counted only over frames in which the enemy is not stunned; it ends at once when the enemy dies.
class WaitForSecondsNotStunned {
public:
    WaitForSecondsNotStunned(Engine::Ref<Zombie> zombie, float time);
    /// The runner's test, once a frame.
    bool KeepWaiting();
    /// The wait as a frame routine waits it: `co_await WaitForSecondsNotStunned::For(zombie, 2)`.
    static Engine::Task<> For(Engine::Ref<Zombie> zombie, float time);
    float accumulatedTime() const { return m_AccumulatedTime; }

private:
    const Engine::Weak<Zombie> m_Zombie;
    const float m_Time;
    float m_AccumulatedTime = 0;
    int64_t m_LastUpdateFrame = -1;
};

}  // namespace Kelvo

#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "engine/tasks/RoutineSet.h"
#include "engine/tasks/Task.h"
#include "framework/core/pools/ObjectPoolingRequest.h"

namespace Kelvo {

class AttackTargetPoint;
class Zombie;
class ZombieAnimator;
class ZombieSkin;
struct DamageInfo;
namespace Navigation {
class Formation;
}

/// What an enemy behaviour needs in a mission (effects, projectiles); several kinds may share one.
// TODO(mission): the behaviours' assets.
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

private:
    int m_Loads = 0;
};

/// How an enemy kind moves and attacks. The kind holds the asset; each life of an enemy runs its own copy,
/// which goes from state to state (each a routine on the enemy) and holds at most one attack point.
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

    /// Binds the copy to its enemy for one life.
    virtual void Initialize(Engine::Ref<Zombie> zombie, Engine::Ref<ZombieAnimator> animator,
                            Engine::Ref<ZombieSkin> skin);
    /// Replaces the tuning fields that a JSON object names (the kind's "BehaviourSetup" text, a titan's level
    /// values); the others keep their authored values. A text that cannot be read is logged and changes nothing.
    virtual void OverrideSetup(const std::string& json);
    /// Starts acting; a task over, it starts again from its first state.
    virtual void Activate() { m_Active = true; }
    /// Stops whatever runs and gives up the attack point.
    virtual void Deactivate();
    /// Each frame while the enemy lives and no task holds it.
    virtual void Update() {}
    virtual void OnDamaged(const DamageInfo& /*damage*/) {}
    virtual void OnStunStateChange(bool /*stunned*/) {}
    /// The plain walker, which others may swap attack points with.
    virtual bool isRegularWalkingZombie() const { return false; }
    /// Waits where it stands by design (for a free place, say), so it is not stuck.
    virtual bool standsStillOnPurpose() const { return false; }
    /// Leads, or follows the leader of, a formation of its spawn group.
    // TODO(behave): formation walking; until then an enemy walks alone.
    virtual void Lead(const Engine::Ref<Navigation::Formation>& /*formation*/) {}
    virtual void Follow(const Engine::Ref<Navigation::Formation>& /*formation*/) {}

    bool isActive() const { return m_Active; }
    const char* stateName() const { return m_State.name; }
    const Engine::Ref<AttackTargetPoint>& attackPoint() const { return m_AttackPoint; }
    void FreeAttackPoint();
    /// Gives up the held point for another one, which this enemy then holds.
    void SwitchAttackPoint(Engine::Ref<AttackTargetPoint> point);

protected:
    /// Ends the running state and starts the next, as a routine of the enemy. A state that switches from inside
    /// itself returns right after: its routine ends at its next wait.
    void SwitchState(State state);
    void StopState();
    Engine::Ref<Zombie> zombie() const { return m_Zombie.Lock(); }
    const Engine::Ref<ZombieAnimator>& animator() const { return m_Animator; }
    const Engine::Ref<ZombieSkin>& skin() const { return m_Skin; }

    Engine::Ref<AttackTargetPoint> m_AttackPoint;

private:
    std::vector<Engine::Ref<ZombieBehaviourResources>> m_Resources;
    Engine::Weak<Zombie> m_Zombie;
    Engine::Ref<ZombieAnimator> m_Animator;
    Engine::Ref<ZombieSkin> m_Skin;
    State m_State;
    Engine::Routine m_StateRoutine;
    bool m_Active = false;
};

}  // namespace Kelvo

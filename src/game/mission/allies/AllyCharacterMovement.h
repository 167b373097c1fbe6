/*
 * Declares the common base of the allied soldiers' movements: a derived class supplies the walk in
 * Movement and says in isStopped whether it is being held. The base owns the links between
 * soldier, agent, formation and squad, and starts the walk from Init. Leaders know their followers
 * through a list, while a follower's link back is filled in when the leader builds the squad.
 */
#pragma once
#include <optional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"
#include "game/mission/enemies/DamageInfo.h"
#include "game/mission/player/IPlayerMover.h"

namespace Kelvo::Navigation {
class Formation;
class FormationAgent;
}  // namespace Kelvo::Navigation

namespace Kelvo {

class AllyCharacter;
class DestroyableObject;
class IKillableEntity;
class Map;

/// How an allied soldier walks. A leader's movement also makes its squad: it lists the follower soldiers, makes
/// them a formation behind it, and takes them along when it dies.
class AllyCharacterMovement : public Engine::Component, public virtual IPlayerMover {
public:
    static void Describe(Engine::Type<AllyCharacterMovement>& type);
    void Construct(Engine::Optional<Engine::Ref<Map>> map) { m_Map = std::move(map.value); }

    float maximumSpeed() const override { return m_MaximumSpeed; }
    void maximumSpeed(float value) override { m_MaximumSpeed = value; }
    Engine::Vector3 velocity() const override;
    // Does nothing: a soldier is not moved to the start of a route.
    void SnapToFirstPoint() override {}
    void StartMoving() override;
    void StopMoving() override;
    // Tells whether something holds the walk, by the derived class's own rule; it does not read
    // the agent's stopped flag.
    virtual bool isStopped() const = 0;
    virtual Engine::Event<>& endReachedEvent() { return m_EndReached; }
    virtual void Init(Engine::Ref<AllyCharacter> character);

    float speed() const { return m_Speed; }
    void speed(float value);
    float angularSpeed() const;
    const std::vector<Engine::Ref<AllyCharacter>>& followers() const { return m_Followers; }
    // Set the list before Init, which links the followers to the formation once. A later change
    // affects who dies with the leader, but does not rebuild the squad.
    void followers(std::vector<Engine::Ref<AllyCharacter>> value) { m_Followers = std::move(value); }
    // Empty until a leader's Init has built a squad that includes this soldier.
    const Engine::Ref<AllyCharacterMovement>& leader() const { return m_Leader; }
    const Engine::Ref<Navigation::Formation>& formation() const { return m_Formation; }
    bool hasAliensInCloseRange() const { return !m_AliensInCloseRange.empty(); }
    const Engine::Ref<AllyCharacter>& character() const { return m_Character; }

protected:
    /// The walk itself; it runs under the soldier, so that stopping the movement does not end it.
    virtual Engine::Task<> Movement() = 0;
    bool characterAlive() const;
    void OnDestroy() override;

    // Its presence makes this movement build a squad; Init replaces it with a copy.
    Engine::Ref<Navigation::Formation> m_Formation;
    std::vector<Engine::Ref<AllyCharacter>> m_Followers;
    float m_Speed = 3;
    Engine::Ref<Navigation::FormationAgent> m_FormationAgent;
    Engine::Ref<AllyCharacter> m_Character;
    Engine::Ref<Map> m_Map;
    // Holds zombies' objects only, added on detection and erased when the trigger loses them.
    std::vector<Engine::Ref<DestroyableObject>> m_AliensInCloseRange;
    Engine::Ref<AllyCharacterMovement> m_Leader;
    Engine::Event<> m_EndReached;

private:
    void MakeSquad();
    void OnKilled(const Engine::Ref<IKillableEntity>& entity, const std::optional<DamageInfo>& damage);
    void OnObjectDetected(const Engine::Ref<DestroyableObject>& object, const Engine::Vector3& at);
    void OnObjectLost(const Engine::Ref<DestroyableObject>& object);
    void Unsubscribe();

    float m_MaximumSpeed = 0;
    // Set once the handlers are attached, so that Unsubscribe does nothing for a movement that was
    // never set up.
    bool m_Initialised = false;
    // Kept so that StartMoving can tell a walk in progress from one that has ended.
    Engine::Routine m_MovementRoutine;
};

}  // namespace Kelvo

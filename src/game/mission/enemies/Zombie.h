#pragma once
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "game/mission/enemies/DamageInfo.h"
#include "game/mission/enemies/IGameEntity.h"

namespace Kelvo {

class DestroyableObject;

/// One enemy of a mission.
// TODO(enemies): the enemies walk, attack and die; a push stops at obstacles when asked.
class Zombie : public Engine::Component, public IGameEntity {
public:
    static void Describe(Engine::Type<Zombie>& type) {
        type.Name("Kelvo::Zombie").Base<Engine::Component>().Interface<IGameEntity>();
    }

    bool isAlive() const;
    void isAlive(bool alive) { m_Alive = alive; }
    Engine::Ref<DestroyableObject> destroyableObject() const override;
    GameFaction gameFaction() const override { return GameFaction::Enemies; }
    /// Where shooters aim when they take the enemy as a whole.
    Engine::Vector3 targetingColliderPosition() const;
    /// Moves the enemy along the direction over the distance, in even steps for the duration. True when it moved.
    bool TryPush(Engine::Vector3 pushDirection, float pushDistance, float pushDuration,
                 float pushCheckObstacleSphereCastRadius, int32_t pushCheckObstacleMask, bool obstaclesCollisionCheck,
                 bool facePushSource);

    /// Raised after the enemy's health has announced its death.
    Engine::Event<const Engine::Ref<IGameEntity>&, const DamageInfo&> Killed;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDead(const Engine::Ref<DestroyableObject>& object, const DamageInfo& damage);

    bool m_Alive = true;
    Engine::Vector3 m_PushVelocity;
    float m_PushLeft = 0;
};

}  // namespace Kelvo

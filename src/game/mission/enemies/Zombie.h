#pragma once
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Kelvo {

/// One enemy of a mission.
// TODO(mission): the enemies walk, attack and die; a push stops at obstacles when asked.
class Zombie : public Engine::Component {
public:
    static void Describe(Engine::Type<Zombie>& type) { type.Name("Kelvo::Zombie").Base<Engine::Component>(); }

    bool isAlive() const { return m_Alive; }
    void isAlive(bool alive) { m_Alive = alive; }
    /// The enemy has died.
    Engine::Event<> Killed;
    /// Moves the enemy along the direction over the distance, in even steps for the duration. True when it moved.
    bool TryPush(Engine::Vector3 pushDirection, float pushDistance, float pushDuration,
                 float pushCheckObstacleSphereCastRadius, int32_t pushCheckObstacleMask, bool obstaclesCollisionCheck,
                 bool facePushSource);

private:
    void Update() override;

    bool m_Alive = true;
    Engine::Vector3 m_PushVelocity;
    float m_PushLeft = 0;
};

}  // namespace Kelvo

#pragma once
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"
#include "engine/world/physics/Collider.h"

namespace Kelvo {

/// A level object that kills any enemy whose hit area it touches: a falling wreck, a closing door. One that waits
/// to be moved stays harmless until it has moved half a metre.
class EnemyKiller : public Engine::Component, public Engine::IPhysicsListener {
public:
    static void Describe(Engine::Type<EnemyKiller>& type);
    /// Kills the hit area's owner as a touch at the point would.
    void Strike(Engine::Collider& other, const Engine::Vector3* contact);
    bool isArmed() const { return !activateOnMove || m_Activated; }

    bool activateOnMove = false;

private:
    void Awake() override;
    void Update() override;
    void OnCollisionEnter(const Engine::Collision& collision) override;

    int32_t m_DamageMask = 1 << 30;
    Engine::Vector3 m_StartPos{0};
    bool m_Activated = false;
};

/// Switches a destroyable scene object off a while after it dies.
class AfterDeadDeactivator : public Engine::Component {
public:
    static void Describe(Engine::Type<AfterDeadDeactivator>& type);

private:
    void Awake() override;
    void OnDestroy() override;
    void OnDead();
    Engine::Task<> HideLater();

    float m_HideInTime = 2;
};

}  // namespace Kelvo

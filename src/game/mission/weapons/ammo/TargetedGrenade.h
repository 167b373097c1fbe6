#pragma once
#include "game/mission/weapons/ammo/GrenadeBase.h"

namespace Engine {
class Rigidbody;
}  // namespace Engine

namespace Kelvo {

/// A grenade on an aimed path: under its own gravity it reaches the aim point after the setup's time, whatever the
/// distance, spinning as it goes. It goes off once it passes close to the point it was thrown at, and has no
/// time-out of its own.
class TargetedGrenade : public GrenadeBase {
public:
    static void Describe(Engine::Type<TargetedGrenade>& type);
    /// How close to the point it was thrown at it goes off, squared.
    static constexpr float kReachedDistanceSquared = 0.5f;

    const std::vector<Engine::Ref<IGameEntity>>& Fire(Engine::Ref<IWeapon> weapon, Engine::Vector3 from,
                                                      Engine::Vector3 to, Engine::Ref<GrenadeBaseSetup> setup) override;
    /// A straight estimate from where it is and how fast it goes.
    Engine::Vector3 GetPositionAfter(float seconds) const override;
    const Engine::Vector3& velocity() const { return m_Velocity; }

protected:
    void OnEnable() override;
    void Update() override;
    void FixedUpdate() override;

private:
    Engine::Ref<Engine::Rigidbody> m_Rigidbody;
    Engine::Vector3 m_Velocity{0};
    /// Degrees per second.
    Engine::Vector3 m_AngularVelocity{0};
    float m_Gravity = -5;
};

}  // namespace Kelvo

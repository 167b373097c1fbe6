#pragma once
#include "engine/tasks/RoutineSet.h"
#include "game/mission/camera/effects/CameraRotationEndEffect.h"

namespace Kelvo {

class DamageExplosion;
class ParticlesSystem;
class TimeScaler;

/// The camera turns about the destroyed target while it bursts in a chain of explosions and then disappears; a
/// turn shorter than the chain cuts it, and the target then stays.
class TargetDestroyedEndCamera : public CameraRotationEndEffect {
public:
    static void Describe(Engine::Type<TargetDestroyedEndCamera>& type);
    void Construct(Engine::Ref<TimeScaler> timeScaler, Engine::Ref<ParticlesSystem> particlesSystem);

protected:
    void StartEffect() override;
    void AnimationFinished() override;

private:
    Engine::Task<> ExplosionChain();
    void Burst(Engine::Transform& target, Engine::Vector3 reach);
    void ExplodeAt(Engine::Vector3 position);
    Engine::Transform* targetTransform() const;

    Engine::Ref<TimeScaler> m_TimeScaler;
    Engine::Ref<ParticlesSystem> m_ParticlesSystem;
    Engine::Ref<DamageExplosion> m_Explosion;
    Engine::Routine m_Chain;
};

/// The camera turns while the target drives off, speeding up and steering to a goal; it ends when both the turn
/// and the drive are done.
class TargeDriveAwayEndEffect : public CameraRotationEndEffect {
public:
    static void Describe(Engine::Type<TargeDriveAwayEndEffect>& type);
    void Construct(Engine::Ref<TimeScaler> timeScaler);
    void StopPlaying() override;

protected:
    void StartEffect() override;
    void AnimationFinished() override;
    void Rotate() override;

private:
    Engine::Ref<Engine::GameObject> m_ToActivate;
    Engine::Ref<Engine::Transform> m_MoveTargetDirection;
    float m_RotationSpeed = 90;
    float m_MoveSpeed = 8;
    float m_Acceleration = 4;
    Engine::Ref<TimeScaler> m_TimeScaler;
    Engine::Ref<Engine::Transform> m_ToMove;
    float m_Speed = -1;
};

}  // namespace Kelvo

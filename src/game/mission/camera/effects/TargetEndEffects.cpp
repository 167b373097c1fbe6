/*
 * Runs two mission endings on top of a rotating end camera: one blows the attack target up, the
 * other drives it away. Both find the target through the map's mission setting, force slow motion
 * at the start and release it from AnimationFinished. The first does its work in a coroutine
 * beside the rotation. The second moves the target step by step inside Rotate and counts as an
 * extra item in m_ToFinish, so its end and the camera's are reported separately.
 */
#include "game/mission/camera/effects/TargetEndEffects.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Wait.h"
#include "game/mission/effects/ParticlesSystem.h"
#include "game/mission/enemies/DamageInfo.h"
#include "game/mission/enemies/DestroyableObject.h"
#include "game/mission/player/TimeScaler.h"
#include "game/mission/runtime/MissionSetting.h"
#include "game/mission/weapons/explosions/DamageExplosion.h"

namespace Kelvo {

KELVO_REGISTER(TargetDestroyedEndCamera);
KELVO_REGISTER(TargeDriveAwayEndEffect);

namespace {

// A missing map, setting or target gives null, which callers must check. The pointer is only
// borrowed from the target.
Engine::Transform* AttackTargetOf(const Engine::Ref<Map>& map) {
    const auto& setting = map ? map->missionSetting() : Engine::Ref<MissionSetting>();
    const auto& target = setting ? setting->attackTarget() : Engine::Ref<DestroyableObject>();
    return target ? &target->transform() : nullptr;
}

/// Half of the placements on each side of the target, and some in line with it.
float Spread(float from, float to) {
    auto& random = Engine::Random::Shared();
    // The first factor picks the side and the second the distance: -1 with 1.2 gives -1.2, while 0
    // puts the placement in line whatever the distance.
    return static_cast<float>(random.Range(-1, 2)) * random.Range(from, to);
}

}  // namespace

void TargetDestroyedEndCamera::Describe(Engine::Type<TargetDestroyedEndCamera>& type) {
    type.Name("Kelvo::TargetDestroyedEndCamera")
        .Base<CameraRotationEndEffect>()
        .Field("m_Explosion", &TargetDestroyedEndCamera::m_Explosion);
}

void TargetDestroyedEndCamera::Construct(Engine::Ref<TimeScaler> timeScaler,
                                         Engine::Ref<ParticlesSystem> particlesSystem) {
    m_TimeScaler = std::move(timeScaler);
    m_ParticlesSystem = std::move(particlesSystem);
}

Engine::Transform* TargetDestroyedEndCamera::targetTransform() const { return AttackTargetOf(m_Map); }

void TargetDestroyedEndCamera::StartEffect() {
    CameraRotationEndEffect::StartEffect();
    if (m_TimeScaler) {
        m_TimeScaler->ForceChangeTo(0.05f, 0.25f, 1);
        m_TimeScaler->ForceChangeToAfter(1, 2.5f, 1);
    }
    // The handle is kept so that AnimationFinished can stop the chain.
    m_Chain = StartRoutine(ExplosionChain());
}

void TargetDestroyedEndCamera::AnimationFinished() {
    if (m_TimeScaler) m_TimeScaler->UnlockForce();
    // A chain stopped before its end also skips its last step, which hides the target.
    m_Chain.Stop();
    CameraRotationEndEffect::AnimationFinished();
}

Engine::Task<> TargetDestroyedEndCamera::ExplosionChain() {
    Engine::Transform* target = targetTransform();
    if (!target) co_return;
    // The camera turns about the target.
    transform().SetPositionAndRotation(target->position(), target->rotation());
    ExplodeAt(target->position());
    // The waits add up to 2 * 0.1 + 5 * 0.15 = 0.95 seconds, with wider bursts in the second loop.
    // The target stays visible until they are over.
    for (int small = 0; small < 2; ++small) {
        Burst(*target, {1.5f, 1, 3.5f});
        co_await Engine::Wait::Seconds(0.1);
    }
    for (int large = 0; large < 5; ++large) {
        Burst(*target, {2.5f, 1.5f, 4.5f});
        co_await Engine::Wait::Seconds(0.15);
    }
    target->gameObject().SetActive(false);
}

void TargetDestroyedEndCamera::Burst(Engine::Transform& target, Engine::Vector3 reach) {
    const int count = Engine::Random::Shared().Range(2, 4);
    for (int at = 0; at < count; ++at) {
        // The offset is in the target's own space, so the spread turns with it and reaches
        // farthest along its z axis. Height starts at 0, which keeps explosions from going below
        // its origin.
        const Engine::Vector3 local(Spread(0.5f, reach.x), Engine::Random::Shared().Range(0.0f, reach.y),
                                    Spread(0.5f, reach.z));
        ExplodeAt(target.TransformPoint(local));
    }
}

void TargetDestroyedEndCamera::ExplodeAt(Engine::Vector3 position) {
    // The particle and the explosion do not depend on each other; either one still works when the
    // other is not set.
    if (m_ParticlesSystem) m_ParticlesSystem->ShowHitParticle("GrenadeExplosion", position);
    if (m_Explosion) m_Explosion->ExplodeAtPlace(position, {}, ElementType::None, DamageInfo::Explosive);
}

void TargeDriveAwayEndEffect::Describe(Engine::Type<TargeDriveAwayEndEffect>& type) {
    type.Name("Kelvo::TargeDriveAwayEndEffect")
        .Base<CameraRotationEndEffect>()
        .Field("m_ToActivate", &TargeDriveAwayEndEffect::m_ToActivate)
        .Field("m_MoveTargetDirection", &TargeDriveAwayEndEffect::m_MoveTargetDirection)
        .Field("m_RotationSpeed", &TargeDriveAwayEndEffect::m_RotationSpeed)
        .Field("m_MoveSpeed", &TargeDriveAwayEndEffect::m_MoveSpeed)
        .Field("m_Acceleration", &TargeDriveAwayEndEffect::m_Acceleration);
}

void TargeDriveAwayEndEffect::Construct(Engine::Ref<TimeScaler> timeScaler) {
    m_TimeScaler = std::move(timeScaler);
    // Kept hidden until StartEffect turns it on, so construction has to come first.
    if (m_ToActivate) m_ToActivate->SetActive(false);
}

void TargeDriveAwayEndEffect::StartEffect() {
    CameraRotationEndEffect::StartEffect();
    if (m_TimeScaler) {
        m_TimeScaler->ForceChangeTo(0.05f, 0.25f, 0.5f);
        m_TimeScaler->ForceChangeToAfter(1, 2.5f, 0.5f);
    }
    Engine::Transform* target = AttackTargetOf(m_Map);
    m_ToMove = target ? Engine::Ref<Engine::Transform>(target) : Engine::Ref<Engine::Transform>();
    m_Speed = 0;
    // Counts the drive as one more thing to finish; Rotate or StopPlaying calls AnimationFinished
    // for it.
    ++m_ToFinish;
    if (m_ToActivate) m_ToActivate->SetActive(true);
}

void TargeDriveAwayEndEffect::Rotate() {
    CameraRotationEndEffect::Rotate();
    // A negative speed marks the drive as finished, so it is neither moved nor reported again
    // while the camera goes on turning.
    if (m_Speed < 0) return;
    // Without a target or a goal the drive is reported finished at once, so the ending does not
    // wait for it.
    if (!m_ToMove || !m_MoveTargetDirection) {
        m_Speed = -1;
        AnimationFinished();
        return;
    }
    const float dt = Engine::Time::deltaTime();
    // Speed builds up to a limit: with acceleration 2 and limit 5, it is 2 after one second and
    // reaches 5 after two and a half.
    m_Speed = std::min(m_Speed + m_Acceleration * dt, m_MoveSpeed);
    // The target moves along its own forward direction and is then turned towards the goal by a
    // limited angle, so it drives a curve rather than sliding sideways.
    m_ToMove->SetPosition(m_ToMove->position() + m_ToMove->forward() * (m_Speed * dt));
    const Engine::Vector3 toGoal = m_MoveTargetDirection->position() - m_ToMove->position();
    // At the goal itself there is no direction to look along, so the rotation is left alone.
    if (glm::dot(toGoal, toGoal) > 1e-6f)
        m_ToMove->SetRotation(Engine::Quaternions::RotateTowards(
            m_ToMove->rotation(), Engine::Quaternions::LookRotation(toGoal), m_RotationSpeed * dt));
    // Compared as a squared length: the drive ends within 5 units of the goal.
    if (glm::dot(toGoal, toGoal) < 25) {
        m_Speed = -1;
        AnimationFinished();
    }
}

void TargeDriveAwayEndEffect::AnimationFinished() {
    // Time is released only when one item is left, and this is tested before the base class
    // handles the finish.
    if (m_ToFinish == 1 && m_TimeScaler) m_TimeScaler->UnlockForce();
    CameraRotationEndEffect::AnimationFinished();
}

void TargeDriveAwayEndEffect::StopPlaying() {
    if (m_Speed > 0) {
        // Marked before reporting, so a later Rotate cannot finish the same drive twice.
        m_Speed = -1;
        AnimationFinished();
    }
    if (canRotate()) CameraRotationEndEffect::StopPlaying();
}

}  // namespace Kelvo

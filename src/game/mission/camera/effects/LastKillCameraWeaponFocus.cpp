/*
 * Plays the kill as a chain of coroutines: a view of the weapon, a flight to the body and a
 * circling of it. PlayEffect awaits the three stages in order, while Shoot runs beside them as
 * separate routines. Each stage prepares the next: HandOverToParent moves control from the camera
 * to its parent, and FlyToEnemy leaves the rotations from which RotateAroundZombie builds its arc.
 * Stages and shots are timed in unscaled seconds, so the changes to the time scale do not stretch
 * them.
 */
#include "game/mission/camera/effects/LastKillCameraWeaponFocus.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/tasks/Wait.h"
#include "engine/tween/Ease.h"
#include "engine/world/rendering/SceneCamera.h"
#include "framework/core/utilities/VectorEx.h"
#include "game/mission/enemies/Zombie.h"
#include "game/mission/player/PlayerController.h"
#include "game/mission/player/TimeScaler.h"
#include "game/mission/weapons/PlayerWeapon.h"
#include "game/mission/weapons/controllers/WeaponController.h"
#include "game/model/heroes/Hero.h"

namespace Kelvo {

KELVO_REGISTER(WeaponTypeSetup);
KELVO_REGISTER(LastKillCameraWeaponFocus);

namespace {

// The share of the duration that has passed, not limited to 1: 3 seconds into a duration of 2
// gives 1.5. A duration of zero or less counts as complete, so loops that wait for 1 end.
float Elapsed(double start, float duration) {
    if (duration <= 0) return 1;
    return static_cast<float>((Engine::Time::unscaledTime() - start) / duration);
}

// The clamp is needed because Elapsed can pass 1 on a late frame.
float InOutQuad(float t) { return Engine::Eases::Evaluate(Engine::Ease::InOutQuad, std::clamp(t, 0.0f, 1.0f)); }

}  // namespace

void WeaponTypeSetup::Describe(Engine::Type<WeaponTypeSetup>& type) {
    type.Name("Kelvo::WeaponTypeSetup")
        .Field("weaponType", &WeaponTypeSetup::weaponType)
        .Field("startWeaponRot", &WeaponTypeSetup::startWeaponRot)
        .Field("finalWeaponRot", &WeaponTypeSetup::finalWeaponRot)
        .Field("shotsToMake", &WeaponTypeSetup::shotsToMake)
        .Field("shotsDelay", &WeaponTypeSetup::shotsDelay);
}

void LastKillCameraWeaponFocus::Describe(Engine::Type<LastKillCameraWeaponFocus>& type) {
    type.Name("Kelvo::LastKillCameraWeaponFocus")
        .Base<KillCameraBase>()
        .Owned("m_WeaponTypeSetups", &LastKillCameraWeaponFocus::m_WeaponTypeSetups)
        .Field("m_WeaponRotationDuration", &LastKillCameraWeaponFocus::m_WeaponRotationDuration)
        .Field("m_FlySpeed", &LastKillCameraWeaponFocus::m_FlySpeed)
        .Field("m_FadeInTime", &LastKillCameraWeaponFocus::m_FadeInTime)
        .Field("m_CameraAngle", &LastKillCameraWeaponFocus::m_CameraAngle)
        .Field("m_RotateAroundZombieTime", &LastKillCameraWeaponFocus::m_RotateAroundZombieTime);
}

void LastKillCameraWeaponFocus::StartPlaying() {
    if (isPlaying()) return;
    const auto hero = m_Player ? m_Player->hero() : Engine::Ref<Hero>();
    const WeaponType leaderType = hero ? hero->classType() : WeaponType::None;
    // Cleared first, so a weapon type without a setup does not reuse the one from an earlier play.
    // The first matching setup wins.
    m_CurrentSetup = {};
    for (const auto& setup : m_WeaponTypeSetups)
        if (setup && setup->weaponType == leaderType) {
            m_CurrentSetup = setup;
            break;
        }
    if (m_CurrentSetup && m_CurrentSetup->startWeaponRot && m_CurrentSetup->finalWeaponRot) {
        m_RotationStart = m_CurrentSetup->startWeaponRot->localRotation();
        m_RotationFinish = m_CurrentSetup->finalWeaponRot->localRotation();
    }
    KillCameraBase::StartPlaying();
    if (m_Target) {
        // Replaces an earlier distance for an enemy; a point target keeps the one from SetTarget.
        m_CameraDistance = FramingDistance();
        m_Target->dieParams.time = 10;
    }
    if (m_TimeScaler) m_TimeScaler->ForceChangeTo(0.1f, 0.1f, 0);
    StartRoutine(PlayEffect());
    // These three shots run during the weapon view, before PlayEffect mutes the weapon.
    StartRoutine(Shoot(3, 0));
}

// Height is ignored: 20 units apart on the ground at speed 10 gives 2 seconds. Without a player or
// a positive speed the result is 0, which makes FlyToEnemy skip its loop.
float LastKillCameraWeaponFocus::FlyTime() const {
    if (!m_Player || m_FlySpeed <= 0) return 0;
    return Tarnwick::Core::VectorEx::PlanarDistance(m_Player->transform().position(), lookAtPoint()) / m_FlySpeed;
}

Engine::Task<> LastKillCameraWeaponFocus::PlayEffect() {
    // Measured before the weapon view, so the player's or the body's later movement does not
    // change the flight's length.
    const float flyTime = FlyTime();
    co_await ShowWeapon();
    HandOverToParent();
    auto shooter = weapon();
    // Kept so that the volume can be put back once the circling is over.
    const float volume = shooter ? shooter->audioVolume() : 1;
    // The volley of the fly is silent.
    if (shooter) shooter->audioVolume(0);
    // Started without awaiting, so the flight and the volley overlap. With 30 shots 0.05 seconds
    // apart, the volley lasts about 1.5 seconds after its wait of 1.5.
    if (m_CurrentSetup) StartRoutine(Shoot(m_CurrentSetup->shotsToMake, 1.5f));
    co_await FlyToEnemy(flyTime);
    if (m_TimeScaler) m_TimeScaler->ForceChangeTo(0.2f, 0.5f, m_RotateAroundZombieTime + flyTime);
    co_await RotateAroundZombie();
    if (m_TimeScaler) m_TimeScaler->ForceChangeTo(1, 1, 0);
    if (shooter) shooter->audioVolume(volume);
    StopPlaying();
}

Engine::Task<> LastKillCameraWeaponFocus::ShowWeapon() {
    const double start = Engine::Time::unscaledTime();
    // The body runs before the test, so even a zero duration takes one pass and puts the camera at
    // the final pose.
    do {
        co_await Engine::Wait::NextFrame();
        const float a = InOutQuad(Elapsed(start, m_WeaponRotationDuration));
        if (m_Cam && m_CurrentSetup && m_CurrentSetup->startWeaponRot && m_CurrentSetup->finalWeaponRot) {
            const auto& from = *m_CurrentSetup->startWeaponRot;
            const auto& to = *m_CurrentSetup->finalWeaponRot;
            m_Cam->transform().SetLocalPosition(glm::mix(from.localPosition(), to.localPosition(), a));
            m_Cam->transform().SetLocalRotation(
                Engine::Quaternions::Slerp(from.localRotation(), to.localRotation(), a));
        }
    } while (Elapsed(start, m_WeaponRotationDuration) < 1);
}

void LastKillCameraWeaponFocus::HandOverToParent() {
    if (!m_Cam || !m_CameraParent) return;
    // The parent takes the camera's world pose before the camera is attached and its local pose
    // cleared, so the picture does not jump. From here on, moving the parent moves the camera.
    m_CameraParent->SetPositionAndRotation(m_Cam->transform().position(), m_Cam->transform().rotation());
    m_Cam->transform().SetParent(m_CameraParent.get(), false);
    m_Cam->transform().SetLocalPose(Engine::Vector3(0), Engine::Quaternions::identity, Engine::Vector3(1));
}

void LastKillCameraWeaponFocus::ArrivalPose(Engine::Vector3& position, Engine::Quaternion& rotation) const {
    const Engine::Vector3 c = lookAtPoint();
    Engine::Vector3 h = (m_Player ? m_Player->transform().position() : c) - c;
    // Dropping the height makes the direction purely horizontal; the angle alone then decides how
    // high the camera stands.
    h.y = 0;
    const float length = glm::length(h);
    // With the player straight above the target, or no player, there is no direction; the pose
    // becomes the centre itself with no rotation.
    h = length < 1e-5f ? Engine::Vector3(0) : h / length;
    Engine::Vector3 v = h * GetCameraDistance(0);
    // The height is added to the horizontal distance: 4 units at 30 degrees rise by 2.31, which
    // puts the camera 4.62 from the centre.
    v.y = glm::length(v) * std::tan(Engine::Mathf::Deg2Rad * m_CameraAngle);
    position = c + v;
    rotation = glm::length(v) > 1e-5f ? Engine::Quaternions::LookRotation(-v) : Engine::Quaternions::identity;
}

Engine::Task<> LastKillCameraWeaponFocus::FlyToEnemy(float flyTime) {
    if (!m_CameraParent) co_return;
    const Engine::Vector3 startPosition = m_CameraParent->position();
    const Engine::Quaternion startRotation = m_CameraParent->rotation();
    const double start = Engine::Time::unscaledTime();
    // The fly stops short of its nominal end, where the circling takes over.
    while (Engine::Time::unscaledTime() < start + flyTime - m_FadeInTime) {
        Engine::Vector3 arrival;
        Engine::Quaternion arrivalRotation;
        // Worked out anew each frame, since the body may still be moving.
        ArrivalPose(arrival, arrivalRotation);
        // A fly of no length is complete at once.
        const float a = InOutQuad(Elapsed(start, flyTime));
        m_CameraParent->SetPositionAndRotation(glm::mix(startPosition, arrival, a),
                                               Engine::Quaternions::Slerp(startRotation, arrivalRotation, a));
        m_RotationStart = arrivalRotation;
        // Multiplying from the left turns about the world's vertical axis, so the arc sweeps 120
        // degrees and keeps the camera's tilt.
        m_RotationFinish = Engine::Quaternions::AngleAxis(120, {0, 1, 0}) * arrivalRotation;
        co_await Engine::Wait::NextFrame();
    }
    // Repeated after the loop because a flight no longer than m_FadeInTime never enters it, and
    // the circling needs both rotations.
    Engine::Vector3 arrival;
    Engine::Quaternion arrivalRotation;
    ArrivalPose(arrival, arrivalRotation);
    m_RotationStart = arrivalRotation;
    m_RotationFinish = Engine::Quaternions::AngleAxis(120, {0, 1, 0}) * arrivalRotation;
}

Engine::Task<> LastKillCameraWeaponFocus::RotateAroundZombie() {
    // Must be set before GetPositionOnPath, which measures the body's movement from this point.
    m_StartLookPoint = lookAtPoint();
    m_NextVisiblePos = m_LerpVisiblePos = GetPositionOnPath(0);
    const double start = Engine::Time::unscaledTime();
    while (m_CameraParent && Engine::Time::unscaledTime() < start + m_RotateAroundZombieTime) {
        const float progress = Engine::Eases::Evaluate(
            Engine::Ease::OutSine, std::clamp(Elapsed(start, m_RotateAroundZombieTime), 0.0f, 1.0f));
        const Engine::Vector3 p = GetPositionOnPath(progress);
        // A hidden arc point is skipped and the last visible one stays the goal.
        if (IsTargetVisible(p)) m_NextVisiblePos = p;
        // Unscaled frame time keeps the follow speed steady while game time is slowed.
        const float f = std::clamp(Engine::Time::unscaledDeltaTime() * 10, 0.0f, 1.0f);
        m_LerpVisiblePos += (m_NextVisiblePos - m_LerpVisiblePos) * f;
        const Engine::Vector3 at = m_CameraParent->position();
        const Engine::Vector3 next = at + (GetCameraPosition(m_LerpVisiblePos) - at) * f;
        // Aimed from the new position, not the old one, so the rotation fits the place the camera
        // is about to take.
        const Engine::Vector3 look = lookAtPoint() - next;
        const Engine::Quaternion wanted =
            glm::length(look) > 1e-5f ? Engine::Quaternions::LookRotation(look) : m_CameraParent->rotation();
        m_CameraParent->SetPositionAndRotation(next, Engine::Quaternions::Slerp(m_CameraParent->rotation(), wanted, f));
        co_await Engine::Wait::NextFrame();
    }
}

Engine::Task<> LastKillCameraWeaponFocus::Shoot(int count, float delay) {
    if (delay > 0) co_await Engine::Wait::UnscaledSeconds(delay);
    // The enemy is already dead: the shots scatter about its body.
    for (int shot = 0; shot < count && m_Target; ++shot) {
        // The weapon is looked up for each shot; if there is none, the shot is still counted and
        // its delay kept.
        if (auto shooter = weapon())
            shooter->FireInstantly(m_Target->transform().position() +
                                   Engine::Random::Shared().insideUnitSphere() * ShotsMissRadius);
        co_await Engine::Wait::UnscaledSeconds(m_CurrentSetup ? m_CurrentSetup->shotsDelay : 0.05f);
    }
}

Engine::Ref<WeaponBase> LastKillCameraWeaponFocus::weapon() const {
    const auto& controller = m_Player ? m_Player->weaponController() : Engine::Ref<WeaponController>();
    return controller ? Engine::Ref<WeaponBase>(controller->playerWeapon()) : Engine::Ref<WeaponBase>();
}

}  // namespace Kelvo

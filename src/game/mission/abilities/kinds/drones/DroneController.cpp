/*
 * Runs a gun that flies beside the player through a cycle of states. Preset wires it up and
 * switches it off, ResetDrone sends it in, Update moves, aims and fires it, and Deactivate sends
 * it out until Hide switches it off and raises DroneLeft. Normally the weapon's ReloadingStarted
 * event ends a visit. The component's own transform sits in the player's frame while paths,
 * hovering and turning act on m_DroneBody. The rocket variant replaces the choice of target and
 * the firing test and shares the rest.
 */
#include "game/mission/abilities/kinds/drones/DroneController.h"

#include <cmath>
#include <numbers>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Quaternions.h"
#include "engine/core/Time.h"
#include "engine/core/Vectors.h"
#include "engine/scene/GameObject.h"
#include "engine/world/physics/Physics.h"
#include "framework/core/sound/SoundsManager.h"
#include "game/mission/camera/GameCamera.h"
#include "game/mission/enemies/DestroyableObject.h"
#include "game/mission/enemies/IProjectile.h"
#include "game/mission/enemies/Zombie.h"
#include "game/mission/paths/BezierPath.h"
#include "game/mission/paths/BezierPathFollow.h"
#include "game/mission/player/PlayerController.h"
#include "game/mission/targeting/AlienTargeting.h"
#include "game/mission/targeting/BossShootingStrategies.h"
#include "game/mission/targeting/ShootingStrategies.h"
#include "game/mission/weapons/SimpleMissileWeapon.h"
#include "game/mission/weapons/WeaponBase.h"
#include "game/mission/weapons/fire/WeaponFireSetup.h"

namespace Kelvo {

KELVO_REGISTER(DroneController);
KELVO_REGISTER(AssaultDroneController);
KELVO_REGISTER(RocketDroneController);

namespace {

float Now() { return static_cast<float>(Engine::Time::time()); }
/// What stops a hovering drone: the obstacles' layer alone.
constexpr uint32_t kHoverObstacleMask = 1u << 9;
constexpr int kEntranceSubdivision = 20;
constexpr int kExitSubdivision = 10;

}  // namespace

void DroneController::Describe(Engine::Type<DroneController>& type) {
    type.Name("Kelvo::DroneController")
        .Base<Engine::Component>()
        .Field("planeRotate", &DroneController::m_PlaneRotate)
        .Field("obstacleMask", &DroneController::m_ObstacleMask)
        .Field("sphereCastRadius", &DroneController::m_SphereCastRadius)
        .Field("sphereCastDistance", &DroneController::m_SphereCastDistance)
        .Field("weapon", &DroneController::m_Weapon)
        .Field("droneBody", &DroneController::m_DroneBody)
        .Field("weaponKickback", &DroneController::m_WeaponKickback)
        .Field("positionOffset", &DroneController::m_PositionOffset)
        .Field("entrancePath", &DroneController::m_EntrancePath)
        .Field("exitPath", &DroneController::m_ExitPath)
        .Field("pathFollow", &DroneController::m_PathFollow)
        .Field("audioArrive", &DroneController::m_AudioArrive)
        .Field("audioLeave", &DroneController::m_AudioLeave)
        .Field("audioEngineLoop", &DroneController::m_AudioEngineLoop);
}

// Must run before ResetDrone: Update does nothing until m_Initialized is set here, and Retarget
// uses the comparer and strategies made here without testing them.
void DroneController::Preset(Engine::Ref<IGameEntity> owner, const Engine::Ref<PlayerController>& player,
                             Engine::Ref<GameCamera> camera, Engine::Ref<AlienTargeting> targeting,
                             Engine::Ref<Tarnwick::Core::SoundsManager> soundsManager) {
    m_Camera = std::move(camera);
    m_AlienTargeting = std::move(targeting);
    m_SoundsManager = std::move(soundsManager);
    if (!m_AudioSource) m_AudioSource = Engine::New<Engine::AudioSource>();
    if (m_Weapon) {
        m_Weapon->Initialize();
        m_Weapon->owner(std::move(owner));
    }
    if (player) {
        // The frame the camera turns in: the player's facing when it has one.
        Engine::Transform& frame = player->orientationParent() ? *player->orientationParent() : player->transform();
        // The root is centred on the frame, so m_PositionOffset is measured from the player. Its
        // local scale is left as it was, because FloatUpAndDown reads a mirrored drone from the
        // sign of x.
        transform().SetParent(&frame, false);
        transform().SetLocalPosition(Engine::Vector3(0));
        transform().SetLocalRotation(Engine::Quaternions::identity);
    }
    m_TargetingPriorityComparer = Engine::New<TargetingComparer<IGameEntity>>();
    m_TargetingPriorityComparer->SetPriority<Zombie>(10);
    m_TargetingPriorityComparer->SetPriority<IProjectile>(20);
    m_ShootingStrategies = Engine::New<ShootingStrategies>();
    // Stays an empty reference when there is no weapon; the zombie strategy is then built without
    // a muzzle.
    auto muzzle = m_Weapon ? Engine::Ref<Engine::Transform>(&m_Weapon->transform()) : Engine::Ref<Engine::Transform>();
    m_ShootingStrategies->Register<Zombie>(Engine::New<StrategyFactoryZombie>(muzzle, BodyPart::Body));
    m_ShootingStrategies->Register<ArenaBoss>(Engine::New<StrategyFactoryArenaBoss>());
    m_ShootingStrategies->Register<IProjectile>(Engine::New<StrategyFactoryProjectile>());
    // One unit ahead, so that the aim direction has a length before a strategy has given the first
    // real point.
    m_AimPoint = transform().position() + transform().forward();
    gameObject().SetActive(false);
    m_Initialized = true;
}

void DroneController::SetWeaponElementType(ElementType element) {
    if (m_Weapon) m_Weapon->elementType(element);
}

int32_t DroneController::remainingAmmo() const { return m_Weapon ? m_Weapon->remainingAmmo() : 0; }

void DroneController::ResetDrone() {
    if (m_Weapon) {
        m_Weapon->InstantReload(false);
        // Removing before adding leaves a single subscription however often the drone is sent; a
        // second one would run Deactivate twice for the same empty magazine.
        m_Weapon->ReloadingStarted.Remove(this, &DroneController::Deactivate);
        m_Weapon->ReloadingStarted.Add(this, &DroneController::Deactivate);
    }
    m_State = State::Come;
    m_Aimed = {};
    m_ShootingStrategy = {};
    auto entrance = m_EntrancePath ? m_EntrancePath->GetBezierPath() : Engine::Ref<BezierPath>();
    m_ActivePathLength = entrance ? entrance->EstimatePathLength(kEntranceSubdivision) : 0;
    // Distance and speed both start from zero, and FollowPath then speeds the body up. Values left
    // from the last exit would make it brake at the wrong place.
    m_Travelled = 0;
    gameObject().SetActive(true);
    if (m_PathFollow) {
        m_PathFollow->StopMoving();
        m_PathFollow->pathSupplier(m_EntrancePath);
        m_PathFollow->objectToMove = m_DroneBody;
        m_PathFollow->speed = 0;
        m_PathFollow->StartMoving();
    }
    if (m_SoundsManager && m_AudioArrive) m_SoundsManager->PlayEffect(m_AudioSource, m_AudioArrive);
}

void DroneController::ForceLeave() {
    // Takes the same way out as an empty magazine. The state test keeps a second call from
    // restarting the exit path and its sound; without a weapon the call does nothing.
    if (m_State != State::Leave && m_Weapon) Deactivate(m_Weapon->fireSetup().get());
}

// The null test must come first, as the others read the target. The optional condition comes last
// because the rocket variant moves its timer when asked, and that should happen just while the
// present target is still good.
bool DroneController::NeedsRetarget() {
    if (!m_Aimed) return true;
    if (!m_Aimed->isAlive()) return true;
    if (m_Aimed->havePlannedDeath()) return true;
    if (!m_Aimed->isTargetable()) return true;
    return GetOptionalRetargetCondition();
}

void DroneController::Update() {
    // While the game is paused the delta time is zero and nothing should aim, fire or retarget.
    if (Engine::Time::timeScale() <= 0 || !m_Initialized) return;
    if (m_AudioSource && m_DroneBody) m_AudioSource->SetPosition(m_DroneBody->position());
    // Refreshed before NeedsRetarget, whose sight test looks along this point. A strategy picked
    // by Retarget is first asked in the next Update; until then, and while there is no target, the
    // last point stands.
    if (m_ShootingStrategy) m_AimPoint = m_ShootingStrategy->GetAimPoint(m_Weapon);
    if (NeedsRetarget()) Retarget();
    TryShoot();
    TryAim();
    switch (m_State) {
        case State::Hover:
            FloatUpAndDown();
            break;
        case State::Come:
        case State::Leave:
            FollowPath();
            break;
        default:
            break;
    }
}

void DroneController::FollowPath() {
    if (!m_PathFollow) return;
    const float step = Engine::Time::deltaTime();
    m_Travelled += std::abs(m_PathFollow->speed) * step;
    // Brakes into the end of the way: fast while far, never slower than a crawl.
    float velocity = m_PathFollow->speed;
    // The damped position is thrown away and just the velocity it updates is kept. Taking 0.2 off
    // the distance travelled keeps some way ahead up to the end: at 9.9 of a path of 10 the
    // damping still sees 0.3 to go.
    Engine::Mathf::SmoothDamp(m_Travelled - 0.2f, m_ActivePathLength, velocity, 0.5f, step, 5.0f);
    m_PathFollow->speed = std::max(velocity, 0.2f);
    // The follower decides when the way is done. m_Travelled is an estimate that serves the
    // braking alone.
    if (m_PathFollow->isMoving()) return;
    if (m_State == State::Come) {
        m_State = State::Hover;
        if (m_SoundsManager && m_AudioEngineLoop)
            m_SoundsManager->PlayEffect(m_AudioSource, m_AudioEngineLoop, 0, true);
    } else if (m_State == State::Leave) {
        // Set before Hide, because Hide raises DroneLeft: a handler that sends the drone in again
        // sets Come, and writing Idle afterwards would undo it.
        m_State = State::Idle;
        Hide();
    }
}

float DroneController::AngleBetween(const Engine::Quaternion& a, const Engine::Quaternion& b) {
    // A quaternion and its negative are the same turn, hence the absolute value. The dot product
    // is the cosine of half the angle, so 0.999999 treats anything under about 0.16 degrees as
    // equal.
    return std::abs(glm::dot(a, b)) > 0.999999f ? 0.0f : Engine::Quaternions::Angle(a, b);
}

void DroneController::TryShoot() {
    if (!m_DroneBody) return;
    const Engine::Vector3 way = m_AimPoint - m_DroneBody->position();
    // Measured in full, pitch included. An aim point on top of the body has no direction, and 180
    // then fails the kFireAngle test.
    const float angle = glm::length(way) > 1e-5f ? AngleBetween(Engine::Quaternions::LookRotation(glm::normalize(way)),
                                                                m_DroneBody->rotation())
                                                 : 180.0f;
    if (!m_Aimed || !m_Weapon) return;
    // TryFire may still refuse, so the kick follows a shot that really went off.
    if (angle < kFireAngle && m_Weapon->canFire() && m_Weapon->TryFire(m_AimPoint, 0)) Recoil();
}

void DroneController::Recoil() {
    const Engine::Vector3 away = m_AimPoint - m_Weapon->transform().position();
    const float length = glm::length(away);
    // The kick goes into the velocity that FloatUpAndDown damps, so a hovering body is pushed back
    // and drifts to its place again without further code. Callers have already tested m_Weapon,
    // which is read here untested.
    if (length >= 0.00001f) m_Velocity -= away / length * m_WeaponKickback;
}

void DroneController::TryAim() {
    if (!m_Aimed || !m_DroneBody) return;
    Engine::Vector3 way = m_AimPoint - m_DroneBody->position();
    // Dropping the height makes the body turn about the vertical alone and stay level, even when
    // the target is above or below it.
    if (m_PlaneRotate) way.y = 0;
    if (glm::length(way) < 1e-5f) return;
    // Turns by a share of the angle that is left, so it starts fast and eases in. At 60 frames a
    // second the share is 8.5 / 60, about 0.14: 40 degrees off becomes about 34 after one frame.
    m_DroneBody->SetRotation(Engine::Quaternions::Slerp(m_DroneBody->rotation(),
                                                        Engine::Quaternions::LookRotation(glm::normalize(way)),
                                                        Engine::Time::deltaTime() * kTurnSpeed));
}

void DroneController::FloatUpAndDown() {
    if (!m_DroneBody) return;
    Engine::Vector3 angles =
        m_Camera ? Engine::Quaternions::ToEuler(m_Camera->transform().localRotation()) : Engine::Vector3(0);
    // A drone mirrored with a scale of -1 in x sits in a frame where yaw runs the other way: a
    // camera yaw of 30 must become -30 for the body to keep its place beside the view.
    angles.y *= transform().localScale().x;
    Engine::Vector3 target = Engine::Quaternions::Euler(angles) * m_PositionOffset;
    // A bob of 0.1 up and down; the factor of half pi gives it a period of 4 seconds.
    target.y += std::sin(static_cast<float>(Engine::Time::time()) * std::numbers::pi_v<float> * 0.5f) * 0.1f;
    // m_ObstacleMask just switches this check on; the layers the cast looks at come from
    // kHoverObstacleMask.
    if (m_ObstacleMask != 0) {
        const Engine::Vector3 toward = target - m_DroneBody->localPosition();
        if (glm::length(toward) > 1e-5f &&
            Engine::Physics::SphereCast(m_DroneBody->position(), m_SphereCastRadius, glm::normalize(toward),
                                        m_SphereCastDistance, kHoverObstacleMask)) {
            // Clearing the velocity drops the recoil and drift gathered so far, so the body does
            // not lurch forward once the way is free.
            m_Velocity = Engine::Vector3(0);
            return;
        }
    }
    m_DroneBody->SetLocalPosition(Engine::Vectors::SmoothDamp(m_DroneBody->localPosition(), target, m_Velocity, 0.5f,
                                                              Engine::Time::deltaTime(), 0.4f));
}

void DroneController::Retarget() {
    // Strategy and target are cleared together and set together. When nothing is found both stay
    // empty, which stops firing and turning and makes NeedsRetarget ask again in the next frame.
    m_ShootingStrategy = {};
    m_Aimed = {};
    if (!m_AlienTargeting || !m_DroneBody) return;
    auto entity = m_AlienTargeting->GetNextVisibleEntity(m_DroneBody->position(), m_DroneBody->forward(), 360.0f,
                                                         nullptr, m_TargetingPriorityComparer.get());
    if (!entity) return;
    m_ShootingStrategy = m_ShootingStrategies->GetShootingStrategy(entity);
    m_Aimed = entity->destroyableObject();
}

// Asks for a new target when a ray towards the aim point meets no visible enemy. The ray starts at
// the drone's root in the player's frame, not at the flying body. Without targeting, or without a
// direction, the present target is kept.
bool DroneController::GetOptionalRetargetCondition() {
    if (!m_AlienTargeting) return false;
    const Engine::Vector3 from = transform().position();
    const Engine::Vector3 way = m_AimPoint - from;
    if (glm::length(way) < 1e-5f) return false;
    return !m_AlienTargeting->EnemyVisible(Engine::Ray{from, glm::normalize(way)});
}

void DroneController::Deactivate(WeaponFireSetup* fireSetup) {
    // The entrance may still be under way, so its movement has to end before the follower is given
    // the exit path.
    if (m_PathFollow) m_PathFollow->StopMoving();
    m_State = State::Leave;
    // The drone leaves empty: the reload it started runs a thousand times slower, until it is sent again.
    if (fireSetup) fireSetup->SpeedupReload(0.001f);
    auto exit = m_ExitPath ? m_ExitPath->GetBezierPath() : Engine::Ref<BezierPath>();
    m_ActivePathLength = exit ? exit->EstimatePathLength(kExitSubdivision) : 0;
    m_Travelled = 0;
    // The exit's first point is set to where the body is now, since hovering, recoil or an early
    // departure can leave it away from the place the path was drawn from.
    if (exit && !exit->segments.empty() && exit->segments.front() && m_DroneBody)
        exit->segments.front()->Item(0, m_DroneBody->position());
    if (m_PathFollow) {
        m_PathFollow->speed = 0;
        m_PathFollow->pathSupplier(m_ExitPath);
        m_PathFollow->objectToMove = m_DroneBody;
        m_PathFollow->StartMoving();
    }
    if (m_AudioSource) {
        // The engine sound was started as a loop on this same source; with the flag left on, the
        // leaving sound would repeat.
        m_AudioSource->Stop();
        m_AudioSource->SetLoop(false);
    }
    if (m_SoundsManager && m_AudioEngineLoop) m_SoundsManager->Stop(m_AudioEngineLoop);
    if (m_SoundsManager && m_AudioLeave) m_SoundsManager->PlayEffect(m_AudioSource, m_AudioLeave);
}

void DroneController::Hide() {
    // After a finished exit the follower has already stopped; this matters when OnTriggerEnter
    // hides the drone in mid-flight.
    if (m_PathFollow && m_PathFollow->isMoving()) m_PathFollow->StopMoving();
    gameObject().SetActive(false);
    DroneLeft.Raise(this);
}

void DroneController::OnTriggerEnter(Engine::Collider& other) {
    const int layer = other.gameObject().layer();
    // Touching either layer ends the visit at once, without the exit path, yet DroneLeft is raised
    // just as after a full exit.
    if (layer == 8 || layer == 0) Hide();
}

void RocketDroneController::TryShoot() {
    if (!m_DroneBody) return;
    Engine::Vector3 way = m_AimPoint - m_DroneBody->position();
    Engine::Vector3 heading = m_DroneBody->forward();
    // Both directions are flattened, so a difference in height does not hold a missile back.
    // Either one may vanish, as when the body points straight up, and 180 then forbids the shot.
    way.y = 0;
    heading.y = 0;
    const float angle = glm::length(way) > 1e-5f && glm::length(heading) > 1e-5f
                            ? AngleBetween(Engine::Quaternions::LookRotation(glm::normalize(way)),
                                           Engine::Quaternions::LookRotation(glm::normalize(heading)))
                            : 180.0f;
    if (!m_Aimed || !m_Weapon) return;
    if (angle >= kFireAngle || !m_Weapon->canFire()) return;
    // The launcher must know its target before TryFire. A weapon of another kind gives a null cast
    // and fires at the point alone.
    if (auto launcher = m_Weapon.As<SimpleMissileWeapon>()) launcher->aimedTarget = m_Aimed;
    if (m_Weapon->TryFire(m_AimPoint, 0)) Recoil();
}

void RocketDroneController::Retarget() {
    m_ShootingStrategy = {};
    m_Aimed = {};
    if (!m_AlienTargeting || !m_DroneBody) return;
    // Takes the next entity whether seen or not, where the base class asks for a visible one.
    auto entity = m_AlienTargeting->GetNextEntity(m_DroneBody->position(), m_DroneBody->forward(), 360.0f, nullptr,
                                                  m_TargetingPriorityComparer.get());
    if (!entity) return;
    m_ShootingStrategy = m_ShootingStrategies->GetShootingStrategy(entity);
    m_Aimed = entity->destroyableObject();
}

bool RocketDroneController::GetOptionalRetargetCondition() {
    // A timer stands in for the sight test. After a change at 3.0 s the target is kept up to and
    // including 3.2 s, then chosen afresh even if it is still alive.
    if (Now() <= m_NextRetargetTime) return false;
    m_NextRetargetTime = Now() + kRetargetPeriod;
    return true;
}

}  // namespace Kelvo

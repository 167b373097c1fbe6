/*
 * Drives two kinds of scoped weapon. The automatic one fires by itself once an opponent has stayed
 * under the crosshair for a delay. The other builds up charge while the finger is held and fires
 * on release, helped by a wide sweep that can still catch the last target. After a shot it passes
 * through a kick-back state and then either a bolt-action or a re-zoom state, which Step handles
 * before any new aiming. Camera angle, charge and state offsets are tied together, so the order of
 * these phases matters.
 */
#include "game/mission/weapons/controllers/WeaponControllerSniper.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/world/physics/Collider.h"
#include "engine/world/physics/Physics.h"
#include "engine/world/rendering/SceneCamera.h"
#include "game/mission/camera/GameCamera.h"
#include "game/mission/enemies/DestroyableObject.h"
#include "game/mission/enemies/DestroyablePart.h"
#include "game/mission/enemies/Zombie.h"
#include "game/mission/enemies/ZombieType.h"
#include "game/mission/player/input/AimInputProcessor.h"
#include "game/mission/runtime/PauseManager.h"
#include "game/mission/weapons/PlayerWeapon.h"
#include "game/mission/weapons/fire/WeaponFireSetup.h"
#include "game/mission/weapons/states/WeaponState.h"
#include "game/mission/weapons/states/WeaponStateMachine.h"
#include "game/mission/weapons/view/WeaponRenderer.h"

namespace Kelvo {

KELVO_REGISTER(WeaponControllerSniperAutomatic);
KELVO_REGISTER(WeaponControllerSniper);

namespace {
/// A release this soon after the crosshair left the last target still fires at it.
constexpr float kEasyAimGrace = 0.15f;
// Radius of the sphere swept along the shoot ray, so a near miss can still reach the last target.
constexpr float kEasyAimRadius = 1;

float Now() { return static_cast<float>(Engine::Time::time()); }

// The size of the visible area grows with this tangent, not with the angle, so zoom speeds are
// worked out from it. For example, 60 degrees gives about 0.577 and 30 degrees about 0.268.
float HalfTan(float degrees) { return std::tan(degrees * 0.5f * std::numbers::pi_v<float> / 180); }

void EnsureState(Engine::Ref<WeaponState>& state) {
    if (!state) state = Engine::New<WeaponState>();
}
}  // namespace

void WeaponControllerSniperAutomatic::Init() {
    m_KeepShootingNearbyTarget = false;
    EnsureState(m_BeforeAimState);
    WeaponController::Init();
    if (m_WeaponRenderer)
        m_WeaponRenderer->WeaponIsNearFinalPosition.Add(this, [this] {
            // Step asks for the aim state only when already aiming or shooting, so while the
            // finger is held this callback is what leads out of the before-aim state.
            if (IsActual(m_BeforeAimState)) Request(aimState);
        });
}

Engine::Ref<PlayerWeapon> WeaponControllerSniperAutomatic::GetWeapon() {
    auto weapon = WeaponController::GetWeapon();
    // The first shot never waits longer than the weapon's cadence: a delay of 0.5 with a cadence
    // of 0.2 starts at 0.2. Later waits use the full delay again.
    if (weapon && weapon->fireSetup()) m_ShootDelay = std::min(m_BeforeShootDelay, weapon->fireSetup()->cadence);
    return weapon;
}

void WeaponControllerSniperAutomatic::Step() {
    if (!m_PlayerWeapon) return;
    const float dt = Engine::Time::deltaTime();
    if (m_PlayerWeapon->isReloading()) {
        ReloadingStaging();
    } else if (IsActual(holdDownState)) {
        Request(walkState);
    } else if (m_Input && m_Input->pressed) {
        if (IsActual(walkState)) {
            m_PlayerWeapon->PrepareFire();
            Request(m_BeforeAimState);
        }
        if (IsActual(aimState) || IsActual(shootState)) {
            Engine::Vector3 point;
            Engine::Ref<Engine::GameObject> aimed;
            if (RaycastOpponents(point, aimed)) {
                m_ShootDelay -= dt;
                // TryFire is reached only once the delay is below zero. If it refuses, the delay
                // stays negative and the shot is tried again next frame while the target remains.
                if (m_ShootDelay < 0 && m_PlayerWeapon->TryFire(point, 0)) {
                    Request(shootState);
                    m_ShootDelay = m_BeforeShootDelay;
                }
            } else {
                Request(aimState);
                // Losing the target gives the delay back at the rate it was spent, so a brief slip
                // costs little, while lifting the finger restores it in full.
                m_ShootDelay = std::min(m_BeforeShootDelay, m_ShootDelay + dt);
            }
        }
    } else {
        Request(walkState);
        m_ShootDelay = m_BeforeShootDelay;
    }
    m_StateMachine->DoUpdate();
    ReportAimCross(false);
}

// The maximum charge time and the after-shot delay are not registered; Init derives them from
// values that are.
void WeaponControllerSniper::Describe(Engine::Type<WeaponControllerSniper>& type) {
    type.Name("Kelvo::WeaponControllerSniper")
        .Base<WeaponController>()
        .Owned("beforeAimState", &WeaponControllerSniper::m_BeforeAimState)
        .Owned("afterAimState", &WeaponControllerSniper::m_AfterAimState)
        .Owned("afterShootState", &WeaponControllerSniper::m_AfterShootState)
        .Owned("afterShootZoomState", &WeaponControllerSniper::m_AfterShootZoomState)
        .Owned("afterShootBoltAction", &WeaponControllerSniper::m_AfterShootBoltAction)
        .Field("boltAction", &WeaponControllerSniper::m_BoltAction)
        .Field("lateReadyZoomin", &WeaponControllerSniper::m_LateReadyZoomin)
        .Field("fireKickbackZoomOffset", &WeaponControllerSniper::m_FireKickbackZoomOffset)
        .Field("initialMaximumChargeTime", &WeaponControllerSniper::m_InitialMaximumChargeTime)
        .Field("fullChargeShootDelay", &WeaponControllerSniper::m_FullChargeShootDelay)
        .Field("automaticZoomout", &WeaponControllerSniper::automaticZoomout)
        .Field("automaticReleaseDelay", &WeaponControllerSniper::m_AutomaticReleaseDelay)
        .Field("chargeReductionCurve", &WeaponControllerSniper::chargeReductionCurve)
        .Field("isUnzoomAllowed", &WeaponControllerSniper::isUnzoomAllowed)
        .Field("damageBonusForShoot", &WeaponControllerSniper::m_DamageBonusForShoot);
}

void WeaponControllerSniper::Init() {
    for (auto* state : {&walkState, &aimState, &shootState, &reloadingState, &holdDownState, &m_BeforeAimState,
                        &m_AfterAimState, &m_AfterShootState, &m_AfterShootZoomState, &m_AfterShootBoltAction})
        EnsureState(*state);
    m_AimedDestroyableObject = nullptr;
    m_LastAimedObject = nullptr;
    m_MaximumChargeTime = m_InitialMaximumChargeTime;
    // Needs the shoot, aim and after-aim states made above, because it writes entries into their
    // switch tables.
    if (automaticZoomout) ZoomoutChange(m_AutomaticReleaseDelay, true);
    // Both offsets are saved before the aim state's own is overwritten. With 10 for aim and 25 for
    // shoot, the range is 10 to 25 and both states then use 25.
    aimZoomMin = aimState->zoomOffset;
    aimZoomMax = shootState->zoomOffset;
    aimState->zoomOffset = shootState->zoomOffset;
    m_AfterShootState->timeToSwitch = 0;
    m_AfterShootState->lockZoom = false;
    // Starting values only: each shot recomputes the offsets of this state and of the re-zoom
    // state from the camera's angle at that moment.
    m_AfterShootState->zoomOffset = m_AfterShootState->forceZoomOffset = aimState->forceZoomOffset * 0.5f;
    m_AfterShootZoomState->lockZoom = false;
    m_AfterShootZoomState->zoomOffset = m_AfterShootZoomState->forceZoomOffset = aimState->forceZoomOffset;
    // The re-zoom state's switch time doubles as the length of the zoom back in, which the camera
    // speed is later computed from.
    m_AfterShotDelay = m_AfterShootZoomState->timeToSwitch;
    m_AfterShootBoltAction->timeToSwitchTable[reloadingState.get()] = 0;
    m_ZoomSpeedReset = true;
    WeaponController::Init();
    if (m_WeaponRenderer)
        m_WeaponRenderer->WeaponIsNearFinalPosition.Add(this, [this] {
            if (!IsActual(m_BeforeAimState)) return;
            // Charge counts from the moment the weapon reaches its pose, not from the touch.
            m_ChargingTime = 0;
            Request(aimState);
        });
}

float WeaponControllerSniper::FieldOfView() const {
    // Without a camera this equals the unzoomed angle, so the rest of the code sees no zoom.
    return m_Camera && m_Camera->mainCamera() ? m_Camera->mainCamera()->fieldOfView() : RenderingFieldOfView();
}

float WeaponControllerSniper::RenderingFieldOfView() const {
    return m_Camera && m_Camera->setup() ? m_Camera->setup()->renderingFieldOfView : 60.0f;
}

float WeaponControllerSniper::GetBonusDamageFract() const {
    // A maximum of zero or less counts as fully charged, which also avoids dividing by zero. With
    // a maximum of 2 s, 1.5 s of charge gives 0.75.
    return m_MaximumChargeTime > 0 ? std::clamp(m_ChargingTime / m_MaximumChargeTime, 0.0f, 1.0f) : 1.0f;
}

void WeaponControllerSniper::Step() {
    if (!m_PlayerWeapon || (m_PauseManager && m_PauseManager->isPaused())) return;
    const float fov = FieldOfView();
    const float rendering = RenderingFieldOfView();
    if (IsActual(m_AfterShootState)) {
        bool reloading = false;
        StepAfterShoot(fov, rendering, reloading);
        // The frame normally ends here. During a reload it goes on, so that the later phases can
        // run in the same frame.
        if (!reloading) return;
    }
    if (StepRezoomOrAfterAim(fov, rendering)) return;
    StepAimAndShoot(fov, rendering);
}

void WeaponControllerSniper::StepAfterShoot(float fov, float rendering, bool& reloading) {
    // The kick-back is over once the camera has landed exactly on its widened limit.
    if (Engine::Mathf::Approximately(fov, rendering - m_AfterShootState->forceZoomOffset)) {
        const float cadence = m_PlayerWeapon->fireSetup() ? m_PlayerWeapon->fireSetup()->cadence : 0;
        const float sinceShot = Now() - m_LastShotFiredTime;
        if (m_BoltAction) {
            // The bolt action fills what is left of the cadence: with a cadence of 1.2 s and 0.4 s
            // since the shot, it lasts 0.8 s.
            m_AfterShootBoltAction->timeToSwitch = std::max(0.0f, cadence - sinceShot);
            Request(m_AfterShootBoltAction);
        } else if (!m_LateReadyZoomin || m_AfterShotDelay >= cadence - sinceShot) {
            // With late zoom-in, the re-zoom waits until the remaining cadence fits its length, so
            // both end together. A cadence of 1.2 s and a re-zoom of 0.5 s start it 0.7 s after
            // the shot.
            Request(m_AfterShootZoomState);
        }
        // Written only once the kick-back has landed; until then the caller's false stands and the
        // frame stops after this phase.
        reloading = m_PlayerWeapon->isReloading();
    }
    UnzoomCheck(true);
    m_StateMachine->DoUpdate();
}

bool WeaponControllerSniper::StepRezoomOrAfterAim(float fov, float rendering) {
    if (IsActual(m_AfterShootZoomState)) {
        if (m_StateMachine->Switch(aimState) && m_AfterShotDelay > 0) {
            const float t1 = HalfTan(fov);
            const float t2 = HalfTan(rendering - m_AfterShootZoomState->forceZoomOffset);
            // The gap in tangents is divided by the time and by the mean tangent, giving a
            // relative speed per second. From 0.5 to 0.3 in 0.5 s: 0.2 / 0.5 / 0.4 = 1.
            const float v = std::fabs(t1 - t2) / m_AfterShotDelay / ((t1 + t2) / 2);
            if (m_Camera) m_Camera->SetClampZoomSpeed(-v, v);
            // Dated ahead on purpose: the charge reduction curve is read at the time since
            // release, which reaches zero only when the re-zoom is due to end.
            aimReleaseSince = Now() + m_AfterShotDelay;
        }
        UnzoomCheck(true);
        m_StateMachine->DoUpdate();
        return true;
    }
    if (IsActual(m_AfterAimState)) {
        // Walking waits until the camera has fully zoomed out; with no camera there is nothing to
        // wait for.
        if (!m_Camera || m_Camera->IsUnzoomed()) Request(walkState);
        m_StateMachine->DoUpdate();
        return true;
    }
    return false;
}

void WeaponControllerSniper::StepAimAndShoot(float fov, float rendering) {
    const bool pressed = m_Input && m_Input->pressed;
    const bool lifted = m_Input && m_Input->stoppedTap;
    const bool doubleTap = m_Input && m_Input->doubleTap;
    if (m_PlayerWeapon->isReloading()) {
        ReloadingStaging();
    } else if (IsActual(holdDownState)) {
        Request(walkState);
    } else if ((pressed && (!doubleTap || automaticZoomout)) || lifted) {
        // A new aim starts here. Both targets are forgotten first, so the easy-aim sweep cannot
        // catch one from an earlier touch. A double tap does not get this far while held, unless
        // automatic zoom-out is on, but a lift does.
        if (IsActual(walkState) || IsActual(reloadingState) || IsActual(m_AfterShootBoltAction)) {
            SetAimedObject(nullptr);
            m_LastAimedObject = nullptr;
            m_PlayerWeapon->PrepareFire();
            Request(m_BeforeAimState);
        } else if (IsActual(aimState) || IsActual(shootState)) {
            if (lifted)
                aimReleaseSince = Now();
            else if (m_PlayerWeapon->canFire())
                m_ChargingTime = std::min(m_MaximumChargeTime, m_ChargingTime + Engine::Time::deltaTime());
            Engine::Vector3 point;
            Engine::Ref<Engine::GameObject> aimed;
            if (RaycastOpponents(point, aimed)) {
                SetAimedObject(aimed);
                if (m_PlayerWeapon->canFire()) Request(shootState);
            } else {
                SetAimedObject(nullptr);
                // The sweep can succeed and still leave the aimed object empty, when the finger is
                // down or the grace time has passed. The current state is then kept, but no shot
                // can follow.
                if (!EasyAimRaycast(lifted, point, aimed)) {
                    Request(aimState);
                    point = GetPointBefore();
                }
            }
            if (IsActual(shootState) && lifted) {
                // On a lift, an empty object means the target was lost too long ago, so the weapon
                // returns to aiming and keeps its charge.
                if (aimed) {
                    m_PlayerWeapon->TryFire(point, GetBonusDamageMult());
                    m_ChargingTime = 0;
                    m_LastShotFiredTime = Now();
                    // With an unzoomed angle of 60, a current angle of 20, an aim offset of 30 and
                    // a kick of 10, this is max(15, 30) = 30, so the view widens to 30 degrees.
                    // The re-zoom offset below is min(40, 35) = 35, or 25 degrees, and never zooms
                    // in further than before the shot.
                    const float kick =
                        std::max(aimState->forceZoomOffset * 0.5f, rendering - fov - m_FireKickbackZoomOffset);
                    m_AfterShootState->zoomOffset = m_AfterShootState->forceZoomOffset = kick;
                    const float rezoom = std::min(rendering - fov, kick + m_FireKickbackZoomOffset * 0.5f);
                    m_AfterShootZoomState->zoomOffset = m_AfterShootZoomState->forceZoomOffset = rezoom;
                    Request(m_AfterShootState);
                } else {
                    Request(aimState);
                }
                SetAimedObject(nullptr);
                m_LastAimedObject = nullptr;
            }
        }
    } else if (IsActual(aimState) || IsActual(shootState)) {
        // With no touch the scope stays up; only a double tap leaves it, and only where unzooming
        // is allowed.
        UnzoomCheck(true);
    } else {
        Request(walkState);
    }
    m_StateMachine->DoUpdate();
    ReportAimCross(false);
    // Runs after the state machine's update, so the state tested is the one this frame ended in.
    HandleChargeReduction(pressed && (IsActual(aimState) || IsActual(shootState)));
}

// Anything without a destroyable part and body counts as no target. The loss time is stamped only
// when a target was held, so repeated calls with nothing do not stretch the grace period. The last
// target is deliberately left in place for the easy-aim sweep.
void WeaponControllerSniper::SetAimedObject(const Engine::Ref<Engine::GameObject>& aimed) {
    auto part = aimed ? aimed->GetComponent<DestroyablePart>() : Engine::Ref<DestroyablePart>();
    auto body = part ? part->destroyableObject() : Engine::Ref<DestroyableObject>();
    if (!body) {
        if (m_AimedDestroyableObject) m_LostAimTime = Now();
        m_AimedDestroyableObject = nullptr;
        return;
    }
    if (body == m_AimedDestroyableObject) return;
    // For auto-play, each newly aimed body restarts the full-charge clock, and a zombie with a
    // type also draws a new random charge to wait for. Staying on the same body returns above, so
    // the draw holds.
    if (m_AutoPlayControl) {
        m_FullChargeTime = Now();
        auto zombie = body->owner() ? body->owner().As<Zombie>() : Engine::Ref<Zombie>();
        if (zombie && zombie->zombieType()) {
            const auto& kind = *zombie->zombieType();
            m_DamageBonusForShoot = Engine::Random::Shared().Range(kind.autoplaySniperChargingBonusMin,
                                                                   kind.autoplaySniperChargingBonusMax);
        }
    }
    m_AimedDestroyableObject = m_LastAimedObject = body;
}

bool WeaponControllerSniper::CanManualFire() {
    if (!IsActual(shootState)) return false;
    Engine::Vector3 point;
    Engine::Ref<Engine::GameObject> aimed;
    // Passing true makes the sweep act as if the finger were lifted now, which can also restore
    // the aimed object tested on the next line.
    const bool found = m_LastAimedObject ? EasyAimRaycast(true, point, aimed) : RaycastOpponents(point, aimed);
    if (!found || !m_AimedDestroyableObject) return false;
    // Auto-play holds its charge rather than release it into what it may not target, such as a riot shield
    // that glows to send hits back; it aims elsewhere meanwhile, as it does with every other weapon.
    if (m_AutoPlayControl && !m_AimedDestroyableObject->isTargetable()) return false;
    // The clock is pushed forward while charge is short, so the delay starts once the wanted share
    // is reached. A share of 0.6 with a 2 s maximum means 1.2 s of charge, then the delay.
    if (m_DamageBonusForShoot <= GetBonusDamageFract()) return Now() - m_FullChargeTime > m_FullChargeShootDelay;
    m_FullChargeTime = Now();
    return false;
}

// True means the last target lies within the sweep. The object is filled in only for an ending
// touch inside the grace time, so a caller that wants to fire must check it as well.
bool WeaponControllerSniper::EasyAimRaycast(bool endTouch, Engine::Vector3& position,
                                            Engine::Ref<Engine::GameObject>& aimed) {
    aimed = nullptr;
    if (m_LastAimedObject) {
        // Asks the charge reduction to measure the zoom gap afresh the next time it runs.
        m_CalculateUnzoomDifference = true;
        const Engine::Ray ray = shootRay();
        std::array<Engine::PhysicsHit, 32> hits;
        const int count =
            Engine::Physics::SphereCastAll(ray.origin, kEasyAimRadius, ray.direction, 500, hits, kOpponentMask);
        for (int i = 0; i < count; ++i) {
            const Engine::PhysicsHit& hit = hits[static_cast<size_t>(i)];
            if (!hit.collider) continue;
            auto part = hit.collider->gameObject().GetComponent<DestroyablePart>();
            // Other bodies in the sweep are passed over, so this helps only with the target
            // already aimed at and never picks a new one.
            if (!part || part->destroyableObject() != m_LastAimedObject) continue;
            if (m_Camera) m_Camera->ZoomForDistance(hit.distance, m_ZoomSpeedReset, m_ZoomScaleStep);
            position = hit.point;
            if (endTouch && Now() < m_LostAimTime + kEasyAimGrace) {
                aimed = Engine::Ref<Engine::GameObject>(&hit.collider->gameObject());
                m_AimedDestroyableObject = m_LastAimedObject;
            }
            return true;
        }
        // Once the sweep misses it, the target is dropped for good, and only a direct hit can set
        // one again.
        m_LastAimedObject = nullptr;
    }
    position = Engine::Vector3(0);
    return false;
}

void WeaponControllerSniper::HandleChargeReduction(bool pressedInAim) {
    // Charge and zoom are left alone while the finger holds the aim; everything below is the decay
    // after that.
    if (pressedInAim) return;
    const float k = chargeReductionCurve.Evaluate(Now() - aimReleaseSince);
    m_ChargingTime = std::max(0.0f, m_ChargingTime - k * Engine::Time::deltaTime());
    const float fov = FieldOfView();
    const float aimLimit = RenderingFieldOfView() - aimState->forceZoomOffset;
    if (m_CalculateUnzoomDifference) {
        m_CalculateUnzoomDifference = false;
        // Tangent still to be widened per second of charge left, measured once per request: a gap
        // of 0.2 with 2 s of charge gives 0.1. The floor of 0.001 avoids dividing by zero when the
        // charge is gone.
        m_UnzoomDifference = std::max(0.0f, (HalfTan(aimLimit) - HalfTan(fov)) / std::max(m_ChargingTime, 0.001f));
    }
    // The view widens along with the falling charge and stops at the aim limit, for example 30
    // degrees for an unzoomed 60 and an offset of 30.
    if (IsActual(aimState) && m_UnzoomDifference > 0 && fov < aimLimit && m_Camera) {
        const float v = k * m_UnzoomDifference * 3.5f;
        m_Camera->SetDelayZoomSpeed(-v, v);
        m_Camera->ZoomForDistance(0, false, m_ZoomScaleStep);
    }
}

void WeaponControllerSniper::UnzoomCheck(bool onlyDoubleTap) {
    const bool doubleTap = m_Input && m_Input->doubleTap;
    // Automatic zoom-out counts as a reason only when the caller does not insist on a double tap.
    if (!isUnzoomAllowed || !(doubleTap || (!onlyDoubleTap && automaticZoomout))) return;
    if (m_Camera) m_Camera->ZoomForDistance(0, true, m_ZoomScaleStep);
    if (m_StateMachine) m_StateMachine->ForceSwitch(m_AfterAimState);
}

void WeaponControllerSniper::SwitchTableEntry(const Engine::Ref<WeaponState>& from, float delay) {
    if (from && m_AfterAimState) from->timeToSwitchTable[m_AfterAimState.get()] = delay;
}

void WeaponControllerSniper::RemoveSwitchTableEntry(const Engine::Ref<WeaponState>& from) {
    if (from && m_AfterAimState) from->timeToSwitchTable.erase(m_AfterAimState.get());
}

void WeaponControllerSniper::ZoomoutChange(float releaseDelay, bool setDelay) {
    // The table helpers do nothing without this state, and Init's own use needs it as a key.
    EnsureState(m_AfterAimState);
    if (automaticZoomout) {
        // Without setDelay the new delay goes into the tables but is not remembered.
        if (setDelay) m_AutomaticReleaseDelay = releaseDelay;
        SwitchTableEntry(shootState, releaseDelay);
        SwitchTableEntry(aimState, releaseDelay);
    } else {
        RemoveSwitchTableEntry(shootState);
        RemoveSwitchTableEntry(aimState);
    }
    if (m_Input) m_Input->ResetTouch();
}

void WeaponControllerSniper::ImproveChargeTime(bool improve, float factor) {
    // A factor of zero or less also restores the initial time, which keeps the division valid.
    // Otherwise the current maximum is divided, so calls compound: 3 s with a factor of 2 becomes
    // 1.5 s, then 0.75 s.
    if (factor <= 0 || !improve)
        m_MaximumChargeTime = m_InitialMaximumChargeTime;
    else
        m_MaximumChargeTime /= factor;
}

}  // namespace Kelvo

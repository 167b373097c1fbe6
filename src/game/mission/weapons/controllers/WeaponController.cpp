/*
 * Runs the player's weapon from frame to frame. Step picks a weapon state from reloading, the fire
 * action and the press on the input, asks the state machine for it through Request, and tries to
 * fire when a target or the weapon's settings allow. RaycastOpponents supplies the aim point and
 * the target. Init relies on what Construct stored and makes the states and the machine; until
 * then Update does nothing. Reload events run beside this and speed up the weapon's movement until
 * it has nearly settled.
 */
#include "game/mission/weapons/controllers/WeaponController.h"

#include "game/mission/weapons/view/WeaponModel.h"

#include <cmath>

#include "engine/input/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/world/physics/Collider.h"
#include "engine/world/physics/Physics.h"
#include "engine/world/rendering/SceneCamera.h"
#include "game/mission/camera/GameCamera.h"
#include "game/mission/enemies/DestroyableObject.h"
#include "game/mission/enemies/DestroyablePart.h"
#include "game/mission/enemies/ZombieSpawner.h"
#include "game/mission/player/PlayerController.h"
#include "game/mission/player/input/AimInputProcessor.h"
#include "game/mission/player/input/PlayerInput.h"
#include "game/mission/runtime/KelvoLayers.h"
#include "game/mission/runtime/Map.h"
#include "game/mission/runtime/MissionModes.h"
#include "game/mission/runtime/PauseManager.h"
#include "game/mission/runtime/PlayerMissionSettings.h"
#include "game/mission/targeting/AlienTargeting.h"
#include "game/mission/weapons/PlayerWeapon.h"
#include "game/mission/weapons/effects/WeaponEffectBase.h"
#include "game/mission/weapons/effects/WeaponTemporaryEffectBase.h"
#include "game/mission/weapons/view/WeaponRenderer.h"

namespace Kelvo {

KELVO_REGISTER(WeaponController);

void WeaponController::Describe(Engine::Type<WeaponController>& type) {
    type.Name("Kelvo::WeaponController")
        .Base<Engine::Component>()
        .Owned("walkState", &WeaponController::walkState)
        .Owned("aimState", &WeaponController::aimState)
        .Owned("shootState", &WeaponController::shootState)
        .Owned("reloadingState", &WeaponController::reloadingState)
        .Owned("holdDownState", &WeaponController::holdDownState)
        .Field("shootToAimTimeOverload", &WeaponController::m_ShootToAimTimeOverload)
        .Field("showAimInShoot", &WeaponController::m_ShowAimInShoot)
        .Field("zoomScaleStep", &WeaponController::m_ZoomScaleStep);
}

void WeaponController::Construct(Engine::Ref<PlayerInput> playerInput, Engine::Ref<AimInputProcessor> input,
                                 Engine::Ref<PlayerController> playerController, Engine::Ref<GameCamera> camera,
                                 Engine::Ref<ZombieSpawner> spawner, Engine::Ref<MissionModes> missionModes,
                                 Engine::Ref<PauseManager> pauseManager) {
    m_PlayerInput = std::move(playerInput);
    m_Input = std::move(input);
    m_PlayerController = std::move(playerController);
    m_Camera = std::move(camera);
    m_AlienTargeting = spawner ? spawner->alienTargeting() : Engine::Ref<AlienTargeting>();
    m_MissionModes = std::move(missionModes);
    m_PauseManager = std::move(pauseManager);
    GetWeapon();
    GetWeaponRenderer();
}

Engine::Ref<PlayerWeapon> WeaponController::GetWeapon() {
    if (!m_PlayerWeapon) m_PlayerWeapon = GetComponent<PlayerWeapon>();
    return m_PlayerWeapon;
}

Engine::Ref<WeaponRenderer> WeaponController::GetWeaponRenderer() {
    if (!m_WeaponRenderer) m_WeaponRenderer = GetComponent<WeaponRenderer>();
    return m_WeaponRenderer;
}

void WeaponController::Init() {
    GetWeapon();
    GetWeaponRenderer();
    // A state already filled in is kept and the others get a default one, so the code below can
    // use all five without checks.
    for (auto* state : {&walkState, &aimState, &shootState, &reloadingState, &holdDownState})
        if (!*state) *state = Engine::New<WeaponState>();
    // A value above 0 replaces the state's whole table with the one switch to aiming; 0 leaves the
    // table as it was.
    if (m_ShootToAimTimeOverload > 0) shootState->timeToSwitchTable = {{aimState.get(), m_ShootToAimTimeOverload}};
    autoPlayBehaviour = MakeAutoPlayBehaviour();
    if (m_PlayerWeapon) {
        if (auto setup = m_PlayerWeapon->fireSetup())
            setup->ReloadingSpeededup.Add(this, &WeaponController::OnReloadingSpeededup);
        m_PlayerWeapon->ReloadingStarted.Add(this, [this](WeaponFireSetup*) { OnReloadingStarted(); });
        m_PlayerWeapon->InstantReloadAction.Add(this, &WeaponController::OnInstantReload);
    }
    m_StateMachine = Engine::New<WeaponStateMachine>(m_WeaponRenderer, m_Camera);
    // Forced, so that listeners get a first value even when it equals the flag's starting one.
    ReportAimCross(true);
    if (m_WeaponRenderer) m_WeaponRenderer->Init();
    const auto& settings = m_MissionModes ? m_MissionModes->playerSettings() : Engine::Ref<PlayerMissionSettings>();
    ForceSetToHoldDown(settings ? settings->drawWeaponDelay : 0);
    if (const auto& zoom = effect()) zoom->Initialize(Engine::Ref<WeaponController>(this));
    if (m_PlayerController) m_PlayerController->SetWeapon(Engine::Ref<WeaponController>(this));
}

Engine::Ref<WeaponAutoPlayBehaviorBase> WeaponController::MakeAutoPlayBehaviour() const {
    return Engine::New<WeaponAutoPlayBehaviorBase>();
}

void WeaponController::OnDestroy() {
    if (!m_PlayerWeapon) return;
    if (auto setup = m_PlayerWeapon->fireSetup()) setup->ReloadingSpeededup.RemoveAll(this);
    // The handler was added as a lambda, which no method name can take off again, so it goes by
    // its owner.
    m_PlayerWeapon->ReloadingStarted.RemoveAll(this);
    m_PlayerWeapon->InstantReloadAction.RemoveAll(this);
    if (m_WeaponRenderer) m_WeaponRenderer->WeaponIsNearFinalPosition.RemoveAll(this);
}

void WeaponController::SpeedUpSpringsUntilSettled(int factor) {
    if (!m_WeaponRenderer) return;
    m_WeaponRenderer->SetSpeedupWeaponMovement(factor);
    // Only this reaction leaves: the kinds' own handlers (a sniper raising its rifle into the scope) stay.
    m_WeaponRenderer->WeaponIsNearFinalPosition.Remove(this, &WeaponController::EndSpringSpeedUp);
    // The removal above keeps one handler when a second speed-up begins before the first has
    // settled; the later factor replaces the earlier.
    m_WeaponRenderer->WeaponIsNearFinalPosition.Add(this, &WeaponController::EndSpringSpeedUp);
}

void WeaponController::EndSpringSpeedUp() {
    m_WeaponRenderer->SetSpeedupWeaponMovement(1);
    m_WeaponRenderer->WeaponIsNearFinalPosition.Remove(this, &WeaponController::EndSpringSpeedUp);
}

void WeaponController::OnReloadingStarted() { SpeedUpSpringsUntilSettled(3); }

void WeaponController::OnReloadingSpeededup() { SpeedUpSpringsUntilSettled(5); }

void WeaponController::OnInstantReload(bool /*perfect*/) {
    Request(m_Input && m_Input->pressed ? aimState : walkState);
    SpeedUpSpringsUntilSettled(7);
}

bool WeaponController::CanManualFire() { return m_PlayerWeapon && m_PlayerWeapon->canFire(); }

void WeaponController::ResetToIdleState() {
    Request(walkState);
    if (m_Camera) m_Camera->ZoomForDistance(0, true, m_ZoomScaleStep);
}

void WeaponController::ForceSetToAim() {
    if (m_StateMachine) m_StateMachine->ForceSwitch(aimState);
}

void WeaponController::ForceSetToWalk() {
    if (m_StateMachine) m_StateMachine->ForceSwitch(walkState);
}

void WeaponController::ForceSetToHoldDown(float switchTime) {
    if (!holdDownState || !m_StateMachine) return;
    // Set before the load, so that the state enters with the wanted time. Init passes the draw
    // delay through here.
    holdDownState->timeToSwitch = switchTime;
    m_StateMachine->LoadState(holdDownState);
}

bool WeaponController::isVisible() const {
    if (!m_WeaponRenderer || !m_WeaponRenderer->weaponModel()) return false;
    // Goes by model and renderer together, while the setter below switches just the model and
    // hands; a disabled renderer or an inactive parent keeps this false even after
    // isVisible(true).
    return m_WeaponRenderer->weaponModel()->activeInHierarchy() && m_WeaponRenderer->enabled();
}

void WeaponController::isVisible(bool visible) {
    if (!m_WeaponRenderer) return;
    if (m_WeaponRenderer->weaponModel()) m_WeaponRenderer->weaponModel()->SetActive(visible);
    if (auto model = m_WeaponRenderer->weaponModelComponent(); model && model->handsInstance)
        model->handsInstance->SetActive(visible);
}

Engine::Ray WeaponController::shootRay() const {
    // Shots follow the camera's eye rather than the weapon, so they go where the player looks; the
    // weapon's own transform serves when there is no camera.
    if (m_Camera && m_Camera->mainCamera()) {
        const Engine::Transform& eye = m_Camera->mainCamera()->transform();
        return Engine::Ray(eye.position(), eye.forward());
    }
    return Engine::Ray(transform().position(), transform().forward());
}

Engine::Vector3 WeaponController::GetPointBefore() const { return shootRay().GetPoint(500); }

Engine::Vector3 WeaponController::GetMiddleOfScreen() {
    return {static_cast<float>(Engine::Screen::width()) * 0.5f, static_cast<float>(Engine::Screen::height()) * 0.5f, 0};
}

// Looks for a target in up to three ways: the alien targeting, a sphere cast, and last a hold on
// the previous target while the ray stays near it. The point is filled in on a miss too, and
// TargetChanged goes out once per call, also when the target is the same as before.
bool WeaponController::RaycastOpponents(Engine::Vector3& position, Engine::Ref<Engine::GameObject>& aimed) {
    const Engine::Ray ray = shootRay();
    std::optional<Engine::PhysicsHit> hit;
    bool found = false;
    if (m_AlienTargeting && m_AlienTargeting->EnemyVisible(ray, hit) && hit) {
        if (isZoomingToDistance() && m_Camera)
            m_Camera->ZoomForDistance(m_PlayerInput && m_PlayerInput->isBeingSimulated() ? 0 : hit->distance,
                                      m_ZoomSpeedReset, m_ZoomScaleStep);
        position = hit->point;
        found = true;
    } else {
        position = ray.origin + ray.direction * 10.0f;
        // The sphere widens what counts as aimed at by 0.7 to each side, yet the point stays on
        // the ray, 10 units out. The nearest hit decides: something on another layer of the mask
        // in front means no target.
        hit = Engine::Physics::SphereCast(ray.origin, 0.7f, ray.direction, 500, kOpponentMask);
        found = hit && hit->collider && hit->collider->gameObject().layer() == KelvoLayers::destroyableObjects;
    }
    if (!found && m_KeepShootingNearbyTarget && m_AimedCollider && m_AimedCollider->gameObject().activeInHierarchy()) {
        const Engine::Bounds bounds = m_AimedCollider->bounds();
        const Engine::Vector3 centre = bounds.center;
        const Engine::Vector3 toCentre = centre - ray.origin;
        const float d = glm::length(toCentre);
        if (d > 0) {
            const float e = glm::dot(toCentre, ray.direction);
            const Engine::Vector3 q = glm::clamp(ray.origin + ray.direction * e, bounds.min(), bounds.max());
            // The ray may stray from the target's centre by theta, which grows with the gap
            // between the centre and the ray's nearest point clamped into the box, and shrinks
            // with distance. When the coefficient times that gap makes 1 at a distance of 10,
            // theta is atan(0.1), about 5.7 degrees. It stays under 90, so a target behind the ray
            // does not pass.
            const float theta = std::atan(SHOOT_EXTENSION_COEF * glm::length(centre - q) / d);
            if (std::cos(theta) < glm::dot(toCentre / d, ray.direction)) {
                aimed = Engine::Ref<Engine::GameObject>(&m_AimedCollider->gameObject());
                TargetChanged.Raise(aimed);
                return true;
            }
        }
    }
    if (!found) {
        aimed = nullptr;
        // Forgetting the collider ends the hold, so a target once lost has to be hit afresh before
        // it can be held again.
        m_AimedCollider = nullptr;
        TargetChanged.Raise(aimed);
        return false;
    }
    aimed = Engine::Ref<Engine::GameObject>(&hit->collider->gameObject());
    m_AimedCollider = hit->collider;
    TargetChanged.Raise(aimed);
    return true;
}

void WeaponController::Request(const Engine::Ref<WeaponState>& state) {
    if (m_StateMachine && state) m_StateMachine->Switch(state);
}

bool WeaponController::IsActual(const Engine::Ref<WeaponState>& state) const {
    return m_StateMachine && state && m_StateMachine->actualState() == state;
}

bool WeaponController::AutoPlayActive() const {
    const auto autoPlay = m_PlayerController ? m_PlayerController->autoPlay() : Engine::Ref<AutoPlay>();
    return autoPlay && autoPlay->isActive();
}

const Engine::Ref<WeaponEffectBase>& WeaponController::effect() {
    // The flag rather than the pointer marks the search as done, so a weapon without an effect is
    // not searched on every call.
    if (!m_WeaponEffectRead) {
        m_WeaponEffect = GetComponent<WeaponEffectBase>();
        m_WeaponEffectRead = true;
    }
    return m_WeaponEffect;
}

// Restrains auto-play alone: a player's own shot passes at once. noneCounts says whether a shot
// without a target may go ahead, and an object without a DestroyablePart or a body is refused.
bool WeaponController::TargetableOrNoAutoPlay(const Engine::Ref<Engine::GameObject>& aimed, bool noneCounts) const {
    if (!AutoPlayActive()) return true;
    if (!aimed) return noneCounts;
    auto part = aimed->GetComponent<DestroyablePart>();
    auto body = part ? part->destroyableObject() : Engine::Ref<DestroyableObject>();
    return body && body->isTargetable();
}

void WeaponController::ReloadingStaging() {
    const auto setup = m_PlayerWeapon ? m_PlayerWeapon->fireSetup() : Engine::Ref<WeaponFireSetup>();
    // The weapon comes up in the last kRiseBeforeReloadEnd seconds, before reloading is over;
    // without a setup the time left counts as 0 and it comes up at once.
    const float left = setup ? setup->GetRemainingSeconds() : 0;
    if (left <= kRiseBeforeReloadEnd)
        Request(m_Input && m_Input->pressed ? aimState : walkState);
    else
        Request(reloadingState);
}

void WeaponController::Update() {
    if (!m_StateMachine) return;
    Step();
}

// The branches are tried in a fixed order and at most one runs: reloading outranks the lowered
// state, that outranks a fire action under way, and the press counts after all three. A pause or a
// missing weapon leaves the machine untouched.
void WeaponController::Step() {
    if (m_PauseManager && m_PauseManager->isPaused()) return;
    if (!m_PlayerWeapon) return;
    if (forceHoldUp) Request(shootState);
    const auto setup = m_PlayerWeapon->fireSetup();
    Engine::Vector3 point;
    Engine::Ref<Engine::GameObject> aimed;
    if (m_PlayerWeapon->isReloading()) {
        ReloadingStaging();
    } else if (IsActual(holdDownState)) {
        Request(walkState);
    } else if (setup && setup->fireHoldUp() && setup->isDuringFireAction()) {
        // A fire action under way is followed with the aim alone; this branch does not call
        // TryFire again until it is over.
        Request(shootState);
        RaycastOpponents(point, aimed);
        m_PlayerWeapon->UpdateAiming(point, 0);
    } else if (m_Input && m_Input->pressed) {
        if (forceHoldUp) Request(shootState);
        if (IsActual(walkState)) {
            m_PlayerWeapon->PrepareFire();
            Request(aimState);
        }
        if (m_ShootWithoutTarget) {
            RaycastOpponents(point, aimed);
            if (TargetableOrNoAutoPlay(aimed, true)) m_PlayerWeapon->TryFire(point, 0);
        } else if (RaycastOpponents(point, aimed)) {
            // The shoot state follows a shot that was really taken; when TryFire refuses, no new
            // state is asked for.
            if (TargetableOrNoAutoPlay(aimed, false) && m_PlayerWeapon->TryFire(point, 0)) Request(shootState);
        } else {
            Request(aimState);
        }
    } else if (!forceHoldUp) {
        Request(walkState);
    }
    // The machine advances after the requests above, so the cross is judged by the state that
    // comes out of this frame.
    m_StateMachine->DoUpdate();
    ReportAimCross(false);
}

bool WeaponController::isAimCrossVisibleState() const {
    if (!m_StateMachine) return false;
    const auto& actual = m_StateMachine->actualState();
    if (actual == walkState || actual == aimState) return true;
    if (m_ShowAimInShoot && actual == shootState) return true;
    return m_WeaponEffect && m_WeaponEffect->effectRunning();
}

void WeaponController::ReportAimCross(bool force) {
    const auto& actual = m_StateMachine ? m_StateMachine->actualState() : Engine::Ref<WeaponState>();
    // A state set to show the sniper scope on a target hides the cross even where the state itself
    // would show it.
    const bool flag = isAimCrossVisibleState() && !(actual && actual->scopeSettings.showSniperScopeOnTarget);
    if (!force && flag == m_FireState) return;
    m_FireState = flag;
    ChangeFireIndicatorState.Raise(flag);
}

}  // namespace Kelvo

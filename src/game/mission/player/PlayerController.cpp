/*
 * Ties the player's body to the camera, input, weapon, auto-play and mover during a mission.
 * Construct supplies the shared services, Awake finds the components on the body and subscribes to
 * health changes and the mission's end, and PrepareForMission makes the mover, sets the first view
 * and starts the movement. Health changes come back as camera shakes and weapon hits as slowed
 * zombies. A stun is held as an end time that ApplyStun sets and Update clears, with aim input and
 * auto-play off in between.
 */
#include "game/mission/player/PlayerController.h"

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Vectors.h"
#include "engine/inject/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/tasks/Wait.h"
#include "game/mission/abilities/passives/PassiveSkillController.h"
#include "game/mission/enemies/SpawnPoints.h"
#include "game/mission/enemies/Zombie.h"
#include "game/mission/enemies/spawning/SpawnPoint.h"
#include "game/mission/enemies/spawning/SpawnPointPreload.h"
#include "game/mission/player/PlayerMover.h"
#include "game/mission/player/motion/PlayerMotion.h"
#include "game/mission/runtime/GameFinishState.h"
#include "game/mission/runtime/Map.h"
#include "game/mission/weapons/PlayerWeapon.h"
#include "game/mission/weapons/controllers/WeaponController.h"
#include "game/modes/missions/IMission.h"
#include "game/start/missionend/GameController.h"
#include "game/start/missionrun/KelvoGameManager.h"

namespace Kelvo {

KELVO_REGISTER(PlayerController);

namespace {

float GameTime() { return static_cast<float>(Engine::Time::time()); }

/// The wave point whose first wave starts soonest; of equal ones the nearer to the eye, then the first listed.
Engine::Ref<SpawnPointBase> SoonestWavePoint(const SpawnPoints& spawnPoints, const Engine::Vector3& eye) {
    // With delays of 3, 1 and 1 seconds at distances 5, 20 and 10, the second point replaces the
    // first for being sooner, then the third replaces the second for being nearer.
    Engine::Ref<SpawnPointBase> soonest;
    float delay = std::numeric_limits<float>::max();
    for (const auto& point : spawnPoints.spawnPointsAll()) {
        auto waves = point.As<SpawnPoint>();
        if (!waves || !waves->config.pointEnabled || waves->config.waves.empty()) continue;
        // Only the first listed wave counts; later waves of the point are not looked at.
        const float start = waves->config.waves.front().delay;
        const bool sooner = start < delay;
        // The exact comparison is meant for equal configured delays. The check of soonest guards
        // the distance below, which needs a point to compare with.
        const bool nearer = start == delay && soonest &&
                            Engine::Vectors::Distance(point->transform().position(), eye) <
                                Engine::Vectors::Distance(soonest->transform().position(), eye);
        if (!sooner && !nearer) continue;
        soonest = point;
        delay = start;
    }
    return soonest;
}

}  // namespace

void PlayerController::Construct(Engine::Ref<GameCamera> camera, Engine::Ref<PlayerInput> playerInput,
                                 Engine::Ref<KelvoGameManager> gameManager, Engine::Ref<GameController> gameController,
                                 Engine::Ref<AimInputProcessor> aimInput) {
    // A null camera does not wipe out one that is already set.
    if (camera) m_GameCamera = std::move(camera);
    m_PlayerInput = std::move(playerInput);
    m_GameManager = std::move(gameManager);
    m_GameController = std::move(gameController);
    m_AimInput = std::move(aimInput);
}

void PlayerController::Awake() {
    // Must come first: it fills m_DestroyableObject, which the health subscription below needs.
    HeroController::Awake();
    // References that are already set are kept; the lookups only fill the gaps.
    if (!m_AutoPlay) m_AutoPlay = GetComponent<AutoPlay>();
    if (!m_PlayerMotion) m_PlayerMotion = GetComponent<PlayerMotion>();
    if (!m_ZombieDetector) m_ZombieDetector = GetComponentInChildren<ZombieDetector>();
    if (!m_PassiveSkills) m_PassiveSkills = GetComponent<PassiveSkillController>();
    if (m_DestroyableObject) m_DestroyableObject->HealthChanged.Add(this, &PlayerController::OnHealthChanged);
    // The game controller has to be injected before Awake, otherwise the mission's end never
    // reaches this player.
    if (m_GameController) {
        // The callback stays in the controller's list, so it holds the player weakly: it neither
        // keeps him alive nor calls him once he is gone.
        Engine::Weak<PlayerController> self(this);
        m_GameController->missionEnded.push_back([self](GameFinishState state) {
            if (auto player = self.Lock()) player->OnMissionEnded(state);
        });
    }
}

// Refills health only if the body is dead; a living one keeps the health it has.
void PlayerController::OnEnable() { isAlive(true); }

// Map and setting must not be null. The weapon should be set by SetWeapon beforehand, since its
// element and its listeners are attached only here.
void PlayerController::PrepareForMission(Engine::Ref<Map> map, Engine::Ref<MissionSetting> setting) {
    if (m_Weapon) m_Weapon->elementType(elementType());
    m_MissionSetting = setting;
    const auto& player = setting->playerSettings;
    if (player) {
        if (m_Wingmen1) m_Wingmen1->transform().SetLocalPosition(player->wingmen1Position);
        if (m_Wingmen2) m_Wingmen2->transform().SetLocalPosition(player->wingmen2Position);
        if (m_GameCamera && m_GameCamera->setup())
            m_GameCamera->setup()->weaponFireShakeImpact *= player->fireShakeMultiplier;
    }
    if (m_PlayerMotion) m_PlayerMotion->StartGame(setting);
    // The order matters: the mover is snapped to its first point, then the view is chosen, and
    // only then does the movement start.
    MakeMover(*map, *setting);
    FirstLook(*setting);
    if (m_Movement) m_Movement->StartMoving();
    if (m_PassiveSkills) m_PassiveSkills->LoadPassiveSkills();
    // Everything a player without a weapon also needs, such as passive skills, has to stay above
    // this return.
    if (!m_Weapon) return;
    m_Weapon->entitiesHit.Add(this, &PlayerController::SlowHitZombies);
    if (auto fireSetup = m_Weapon->fireSetup(); fireSetup && m_GameCamera)
        fireSetup->Fired.Add(m_GameCamera.get(), &GameCamera::WeaponFireShake);
}

void PlayerController::SlowHitZombies(const WeaponBase::HitTable& hits) {
    // Hits without an object or an owner, and owners that are not zombies, are passed over.
    for (const auto& [object, hit] : hits)
        if (auto zombie = object && object->owner() ? object->owner().As<Zombie>() : Engine::Ref<Zombie>())
            zombie->ApplySpeedEffect(0.5f, 0.25f, Zombie::SpeedEffect::Key::WeaponHit);
}

void PlayerController::SetWeapon(Engine::Ref<WeaponController> controller) {
    m_WeaponController = std::move(controller);
    // A controller without a player weapon leaves m_Weapon as it was, though WeaponChanged is
    // still raised with that controller.
    if (m_WeaponController && m_WeaponController->playerWeapon()) m_Weapon = m_WeaponController->playerWeapon();
    WeaponChanged.Raise(m_WeaponController);
    ShowDebugWeapon(m_ShowWeapon);
}

ElementType PlayerController::elementType() const {
    const auto leader = hero();
    return leader ? leader->damageType() : ElementType::None;
}

void PlayerController::MakeMover(const Map& map, const MissionSetting& setting) {
    // Cleared first, so that a failure below leaves no mover from an earlier mission; velocity()
    // and pathLocation() then report zero.
    m_Movement = nullptr;
    m_PathMovement = nullptr;
    const auto& player = setting.playerSettings;
    if (!player || !player->movement) {
        Engine::Log::Error("PlayerController The mission has no player mover.");
        return;
    }
    // The scene's own container is preferred, so the mover gets that scene's services; the project
    // container serves when the scene has none.
    Engine::Ref<Engine::Container> container =
        map.gameObject().scene() ? map.gameObject().scene()->container() : Engine::Ref<Engine::Container>();
    Engine::Ref<Engine::GameObject> made =
        container ? container->Instantiate(player->movement->gameObject(), nullptr)
                  : Engine::Container::project().Instantiate(player->movement->gameObject(), nullptr);
    m_Movement = made->GetComponent<PlayerMover>();
    if (!m_Movement) return;
    m_Movement->SnapToFirstPoint();
    // Null for a mover that does not follow a path, which the path queries below allow for.
    m_PathMovement = m_Movement.As<IPathBasedMover>();
}

// Picks the first view by priority: a fixed look point, then the first spawn point if the mode
// asks for it, else straight ahead.
void PlayerController::FirstLook(const MissionSetting& setting) {
    if (!m_GameCamera) return;
    if (setting.firstLookPoint()) {
        m_GameCamera->LookAtPoint(setting.firstLookPoint()->position());
        return;
    }
    const auto& mode = setting.missionModeSettings;
    if (mode && mode->lookAtFirstSpawnPoint && setting.spawnPoints)
        StartLookDirection(*setting.spawnPoints);
    else
        LookAhead();
}

void PlayerController::StartLookDirection(const SpawnPoints& spawnPoints) {
    if (!m_GameCamera) return;
    Engine::Ref<SpawnPointBase> first;
    // The first enabled preload point in the list wins over every wave point, whatever their
    // delays.
    for (const auto& point : spawnPoints.spawnPointsAll())
        if (point.As<SpawnPointPreload>() && point->pointEnabled()) {
            first = point;
            break;
        }
    if (!first) first = SoonestWavePoint(spawnPoints, m_GameCamera->transform().position());
    // With no usable point the view stays as it is.
    if (first) m_GameCamera->LookAtPoint(first->transform().position());
}

void PlayerController::LookAhead() {
    if (!m_GameCamera) return;
    m_GameCamera->SetLocalRotation({0, 0, 0});
    m_GameCamera->StopSprings();
}

void PlayerController::AimTowards(const Engine::Vector3& point) {
    if (m_GameCamera) m_GameCamera->LookAtPoint(point);
}

Engine::Task<> PlayerController::AimingTowards(Engine::Vector3 point, float duration,
                                               std::optional<Engine::AnimationCurve> curve) {
    if (!m_GameCamera) co_return;
    const Engine::Vector3 eye = m_GameCamera->transform().position();
    // A point in the current view direction, as far off as the target. Sliding from it to the
    // target starts the turn where the camera already looks, without a jump.
    const Engine::Vector3 ahead = eye + m_GameCamera->forward() * Engine::Vectors::Distance(eye, point);
    float t = 0;
    while (t < 1) {
        // The clamp keeps a curve that overshoots from carrying the view past the target.
        const float way = std::clamp(curve ? curve->Evaluate(t) : t, 0.0f, 1.0f);
        m_GameCamera->LookAtPoint(ahead + (point - ahead) * way);
        co_await Engine::Wait::NextFrame();
        t = duration > 0 ? std::min(t + Engine::Time::deltaTime() / duration, 1.0f) : 1.0f;
    }
}

void PlayerController::OnHealthChanged(const std::optional<DamageInfo>& change) {
    // Changes without a known source have no direction to push from, and explosive damage is left
    // out here.
    if (!change || !change->damageFrom || change->type == DamageInfo::Explosive || !m_GameCamera) return;
    const auto source = change->damageFrom->destroyableObject();
    if (!source) return;
    Engine::Vector3 local = m_GameCamera->transform().InverseTransformPoint(source->GetCenterPosition());
    // Dropping the height in camera space keeps the push level, wherever the source stands above
    // or below.
    local.y = 0;
    const Engine::Vector3 direction = Engine::Vectors::Normalize(local);
    // Damage of 5 gives 0.08 * 1.25 = 0.1; from 10 upwards the factor stays at 1.5, so the push
    // never exceeds 0.12.
    const float push = 0.08f * std::clamp(1 + change->damageAmount / 20, 1.0f, 1.5f);
    m_GameCamera->DoBomb(-push * direction, 0.1f, 0.125f);
}

Engine::Ref<IPlayerMover> PlayerController::movement() const { return m_Movement; }

// Zero for a mover that is not path based, even while it moves.
Engine::Vector3 PlayerController::velocity() const {
    return m_PathMovement ? m_PathMovement->velocity() : Engine::Vector3(0, 0, 0);
}

PathLocation PlayerController::pathLocation() const {
    return m_PathMovement ? m_PathMovement->pathLocation() : PathLocation::zero();
}

bool PlayerController::isAlive() const { return m_DestroyableObject && m_DestroyableObject->isAlive(); }

void PlayerController::isAlive(bool alive) {
    // Without a health component, or when the state already matches, nothing happens, so repeated
    // calls neither heal nor hurt.
    if (!m_DestroyableObject || alive == m_DestroyableObject->isAlive()) return;
    if (alive) {
        m_DestroyableObject->Refill(1);
        return;
    }
    DamageInfo hit;
    // Death is dealt as a hit for all remaining health, so it takes the same route as other
    // damage.
    hit.damageAmount = m_DestroyableObject->actualHP();
    m_DestroyableObject->DoDamage(hit);
}

void PlayerController::ApplyStun(float seconds) {
    // A negative end time means no stun is running, so a further stun does not switch the input
    // off again.
    if (m_StunTillTime < 0 && m_AimInput) m_AimInput->enabled(false);
    // Counted from now, not added to what is left: 3 seconds at time 10 end at 13, and another 3
    // at time 11 move the end to 14.
    m_StunTillTime = GameTime() + seconds;
    if (m_AutoPlay) m_AutoPlay->DisableTemporarily(true);
    Stunned.Raise(true);
}

// Negative when no stun is running: after one has ended, at time 50, it gives -1 - 50 = -51. Test
// it against zero.
float PlayerController::remainingStunTime() const { return m_StunTillTime - GameTime(); }

void PlayerController::Update() {
    if (m_StunTillTime <= 0 || GameTime() <= m_StunTillTime) return;
    // Marks the stun as over, so the steps below run once for each stun and the next ApplyStun
    // disables the input again.
    m_StunTillTime = -1;
    if (m_AimInput) m_AimInput->enabled(true);
    if (m_AutoPlay) m_AutoPlay->DisableTemporarily(false);
    Stunned.Raise(false);
}

void PlayerController::StartFaceHuggerTimer(float seconds) { StartRoutine(FaceHuggerTimer(seconds)); }

Engine::Task<> PlayerController::FaceHuggerTimer(float seconds) {
    co_await Engine::Wait::Seconds(seconds);
    facehuggered = false;
}

// Only adjusts the hit and returns it; the caller still has to deal it. The mission's attack
// target is protected if there is one, else the player.
DamageInfo PlayerController::TutorialHealthSaver(DamageInfo info) {
    if (info.damageAmount <= 0) return info;
    Engine::Ref<DestroyableObject> target =
        m_MissionSetting && m_MissionSetting->attackTarget() ? m_MissionSetting->attackTarget() : m_DestroyableObject;
    if (!target) return info;
    const float floor = 0.05f * target->maxHP();
    // With 100 maximum and 10 actual health the floor is 5. A hit of 20 gives 10 - 5 - 20 = -15,
    // so 15 is asked for as healing; at 25 health the full 20 then lands and leaves 5.
    const float spare = target->actualHP() - floor - info.damageAmount;
    target->ForceHeal(spare < 0 ? -spare : 0, true);
    // If the healing falls short of what was asked, the hit is cut to what lies above the floor.
    info.damageAmount = std::min(target->actualHP() - floor, info.damageAmount);
    return info;
}

void PlayerController::EnableInput() {
    if (m_PlayerInput) m_PlayerInput->Enable();
}

// Disables the player input as a whole, while DisableWeaponInput turns off only the aim.
void PlayerController::DisableInput() {
    if (m_PlayerInput) m_PlayerInput->Disable();
}

bool PlayerController::IsPlayerTouchingScreen() const { return m_AimInput && m_AimInput->pressed; }

void PlayerController::EnableWeaponInput() {
    if (m_AimInput) m_AimInput->enabled(true);
}

void PlayerController::DisableWeaponInput() {
    if (m_AimInput) m_AimInput->enabled(false);
}

// Undoes PrepareForMission's loading of the passive skills and brings the weapon to idle before
// its statistics are printed.
void PlayerController::OnMissionEnded(GameFinishState /*state*/) {
    if (m_PassiveSkills) m_PassiveSkills->UnloadPassiveSkills();
    if (m_WeaponController) {
        m_WeaponController->ResetToIdleState();
        if (auto weapon = m_WeaponController->playerWeapon()) weapon->PrintStats();
    }
    if (m_AutoPlay) m_AutoPlay->ForceEnd(true);
    if (m_PlayerInput) m_PlayerInput->Disable();
}

}  // namespace Kelvo

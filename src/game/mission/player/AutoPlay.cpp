/*
 * Plays the weapon on the player's behalf: it picks an enemy, steers a simulated touch towards it
 * and feeds that touch to the input processor that otherwise serves the player's finger.
 * OnMissionStarted prepares strategies and aiming speeds, StartAutoplay binds the weapon and swaps
 * the input registrations, and Update then handles reloading, the hand-over between player and
 * auto-play, and the choice of target, in that order. FindTarget keeps m_Aimed and
 * m_ShootingStrategy in step, and AimAtTarget turns the strategy's aim point into a drag or a
 * shot. SetTimeScale can save the speed of play, while temporary changes go straight to the time
 * scaler.
 */
#include "game/mission/player/AutoPlay.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Quaternions.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Touch.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/Wait.h"
#include "engine/world/rendering/SceneCamera.h"
#include "framework/config/ConfigurationsModule.h"
#include "game/menu/chrome/unlocks/GameModesUnlockManager.h"
#include "game/mission/abilities/AbilityController.h"
#include "game/mission/camera/GameCamera.h"
#include "game/mission/enemies/DestroyableObject.h"
#include "game/mission/enemies/IProjectile.h"
#include "game/mission/enemies/Zombie.h"
#include "game/mission/enemies/ZombieSpawner.h"
#include "game/mission/enemies/behaviours/IIdleTask.h"
#include "game/mission/enemies/behaviours/ZombieBehaviour.h"
#include "game/mission/player/PlayerController.h"
#include "game/mission/player/TimeScaler.h"
#include "game/mission/targeting/AlienTargeting.h"
#include "game/mission/targeting/AttackTarget.h"
#include "game/mission/targeting/BossShootingStrategies.h"
#include "game/mission/targeting/ShootingStrategies.h"
#include "game/mission/targeting/TargetingComparer.h"
#include "game/mission/weapons/PlayerWeapon.h"
#include "game/mission/weapons/ammo/Bullet.h"
#include "game/mission/weapons/controllers/WeaponAutoPlayBehaviorBase.h"
#include "game/mission/weapons/controllers/WeaponController.h"
#include "game/mission/weapons/controllers/WeaponControllerSniper.h"
#include "game/mission/weapons/effects/WeaponEffectBase.h"
#include "game/mission/weapons/fire/WeaponFireSetup.h"
#include "game/mission/weapons/reloading/ReloadingMiniGame.h"
#include "game/model/data/core/VipData.h"
#include "game/model/heroes/Hero.h"
#include "game/model/tables/client/PlayerConstants.h"
#include "game/model/vip/VipManager.h"
#include "game/modes/missions/IMission.h"
#include "game/modes/missions/MissionManager.h"
#include "game/modes/offline/CampaignManagerOffline.h"
#include "game/modes/offline/CampaignMissionOffline.h"
#include "game/modes/versus/IPlayerVsPlayerMission.h"
#include "game/start/events/MissionStartEvents.h"
#include "game/start/settings/SettingsData.h"
#include "game/start/settings/SettingsManager.h"

namespace Kelvo {

KELVO_REGISTER(AutoPlay);

namespace {
constexpr int kTouchId = WeaponAutoPlayBehaviorBase::kTouchId;
/// A simulated touch fires a manual weapon once the aim is this close to the target, in degrees.
constexpr float kManualFireAngle = 1.4f;
// Compared with >=, so three kills by one bullet count and two do not.
constexpr float kSniperMultiKill = 3;

float Now() { return static_cast<float>(Engine::Time::time()); }

float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

/// Into [-180, 180); -180 when the angle is not a number's neighbour below the range.
float Wrap(float a) {
    // The shift by 180 makes the floor count whole turns: 190 gives 370 - 360 = 10 and ends as
    // -170, and -190 gives -10 + 360 = 350 and ends as 170.
    const float v = a + 180 - 360 * std::floor((a + 180) / 360);
    // The order of the std::min arguments matters: a NaN in first place is returned as it is, and
    // AimAtTarget tests for it. With the arguments swapped a NaN would come out as 180 degrees.
    return v < 0 ? -180 : std::min(v, 360.0f) - 180;
}

// Gives an empty reference both for a missing entity and for one of another kind, so callers need
// a single test.
Engine::Ref<Zombie> AsZombie(const Engine::Ref<IGameEntity>& entity) {
    return entity ? entity.As<Zombie>() : Engine::Ref<Zombie>();
}

/// From the enemy's centre to what it attacks: the target holding its attack point, else the player.
float DistanceToAttackTarget(const Zombie& zombie, const Engine::Vector3& player) {
    const Engine::Vector3 centre = zombie.transform().position();
    // Each link from behaviour to target may be missing, and a gap anywhere in the chain falls
    // back to the player's position.
    const auto behaviour = zombie.behaviour();
    const auto point = behaviour ? behaviour->attackPoint() : Engine::Ref<AttackTargetPoint>();
    const auto target = point ? point->target() : Engine::Ref<AttackTarget>();
    return glm::length((target ? target->transform().position() : player) - centre);
}
}  // namespace

void AutoPlay::Describe(Engine::Type<AutoPlay>& type) {
    type.Name("Kelvo::AutoPlay")
        .Base<Engine::Component>()
        .Field("autoplaySpeedIncrement", &AutoPlay::m_AutoplaySpeedIncrement)
        .Field("aimMaxSpeedCurve", &AutoPlay::m_AimMaxSpeedCurve)
        .Field("aimAngleRangeFactor", &AutoPlay::m_AimAngleRangeFactor)
        .Field("zombieAimingProperties", &AutoPlay::m_ZombieAimingProperties)
        .Field("targetingPriorityDistanceFromTarget", &AutoPlay::m_TargetingPriorityDistanceFromTarget)
        .Field("playerTakeControlTimer", &AutoPlay::m_PlayerTakeControlTimer)
        .Field("playerReleaseControlTimer", &AutoPlay::m_PlayerReleaseControlTimer)
        .Field("directionAimTimer", &AutoPlay::m_DirectionAimTimer);
}

// The optional services may be absent, so their values can be empty and are tested wherever they
// are used. The strategy for Zombie is not registered here, because it needs the weapon and the
// aimed body part, which OnMissionStarted works out.
void AutoPlay::Construct(Engine::Ref<AimInputProcessor> aimInput, Engine::Ref<PlayerInput> playerInput,
                         Engine::Ref<ZombieSpawner> spawner, Engine::Ref<GameCamera> gameCamera,
                         Engine::Ref<SettingsManager> settingsManager, Engine::Ref<ReloadingMiniGame> reloadingMiniGame,
                         Engine::Optional<Engine::Ref<GameModesUnlockManager>> unlockManager,
                         Engine::Optional<Engine::Ref<VipManager>> vipManager,
                         Engine::Ref<Tarnwick::Core::EventAggregator> eventAggregator,
                         Engine::Optional<Engine::Ref<Tarnwick::Core::ConfigurationsModule>> configurations,
                         Engine::Ref<TimeScaler> timeScaler,
                         Engine::Optional<Engine::Ref<MissionManager>> missionManager) {
    m_InputProcessor = std::move(aimInput);
    m_Input = std::move(playerInput);
    m_Spawner = std::move(spawner);
    m_GameCamera = std::move(gameCamera);
    m_SettingsManager = std::move(settingsManager);
    m_ReloadingMiniGame = std::move(reloadingMiniGame);
    m_GameModesUnlockManager = std::move(unlockManager.value);
    m_VipManager = std::move(vipManager.value);
    m_EventAggregator = std::move(eventAggregator);
    m_TimeScaler = std::move(timeScaler);
    m_MissionManager = std::move(missionManager.value);
    SetEnabled(false);
    m_ShootingStrategies = Engine::New<ShootingStrategies>();
    m_ShootingStrategies->Register<ArenaBoss>(Engine::New<StrategyFactoryArenaBoss>());
    m_ShootingStrategies->Register<IProjectile>(Engine::New<StrategyFactoryProjectile>());
    // The member's initial value stays in force unless the configuration, its table and the row
    // are all present.
    if (configurations.value)
        if (auto constants = configurations.value->GetConfig<PlayerConstants>("PlayerConstants"))
            if (auto row = constants->GetRow(PlayerConstants::Ids::autoplayReloadTime))
                m_AutoplayReloadTime = row->value();
    if (m_EventAggregator)
        m_MissionStartedEvent = m_EventAggregator->Subscribe<MissionStartedEvent>(this, &AutoPlay::OnMissionStarted);
}

// The controller is cached through a handle that can expire, and it is looked up again once Lock
// gives nothing. The result may still be empty, so callers check it.
Engine::Ref<PlayerController> AutoPlay::Player() const {
    auto player = m_PlayerController.Lock();
    if (!player) {
        player = GetComponent<PlayerController>();
        m_PlayerController = player;
    }
    return player;
}

bool AutoPlay::SettingEnabled() const {
    return m_SettingsManager && m_SettingsManager->data() && m_SettingsManager->data()->autoPlayEnabled();
}

float AutoPlay::SavedTimeScale() const {
    const float saved =
        m_SettingsManager && m_SettingsManager->data() ? m_SettingsManager->data()->autoPlayTimeScale() : 1.0f;
    // A saved scale of zero or below would stop or reverse the game's clock, so it is read as
    // normal speed.
    return saved > 0 ? saved : 1.0f;
}

// Either reason is enough: the unlock manager says so, or the selected mission is an offline
// campaign mission. With neither manager present auto-play counts as unlocked.
bool AutoPlay::isLocked() const {
    if (m_GameModesUnlockManager && m_GameModesUnlockManager->isAutoPlayLocked()) return true;
    return m_MissionManager && m_MissionManager->selectedMission().As<CampaignMissionOffline>();
}

bool AutoPlay::headTargeting() const {
    return m_VipManager && m_VipManager->data() && m_VipManager->data()->hasAutoplayHeadTargeting();
}

// Needs both the VIP right and the player's own setting; a missing manager or missing data counts
// as no.
bool AutoPlay::autoReload() const {
    return m_VipManager && m_VipManager->data() && m_VipManager->data()->hasAutoplayReload() && m_SettingsManager &&
           m_SettingsManager->data() && m_SettingsManager->data()->autoPlayAutoReload();
}

bool AutoPlay::playAbilities() const {
    return m_SettingsManager && m_SettingsManager->data() && m_SettingsManager->data()->autoPlayAutoAbility() &&
           m_VipManager && m_VipManager->data() && m_VipManager->data()->hasAutoplayAbilityUse();
}

float AutoPlay::currentTimeScale() const { return m_TimeScaler ? m_TimeScaler->timeScaleMultiplier() : 1.0f; }

// The cached part holds the stretches closed by EndAutoplay, and the running stretch is added
// while auto-play is on. With 40 s cached, a start at 100 and the clock at 130, the total is 70 s.
float AutoPlay::GetTotalDuration() const { return m_CachedDuration + (enabled() ? Now() - m_StartTime : 0.0f); }

WeaponType AutoPlay::HeroWeaponType() const {
    const auto mission = m_MissionManager ? m_MissionManager->selectedMission() : Engine::Ref<IMission>();
    if (!mission) return WeaponType::None;
    // The leader's own class wins; the mission's leader type is the fallback when there is no
    // leader object.
    if (auto leader = mission->leader()) return leader->classType();
    return mission->leaderType();
}

void AutoPlay::RegisterAimInput() {
    // The stored node doubles as the "registered" flag, so a second call does nothing. The same
    // holds for the listener's node below, which lets the start, end and hand-over paths call
    // these helpers without tracking the state themselves.
    if (!m_ControllerNode && m_Input && m_InputProcessor) m_ControllerNode = m_Input->Register(m_InputProcessor);
}

void AutoPlay::UnregisterAimInput() {
    if (m_ControllerNode && m_Input) m_Input->UnRegister(m_ControllerNode);
    m_ControllerNode = nullptr;
}

void AutoPlay::RegisterListener() {
    // The listener feeds m_PlayerInputProcessor, a separate processor, so the player's real finger
    // can be noticed without moving the aim that auto-play is steering.
    if (!m_ControllerPlayerNode && m_Input) m_ControllerPlayerNode = m_Input->Register(m_PlayerInputProcessor);
}

void AutoPlay::UnregisterListener() {
    if (m_ControllerPlayerNode && m_Input) m_Input->UnRegister(m_ControllerPlayerNode);
    m_ControllerPlayerNode = nullptr;
}

void AutoPlay::OnMissionStarted(const Engine::Ref<MissionStartedEvent>& started) {
    // The subscription ends with the first event, so this setup runs once for each Construct.
    m_MissionStartedEvent.Dispose();
    // A versus match runs at speed 1 for both sides, and a ranked one never starts auto-play.
    m_IsPvPMission = dynamic_cast<const IPlayerVsPlayerMission*>(started->mission.get()) != nullptr;
    m_IsRankedMatch =
        m_IsPvPMission && m_SettingsManager && m_SettingsManager->data() && m_SettingsManager->data()->isRankedMatch();
    auto controller = Player();
    auto weapon = controller && controller->weaponController() ? controller->weaponController()->playerWeapon()
                                                               : Engine::Ref<PlayerWeapon>();
    // Head targeting outranks neck targeting, and without either right the body is aimed at.
    BodyPart part = headTargeting() ? BodyPart::Head
                    : m_VipManager && m_VipManager->data() && m_VipManager->data()->hasAutoplayNeckTargeting()
                        ? BodyPart::Neck
                        : BodyPart::Body;
    const auto setup = weapon ? weapon->fireSetup() : Engine::Ref<WeaponFireSetup>();
    // A shotgun aims at the body whatever the VIP rights allow.
    if (setup && setup->weaponType == WeaponType::Shotgun) part = BodyPart::Body;
    Engine::Ref<Engine::Transform> shootPlace =
        weapon ? Engine::Ref<Engine::Transform>(&weapon->transform()) : Engine::Ref<Engine::Transform>();
    m_ShootingStrategies->Register<Zombie>(Engine::New<StrategyFactoryZombie>(shootPlace, part));

    if (enabled()) {
        // Switched on before the mission told of its start (the setting was on as the weapon came): auto-play
        // keeps the aim. The player's aiming input beside it would let go of its touch every frame, and it would
        // never fire.
    } else if (m_IsRankedMatch || !SettingEnabled() || isLocked()) {
        RegisterAimInput();
    } else {
        // This switches the component on without the full start. While m_WeaponController is still
        // empty, Update calls StartAutoplay as soon as the player has a weapon controller.
        SetEnabled(true);
        m_StartTime = Now();
        RegisterListener();
    }
    const WeaponType weaponType = HeroWeaponType();
    if (auto found = m_ZombieAimingProperties.find(weaponType); found != m_ZombieAimingProperties.end()) {
        m_NonIdleAimingProperties = found->second.nonIdleAimingProperties();
        m_IdleAimingProperties = found->second.idleAimingProperties();
    } else {
        // The default speeds stand in, so that aiming still works.
        Engine::Log::Error("{0} for weapon type {1} not found!", "m_ZombieAimingProperties",
                           static_cast<int>(weaponType));
    }
    // Aiming starts with the speeds for active enemies; UpdateAimingSpeed swaps them according to
    // the target.
    m_CurrentAim = m_NonIdleAimingProperties;
    // A locked mission plays at speed 1 without saving, so the player's stored speed survives it.
    // With the setting off, speed 1 is also written to the settings.
    if (isLocked())
        SetTimeScale(1, false);
    else if (SettingEnabled())
        SetTimeScale(SavedTimeScale(), true);
    else
        SetTimeScale(1, true);
}

// Without saving, listeners of TimeScaleUpdated are not told either, so false suits a change that
// the settings and their display should not follow.
void AutoPlay::SetTimeScale(float newTimeScale, bool saveToSettings) {
    if (m_TimeScaler) m_TimeScaler->timeScaleMultiplier(newTimeScale);
    if (!saveToSettings) return;
    if (m_SettingsManager && m_SettingsManager->data()) m_SettingsManager->data()->SetAutoPlayTimeScale(newTimeScale);
    TimeScaleUpdated.Raise(newTimeScale);
}

// Can be reached by the switch, by the end of a temporary pause, or from Update once the weapon
// exists. It therefore rebuilds its whole working state instead of relying on what
// OnMissionStarted left.
void AutoPlay::StartAutoplay() {
    auto player = Player();
    m_StartTime = Now();
    // The request is kept in m_ScreenSleepRequest because disposing it is how the end paths let
    // the screen sleep again.
    Tarnwick::Core::ScreenTools::ForceSetSleepTimeout(m_ScreenSleepRequest, Tarnwick::Core::ScreenTools::kNeverSleep,
                                                      false);
    m_WeaponController = player ? player->weaponController() : Engine::Ref<WeaponController>();
    // A weapon without autofire shoots when the touch is lifted, so AimAtTarget has to end the
    // touch itself for such weapons.
    m_ManualFire = m_WeaponController && !m_WeaponController->isAutofireWeapon();
    if (m_WeaponController)
        if (const auto& effect = m_WeaponController->effect(); effect && effect->effectRunning()) effect->EndEffect();
    if (m_WeaponController && m_WeaponController->autoPlayBehaviour)
        m_WeaponController->autoPlayBehaviour->Init(Engine::Ref<AutoPlay>(this), m_InputProcessor, m_WeaponController,
                                                    m_WeaponController->playerWeapon());
    SetEnabled(true);
    // A target left from an earlier stretch may be gone by now, so the search starts afresh.
    AimedRemove();
    m_LookDirectionTime = m_DirectionAimTimer;
    if (m_InputProcessor) m_InputProcessor->AllClickProcessed();
    m_PlayerHaveControl = false;
    // The two registrations change places: from here the player's finger is just watched, and the
    // aim is moved by simulated touches. HandBack makes the same swap, and TakeOver the reverse.
    RegisterListener();
    UnregisterAimInput();
    auto sniper =
        m_WeaponController ? m_WeaponController.As<WeaponControllerSniper>() : Engine::Ref<WeaponControllerSniper>();
    m_SniperMission = static_cast<bool>(sniper);
    if (sniper) {
        // The weapon's own zoom-out setting has to be read before the next line overwrites it;
        // EndAutoplay and TakeOver put it back.
        m_SniperAutoZoomOut = sniper->automaticZoomout;
        sniper->automaticZoomout = true;
        sniper->ZoomoutChange(0.5f, false);
        if (auto weapon = sniper->playerWeapon()) {
            // Removing first keeps a single subscription when auto-play starts again on the same
            // weapon. Two would handle each kill twice.
            weapon->KilledByBullet.Remove(this, &AutoPlay::WeaponOnKilledByBullet);
            weapon->KilledByBullet.Add(this, &AutoPlay::WeaponOnKilledByBullet);
        }
        sniper->autoPlayControl(true);
    }
    if (!m_TargetingPriorityComparer) SetTargetingPriorityComparer();
    // Loops from an earlier start are stopped before new ones are added, or two loops would
    // compete for the same ability.
    StopAbilityLoops();
    if (player) {
        if (player->abilityController())
            m_AbilityUseCoroutines.push_back(AutoUsingAbility(player->abilityController()));
        // Either wingman may be missing. One without a hero or an ability controller gets no loop.
        for (const auto& wingman : {player->wingmen1(), player->wingmen2()})
            if (wingman && wingman->hero() && wingman->abilityController())
                m_AbilityUseCoroutines.push_back(AutoUsingAbility(wingman->abilityController()));
    }
    // Set directly on the scaler, since resuming the saved speed is no new choice to store. A
    // versus match stays at 1.
    if (m_TimeScaler) m_TimeScaler->timeScaleMultiplier(m_IsPvPMission ? 1.0f : SavedTimeScale());
}

void AutoPlay::EndAutoplay(bool endOfMission) {
    // Closes the running stretch for GetTotalDuration, so this must be reached just once for each
    // start; ForceEnd and DisableTemporarily check enabled() first for that reason.
    m_CachedDuration += Now() - m_StartTime;
    if (m_ScreenSleepRequest) m_ScreenSleepRequest->Dispose();
    m_ScreenSleepRequest = nullptr;
    SetEnabled(false);
    if (m_InputProcessor) m_InputProcessor->AllClickProcessed();
    // If the player had taken over, TakeOver has already registered the aim input.
    if (!m_PlayerHaveControl) RegisterAimInput();
    UnregisterListener();
    StopAbilityLoops();
    if (auto sniper = m_WeaponController ? m_WeaponController.As<WeaponControllerSniper>()
                                         : Engine::Ref<WeaponControllerSniper>()) {
        sniper->automaticZoomout = m_SniperAutoZoomOut;
        sniper->ZoomoutChange(0.5f, false);
        if (auto weapon = sniper->playerWeapon())
            weapon->KilledByBullet.Remove(this, &AutoPlay::WeaponOnKilledByBullet);
        sniper->autoPlayControl(false);
    }
    auto player = Player();
    // A stun is a pause, so the scale drops to 1 without touching the saved value, and
    // StartAutoplay finds the old speed afterwards. Switching off by hand in an ordinary mission
    // saves 1, while the end of such a mission leaves the saved speed alone. With a saved speed of
    // 2, play resumes at 2 after a stun but at 1 after a switch off and on.
    if ((player && player->isStunned() && !endOfMission) || m_IsPvPMission) {
        if (m_TimeScaler) m_TimeScaler->timeScaleMultiplier(1);
    } else {
        SetTimeScale(1, !endOfMission);
    }
}

void AutoPlay::SwitchAutoplay() {
    auto data = m_SettingsManager ? m_SettingsManager->data() : Engine::Ref<SettingsData>();
    // During a temporary pause the switch flips just the setting. DisableTemporarily reads that
    // setting when the pause ends, so the choice takes effect then.
    if (m_IsTemporarilyDisabled) {
        if (data) data->SetAutoPlayEnabled(!data->autoPlayEnabled());
        return;
    }
    if (enabled())
        EndAutoplay(false);
    else
        StartAutoplay();
    // The setting has to follow the new state at once, because Update switches auto-play off
    // whenever it finds the setting off.
    if (data) data->SetAutoPlayEnabled(enabled());
    AutoPlayStateChange.Raise(enabled());
}

void AutoPlay::DisableTemporarily(bool disable) {
    // Recorded even if auto-play is off already, so that SwitchAutoplay knows not to start it
    // during the pause.
    m_IsTemporarilyDisabled = disable;
    if (disable) {
        if (!enabled()) return;
        EndAutoplay(false);
        AutoPlayStateChange.Raise(false);
        return;
    }
    // A mission where auto-play is locked, or one that has ended, does not start it again after a stun.
    if (SettingEnabled() && !m_IsRankedMatch && !isLocked() && !m_MissionEnded && !enabled()) {
        StartAutoplay();
        AutoPlayStateChange.Raise(true);
    }
}

void AutoPlay::ForceEnd(bool endOfMission) {
    // Remembered before the early return, so a stun that wears off after the mission cannot start
    // auto-play again even if it was off at the end.
    if (endOfMission) m_MissionEnded = true;
    // Switched off there is nothing to end: the aim input is registered already and no time was played.
    if (!enabled()) return;
    EndAutoplay(endOfMission);
}

void AutoPlay::IncrementTimeScale() {
    if (!enabled()) return;
    const float m = currentTimeScale();
    const auto vip = m_VipManager ? m_VipManager->data() : Engine::Ref<VipData>();
    const float limit = vip ? vip->autoplaySpeedMultiplier() : 1.0f;
    float next = m + m_AutoplaySpeedIncrement;
    // The speed cycles. With a step of 0.5 and a limit of 2 it goes 1, 1.5, 2 and back to 1. With
    // a limit of 1.5, the press at 1.5 first reports the refused speed 2 and the next VIP level,
    // then returns to 1. Without VIP data the limit is 1.
    if (m >= limit) {
        if (m < 2) FailedToIncrementTimeScaleMultiplier.Raise(next, vip ? vip->nextAutoplaySpeedLevel() : 0);
        next = 1;
    }
    SetTimeScale(next, true);
}

void AutoPlay::Update() {
    if (!SettingEnabled()) {
        // Switched off elsewhere (the pause screen): the player gets the aim back, or the view could not turn.
        SetEnabled(false);
        if (m_ScreenSleepRequest) m_ScreenSleepRequest->Dispose();
        m_ScreenSleepRequest = nullptr;
        RegisterAimInput();
        UnregisterListener();
        return;
    }
    auto player = Player();
    // An empty controller means that auto-play was switched on ahead of the weapon. The start
    // takes up this frame, and aiming work begins with the next.
    if (!m_WeaponController) {
        if (player && player->weaponController()) StartAutoplay();
        return;
    }
    // With input disabled the simulated touch is dropped and the hand-over timers stand still.
    if (m_Input && !m_Input->enabled()) {
        if (m_InputProcessor) m_InputProcessor->ResetTouch();
        return;
    }
    // Runs before the hand-over checks because it drops the target, yet its early exit comes
    // later, so the player can still take over during a reload.
    const bool reloading = ReloadStep();
    const float dt = Engine::Time::deltaTime();
    // The timer has two meanings. While auto-play steers it measures how long the player's finger
    // has been down; while the player steers it measures how long no finger has been down. A
    // change of state resets it to 0, so brief taps and brief pauses do not switch control.
    const bool touching =
        m_PlayerHaveControl ? !(m_InputProcessor && m_InputProcessor->pressed) : m_PlayerInputProcessor->pressed;
    m_PlayerActionTimer = touching ? m_PlayerActionTimer + dt : 0;
    if (!m_PlayerHaveControl && m_PlayerActionTimer > m_PlayerTakeControlTimer) TakeOver();
    // While the player steers, a reload holds the timer at 0, so the release time counts from the
    // end of the reload.
    if (reloading) {
        if (m_PlayerHaveControl)
            m_PlayerActionTimer = 0;
        else if (m_InputProcessor)
            m_InputProcessor->AllClickProcessed();
        return;
    }
    // Control handed back here is used in this same frame: the return below is passed and a target
    // is searched for.
    if (m_PlayerHaveControl && m_PlayerActionTimer > m_PlayerReleaseControlTimer) HandBack();
    if (m_PlayerHaveControl) return;
    const auto& behaviour = m_WeaponController->autoPlayBehaviour;
    if (behaviour) behaviour->AutoPlayUpdate();
    // A position delay holds back the check for a better target, so the aim can stay where it is
    // after a multi-kill. A target that can no longer be targeted is replaced regardless of the
    // delay.
    const auto body = m_Aimed ? m_Aimed->destroyableObject() : Engine::Ref<DestroyableObject>();
    if (((!behaviour || behaviour->positionDelay() <= 0) && CheckHigherPriorityTarget()) ||
        (body && !body->isTargetable()))
        FindTarget();
    UpdateAimingSpeed();
}

// Returns true while the weapon reloads. The caller must have made sure that m_WeaponController is
// set.
bool AutoPlay::ReloadStep() {
    auto weapon = m_WeaponController->playerWeapon();
    if (!weapon || !weapon->isReloading()) return false;
    AimedRemove();
    if (m_WeaponController->autoPlayBehaviour) m_WeaponController->autoPlayBehaviour->TouchChange(false);
    // The view drifts back to its rest direction just when no enemies are left and the player is
    // not steering, so it does not work against either.
    if (!m_PlayerHaveControl && m_Spawner && m_Spawner->aliens().empty()) {
        if (m_InputProcessor) m_InputProcessor->AllClickProcessed();
        TimedCameraRotate();
    }
    // The elapsed time is the full reload time less what remains: of 2.5 s with 1 s left, 1.5 s
    // have passed, which reaches a threshold of 1.4. The mini-game is then clicked without the
    // player.
    const auto setup = weapon->fireSetup();
    if (autoReload() && setup && m_ReloadingMiniGame &&
        setup->fullReloadTime - setup->GetRemainingSeconds() >= m_AutoplayReloadTime)
        m_ReloadingMiniGame->ProcessClick(true, true);
    return true;
}

void AutoPlay::TakeOver() {
    PlayerAssumedTempControl.Raise(true);
    m_PlayerHaveControl = true;
    m_PlayerActionTimer = 0;
    // Speed 1 goes straight to the scaler, so the saved speed is still there for HandBack to
    // restore.
    if (m_TimeScaler) m_TimeScaler->timeScaleMultiplier(1);
    AimedRemove();
    if (const auto& behaviour = m_WeaponController->autoPlayBehaviour) {
        behaviour->TouchChange(false);
        // A delay left from an earlier shot would otherwise still hold back the choice of target
        // after HandBack.
        behaviour->AimPositionDelay(0);
    }
    m_LookDirectionTime = m_DirectionAimTimer;
    if (auto sniper = m_WeaponController.As<WeaponControllerSniper>()) {
        sniper->autoPlayControl(false);
        sniper->automaticZoomout = m_SniperAutoZoomOut;
        sniper->ZoomoutChange(0.5f, false);
    }
    RegisterAimInput();
    UnregisterListener();
    if (!m_InputProcessor) return;
    // The player's finger carries on as the aiming finger, so the drag goes on without a jump.
    m_InputProcessor->AllClickProcessed();
    m_InputProcessor->ProcessClick(Engine::TouchPhase::Began, m_PlayerInputProcessor->lastPosition,
                                   m_PlayerInputProcessor->touchId, false);
    m_InputProcessor->AllClickProcessed();
}

// Mirrors TakeOver, which cleared the target. With m_Aimed empty, CheckHigherPriorityTarget
// accepts the first entity it meets, and that triggers a new search.
void AutoPlay::HandBack() {
    PlayerAssumedTempControl.Raise(false);
    m_PlayerHaveControl = false;
    m_PlayerActionTimer = 0;
    m_LookDirectionTime = m_DirectionAimTimer;
    if (m_TimeScaler) m_TimeScaler->timeScaleMultiplier(m_IsPvPMission ? 1.0f : SavedTimeScale());
    RegisterListener();
    UnregisterAimInput();
    if (auto sniper = m_WeaponController.As<WeaponControllerSniper>()) {
        sniper->autoPlayControl(true);
        sniper->automaticZoomout = true;
        sniper->ZoomoutChange(2, false);
    }
}

void AutoPlay::SetTargetingPriorityComparer() {
    m_TargetingPriorityComparer = Engine::New<TargetingComparer<IGameEntity>>();
    m_TargetingPriorityComparer->SetPriority<Zombie>(10);
    m_TargetingPriorityComparer->SetPriority<IProjectile>(20);
    m_TargetingPriorityComparer->SetComparison<Zombie>(
        [this](const Engine::Ref<IGameEntity>& x, const Engine::Ref<IGameEntity>& y) {
            // ZombiesCompare leaves the result untouched when either side is not a Zombie, so this
            // start value makes such a pair a tie.
            int result = 0;
            ZombiesCompare(x, y, result);
            return result;
        });
}

// A positive result means that x is the better target, a negative one that y is. Returns false
// when the two cannot be compared here.
bool AutoPlay::ZombiesCompare(const Engine::Ref<IGameEntity>& x, const Engine::Ref<IGameEntity>& y, int& result) const {
    const auto a = AsZombie(x), b = AsZombie(y);
    if (!a || !b) return false;
    const bool idleA = IsIdle(*a), idleB = IsIdle(*b);
    // An active enemy beats an idle one at any distance; the tests below just order enemies in the
    // same state.
    if (idleA != idleB) {
        result = idleA ? -1 : 1;
        return true;
    }
    auto player = Player();
    const Engine::Vector3 playerPosition = player ? player->transform().position() : Engine::Vector3(0);
    const float da = DistanceToAttackTarget(*a, playerPosition), db = DistanceToAttackTarget(*b, playerPosition);
    // With a sniper weapon, when both enemies are still far from what they attack, the one nearer
    // the line of sight wins, which keeps the turns short. With a limit of 10, distances of 12 and
    // 30 are decided by angle, while 8 and 30 are decided by distance and the enemy at 8 wins.
    if (m_SniperMission && m_GameCamera && m_GameCamera->mainCamera() && da > m_TargetingPriorityDistanceFromTarget &&
        db > m_TargetingPriorityDistanceFromTarget) {
        const Engine::Transform& eye = m_GameCamera->mainCamera()->transform();
        const auto angleTo = [&eye](const Zombie& zombie) {
            const Engine::Vector3 to = zombie.transform().position() - eye.position();
            const float length = glm::length(to);
            // Rounding can push the dot product just past 1, where acos gives NaN, hence the
            // clamp. An enemy exactly at the eye counts as straight ahead instead of dividing by
            // zero.
            return length > 0 ? std::acos(std::clamp(glm::dot(to / length, eye.forward()), -1.0f, 1.0f)) : 0.0f;
        };
        const float angleA = angleTo(*a), angleB = angleTo(*b);
        result = angleA < angleB ? 1 : angleA > angleB ? -1 : 0;
        return true;
    }
    // The enemy closest to its attack target is the most pressing one.
    result = da < db ? 1 : da > db ? -1 : 0;
    return true;
}

// Tells whether a new search is worthwhile without choosing the target itself. An equal priority
// is not enough, so the aim does not hop between enemies that rank the same.
bool AutoPlay::CheckHigherPriorityTarget() const {
    if (!m_Spawner || !m_TargetingPriorityComparer) return false;
    for (const auto& entity : m_Spawner->gameEntities())
        if (entity && (!m_Aimed || m_TargetingPriorityComparer->Compare(entity, m_Aimed) > 0)) return true;
    return false;
}

void AutoPlay::FindTarget() {
    const auto targeting = m_Spawner ? m_Spawner->alienTargeting() : Engine::Ref<AlienTargeting>();
    if (!targeting || !m_GameCamera || !m_GameCamera->mainCamera()) return;
    const Engine::Transform& eye = m_GameCamera->mainCamera()->transform();
    m_Aimed =
        targeting->GetNextVisibleEntity(eye.position(), eye.forward(), 360, nullptr, m_TargetingPriorityComparer.get());
    // If the search returns the same enemy, its strategy object is kept; a new one is fetched on a
    // change of target.
    const auto current = m_ShootingStrategy ? m_ShootingStrategy->target() : Engine::Ref<IGameEntity>();
    if (current != m_Aimed) m_ShootingStrategy = m_Aimed ? m_ShootingStrategies->GetShootingStrategy(m_Aimed) : nullptr;
    // The search returns only what the camera sees; a new target must not inherit the last one's hidden time.
    if (m_Aimed && m_Aimed != current) m_AimedVisible = true;
}

void AutoPlay::UpdateAimingSpeed() {
    const auto zombie = AsZombie(m_Aimed);
    m_CurrentAim = zombie && IsIdle(*zombie) ? m_IdleAimingProperties : m_NonIdleAimingProperties;
}

// Both are cleared together: FindTarget compares against the strategy's target, so a strategy left
// behind would make an enemy look unchanged.
void AutoPlay::AimedRemove() {
    m_Aimed = nullptr;
    m_ShootingStrategy = nullptr;
}

Engine::Vector3 AutoPlay::aimedPoint() {
    // Without a strategy the last computed point is returned, so the view does not swing away when
    // the target is lost.
    if (!m_ShootingStrategy) return m_AimedPoint;
    auto player = Player();
    auto weapon =
        player && player->weaponController() ? player->weaponController()->playerWeapon() : Engine::Ref<PlayerWeapon>();
    m_AimedPoint = weapon ? m_ShootingStrategy->GetAimPoint(weapon) : m_ShootingStrategy->GetAimPoint();
    return m_AimedPoint;
}

bool AutoPlay::IsEnemyVisible(Engine::Vector3 point) const {
    const auto targeting = m_Spawner ? m_Spawner->alienTargeting() : Engine::Ref<AlienTargeting>();
    if (!targeting || !m_GameCamera || !m_GameCamera->mainCamera()) return false;
    const Engine::Transform& eye = m_GameCamera->mainCamera()->transform();
    const Engine::Vector3 toPoint = point - eye.position();
    // In front of where the player looks, not of the route's facing: the search picks targets all around, and an
    // enemy that stood behind the facing was dropped each time the view began to turn to it, so it was never shot.
    if (glm::dot(toPoint, eye.forward()) <= 0) return false;
    const float length = glm::length(toPoint);
    if (length <= 0) return false;
    return targeting->EnemyVisible(Engine::Ray(eye.position(), toPoint / length));
}

void AutoPlay::AimAtTarget() {
    if (!m_GameCamera || !m_GameCamera->mainCamera() || !m_InputProcessor) return;
    const Engine::Vector3 target = aimedPoint();
    const Engine::Transform& eye = m_GameCamera->mainCamera()->transform();
    const Engine::Vector3 toTarget = target - eye.position();
    // The camera's yaw and pitch are measured relative to its parent, so the direction to the
    // target is first turned into the parent's space. Without a parent, world space serves.
    const Engine::Transform* parent = m_GameCamera->transform().parent();
    const Engine::Quaternion parentRotation = parent ? parent->rotation() : Engine::Quaternions::identity;
    const Engine::Vector3 local = Engine::Quaternions::Inverse(parentRotation) * toTarget;
    const Engine::Vector3 euler = Engine::Quaternions::ToEuler(Engine::Quaternions::LookRotation(local, {0, 1, 0}));
    // Wrapping brings the angles into the signed range: 350 degrees becomes -10, so the view turns
    // a little one way instead of almost a full circle the other way.
    const float targetYaw = Wrap(euler.y);
    const float targetPitch = Wrap(euler.x);
    // A NaN would enter the stored turning speeds and the running touch position and spoil the
    // frames that follow.
    if (std::isnan(targetYaw) || std::isnan(targetPitch)) return;
    const float yaw = m_GameCamera->yaw();
    const float pitch = m_GameCamera->pitch();
    const float zoom = m_GameCamera->GetZoomScale();
    const float dt = Engine::Time::deltaTime();
    const float distance = std::hypot(targetYaw - yaw, targetPitch - pitch);
    const float focus = m_CurrentAim.maxAimSpeedToFocus();
    // Blends from the focus speed near the target to the drag speed far from it. With 40 and 120
    // and a curve value of 0.25 the limit is 40 + 80 * 0.25 = 60.
    const float speedLimit = focus + (m_CurrentAim.maxAimSpeedAtDrag() - focus) *
                                         Clamp01(m_AimMaxSpeedCurve.Evaluate(distance / m_AimAngleRangeFactor));
    // Zoom shortens the smoothing time: the factor is 1 at zoom 1, 0.9 at 1.5 and 0.8 from 2
    // upwards.
    const float zoomFactor = 0.8f + 0.2f * Clamp01(2 - zoom);
    // Distant targets get up to half as much smoothing time again. At zoom 1 this is 0 up to a
    // distance of 22, 0.25 at 29.5 and 0.5 from 37. Zoom brings targets nearer: at zoom 3
    // distances are halved, so the rise starts at 44.
    const float far = 0.5f * Clamp01((glm::length(toTarget) / (1 + 0.5f * (zoom - 1)) - 22) / 15);
    // Long frames reduce the extra smoothing: 1/60 s gives the full 1, and 0.3332 s gives 0.5. A
    // paused clock, with dt at 0, must not divide.
    const float frames = dt > 0 ? Clamp01(0.1666f / dt) : 1.0f;
    // At zoom 1, with an aim time of 0.2, a distance of 37 and short frames, this is 0.2 * 1.5 =
    // 0.3.
    const float smoothing = zoomFactor * m_CurrentAim.aimTime() * (1 + far * frames);
    // SmoothDamp reads and updates the turning speed it is given, so m_CurrentAimSpeed has to last
    // between frames. Its x belongs to pitch and its y to yaw, the reverse of the order TurnToDrag
    // takes below.
    const float newPitch =
        Engine::Mathf::SmoothDamp(pitch, targetPitch, m_CurrentAimSpeed.x, smoothing, dt, speedLimit);
    const float newYaw = Engine::Mathf::SmoothDamp(yaw, targetYaw, m_CurrentAimSpeed.y, smoothing, dt, speedLimit);
    // The camera turns a drag back into degrees by the inverse of this mapping, so the view lands exactly there.
    const Engine::Vector2 drag = m_GameCamera->TurnToDrag({Wrap(newYaw - yaw), Wrap(newPitch - pitch)});
    // ProcessClick takes a position and not a step, so the drag is added to where the simulated
    // finger was last.
    m_LastTouch.x += drag.x;
    m_LastTouch.y -= drag.y;
    // Lifting the touch is the shot. The angle is the one from before this frame's turn: 1 degree
    // of yaw and 0.9 of pitch make about 1.35 and fire, while 1 and 1 make about 1.41 and do not.
    if (m_ManualFire && distance < kManualFireAngle && m_AimedVisible && m_WeaponController &&
        m_WeaponController->CanManualFire()) {
        m_InputProcessor->ProcessClick(Engine::TouchPhase::Ended, m_LastTouch, kTouchId, false);
        m_InputProcessor->AllClickProcessed();
        if (m_WeaponController->autoPlayBehaviour) m_WeaponController->autoPlayBehaviour->Fired();
        return;
    }
    m_InputProcessor->ProcessClick(Engine::TouchPhase::Moved, m_LastTouch, kTouchId, false);
    m_InputProcessor->AllClickProcessed();
}

void AutoPlay::TimedCameraRotate() {
    // The wait set from m_DirectionAimTimer runs down over the calls to this method, not over all
    // playing time. In sniper missions the view is left where it is.
    if (m_LookDirectionTime > 0 || m_SniperMission) {
        m_LookDirectionTime -= Engine::Time::deltaTime();
        return;
    }
    if (!m_GameCamera) return;
    // Each call covers a share dt of the remaining turn, about 1/60 of it at 60 frames a second,
    // so the view slows as it nears rest.
    const Engine::Quaternion rest = Engine::Quaternions::Slerp(
        m_GameCamera->transform().localRotation(), Engine::Quaternions::identity, Engine::Time::deltaTime());
    const Engine::Vector3 euler = Engine::Quaternions::ToEuler(rest);
    // These are the angles of the whole eased orientation, not of the step, and roll is forced to
    // 0.
    m_GameCamera->Rotate({euler.x, euler.y, 0});
}

void AutoPlay::WeaponOnKilledByBullet(IAmmo* ammo, const std::vector<Engine::Ref<IGameEntity>>& killed) {
    if (static_cast<float>(killed.size()) < kSniperMultiKill || !m_WeaponController ||
        !m_WeaponController->autoPlayBehaviour)
        return;
    const auto* bullet = dynamic_cast<const Bullet*>(ammo);
    // The aim stays until the bullet lands and 0.2 s more: an impact 0.5 s away gives 0.7. Ammo
    // that is not a Bullet gives 0.2.
    m_WeaponController->autoPlayBehaviour->AimPositionDelay((bullet ? bullet->timeToImpact() : 0) + 0.2f);
}

Engine::Task<> AutoPlay::AutoUsingAbility(Engine::Ref<AbilityController> abilityController) {
    // The loop has no end of its own and uses this object after each wait, so its handle must stay
    // in m_AbilityUseCoroutines until StopAbilityLoops stops it.
    while (true) {
        co_await Engine::Wait::Seconds(Engine::Random::Shared().Range(0.1f, 1.0f));
        // Checked anew each round, so a changed setting or VIP right takes effect without
        // restarting the loop.
        if (!playAbilities() || !abilityController || !m_Input || !m_Input->enabled()) continue;
        // The reference is used before the next wait and fetched again afterwards, so a change of
        // ability in between is picked up.
        const auto& ability = abilityController->usedAbility;
        if (ability && abilityController->IsReadyToStartAbility() && ability->CanBeUsedByAutoPlay())
            abilityController->StartAbility();
    }
}

void AutoPlay::StopAbilityLoops() {
    for (auto& loop : m_AbilityUseCoroutines) loop.Stop();
    m_AbilityUseCoroutines.clear();
}

// Releases what outlives a frame without going through EndAutoplay, so the settings, the time
// scale and the state events stay untouched.
void AutoPlay::OnDestroy() {
    m_MissionStartedEvent.Dispose();
    StopAbilityLoops();
    if (m_ScreenSleepRequest) m_ScreenSleepRequest->Dispose();
    m_ScreenSleepRequest = nullptr;
    // The weapon's event refers back to this object and may outlive it, so the handler has to be
    // removed here as well.
    if (auto sniper = m_WeaponController ? m_WeaponController.As<WeaponControllerSniper>()
                                         : Engine::Ref<WeaponControllerSniper>())
        if (auto weapon = sniper->playerWeapon())
            weapon->KilledByBullet.Remove(this, &AutoPlay::WeaponOnKilledByBullet);
    UnregisterAimInput();
    UnregisterListener();
}

}  // namespace Kelvo

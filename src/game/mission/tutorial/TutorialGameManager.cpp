/*
 * Runs the first tutorial mission as three lessons in sequence: aiming and shooting at frozen
 * enemies, clearing the second checkpoint, and using an ability on a crowd. One main routine
 * awaits the lessons, while side routines hold the aim, animate the finger and time the hints, and
 * task handles and flags let the main routine end them. Server data that marks the tutorial as
 * completed starts a separate routine that wins the mission at once. Initialisation prepares the
 * checkpoints and the player before the lessons rely on them.
 */
#include "game/mission/tutorial/TutorialGameManager.h"

#include <limits>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tasks/Wait.h"
#include "engine/tween/Tween.h"
#include "engine/world/rendering/SceneCamera.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/server/requests/GetDataServerResult.h"
#include "game/menu/tutorial/overlays/TutorialAimOverlay.h"
#include "game/menu/tutorial/overlays/TutorialTargetOverlay.h"
#include "game/mission/abilities/AbilityController.h"
#include "game/mission/camera/GameCamera.h"
#include "game/mission/checkpoints/CheckPoint.h"
#include "game/mission/checkpoints/CheckPoints.h"
#include "game/mission/enemies/DamageInfo.h"
#include "game/mission/enemies/DestroyableObject.h"
#include "game/mission/enemies/Zombie.h"
#include "game/mission/enemies/ZombieSpawner.h"
#include "game/mission/hud/Hud.h"
#include "game/mission/player/AutoPlay.h"
#include "game/mission/player/PlayerController.h"
#include "game/mission/runtime/Map.h"
#include "game/mission/runtime/MissionSetting.h"
#include "game/mission/targeting/ZombieDetector.h"
#include "game/mission/weapons/BulletWeaponBase.h"
#include "game/mission/weapons/controllers/WeaponController.h"
#include "game/mission/weapons/fire/WeaponFireSetup.h"
#include "game/model/data/core/TutorialData.h"
#include "game/modes/tutorial/TutorialManager.h"
#include "game/modes/tutorial/TutorialMission.h"
#include "game/modes/tutorial/TutorialMissionSettings.h"
#include "game/start/launcher/GameLauncher.h"
#include "game/start/missionend/GameController.h"
#include "game/start/missionrun/KelvoGameManager.h"

namespace Kelvo {

KELVO_REGISTER(TutorialGameManager);

namespace {

constexpr const char* kAimHint = "ID_DragAndHoldYourThumb";
constexpr const char* kShootHint = "ID_WeaponStartsToShoot";
constexpr const char* kAbilityHint = "ID_TapTheButtonToUse";
constexpr size_t kCheckpointsNeeded = 3;
constexpr Engine::Vector2 kFingerStart{0.2f, 0.2f};
constexpr Engine::Vector2 kFingerEnd{0.8f, 0.2f};
constexpr float kFingerDuration = 2.15f;
constexpr float kTurnToCrowdSeconds = 0.5f;

}  // namespace

void TutorialGameManager::Construct(Engine::Optional<Engine::Ref<KelvoGameManager>> kelvoGameManager,
                                    Engine::Optional<Engine::Ref<GameController>> gameController,
                                    Engine::Optional<Engine::Ref<GameLauncher>> gameLauncher,
                                    Engine::Optional<Engine::Ref<TutorialAimOverlay>> tutorialAimOverlay,
                                    Engine::Optional<Engine::Ref<TutorialTargetOverlay>> tutorialTargetOverlay) {
    m_KelvoGameManager = std::move(kelvoGameManager.value);
    m_GameController = std::move(gameController.value);
    m_GameLauncher = std::move(gameLauncher.value);
    m_TutorialAimOverlay = std::move(tutorialAimOverlay.value);
    m_TutorialTargetOverlay = std::move(tutorialTargetOverlay.value);
    // Default settings stand in when none were assigned, so the lessons can dereference the
    // pointer without testing it.
    if (!m_TutorialSettings) m_TutorialSettings = Engine::New<TutorialMissionSettings>();
    m_GetPlayerDataEvent =
        eventAggregator().Subscribe<Tarnwick::Core::IGetDataServerAction>(this, &TutorialGameManager::OnGetPlayerData);
}

std::string TutorialGameManager::tutorialId() const { return TutorialData::TUT_MISSION_ID; }

// Player data may have arrived before this object subscribed, in which case no event would follow.
// The handler is then called by hand with an empty argument, which it never reads.
Engine::Task<> TutorialGameManager::InitAsync() {
    co_await TutorialGameManagerBase::InitAsync();
    if (m_GameLauncher && m_GameLauncher->playerDataLoaded()) OnGetPlayerData({});
}

// The fired handler is still attached if the mission is torn down while the first lesson waits for
// a shot, so it is removed here as well.
void TutorialGameManager::CleanUp() {
    TutorialGameManagerBase::CleanUp();
    m_GetPlayerDataEvent.Dispose();
    if (m_FiredWeapon) m_FiredWeapon->Fired.Remove(this, &TutorialGameManager::OnWeaponFired);
    m_FiredWeapon = {};
}

bool TutorialGameManager::CanStartTutorialCheck(const Engine::Ref<IMission>& mission) const {
    return static_cast<bool>(mission.As<TutorialMission>());
}

// Acts on the first delivery only, since the subscription is disposed before anything is checked.
// The flag also stops a second finishing routine when both the event and InitAsync lead here.
void TutorialGameManager::OnGetPlayerData(const Engine::Ref<Tarnwick::Core::IGetDataServerAction>&) {
    m_GetPlayerDataEvent.Dispose();
    if (m_FinishingForcefully || !m_TutorialManager || !m_TutorialManager->data()) return;
    if (!m_TutorialManager->data()->completedTutorialMission()) return;
    m_FinishingForcefully = true;
    StartRoutine(FinishMissionRoutine());
}

Engine::Task<> TutorialGameManager::FinishMissionRoutine() {
    // The data can arrive before the mission runs. TutorialRoutine raises this flag after its
    // first frame, and ending the game waits for that.
    co_await Engine::Wait::Until([this] { return m_GameStarted; });
    Engine::Log::Info("TutorialGameManager Finish mission");
    // The mission is marked before EndGame is called, so whatever reads the mark while the game
    // ends already finds it set.
    if (m_KelvoGameManager)
        if (auto mission = m_KelvoGameManager->mission().As<TutorialMission>()) mission->endedForcefully = true;
    if (m_GameController) m_GameController->EndGame(GameFinishState::Win, false);
}

// Sets the starting state for the lessons: checkpoints collected in map order, ammo unlimited, the
// player immortal and the weapon off until FirstCheckpoint enables it.
void TutorialGameManager::InitTutorial() {
    Engine::Log::Info("#Performance# Game loading time (First launch): {}", Engine::Time::realtimeSinceStartup());
    m_Checkpoints.clear();
    if (m_Map && m_Map->missionSetting() && m_Map->missionSetting()->checkPoints)
        for (const auto& point : m_Map->missionSetting()->checkPoints->checkPoints)
            if (auto checkpoint = point.As<CheckPoint>()) m_Checkpoints.push_back(checkpoint);
    // Too few checkpoints are only reported, and the mission goes on. With two, for instance, the
    // error is logged and the lessons still run, because the waits treat an absent checkpoint as
    // passed.
    bool complete = m_Checkpoints.size() >= kCheckpointsNeeded;
    for (size_t i = 0; complete && i < kCheckpointsNeeded; ++i) complete = static_cast<bool>(m_Checkpoints[i]);
    if (!complete) Engine::Log::Error("Not enough checkpoints for tutorial.");
    if (m_PlayerController) {
        if (auto weapon = m_PlayerController->weapon())
            if (auto setup = weapon->fireSetup()) setup->unlimitedAmmo = true;
        if (auto health = m_PlayerController->destroyableObject()) health->isImmortal(true);
        if (auto controller = m_PlayerController->weaponController()) controller->SetEnabled(false);
    }
    if (m_Hud) m_Hud->HideTutorialElements();
}

// Awaits the lessons strictly one after another and reports each as a numbered step once it is
// over. The game is won only after the third.
Engine::Task<> TutorialGameManager::TutorialRoutine() {
    co_await Engine::Wait::NextFrame();
    // Must be set before the early return below, because FinishMissionRoutine waits for it and
    // would otherwise never end the mission.
    m_GameStarted = true;
    // A player sent through at once plays no lesson.
    if (m_FinishingForcefully) co_return;
    co_await FirstCheckpoint();
    if (m_TutorialManager) m_TutorialManager->TutorialStepCompleteAnalyticEvent("general", 1);
    co_await SecondCheckpoint();
    if (m_TutorialManager) m_TutorialManager->TutorialStepCompleteAnalyticEvent("general", 2);
    co_await ThirdCheckpoint();
    if (m_TutorialManager) m_TutorialManager->TutorialStepCompleteAnalyticEvent("general", 3);
    if (m_GameController) m_GameController->EndGame(GameFinishState::Win, true);
}

// Returns a reference, so a missing spawner needs an empty list that outlives the call. Callers
// that change enemies while looping copy the list first.
const std::vector<Engine::Ref<Zombie>>& TutorialGameManager::aliens() const {
    static const std::vector<Engine::Ref<Zombie>> none;
    return m_Spawner ? m_Spawner->aliens() : none;
}

int32_t TutorialGameManager::AliveCount(const std::vector<Engine::Ref<Zombie>>& zombies) {
    int32_t count = 0;
    for (const auto& zombie : zombies)
        if (zombie && zombie->isAlive()) ++count;
    return count;
}

// Averages the centres of living enemies that have a health object. Two at x = 2 and x = 6 give 4.
// With none the divisor is still 1, so the result is the origin and not a division by zero.
Engine::Vector3 TutorialGameManager::GetCenterPoint(const std::vector<Engine::Ref<Zombie>>& zombies) {
    Engine::Vector3 sum(0);
    int32_t count = 0;
    for (const auto& zombie : zombies) {
        if (!zombie || !zombie->isAlive()) continue;
        if (auto health = zombie->destroyableObject()) {
            sum += health->GetCenterPosition();
            ++count;
        }
    }
    return sum / static_cast<float>(std::max(1, count));
}

// An absent checkpoint counts as done so that nothing waits on it forever. An existing one must
// have been triggered and then disabled; one that is merely not enabled yet does not pass.
bool TutorialGameManager::CheckpointDone(size_t index) const {
    if (index >= m_Checkpoints.size() || !m_Checkpoints[index]) return true;
    const auto& checkpoint = m_Checkpoints[index];
    return checkpoint->triggered() && !checkpoint->enabled();
}

void TutorialGameManager::ShowAimOverlay(bool show) {
    if (!m_TutorialAimOverlay || !m_GuiModule) return;
    if (show)
        m_GuiModule->ShowOverlay(m_TutorialAimOverlay.As<Tarnwick::Core::GUIOverlay>());
    else
        m_GuiModule->HideOverlay(m_TutorialAimOverlay.As<Tarnwick::Core::GUIOverlay>());
}

void TutorialGameManager::ShowTargetOverlay(bool show) {
    if (!m_TutorialTargetOverlay || !m_GuiModule) return;
    if (show)
        m_GuiModule->ShowOverlay(m_TutorialTargetOverlay.As<Tarnwick::Core::GUIOverlay>());
    else
        m_GuiModule->HideOverlay(m_TutorialTargetOverlay.As<Tarnwick::Core::GUIOverlay>());
}

// Holds the crowd still until the player fires once, then lets the fight continue to the end of
// the first checkpoint. The hint routines started here can outlive this lesson, which is why their
// handles are members.
Engine::Task<> TutorialGameManager::FirstCheckpoint() {
    const auto& settings = *m_TutorialSettings;
    auto weaponController = m_PlayerController ? m_PlayerController->weaponController() : nullptr;
    // Input stays off while the weapon is switched on and the camera turns, so the player cannot
    // fire before the lesson starts listening for the shot.
    if (m_PlayerController) m_PlayerController->DisableWeaponInput();
    if (weaponController) {
        weaponController->SetEnabled(true);
        weaponController->ForceSetToWalk();
    }
    co_await Engine::Wait::NextFrame();
    if (m_Hud) m_Hud->HideTutorialElements();
    // Enough enemies must be alive before the freeze, because the hint, the automatic aim and the
    // indicator all need somebody to point at.
    co_await Engine::Wait::Until([this, &settings] { return AliveCount(aliens()) >= settings.liveEnemyCount; });
    co_await Engine::Wait::Seconds(settings.delayBeforeFreeze);
    FreezeEnemies(true);
    ShowHint(kAimHint);
    if (settings.autoAim) co_await AimNearEnemies();
    if (m_PlayerController) m_PlayerController->EnableWeaponInput();
    // Runs beside the wait for the shot and has no end of its own, so it has to be stopped through
    // this handle.
    m_KeepAim = StartRoutine(KeepWeaponInAimState());
    m_ShowFinger = true;
    ShowTargetOverlay(true);
    if (m_TutorialTargetOverlay) m_TutorialTargetOverlay->ShowEnemyIndicator(GetCenterPoint(aliens()));
    StartRoutine(ShowFingerDrag(
        [this] {
            // The finger gives way only while the player touches the screen with the HUD as the
            // current screen. A touch on another screen does not hide it.
            return m_PlayerController && m_PlayerController->IsPlayerTouchingScreen() && m_GuiModule &&
                   m_GuiModule->currentScreen().As<Hud>();
        },
        [this] { return !m_ShowFinger; }));
    co_await WaitForWeaponFire();
    m_KeepAim.Stop();
    ShowTargetOverlay(false);
    // Lowering the flag ends the finger routine only when that routine next resumes, so the
    // overlay is also hidden directly below.
    m_ShowFinger = false;
    ShowAimOverlay(false);
    // The setting picks one of two ways to retire the first hint: a timer started now, or the end
    // of the checkpoint further down. Either way the shooting hint follows, and it is started only
    // once.
    if (!settings.keepFirstDialogUntilCheckpointEnds)
        m_FirstHintHide = StartRoutine(HideFirstHintLater(settings.firstDialogHideDelay));
    FreezeEnemies(false);
    co_await Engine::Wait::Until([this] { return CheckpointDone(0); });
    if (settings.keepFirstDialogUntilCheckpointEnds) {
        HideHint();
        m_SecondHint = StartRoutine(ShowSecondShootingHint());
    }
}

Engine::Task<> TutorialGameManager::HideFirstHintLater(float seconds) {
    co_await Engine::Wait::Seconds(seconds);
    HideHint();
    m_SecondHint = StartRoutine(ShowSecondShootingHint());
}

// Shows the shooting hint after a delay and keeps it until the second checkpoint is done.
// ThirdCheckpoint may stop this routine earlier, and then the final hide does not run.
Engine::Task<> TutorialGameManager::ShowSecondShootingHint() {
    co_await Engine::Wait::Seconds(m_TutorialSettings->delayBeforeSecondHint);
    ShowHint(kShootHint, m_TutorialSettings->secondHintPosition);
    co_await Engine::Wait::Until([this] { return CheckpointDone(1); });
    HideHint();
}

Engine::Task<> TutorialGameManager::WaitForWeaponFire() {
    // Reset first, so that only a shot fired from here on counts.
    m_WeaponFired = false;
    // The weapon is remembered so that the handler is later removed from the same object, even if
    // the player holds another weapon by then.
    m_FiredWeapon = m_PlayerController ? m_PlayerController->weapon().As<WeaponBase>() : nullptr;
    if (m_FiredWeapon) m_FiredWeapon->Fired.Add(this, &TutorialGameManager::OnWeaponFired);
    co_await Engine::Wait::Until([this] { return m_WeaponFired; });
    if (m_FiredWeapon) m_FiredWeapon->Fired.Remove(this, &TutorialGameManager::OnWeaponFired);
    m_FiredWeapon = {};
}

void TutorialGameManager::OnWeaponFired(WeaponBase*, Engine::Vector3) { m_WeaponFired = true; }

// Repeats the aim state each frame, since a single call would not hold if something else changed
// the weapon's state in between.
Engine::Task<> TutorialGameManager::KeepWeaponInAimState() {
    while (true) {
        if (m_PlayerController)
            if (auto controller = m_PlayerController->weaponController()) controller->ForceSetToAim();
        co_await Engine::Wait::NextFrame();
    }
}

// Alternates between hidden and shown for as long as the lesson lasts, restarting the animation
// each time the finger reappears. Termination is tested in both phases, so the routine can leave
// from either, and it hides the overlay when it leaves while shown.
Engine::Task<> TutorialGameManager::ShowFingerDrag(std::function<bool()> shouldHide,
                                                   std::function<bool()> shouldTerminate) {
    while (true) {
        while (shouldHide() || shouldTerminate()) {
            if (shouldTerminate()) co_return;
            co_await Engine::Wait::NextFrame();
        }
        ShowAimOverlay(true);
        if (m_TutorialAimOverlay)
            m_TutorialAimOverlay->SetFingerAnimateBetweenPlacesFading(kFingerStart, kFingerEnd, kFingerDuration);
        while (!shouldHide() && !shouldTerminate()) co_await Engine::Wait::NextFrame();
        ShowAimOverlay(false);
        if (shouldTerminate()) co_return;
    }
}

// Turns the player smoothly towards the detected enemy furthest left on the screen, and returns
// only when the turn is complete. Without a detector, a camera or a detected enemy it returns at
// once and the lesson goes on unaimed.
Engine::Task<> TutorialGameManager::AimNearEnemies() {
    auto detector = m_PlayerController ? m_PlayerController->zombieDetector() : nullptr;
    auto gameCamera = m_PlayerController ? m_PlayerController->gameCamera() : nullptr;
    auto camera = gameCamera ? gameCamera->mainCamera() : nullptr;
    if (!detector || !camera) co_return;
    Engine::Ref<Zombie> chosen;
    float leftmost = std::numeric_limits<float>::infinity();
    for (const auto& zombie : detector->detectedZombies()) {
        if (!zombie) continue;
        // Screen position decides, not world position. With x values of 300, 120 and 120 the
        // second enemy is chosen.
        const float x = camera->WorldToScreenPoint(zombie->GetBodyBounds().center).x;
        // On equal values the first one stays.
        if (x < leftmost) {
            leftmost = x;
            chosen = zombie;
        }
    }
    if (!chosen) co_return;
    const Engine::Transform& view = camera->transform();
    const Engine::Vector3 centre = chosen->GetBodyBounds().center;
    const float distance = glm::length(centre - view.position());
    // The tween starts straight ahead at the enemy's own distance, so the first aim point matches
    // the present view and the turn begins without a jump.
    auto point = std::make_shared<Engine::Vector3>(view.position() + view.forward() * distance);
    // The target lies to the left of the enemy's centre for a positive offset, along the camera's
    // right axis as it is before the turn.
    const Engine::Vector3 end = centre - view.right() * m_TutorialSettings->aimOffsetFromAlienCenter;
    // The tween may outlive this frame of the script when the script is stopped mid-turn.
    auto done = std::make_shared<bool>(false);
    auto player = m_PlayerController;
    Engine::Tween::To(
        this, [point] { return *point; },
        [point, player](Engine::Vector3 value) {
            *point = value;
            if (player) player->AimTowards(value);
        },
        end, m_TutorialSettings->aimDuration)
        .OnComplete([done] { *done = true; });
    while (!*done) co_await Engine::Wait::NextFrame();
}

Engine::Task<> TutorialGameManager::SecondCheckpoint() {
    const auto second = m_Checkpoints.size() > 1 ? m_Checkpoints[1] : Engine::Ref<CheckPoint>();
    if (!second) co_return;
    // Waiting for the checkpoint to be enabled comes first, because one that has not started yet
    // is also not enabled and would pass the second wait immediately.
    co_await Engine::Wait::Until([second] { return !second || second->enabled(); });
    co_await Engine::Wait::Until([second] { return !second || !second->enabled(); });
}

// Freezes a crowd until an ability is used, then clears the field as the settings ask. The steps
// depend on their order: spawning stops, enemies freeze and the player faces them before the
// ability button is shown.
Engine::Task<> TutorialGameManager::ThirdCheckpoint() {
    const auto& settings = *m_TutorialSettings;
    const double start = Engine::Time::time();
    co_await Engine::Wait::Until([this, &settings, start] {
        // The time limit overrides both crowd tests. Starting at 100 with a limit of 20, the
        // lesson begins at 120 at the latest; before that, enough enemies must be alive and enough
        // of them near.
        if (Engine::Time::time() >= start + settings.maximumWaitBeforeFreeze) return true;
        if (AliveCount(aliens()) < settings.visibleAlienCountToAbilityFreeze) return false;
        auto detector = m_PlayerController ? m_PlayerController->zombieDetector() : nullptr;
        return detector && static_cast<int32_t>(detector->GetAliensWithinRange(settings.nearbyAlienDistance).size()) >=
                               settings.nearbyAlienCountToAbilityFreeze;
    });
    // New arrivals would escape the freeze, which covers only enemies already listed, and would
    // delay the later wait for an empty field.
    if (m_Spawner) m_Spawner->StopSpawning();
    // The shooting hint and its delayed hide share the bubble: neither may replace or hide this lesson's hint.
    m_FirstHintHide.Stop();
    m_SecondHint.Stop();
    ShowHint(kAbilityHint, settings.abilityHintPosition);
    FreezeEnemies(true);
    if (m_PlayerController) {
        m_PlayerController->DisableWeaponInput();
        if (auto autoPlay = m_PlayerController->autoPlay()) autoPlay->DisableTemporarily(true);
        // Awaited so that the view has settled on the crowd before the ability button starts to
        // animate.
        co_await m_PlayerController->AimingTowards(GetCenterPoint(aliens()), kTurnToCrowdSeconds,
                                                   Engine::AnimationCurve::UnitEaseInOut());
    }
    if (m_Hud) {
        m_Hud->ShowAbilitySection();
        m_Hud->StartAnimateAbilityButton();
    }
    auto ability = m_PlayerController ? m_PlayerController->abilityController() : nullptr;
    // Abilities used before this lesson must not count, so the wait looks for a change from this
    // number and not for a value above zero.
    const int32_t used = ability ? ability->used() : 0;
    co_await Engine::Wait::Until([ability, used] { return ability && ability->used() != used; });
    FreezeEnemies(false);
    if (m_PlayerController) m_PlayerController->EnableWeaponInput();
    if (m_Hud) m_Hud->StopAnimateAbilityButton();
    HideHint();
    // The fight goes on until this moment or until nobody is left alive, whichever comes first, so
    // a quick player does not sit out the delay.
    const double killAt = Engine::Time::time() + settings.delayBeforeAutoKill;
    co_await Engine::Wait::Until(
        [this, killAt] { return Engine::Time::time() >= killAt || AliveCount(aliens()) == 0; });
    if (settings.autoKillEnemies) KillSurvivors();
    // Unless the settings allow survivors, the lesson lasts until the field is empty, even after
    // the automatic kill. The closing pause below applies only when that kill is switched off.
    if (!settings.endTutorialEvenIfAliensAreAlive)
        co_await Engine::Wait::Until([this] { return AliveCount(aliens()) == 0; });
    if (!settings.autoKillEnemies) co_await Engine::Wait::Seconds(settings.delayBeforeTutorialEnd);
    if (m_Hud) m_Hud->HideTutorialElements();
}

void TutorialGameManager::KillSurvivors() {
    // A kill may take others out of the list or add to it; the snapshot is what was alive now.
    const auto snapshot = aliens();
    for (const auto& zombie : snapshot) {
        if (!zombie || !zombie->isAlive()) continue;
        auto health = zombie->destroyableObject();
        if (!health) continue;
        DamageInfo hit;
        // The largest finite float is meant to outweigh any remaining health, so one hit per enemy
        // is dealt and no health value is read.
        hit.damageAmount = std::numeric_limits<float>::max();
        health->DoDamage(hit);
    }
}

// Works on a copy, so the loop stays valid if freezing alters the spawner's list. Enemies that
// spawn after the call are not affected by it.
void TutorialGameManager::FreezeEnemies(bool freeze) {
    const auto snapshot = aliens();
    for (const auto& zombie : snapshot)
        if (zombie && zombie->isAlive()) zombie->Freeze(freeze, true);
}

}  // namespace Kelvo

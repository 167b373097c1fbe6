/*
 * Scripts the sniper lesson as one coroutine: it quiets the mission, freezes the enemies, waits
 * for the player to aim and then to shoot, and puts the mission back as it was. Prepare and
 * Restore belong together, and what Restore needs is kept in members between them. The waits poll
 * state that other code changes: the weapon controller's state, a flag set by the weapon's Fired
 * event, and the follow camera.
 */
#include "game/mission/tutorial/TutorialSniperGameManager.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/tasks/Wait.h"
#include "engine/world/physics/ColliderShapes.h"
#include "framework/gui/module/GUIModule.h"
#include "game/menu/tutorial/overlays/TutorialOverlay.h"
#include "game/mission/camera/BulletFollowCamera.h"
#include "game/mission/enemies/DestroyableObject.h"
#include "game/mission/enemies/Zombie.h"
#include "game/mission/enemies/ZombieSpawner.h"
#include "game/mission/enemies/hazards/Barrel.h"
#include "game/mission/hud/EffectAndAnimationManager.h"
#include "game/mission/hud/Hud.h"
#include "game/mission/player/AutoPlay.h"
#include "game/mission/player/PlayerController.h"
#include "game/mission/runtime/MissionModeSettings.h"
#include "game/mission/runtime/MissionModes.h"
#include "game/mission/runtime/MissionSetting.h"
#include "game/mission/runtime/TimedMission.h"
#include "game/mission/runtime/conditions/MissionEndConditions.h"
#include "game/mission/weapons/BulletWeaponBase.h"
#include "game/mission/weapons/controllers/WeaponController.h"
#include "game/mission/weapons/controllers/WeaponControllerSniper.h"
#include "game/mission/weapons/states/WeaponStateMachine.h"
#include "game/model/data/core/TutorialData.h"
#include "game/modes/campaign/CampaignMission.h"
#include "game/modes/tutorial/TutorialManager.h"
#include "game/start/settings/SettingsData.h"
#include "game/start/settings/SettingsManager.h"

namespace Kelvo {

KELVO_REGISTER(TutorialSniperGameManager);

namespace {

// Added on top of the configured delay: with m_DelayBeforeFreeze at 2, the wait for running
// effects begins after 2.35 seconds.
constexpr double kAfterDelaySeconds = 0.35;
constexpr double kBeforeHudSeconds = 0.5;

}  // namespace

void TutorialSniperGameManager::Construct(Engine::Optional<Engine::Ref<MissionModes>> missionModes,
                                          Engine::Optional<Engine::Ref<EffectAndAnimationManager>> effectManager,
                                          Engine::Optional<Engine::Ref<BulletFollowCamera>> bulletFollowEffect) {
    m_MissionModes = std::move(missionModes.value);
    m_EffectManager = std::move(effectManager.value);
    m_BulletFollowEffect = std::move(bulletFollowEffect.value);
}

std::string TutorialSniperGameManager::tutorialId() const { return TutorialData::TUT_SNIPER_TUTORIAL_ID; }

bool TutorialSniperGameManager::CanStartTutorialCheck(const Engine::Ref<IMission>& mission) const {
    // A lesson switched off by the configuration still runs, as nothing, so that the mission's end marks it done:
    // without its flag the first-run tutorials would never count as complete.
    if (!m_TutorialManager) return false;
    const auto campaign = mission.As<CampaignMission>();
    if (!campaign || !m_TutorialManager->data() || m_TutorialManager->data()->completedSniperTutorial()) return false;
    return campaign->displayNumber() == sniperTutorialMissionNumber;
}

// Missing settings count as auto-play being off.
bool TutorialSniperGameManager::AutoplayByDefault() const {
    return m_SettingsManager && m_SettingsManager->data() && m_SettingsManager->data()->autoPlayEnabledByDefault();
}

Engine::Task<> TutorialSniperGameManager::TutorialRoutine() {
    // The manager needs no null check here, because CanStartTutorialCheck refuses to start without
    // one. Leaving before Prepare means that a lesson switched off changes nothing in the mission.
    if (!m_TutorialManager->sniperTutorialEnabled()) co_return;
    Prepare();
    const auto autoPlay = m_PlayerController ? m_PlayerController->autoPlay() : nullptr;
    if (AutoplayByDefault()) {
        co_await Engine::Wait::NextFrame();
        if (autoPlay) autoPlay->DisableTemporarily(true);
        if (m_Hud) m_Hud->HideAutoplay(true);
    }
    co_await Engine::Wait::Seconds(m_DelayBeforeFreeze);
    co_await Engine::Wait::Seconds(kAfterDelaySeconds);
    // The freeze waits until no effect is playing or queued; without an effect manager there is
    // nothing to wait for.
    co_await Engine::Wait::Until([this] {
        return !m_EffectManager || (!m_EffectManager->isPlayingAnEffect() && m_EffectManager->effectCount() < 1);
    });
    if (m_PlayerController) m_PlayerController->EnableWeaponInput();
    // FreezeEnemies reaches only aliens that exist, and this lesson has no handler for new ones,
    // so spawning stops first.
    if (m_Spawner) m_Spawner->StopSpawning();
    FreezeEnemies(true);
    ShowHint("ID_TapAndHoldYourThumb");
    // Listening starts before the wait for aiming, so a shot fired before the second hint shows is
    // not lost and the later wait passes at once.
    const auto fired = GetWeaponFireDetectionFunction();
    if (m_BulletFollowEffect) {
        // The usual count is saved for Restore. With 1 in its place, a single kill is enough for
        // the follow camera during the lesson.
        m_KillCountToTrigger = m_BulletFollowEffect->killCountToTrigger;
        m_BulletFollowEffect->killCountToTrigger = 1;
    }
    co_await Engine::Wait::Until([this] { return IsAiming(); });
    if (m_TutorialManager) m_TutorialManager->TutorialStepCompleteAnalyticEvent(tutorialId(), 1);
    // Set as soon as the player aims and lifted after the shot, so that the zoom is kept while the
    // second hint asks for a target.
    AllowWeaponUnZoom(false);
    HideHint();
    // Both hints use the same overlay, so the second waits until the first has gone from the
    // screen. Without an overlay the script goes straight on.
    co_await Engine::Wait::Until(
        [this] { return !m_TutorialOverlay || !m_TutorialOverlay->gameObject().activeSelf(); });
    ShowHint("ID_TargetTheEnemyAndRelease");
    co_await Engine::Wait::Until(fired);
    FreezeEnemies(false);
    if (m_GuiModule && m_TutorialOverlay)
        m_GuiModule->InstantHideOverlay(m_TutorialOverlay.As<Tarnwick::Core::GUIOverlay>());
    AllowWeaponUnZoom(true);
    // Follows the unfreezing, so that aliens spawned from here on join enemies that already move.
    if (m_Spawner) m_Spawner->StartSpawning(m_Map);
    // Restore waits for the follow camera, so the player stays immortal and the mission timers
    // stay stopped while the shot is being shown.
    co_await Engine::Wait::Until([this] { return !m_BulletFollowEffect || !m_BulletFollowEffect->isPlaying(); });
    Restore();
    co_await Engine::Wait::Seconds(kBeforeHudSeconds);
    if (m_Hud) m_Hud->ShowTutorialElements(true);
    if (AutoplayByDefault()) {
        if (autoPlay) autoPlay->DisableTemporarily(false);
        if (m_Hud) m_Hud->HideAutoplay(false);
    }
    if (m_TutorialManager) m_TutorialManager->TutorialStepCompleteAnalyticEvent(tutorialId(), 2);
}

// Saves whether each wingman was enabled before switching both off, so that Restore does not bring
// in one that was not there. Weapon input disabled here is given back by the routine at the
// freeze, not by Restore.
void TutorialSniperGameManager::Prepare() {
    if (m_PlayerController) {
        const auto& first = m_PlayerController->wingmen1();
        const auto& second = m_PlayerController->wingmen2();
        m_Wingmen1Enabled = first && first->enabled();
        m_Wingmen2Enabled = second && second->enabled();
        if (first) first->SetEnabled(false);
        if (second) second->SetEnabled(false);
    }
    if (m_Hud) m_Hud->HideTutorialElements();
    if (m_PlayerController) {
        m_PlayerController->DisableWeaponInput();
        if (auto health = m_PlayerController->destroyableObject()) health->isImmortal(true);
    }
    StopMissionEndTimer();
    DisableBarrels();
}

// Undoes Prepare and the change to the follow camera. The HUD is left to the routine, which shows
// it after a short pause.
void TutorialSniperGameManager::Restore() {
    if (m_BulletFollowEffect) m_BulletFollowEffect->killCountToTrigger = m_KillCountToTrigger;
    if (m_PlayerController) {
        if (auto health = m_PlayerController->destroyableObject()) health->isImmortal(false);
        if (const auto& first = m_PlayerController->wingmen1()) first->SetEnabled(m_Wingmen1Enabled);
        if (const auto& second = m_PlayerController->wingmen2()) second->SetEnabled(m_Wingmen2Enabled);
    }
    RestartMissionEndTimer();
    ReenableBarrels();
}

// Returns a test that turns true with the first shot after this call. Without a weapon the test is
// true from the start, so the script cannot wait for a shot that will never come.
std::function<bool()> TutorialSniperGameManager::GetWeaponFireDetectionFunction() {
    // The flag outlives the handler, which goes with its first shot.
    auto fired = std::make_shared<bool>(false);
    const auto weapon = m_PlayerController ? m_PlayerController->weapon() : nullptr;
    if (!weapon) return [] { return true; };
    // The weapon is held weakly, since its own event stores this handler and a strong reference
    // would keep the weapon alive through itself.
    weapon->Fired.Add(this, [this, fired, weak = Engine::Weak<BulletWeaponBase>(weapon)](WeaponBase*, Engine::Vector3) {
        *fired = true;
        // Comes last, after the flag is written, because removing the handler may destroy it
        // together with what it captured.
        if (auto shooter = weak.Lock()) shooter->Fired.RemoveAll(this);
    });
    return [fired] { return *fired; };
}

// Compares the state machine's current state with the controller's aim state. The test for an aim
// state keeps two empty states from counting as a match.
bool TutorialSniperGameManager::IsAiming() const {
    const auto controller = m_PlayerController ? m_PlayerController->weaponController() : nullptr;
    const auto machine = controller ? controller->stateMachine() : nullptr;
    return machine && controller->aimState && machine->actualState() == controller->aimState;
}

// Calls the action for each timer condition among the mode's end conditions, whatever end state it
// is listed under. Other kinds of condition are passed over, and without a mode setting nothing is
// called.
template <class F>
void TutorialSniperGameManager::ForEachTimer(F&& action) const {
    const auto setting = m_MissionModes ? m_MissionModes->modeSetting() : nullptr;
    if (!setting) return;
    for (const auto& [state, conditions] : setting->gameEndConditions)
        for (const auto& condition : conditions)
            if (auto timer = condition.As<TimerExpiredCondition>()) action(*timer);
}

// The conditions have to stay in the mode's lists after Destroy, because RestartMissionEndTimer
// finds them there again to initialise them.
void TutorialSniperGameManager::StopMissionEndTimer() {
    ForEachTimer([](TimerExpiredCondition& timer) {
        timer.tutorialMission = true;
        timer.Destroy();
    });
}

// The time limit is restarted in two places: in the timer conditions of the mode and, if the
// mission setting has one, in its TimedMission component.
void TutorialSniperGameManager::RestartMissionEndTimer() {
    ForEachTimer([](TimerExpiredCondition& timer) { timer.Initialize(); });
    const auto setting = m_PlayerController ? m_PlayerController->missionSetting() : nullptr;
    if (auto timed = setting ? setting->GetComponent<TimedMission>() : nullptr) timed->ResetTimer();
}

// Does nothing for a weapon whose controller is not the sniper one.
void TutorialSniperGameManager::AllowWeaponUnZoom(bool allow) {
    const auto controller = m_PlayerController ? m_PlayerController->weaponController() : nullptr;
    if (auto sniper = controller.As<WeaponControllerSniper>()) sniper->isUnzoomAllowed = allow;
}

// Searches every loaded scene. Colliders that are already off are not recorded, so ReenableBarrels
// does not switch on one that was off before the lesson.
void TutorialSniperGameManager::DisableBarrels() {
    m_BarrelColliders.clear();
    for (const auto& scene : Engine::SceneManager::loaded())
        for (const Engine::Ref<Engine::GameObject>& root : scene->roots())
            for (const auto& barrel : root->GetComponentsInChildren<Barrel>(true)) {
                auto collider = barrel->GetComponent<Engine::Collider>();
                if (!collider || !collider->enabled()) continue;
                collider->SetEnabled(false);
                // Held weakly: a barrel may be gone by the time the lesson puts them back.
                m_BarrelColliders.push_back(Engine::Weak<Engine::Collider>(collider));
            }
}

void TutorialSniperGameManager::ReenableBarrels() {
    for (const auto& weak : m_BarrelColliders)
        if (auto collider = weak.Lock()) collider->SetEnabled(true);
    // Emptying the list makes a second call harmless.
    m_BarrelColliders.clear();
}

void TutorialSniperGameManager::FreezeEnemies(bool freeze) {
    if (!m_Spawner) return;
    // A copy, so that the spawner's list may change while the loop runs. Dead aliens are left as
    // they are.
    const auto snapshot = m_Spawner->aliens();
    for (const auto& zombie : snapshot)
        if (zombie && zombie->isAlive()) zombie->Freeze(freeze, true);
}

}  // namespace Kelvo

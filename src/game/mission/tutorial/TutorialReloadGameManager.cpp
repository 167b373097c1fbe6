/*
 * Times the weapon's reload itself while the lesson runs, so that the bar can be held, slowed and
 * sped up. Two flows run side by side: TutorialRoutine leads the player to the first reload, while
 * each StartReloading event starts a routine that drives the bar for that reload. The mini-game's
 * success and failure events write m_ReloadResult, which both flows poll. The bar's place follows
 * from m_ReloadedOn, m_ReloadTimeRemaining and m_SpeedupConst together, so a change to one has to
 * keep the others in step.
 */
#include "game/mission/tutorial/TutorialReloadGameManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/tasks/Wait.h"
#include "game/mission/checkpoints/CheckPoint.h"
#include "game/mission/checkpoints/CheckPoints.h"
#include "game/mission/enemies/DestroyableObject.h"
#include "game/mission/enemies/Zombie.h"
#include "game/mission/enemies/ZombieSpawner.h"
#include "game/mission/hud/Hud.h"
#include "game/mission/hud/reloading/ReloadingMinigameGui.h"
#include "game/mission/player/AutoPlay.h"
#include "game/mission/player/PlayerController.h"
#include "game/mission/player/PlayerMover.h"
#include "game/mission/player/TimeScaler.h"
#include "game/mission/runtime/Map.h"
#include "game/mission/runtime/MissionSetting.h"
#include "game/mission/weapons/BulletWeaponBase.h"
#include "game/mission/weapons/fire/WeaponFireSetup.h"
#include "game/mission/weapons/reloading/ReloadingMiniGame.h"
#include "game/mission/weapons/reloading/ReloadingMinigameConfig.h"
#include "game/mission/weapons/reloading/ReloadingZone.h"
#include "game/model/data/core/TutorialData.h"
#include "game/modes/campaign/CampaignMission.h"
#include "game/modes/tutorial/TutorialManager.h"
#include "game/modes/tutorial/TutorialMissionSettings.h"
#include "game/start/settings/SettingsData.h"
#include "game/start/settings/SettingsManager.h"

namespace Kelvo {

KELVO_REGISTER(TutorialReloadGameManager);

namespace {

constexpr const char* kTapToReload = "ID_TutorialTapButtonToReload";
constexpr const char* kTapInGold = "ID_TapInGoldZoneToPerfectReload";
constexpr size_t kReloadCheckpointsNeeded = 2;

}  // namespace

void TutorialReloadGameManager::Construct(Engine::Optional<Engine::Ref<TimeScaler>> timeScaler,
                                          Engine::Optional<Engine::Ref<ReloadingMiniGame>> reloadingMiniGame) {
    m_TimeScaler = std::move(timeScaler.value);
    m_ReloadingMiniGame = std::move(reloadingMiniGame.value);
}

std::string TutorialReloadGameManager::tutorialId() const { return TutorialData::TUT_RELOAD_TUTORIAL_ID; }

// Needs the campaign mission with the set number, the first tutorial mission done and this lesson
// not yet done. Missing tutorial data counts as a no.
bool TutorialReloadGameManager::CanStartTutorialCheck(const Engine::Ref<IMission>& mission) const {
    const auto campaign = mission.As<CampaignMission>();
    if (!campaign || campaign->displayNumber() != reloadTutorialMissionNumber) return false;
    const auto& data = m_TutorialManager ? m_TutorialManager->data() : Engine::Ref<TutorialData>();
    return data && data->completedTutorialMission() && !data->completedReloadTutorialMission();
}

void TutorialReloadGameManager::InitTutorial() {
    ReadCheckpoints();
    m_NumberOfReloads = 0;
    if (m_Hud) m_ReloadingMiniGameGui = m_Hud->GetReloadingMiniGameGui();
    if (m_PlayerController) {
        if (auto weapon = m_PlayerController->weapon()) m_WeaponSetup = weapon->fireSetup();
        if (auto health = m_PlayerController->destroyableObject()) health->isImmortal(true);
        // The wingmen's state is remembered so that DisableWingmen(false) brings back only those
        // that were active at this point.
        m_Wingmen1Active = m_PlayerController->wingmen1() && m_PlayerController->wingmen1()->enabled();
        m_Wingmen2Active = m_PlayerController->wingmen2() && m_PlayerController->wingmen2()->enabled();
    }
    if (m_Hud) {
        m_Hud->HideTutorialElements();
        m_Hud->ShowWeaponSection();
        // The lesson is about the reload bar, which the reduced HUD would leave out.
        m_Hud->ShowReloadingSection();
    }
    // FreezeEnemies reaches only the aliens already spawned; this handler gives later ones the
    // current m_Freeze.
    if (m_Spawner) m_Spawner->AlienSpawned.Add(this, &TutorialReloadGameManager::FreezeSpawned);
    if (m_ReloadingMiniGame) {
        m_ReloadingMiniGame->SuccessSpeedUpReloading.Add(this, &TutorialReloadGameManager::ReloadingSuccess);
        m_ReloadingMiniGame->StartReloading.Add(this, &TutorialReloadGameManager::ReloadingStarted);
        m_ReloadingMiniGame->FailedToSpeedUpReloading.Add(this, &TutorialReloadGameManager::ReloadingFailed);
    }
    // Tells CleanUp that there are handlers to remove; a manager whose lesson never started has
    // added none.
    m_Subscribed = true;
}

void TutorialReloadGameManager::ReadCheckpoints() {
    m_Checkpoints.clear();
    if (m_Map && m_Map->missionSetting() && m_Map->missionSetting()->checkPoints)
        for (const auto& point : m_Map->missionSetting()->checkPoints->checkPoints)
            m_Checkpoints.push_back(point.As<CheckPoint>());
    // The first entries are tested as well as the count, since an entry can be empty after the
    // cast.
    bool complete = m_Checkpoints.size() >= kReloadCheckpointsNeeded;
    for (size_t i = 0; complete && i < kReloadCheckpointsNeeded; ++i) complete = static_cast<bool>(m_Checkpoints[i]);
    // Nothing here walks the checkpoints, and the campaign's maps place none: a note, not an error.
    if (!complete) Engine::Log::Warning("Not enough checkpoints for tutorial.");
}

// Leads up to the first reload and closes the lesson after its result. The freeze set here is
// lifted by ReloadingRoutine, and the immortality given in InitTutorial lasts until the result is
// in.
Engine::Task<> TutorialReloadGameManager::TutorialRoutine() {
    if (m_Hud) m_Hud->ActivateReloadClickOption(false);
    co_await Engine::Wait::NextFrame();
    // With the default threshold of 5, a magazine of 30 brings the lesson on after 25 shots. The
    // reload click stays off until then, so the player cannot reload by it before the guide asks.
    co_await Engine::Wait::Until(
        [this] { return m_WeaponSetup && m_WeaponSetup->remainingAmmo() <= m_RemainingAmmoTutorialStart; });
    if (m_TutorialManager) m_TutorialManager->TutorialStepCompleteAnalyticEvent(tutorialId(), 1);
    const auto autoPlay = m_PlayerController ? m_PlayerController->autoPlay() : Engine::Ref<AutoPlay>();
    if (autoPlay) autoPlay->DisableTemporarily(true);
    FreezeEnemies(true);
    DisableWingmen(true);
    StopMoving();
    if (m_PlayerController) m_PlayerController->DisableWeaponInput();
    ShowHint(kTapToReload);
    StopMoving();
    if (m_Hud) {
        m_Hud->ActivateReloadClickOption(true);
        m_Hud->StartAnimateWeaponButton();
    }
    // The flag is set by the StartReloading handler and not cleared again, so it stands for the
    // first reload of the mission.
    co_await Engine::Wait::Until([this] { return m_ReloadStarted; });
    if (m_PlayerController) m_PlayerController->EnableWeaponInput();
    if (m_Hud) m_Hud->StopAnimateWeaponButton();
    const bool autoplayByDefault =
        m_SettingsManager && m_SettingsManager->data() && m_SettingsManager->data()->autoPlayEnabledByDefault();
    // Where auto-play is not on by default it stays disabled for now; the base class lifts that
    // when the mission ends.
    if (autoPlay && autoplayByDefault) autoPlay->DisableTemporarily(false);
    // Any result will do: a missed tap ends the lesson just as a good one does.
    co_await UntilResult();
    if (m_TutorialManager) m_TutorialManager->TutorialStepCompleteAnalyticEvent(tutorialId(), 2);
    if (m_PlayerController)
        if (auto health = m_PlayerController->destroyableObject()) health->isImmortal(false);
    HideHint();
    if (m_Hud) m_Hud->ShowTutorialElements(false);
    StartMoving();
    if (m_TutorialManager) m_TutorialManager->TutorialStepCompleteAnalyticEvent(tutorialId(), 3);
}

// The old result is cleared before a routine starts, or its wait would pass at once on the
// previous reload's answer. m_NumberOfReloads is raised at the end of each routine, so it is 0
// during the first reload and 1 during the second.
void TutorialReloadGameManager::ReloadingStarted() {
    m_ReloadStarted = true;
    m_ReloadResult.reset();
    StartRoutine(m_NumberOfReloads == 0 ? ReloadingRoutine() : SlowedReloadingRoutine());
}

// Puts this lesson's clock in place of the weapon's own reload: the mini-game now gets progress
// and remaining time from here. At clock 10 with a reload of 3 seconds, m_ReloadedOn becomes 13.
// The factor goes back to 1 first, because SpeedupReload refuses to change one above 1.
void TutorialReloadGameManager::TakeOverReload() {
    m_SpeedupConst = 1;
    if (m_ReloadingMiniGame) {
        m_ReloadingMiniGame->ReloadProgressChange([this] { return TutorialReloadProgress(); });
        m_ReloadingMiniGame->ReloadTimeRemainingChange([this] { return TutorialReloadRemainingTime(); });
    }
    if (m_WeaponSetup) m_WeaponSetup->CancelReload();
    m_ReloadPause = false;
    m_ReloadedOn = fullReloadTime() + clock();
    DisableWingmen(true);
}

// Drives the first reload. Taps are ignored until the line reaches the zone, so an early tap
// cannot decide the reload before the player has seen what to do.
Engine::Task<> TutorialReloadGameManager::ReloadingRoutine() {
    TakeOverReload();
    StopMoving();
    IgnoreReloadTaps(true);
    if (m_PlayerController) m_PlayerController->DisableInput();
    co_await UntilProgress(ZoneStart());
    IgnoreReloadTaps(false);
    if (m_PlayerController) m_PlayerController->EnableInput();
    co_await UntilProgress(ZoneMiddle());
    // A tap between the start and the middle of the zone has already given a result; the bar then
    // runs on without a hold or a hint.
    if (!m_ReloadResult) {
        HoldBarAt(ZoneMiddle());
        PulseZone(true);
        ShowHint(kTapInGold, m_TutorialSettings ? m_TutorialSettings->secondHintPosition : Engine::Vector2{0.5f, 0.8f});
        co_await UntilResult();
    }
    m_ReloadPause = false;
    FreezeEnemies(false);
    StartMoving();
    PulseZone(false);
    ++m_NumberOfReloads;
    DisableWingmen(false);
}

Engine::Task<> TutorialReloadGameManager::SlowedReloadingRoutine() {
    TakeOverReload();
    // A result that comes before the zone ends this wait too, so the routine does not depend on
    // the bar reaching it.
    co_await Engine::Wait::Until(
        [this] { return m_ReloadResult.has_value() || (m_ReloadingMiniGame && m_ReloadingMiniGame->InReloadZone()); });
    // A float division: the second reload runs at a third of the speed, the third at two thirds.
    const float scale = std::clamp(static_cast<float>(m_NumberOfReloads) / 3.0f, 0.0f, 1.0f);
    SpeedupReload(scale);
    // The bar's rate and the game's time scale are separate settings given the same value. Only
    // the time scale is put back at the end of this routine, since the result handlers set the
    // bar's rate.
    if (m_TimeScaler) m_TimeScaler->InstantChangeTo(scale);
    co_await UntilProgress(ZoneMiddle());
    IgnoreReloadTaps(false);
    PulseZone(true);
    if (m_PlayerController) m_PlayerController->EnableInput();
    co_await UntilResult();
    if (m_TimeScaler) m_TimeScaler->InstantChangeTo(1);
    PulseZone(false);
    ++m_NumberOfReloads;
    DisableWingmen(false);
}

// Compares with "at least" because a frame can carry the line past the exact point. Without a
// mini-game the wait ends at once instead of holding up the routine.
Engine::Task<> TutorialReloadGameManager::UntilProgress(float progress) {
    co_await Engine::Wait::Until(
        [this, progress] { return !m_ReloadingMiniGame || m_ReloadingMiniGame->progress() >= progress; });
}

Engine::Task<> TutorialReloadGameManager::UntilResult() {
    co_await Engine::Wait::Until([this] { return m_ReloadResult.has_value(); });
}

// The bonus is only stored here; TutorialReloadProgress hands it to the weapon when the bar is
// full. RebaseClock has to come before SpeedupReload, which works from the deadline it sets.
void TutorialReloadGameManager::ReloadingSuccess(bool perfectReload) {
    m_ReloadResult = true;
    if (m_WeaponSetup)
        m_ReloadAmmoBonus =
            perfectReload ? m_WeaponSetup->perfectReloadAmmoBonus : m_WeaponSetup->successReloadAmmoBonus;
    RebaseClock();
    if (m_ReloadingSetup)
        SpeedupReload(perfectReload ? m_ReloadingSetup->speedupOnPerfect : m_ReloadingSetup->speedupOnGood);
}

// A miss earns no bonus and lets the bar run on at normal speed, which also ends the slow rate of
// a later reload.
void TutorialReloadGameManager::ReloadingFailed(int, bool) {
    m_ReloadAmmoBonus = 0;
    m_ReloadResult = false;
    RebaseClock();
    SpeedupReload(1);
}

void TutorialReloadGameManager::HoldBarAt(float progress) {
    // A slow frame may have carried the line well past the point: it stands there, where the guide asks for the
    // tap, and not beyond the perfect part.
    m_ReloadPause = true;
    // This is the formula of TutorialReloadProgress turned round. Held at 0.6 of a 3-second reload
    // with factor 1, it gives 1.2 seconds, and 1 - 1.2 * 1 / 3 is 0.6 again.
    m_ReloadTimeRemaining = (1 - progress) * fullReloadTime() / m_SpeedupConst;
}

void TutorialReloadGameManager::RebaseClock() {
    // The time the bar stood still does not count.
    m_ReloadedOn = m_SpeedupConst * m_ReloadTimeRemaining + clock();
}

// Changes the rate without moving the line. With 1.5 of 3 seconds left, a factor of one third
// stretches the rest to 4.5 seconds, and 1 - 4.5 / 3 / 3 is still 0.5. It does nothing before a
// reload has been taken over, for a factor of zero or less, or once the bar runs faster than
// normal, so a slow-down cannot undo a reward.
void TutorialReloadGameManager::SpeedupReload(float speedMult) {
    if (m_ReloadedOn <= 0 || m_SpeedupConst > 1 || speedMult <= 0) return;
    m_SpeedupConst = speedMult;
    m_ReloadTimeRemaining = (m_ReloadedOn - clock()) / speedMult;
    m_ReloadedOn = clock() + m_ReloadTimeRemaining;
}

// More than a query: it refreshes m_ReloadTimeRemaining, and the call that finds the time run out
// fills the weapon and removes the overrides. The reload therefore finishes only if progress is
// asked for. While the bar is held the remaining time stays as it is, so the reload cannot finish
// then. A full reload time of zero reports 1.
float TutorialReloadGameManager::TutorialReloadProgress() {
    if (!m_ReloadPause) {
        m_ReloadTimeRemaining = m_ReloadedOn - clock();
        if (m_ReloadTimeRemaining <= 0) {
            if (m_WeaponSetup) m_WeaponSetup->InstantReload(m_ReloadAmmoBonus);
            m_ReloadAmmoBonus = 0;
            if (m_ReloadingMiniGame) m_ReloadingMiniGame->ResetReloadOverrideFunctions();
        }
    }
    const float full = fullReloadTime();
    return full > 0 ? 1 - m_ReloadTimeRemaining * m_SpeedupConst / full : 1;
}

// The value is as fresh as the last call of TutorialReloadProgress, which is where it is updated.
float TutorialReloadGameManager::TutorialReloadRemainingTime() const {
    // The speed factor is already in the remaining time, which the reload clock counts down second by second.
    return m_ReloadTimeRemaining;
}

void TutorialReloadGameManager::FreezeEnemies(bool freeze) {
    m_Freeze = freeze;
    if (!m_Spawner) return;
    // Loops over a copy, so the spawner's own list may change while aliens are being frozen.
    const auto snapshot = m_Spawner->aliens();
    for (const auto& zombie : snapshot)
        if (zombie && zombie->isAlive()) zombie->Freeze(freeze, true);
}

void TutorialReloadGameManager::FreezeSpawned(const Engine::Ref<Zombie>& zombie) {
    if (zombie) zombie->Freeze(m_Freeze, true);
}

void TutorialReloadGameManager::DisableWingmen(bool disable) {
    if (!m_PlayerController) return;
    if (const auto& first = m_PlayerController->wingmen1()) first->SetEnabled(!disable && m_Wingmen1Active);
    if (const auto& second = m_PlayerController->wingmen2()) second->SetEnabled(!disable && m_Wingmen2Active);
}

void TutorialReloadGameManager::StopMoving() {
    if (m_PlayerController && m_PlayerController->mover()) m_PlayerController->mover()->StopMoving();
}

void TutorialReloadGameManager::StartMoving() {
    if (m_PlayerController && m_PlayerController->mover()) m_PlayerController->mover()->StartMoving();
}

void TutorialReloadGameManager::IgnoreReloadTaps(bool ignore) {
    if (m_ReloadingMiniGameGui) m_ReloadingMiniGameGui->IgnoreInput(ignore);
}

void TutorialReloadGameManager::PulseZone(bool pulse) {
    if (!m_ReloadingMiniGameGui) return;
    if (pulse)
        m_ReloadingMiniGameGui->StartAnimateReloadZone();
    else
        m_ReloadingMiniGameGui->StopAnimateReloadZone();
}

// Only the first zone counts. Without zones the result is 0, where the bar begins, so there is no
// stretch in which taps are ignored.
float TutorialReloadGameManager::ZoneStart() const {
    const auto* zones = m_ReloadingMiniGame ? m_ReloadingMiniGame->reloadingZones() : nullptr;
    return zones && !zones->empty() ? zones->front().minLimit : 0;
}

// The middle of the perfect part, not of the whole zone: limits of 0.5 and 0.7 give 0.6.
float TutorialReloadGameManager::ZoneMiddle() const {
    const auto* zones = m_ReloadingMiniGame ? m_ReloadingMiniGame->reloadingZones() : nullptr;
    if (!zones || zones->empty()) return 0;
    return (zones->front().perfectMaxLimit + zones->front().perfectMinLimit) * 0.5f;
}

float TutorialReloadGameManager::clock() const { return m_TimeScaler ? m_TimeScaler->unscaledPauseTime() : 0; }

float TutorialReloadGameManager::fullReloadTime() const { return m_WeaponSetup ? m_WeaponSetup->fullReloadTime : 0; }

// Clearing the flag makes a second call skip the removal. The base class is called in either case,
// as its subscriptions exist even if the lesson never started.
void TutorialReloadGameManager::CleanUp() {
    if (m_Subscribed) {
        if (m_Spawner) m_Spawner->AlienSpawned.Remove(this, &TutorialReloadGameManager::FreezeSpawned);
        if (m_ReloadingMiniGame) {
            m_ReloadingMiniGame->SuccessSpeedUpReloading.Remove(this, &TutorialReloadGameManager::ReloadingSuccess);
            m_ReloadingMiniGame->StartReloading.Remove(this, &TutorialReloadGameManager::ReloadingStarted);
            m_ReloadingMiniGame->FailedToSpeedUpReloading.Remove(this, &TutorialReloadGameManager::ReloadingFailed);
        }
        m_Subscribed = false;
    }
    TutorialGameManagerBase::CleanUp();
}

}  // namespace Kelvo

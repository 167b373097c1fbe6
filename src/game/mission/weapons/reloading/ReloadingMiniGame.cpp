/*
 * Connects the player weapon's reloads to the tap rules and passes the outcome on. The mission's
 * start leads to Follow, which subscribes to the weapon; each started reload then reaches
 * SetSetup, which prepares a round. DoUpdate feeds the bar's progress to the provider and closes
 * the reload when the bar is full. The provider calls back with success or failure, which updates
 * the counters, speeds the weapon's reload up on success and raises the events.
 */
#include "game/mission/weapons/reloading/ReloadingMiniGame.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/menu/chrome/KelvoVibrations.h"
#include "game/mission/player/PlayerController.h"
#include "game/mission/weapons/PlayerWeapon.h"
#include "game/mission/weapons/controllers/WeaponController.h"
#include "game/mission/weapons/fire/WeaponFireSetup.h"
#include "game/start/events/MissionEndEvents.h"
#include "game/start/events/MissionStartEvents.h"
#include "game/start/settings/SettingsManager.h"

namespace Kelvo {

KELVO_REGISTER(ReloadingMiniGame);
KELVO_REGISTER(ReloadingMinigameConfig);

void ReloadingMiniGame::Construct(Engine::Ref<PlayerController> player, Engine::Ref<SettingsManager> settings) {
    m_PlayerController = std::move(player);
    m_SettingsManager = std::move(settings);
}

Engine::Task<> ReloadingMiniGame::InitAsync() {
    disposables().Add(eventAggregator().Subscribe<MissionStartedEvent>(this, &ReloadingMiniGame::OnMissionStarted));
    disposables().Add(
        eventAggregator().Subscribe<BeforeMissionEndedEvent>(this, &ReloadingMiniGame::OnBeforeMissionEnded));
    return GameManager::InitAsync();
}

void ReloadingMiniGame::OnMissionStarted(const Engine::Ref<MissionStartedEvent>&) {
    auto controller = m_PlayerController ? m_PlayerController->weaponController() : Engine::Ref<WeaponController>();
    if (controller) Follow(controller->playerWeapon());
}

void ReloadingMiniGame::Follow(const Engine::Ref<PlayerWeapon>& weapon) {
    // Dropping the old subscriptions first means that following the same weapon again does not
    // leave its handlers registered twice. A null weapon just ends the following.
    Unfollow();
    if (!weapon) return;
    m_PlayerWeapon = weapon;
    weapon->ReloadingStarted.Add(this, &ReloadingMiniGame::SetSetup);
    weapon->ReloadingContinue.Add(this, &ReloadingMiniGame::ContinueSetup);
    weapon->InstantReloadAction.Add(this, [this](bool perfect) {
        m_IsGameActive = false;
        InstantReload.Raise(perfect);
    });
    // The handler reads the counters through the member each time it fires, so it writes to the
    // fresh object assigned below, not to the one in place when it subscribed.
    if (auto setup = weapon->fireSetup())
        setup->AmmoChanged.Add(this,
                               [this](int32_t current, int32_t) { m_ReloadAnalyticsInfo->ammoRemaining = current; });
    ResetReloadOverrideFunctions();
    m_ReloadAnalyticsInfo = Engine::New<ReloadAnalyticsInfo>();
    m_Initialized = true;
}

// The default sources look at m_WeaponSetup on every call, so they follow it from reload to reload
// without being set again.
void ReloadingMiniGame::ResetReloadOverrideFunctions() {
    // Between reloads the bar is full and no time is left.
    m_ReloadProgressFunc = [this] { return m_WeaponSetup ? m_WeaponSetup->GetReloadProgress() : 1.0f; };
    m_ReloadTimeRemainFunc = [this] { return m_WeaponSetup ? m_WeaponSetup->GetRemainingSeconds() : 0.0f; };
}

// Undoes each subscription made in Follow. The weapon reference is cleared last because the
// removals go through it, and a second call returns at once.
void ReloadingMiniGame::Unfollow() {
    if (!m_PlayerWeapon) return;
    m_PlayerWeapon->ReloadingStarted.RemoveAll(this);
    m_PlayerWeapon->ReloadingContinue.RemoveAll(this);
    m_PlayerWeapon->InstantReloadAction.RemoveAll(this);
    if (auto setup = m_PlayerWeapon->fireSetup()) setup->AmmoChanged.RemoveAll(this);
    m_PlayerWeapon = {};
}

// The weapon's handlers capture this object, so they must be gone before it is.
void ReloadingMiniGame::OnDestroy() { Unfollow(); }

void ReloadingMiniGame::SetSetup(WeaponFireSetup* setup) {
    m_WeaponSetup = Engine::Ref<WeaponFireSetup>(setup);
    if (!m_Provider) {
        m_Provider = BaseReloadingMiniGameProvider::CreateProviderFor();
        m_Provider->SetOwner(this, m_Setup);
    }
    // Raised once the provider exists but before the zones are laid out, so a listener can still
    // change what the layout reads, such as the perfect part's scale. StartReloading comes after
    // Prepare, when the new zones can be drawn.
    BeforeStartReloading.Raise();
    m_Provider->Prepare();
    m_IsGameActive = true;
    // Counts a reload begun with cartridges left: at 3 remaining it is manual, at 0 it is not.
    if (m_ReloadAnalyticsInfo->ammoRemaining > 0) ++m_ReloadAnalyticsInfo->manualReload;
    StartReloading.Raise();
}

void ReloadingMiniGame::ContinueSetup(WeaponFireSetup* setup) {
    // Only the setup is replaced; without a Prepare, the zones and the state of the round stay as
    // they were.
    m_WeaponSetup = Engine::Ref<WeaponFireSetup>(setup);
    ContinueReloading.Raise();
}

void ReloadingMiniGame::DoUpdate() {
    if (!m_Initialized) return;
    const float scale = Engine::Time::timeScale();
    const float now = progress();
    // Fires on the first running frame after a pause, if the bar is not yet full. The flag is
    // updated only afterwards, since this test needs the previous frame's value.
    if (now < 1 && scale > 0 && m_WasPaused) ContinueReloading.Raise();
    m_WasPaused = scale <= 0;
    // The provider goes before the end check, so when one long frame carries the bar from inside
    // the zone to 1, the miss is still reported ahead of EndReloading.
    if (m_IsGameActive && m_Provider) m_Provider->Update(now);
    if (now >= 1 && m_WeaponSetup) {
        // An empty setup makes the default progress read 1 from now on, and the test for a setup
        // above is what keeps EndReloading from being raised again every frame.
        m_WeaponSetup = {};
        m_IsGameActive = false;
        EndReloading.Raise();
    }
}

bool ReloadingMiniGame::ProcessClick(bool tapStart, bool invokeByAutoplay) {
    if (!m_Provider) {
        Engine::Log::Error("unimplemented reloading mini-game!");
        return false;
    }
    return m_Provider->ProcessTap(tapStart, invokeByAutoplay);
}

void ReloadingMiniGame::Vibrate(bool allowed) const {
    if (allowed && m_SettingsManager && m_SettingsManager->data() && m_SettingsManager->data()->haptics())
        KelvoVibrations::SmallVibration();
}

void ReloadingMiniGame::Succeeded(float speedup, bool perfect) {
    m_IsGameActive = false;
    if (m_WeaponSetup) m_WeaponSetup->SpeedupReload(speedup, perfect);
    SuccessSpeedUpReloading.Raise(perfect);
    SuccessSpeedUpCompleted.Raise(perfect);
}

void ReloadingMiniGame::SuccessMiniGame(float successRate) {
    Vibrate(true);
    ++m_ReloadAnalyticsInfo->reloadGood;
    // The rate scales only the gain above normal speed. With a speedup of 5, a rate of 1 gives 5
    // and a rate of 0.5 gives 1 + 4 * 0.5 = 3.
    Succeeded(1 + (m_Setup->speedupOnSuccess - 1) * successRate, false);
}

void ReloadingMiniGame::SuccessMiniGameGood(float successRate) {
    Vibrate(true);
    ++m_ReloadAnalyticsInfo->reloadGood;
    Succeeded(1 + (m_Setup->speedupOnGood - 1) * successRate, false);
}

// Autoplay gets the same speedup and events as a player, but no vibration and no place in the
// perfect count.
void ReloadingMiniGame::SuccessMiniGamePerfect(bool isInvokedByAutoplay) {
    Vibrate(!isInvokedByAutoplay);
    if (!isInvokedByAutoplay) ++m_ReloadAnalyticsInfo->reloadPerfect;
    Succeeded(m_Setup->speedupOnPerfect, true);
}

// `pressed` tells a mistimed tap from a bar that ran past the zone, and each has its own counter.
// The weapon's setup is left alone, so DoUpdate still sees the reload through to its end.
void ReloadingMiniGame::FailedMiniGame(int index, bool pressed) {
    m_IsGameActive = false;
    ++(pressed ? m_ReloadAnalyticsInfo->reloadFailPressed : m_ReloadAnalyticsInfo->reloadFails);
    FailedToSpeedUpReloading.Raise(index, pressed);
    ReloadFailed.Raise(pressed);
}

void ReloadingMiniGame::OnBeforeMissionEnded(const Engine::Ref<BeforeMissionEndedEvent>&) {
    eventAggregator().Publish(m_ReloadAnalyticsInfo);
}

}  // namespace Kelvo

#pragma once
#include <functional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/tasks/Disposable.h"
#include "framework/core/scenes/GameManager.h"
#include "game/mission/weapons/reloading/BaseReloadingMiniGameProvider.h"
#include "game/mission/weapons/reloading/ReloadingMinigameConfig.h"

namespace Kelvo {

class BeforeMissionEndedEvent;
class MissionStartedEvent;
class PlayerController;
class PlayerWeapon;
class SettingsManager;
class WeaponFireSetup;

/// The active reload of the player's weapon. While the bar fills, a tap in its zone speeds the rest of the reload
/// up and grants bonus cartridges, more in the zone's perfect part; a tap outside it, or letting the bar pass it,
/// fails and the reload runs its normal length. The reload widget draws `reloadingZones` against `progress` and
/// forwards taps to `ProcessClick`; the hands and challenges listen to the outcome.
class ReloadingMiniGame : public Tarnwick::Core::GameManager {
public:
    /// One mission's reload counters, published before the mission ends.
    class ReloadAnalyticsInfo : public Engine::Object {
    public:
        int32_t ammoRemaining = 0;
        int32_t manualReload = 0;
        int32_t reloadGood = 0;
        int32_t reloadPerfect = 0;
        int32_t reloadFails = 0;
        int32_t reloadFailPressed = 0;
    };

    static void Describe(Engine::Type<ReloadingMiniGame>& type) {
        type.Name("Kelvo::ReloadingMiniGame")
            .Base<Tarnwick::Core::GameManager>()
            .Field("fastReloadZonesAmount", &ReloadingMiniGame::fastReloadZonesAmount)
            .Field("setup", &ReloadingMiniGame::m_Setup);
    }
    void Construct(Engine::Ref<PlayerController> player, Engine::Ref<SettingsManager> settings);
    Engine::Task<> InitAsync() override;
    void DoUpdate() override;

    /// A touch's beginning (`tapStart`) or a later phase of it; true when the touch is taken.
    bool ProcessClick(bool tapStart, bool invokeByAutoplay);
    bool InReloadZone() const { return m_Provider && m_Provider->InReloadZone(progress()); }
    void ReloadProgressChange(std::function<float()> source) { m_ReloadProgressFunc = std::move(source); }
    void ReloadTimeRemainingChange(std::function<float()> source) { m_ReloadTimeRemainFunc = std::move(source); }
    void ResetReloadOverrideFunctions();

    /// Follows this weapon's reloads; the mission's start calls it for the player's weapon.
    void Follow(const Engine::Ref<PlayerWeapon>& weapon);

    // The provider's reports.
    void FailedMiniGame(int index, bool pressed);
    void SuccessMiniGame(float successRate);
    void SuccessMiniGameGood(float successRate);
    void SuccessMiniGamePerfect(bool isInvokedByAutoplay);
    void SuccessZone(int index) { SuccessZoneSpeedUp.Raise(index); }
    void SuccessZoneStart(int index) { SuccessZoneStartHold.Raise(index); }

    float progress() const { return m_ReloadProgressFunc ? m_ReloadProgressFunc() : 1; }
    float remainingSeconds() const { return m_ReloadTimeRemainFunc ? m_ReloadTimeRemainFunc() : 1; }
    float startProgressToNotFail() const { return m_WeaponSetup && m_Setup ? m_Setup->startSafePart : 0.1f; }
    const std::vector<ReloadingZone>* reloadingZones() const {
        return m_Provider ? m_Provider->reloadingZones() : nullptr;
    }
    bool isGameActive() const { return m_IsGameActive; }
    const Engine::Ref<WeaponFireSetup>& weaponSetup() const { return m_WeaponSetup; }
    const Engine::Ref<ReloadAnalyticsInfo>& reloadAnalyticsInfo() const { return m_ReloadAnalyticsInfo; }
    const Engine::Ref<BaseReloadingMiniGameProvider>& provider() const { return m_Provider; }

    Engine::Event<> BeforeStartReloading;
    Engine::Event<> StartReloading;
    Engine::Event<> ContinueReloading;
    Engine::Event<int> SuccessZoneSpeedUp;
    Engine::Event<int> SuccessZoneStartHold;
    Engine::Event<bool> SuccessSpeedUpReloading;
    Engine::Event<int, bool> FailedToSpeedUpReloading;
    /// Instant reloads of the followed weapon, as the weapon reports them.
    Engine::Event<bool> InstantReload;
    Engine::Event<> EndReloading;
    Engine::Event<bool> ReloadFailed;
    Engine::Event<bool> SuccessSpeedUpCompleted;

    int fastReloadZonesAmount = 1;

private:
    void OnMissionStarted(const Engine::Ref<MissionStartedEvent>& started);
    void OnBeforeMissionEnded(const Engine::Ref<BeforeMissionEndedEvent>& ending);
    void OnDestroy() override;
    void Unfollow();
    void SetSetup(WeaponFireSetup* setup);
    void ContinueSetup(WeaponFireSetup* setup);
    void Succeeded(float speedup, bool perfect);
    void Vibrate(bool allowed) const;

    Engine::Ref<ReloadingMinigameConfig> m_Setup = Engine::New<ReloadingMinigameConfig>();
    std::function<float()> m_ReloadProgressFunc;
    std::function<float()> m_ReloadTimeRemainFunc;
    Engine::Ref<PlayerController> m_PlayerController;
    Engine::Ref<SettingsManager> m_SettingsManager;
    Engine::Ref<PlayerWeapon> m_PlayerWeapon;
    bool m_WasPaused = false;
    bool m_IsGameActive = false;
    bool m_Initialized = false;
    Engine::Ref<WeaponFireSetup> m_WeaponSetup;
    Engine::Ref<ReloadAnalyticsInfo> m_ReloadAnalyticsInfo = Engine::New<ReloadAnalyticsInfo>();
    Engine::Ref<BaseReloadingMiniGameProvider> m_Provider;
};

}  // namespace Kelvo

#pragma once
#include <string>

#include "engine/core/Event.h"
#include "framework/core/scenes/GameManager.h"
#include "game/start/ads/AdLocalData.h"
#include "game/start/ads/AdMediation.h"

namespace Tarnwick::Core {
class ConfigurationsModule;
class PersistenceModule;
class IGetDataServerAction;
}  // namespace Tarnwick::Core

namespace Kelvo {

class AdsConfig;
enum class AdsConfigIds;
class CampaignManager;
class InterstitialAdsConfig;
class MissionEndedEvent;
class MissionsStringConfig;
class PlayerManager;
class VipManager;

/// The game's one way to ads. A feature asks whether a rewarded ad is ready, shows one under its placement name
/// and learns from `AdClosed` whether the player earned the reward, which it then grants itself. The manager also
/// decides when an interstitial is due after campaign missions, and exposes the ad limits of the ad tables.
class AdvertisementManager : public Tarnwick::Core::GameManager {
public:
    static constexpr const char* AlienGiftClaim = "Alien_Gift_Claim";
    static constexpr const char* AlienGiftOpen = "Alien_Gift_Open";
    static constexpr const char* AllianceStoreRestock = "Alliance_Store_Restock";
    static constexpr const char* ArenaStoreRestock = "Arena_Store_Restock";
    static constexpr const char* BlackMarketRestock = "Blackmarket_Store_Restock";
    static constexpr const char* CalendarDoubleReward = "Calendar_Double_Reward";
    static constexpr const char* CampaignHardGold = "Campaign_Hard_Gold";
    static constexpr const char* CampaignHardQuickWin = "Campaign_Hard_Mission_Quickwin";
    static constexpr const char* CampaignNormalBucks = "Campaign_Normal_Bucks";
    static constexpr const char* CampaignNormalQuickWin = "Campaign_Normal_Mission_Quickwin";
    static constexpr const char* DailyGoldMissedReward = "Daily_Gold_Missed_Reward";
    static constexpr const char* EnergyRefill = "Energy_Refill";
    static constexpr const char* DailyTaskEnergy = "Task_Energy";
    static constexpr const char* DailyTaskGold = "Task_Gold";
    static constexpr const char* DailyTaskIntel = "Task_Intel";
    static constexpr const char* DailyTaskReward = "Task_Reward";
    static constexpr const char* DarkZoneBucks = "Dark_Zone_Bucks";
    static constexpr const char* DarkZoneStoreRestock = "Dark_Zone_Store_Restock";
    static constexpr const char* Interstitials = "Interstitials";
    static constexpr const char* MissionBuff = "Mission_Buff";
    static constexpr const char* MissionRevive = "Mission_Revive";
    static constexpr const char* MultiplayerStoreRestock = "Versus_Store_Restock";
    static constexpr const char* OpenCrateAgain = "Open_Crate_Again";
    static constexpr const char* RaidDoubleBucks = "Raid_Double_Bucks";
    static constexpr const char* RaidHeroCard = "Raid_Hero_Card";
    static constexpr const char* RaidTimeReduction = "Raid_Time_Reduction";
    static constexpr const char* SkillPointsRefill = "Skill_Points_Refill";
    static constexpr const char* SpinDoubleReward = "Spin_Double_Reward";

    static void Describe(Engine::Type<AdvertisementManager>& type) {
        type.Name("Kelvo::AdvertisementManager").Base<Tarnwick::Core::GameManager>();
    }
    void Construct(Engine::Ref<Tarnwick::Core::ConfigurationsModule> configurations,
                   Engine::Ref<Tarnwick::Core::PersistenceModule> persistence, Engine::Ref<CampaignManager> campaigns,
                   Engine::Ref<VipManager> vipManager, Engine::Ref<PlayerManager> playerManager,
                   Engine::Ref<AdMediation> mediation);

    Engine::Task<> InitAsync() override;
    void Dispose() override;

    /// A rewarded ad ended (true: the reward was earned), or an interstitial started (false) or was shown (true).
    Engine::Event<const std::string&, bool> AdClosed;
    /// A rewarded ad became ready or stopped being ready.
    Engine::Event<> AdStateUpdate;

    bool isAdAvailable() const { return m_AdMediation->isRewardedAdAvailable(); }
    bool isInterstitialAdAvailable() const { return m_AdMediation->isInterstitialAdAvailable(); }
    /// Whether a rewarded ad pays at once, without being watched. No product the game sells waives the ads, so
    /// every rewarded ad is watched; the screens still choose their ad icon by it.
    bool isInstantAds() const { return false; }
    /// An ad the manager started is on screen; the mission does not pause the game for it.
    bool isWatchingAd() const { return m_IsWatchingAd; }
    bool interstitialsActiveForPlayer() const;
    bool shouldShowInterstitial() const;
    bool showBuffAd() const;

    /// Shows a rewarded ad for a placement; the outcome comes through `AdClosed`.
    void WatchAd(const std::string& source);
    void WatchInterstitialAd();
    /// Counts one watched mission-buff ad.
    void WatchedMissionBuffAd();

    bool interstitialsEnabled() const;
    int32_t interstitialsUnlockMissionId() const;
    int32_t campaignNormalBucksMultiplier() const;
    int32_t skillPointsAdRefillMax() const;
    bool darkZoneBucksAdEnabled() const;
    int32_t darkZoneBucksAdMultiplier() const;
    int32_t darkZoneBucksAdLimitPerReset() const;
    int32_t darkZoneBucksAdMaxStage() const;
    bool normalCampaignQuickWinAdEnabled() const;
    int32_t normalCampaignQuickWinAdWins() const;
    int32_t normalCampaignQuickWinAdLimitPerDay() const;
    bool energyRefillAdEnabled() const;
    int32_t energyRefillAdLimitPerDay() const;
    int32_t energyRefillAdMaxVip() const;
    bool missionBuffAdEnabled() const;
    int32_t missionBuffAdLimitPerDay() const;
    float missionBuffAdDamage() const;
    float missionBuffAdHealth() const;

    const InterstitialAdsLocalData& interstitialRecord() const { return *m_InterstitialAdsLocalData; }

private:
    void ReadTables();
    void OnPlayerDataLoaded(const Engine::Ref<Tarnwick::Core::IGetDataServerAction>& action);
    void OnMissionEnded(const Engine::Ref<MissionEndedEvent>& ended);
    void OnRewardAdClosed(bool earned, const std::string& placement);
    void OnRewardedAdUpdatedState();
    void OnInterstitialAdProcessed(AdMediation::ShowInterstitialResponse response);
    void RestartInterstitialGap();
    /// The interstitial gap runs on the server's clock, like every other timed rule, not on the device's.
    double serverNow() const;
    void PreloadAds();
    int32_t AdsInteger(AdsConfigIds row) const;
    bool AdsSwitch(AdsConfigIds row) const;

    Engine::Ref<Tarnwick::Core::ConfigurationsModule> m_ConfigurationModule;
    Engine::Ref<Tarnwick::Core::PersistenceModule> m_PersistenceModule;
    Engine::Ref<CampaignManager> m_CampaignManager;
    Engine::Ref<VipManager> m_VipManager;
    Engine::Ref<PlayerManager> m_PlayerManager;
    Engine::Ref<MissionsStringConfig> m_MissionsStringConfig;
    Engine::Ref<InterstitialAdsConfig> m_InterstitialsConfig;
    Engine::Ref<AdsConfig> m_AdsConfig;
    Engine::Ref<InterstitialAdsLocalData> m_InterstitialAdsLocalData = Engine::New<InterstitialAdsLocalData>();
    Engine::Ref<MissionAdvertisementLocalData> m_MissionAdvertisementLocalData =
        Engine::New<MissionAdvertisementLocalData>();
    bool m_PreviousAdAvailability = false;
    Engine::Ref<AdMediation> m_AdMediation;
    bool m_IsWatchingAd = false;
};

}  // namespace Kelvo

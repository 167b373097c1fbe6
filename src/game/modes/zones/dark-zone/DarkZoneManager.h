#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "framework/core/scenes/GameManager.h"
#include "game/modes/missions/LastPlayRewards.h"
#include "game/modes/zones/dark-zone/DarkZoneData.h"
#include "game/modes/zones/dark-zone/DarkZoneMission.h"
#include "game/modes/zones/dark-zone/DarkZoneStageBase.h"
#include "game/start/data/IKelvoDataManager.h"

namespace Tarnwick::Core {
class ConfigurationsModule;
class LocalizationModule;
class ServerModule;
}  // namespace Tarnwick::Core

namespace Kelvo {

class AdvertisementManager;
class GameModesUnlockManager;
class KelvoAnalyticsManager;
class PlayerDetailManager;
class StoresManager;
class CampaignManager;
class EnemyIntroductionManager;
class GameReward;
class GameRewardParsing;
class HeroManager;
class MissionEndedEvent;
class MissionManager;
class PlayerManager;
class VipManager;
class Wallet;

/// The dark zone's service: it owns the player's record and feeds it the player data, plays a mission (download,
/// stamina, the create request, the mission, the end request), quick-wins, claims stage rewards, buys refreshes
/// and abyssal stages, and pays the soft-currency ad bonus. It keeps the last result for the end screens.
class DarkZoneManager : public Tarnwick::Core::GameManager, public IKelvoDataManager {
public:
    static constexpr int32_t MAX_MISSION_NUMBER = 3;

    static void Describe(Engine::Type<DarkZoneManager>& type) {
        type.Name("Kelvo::DarkZoneManager").Base<Tarnwick::Core::GameManager>().Interface<IKelvoDataManager>();
    }
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::ConfigurationsModule>> configurations,
                   Engine::Optional<Engine::Ref<PlayerManager>> playerManager,
                   Engine::Optional<Engine::Ref<MissionManager>> missionManager,
                   Engine::Optional<Engine::Ref<GameRewardParsing>> rewardParsing,
                   Engine::Optional<Engine::Ref<Wallet>> wallet,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::ServerModule>> serverModule,
                   Engine::Optional<Engine::Ref<HeroManager>> heroManager = {},
                   Engine::Optional<Engine::Ref<CampaignManager>> campaignManager = {},
                   Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization = {},
                   Engine::Optional<Engine::Ref<VipManager>> vipManager = {},
                   Engine::Optional<Engine::Ref<EnemyIntroductionManager>> introductionManager = {},
                   Engine::Optional<Engine::Ref<AdvertisementManager>> advertisements = {},
                   Engine::Optional<Engine::Ref<StoresManager>> stores = {},
                   Engine::Optional<Engine::Ref<PlayerDetailManager>> playerDetail = {},
                   Engine::Optional<Engine::Ref<KelvoAnalyticsManager>> analytics = {},
                   Engine::Optional<Engine::Ref<GameModesUnlockManager>> unlocks = {});

    Engine::Task<> InitAsync() override;
    void Dispose() override;
    void ProcessPlayerData(Engine::Ref<GetKelvoDataResult> reply) override;

    /// An abyssal stage was bought.
    Engine::Event<const Engine::Ref<AbyssalZoneStage>&> StageUnlock;
    /// The soft-currency ad bonus was paid out.
    Engine::Event<> GainRewardFromAd;

    /// Downloads the mission's content, spends the team's stamina, asks the server for the game and starts it:
    /// false when the content cannot be had (then nothing else happened), else true once the request is queued.
    Engine::Task<bool> LoadDarkZone(Engine::Ref<DarkZoneMission> darkZone);
    /// Wins the mission at once for quick-win tickets; the caller checks the lock and the tickets.
    void QuickPlayDarkZone(Engine::Ref<DarkZoneMission> darkZone, int32_t ticketCost);
    /// Grants the last result's rewards on the device, once.
    void ClaimLastDarkZoneRewardsLocal() { m_LastDarkZoneRewards.ClaimLocally(); }
    void ClaimStageRewards(DarkZoneStageBase& stage);
    /// The mission a win of this one opens; none after the ladder's last.
    Engine::Ref<DarkZoneMission> GetNextDarkZone(const DarkZoneMission& darkZone) const;
    /// A new ladder for `price` gold; the caller checks the allowance and the balance.
    Engine::Task<> BuyRefresh(int32_t price, std::optional<std::string> saleId);
    /// Buys an abyssal stage for its tickets; the caller checks the balance.
    void PurchaseAbyssalZone(const Engine::Ref<AbyssalZoneStage>& stage);
    void SetSeenAbyssal();
    Engine::Task<> SendGameEndToServerAsync(Engine::Ref<DarkZoneMission> mission, bool won, bool showEndScreen);

    int32_t adBucksMultiplier() const;
    /// The number of regular stages.
    int32_t maxDarkZoneStage() const;
    const Engine::Ref<DarkZoneData>& data() const { return m_Data; }
    /// Every stage of the ladder, regular first.
    const std::vector<Engine::Ref<DarkZoneStageBase>>& allStages() const { return m_Data->allStages(); }
    const Engine::Ref<DarkZoneMission>& currentDarkZone() const { return m_CurrentDarkZone; }
    const std::vector<Engine::Ref<GameReward>>& lastDarkZoneRewards() const { return m_LastDarkZoneRewards.rewards(); }
    bool lastDarkZoneWon() const { return m_LastDarkZoneWon; }
    bool showBonusBucksForAd() const { return m_ShowBonusBucksForAd; }
    /// The last result's soft currency may be multiplied for an ad now: offered, and an ad to show.
    bool canWatchBucksAd() const;
    /// Plays the ad that multiplies the last result's soft currency; its close pays it.
    void WatchBucksAd();
    bool wasMidnight() const { return m_WasMidnight; }

private:
    void OnMissionEnded(const Engine::Ref<MissionEndedEvent>& ended);
    void OnAdClosed(const std::string& source, bool earnedReward);
    /// Asks the server for the game of the mission's team; true once it agreed.
    Engine::Task<bool> SendCreateGameAsync(Engine::Ref<DarkZoneMission> darkZone);
    Engine::Task<> StartWhenCreated(Engine::Ref<DarkZoneMission> darkZone);
    bool OffersAdBonus(const DarkZoneMission& mission, bool won) const;
    void CountStageEnd(const DarkZoneMission& mission);
    void ScheduleReload();

    Engine::Ref<Tarnwick::Core::ConfigurationsModule> m_Configurations;
    Engine::Ref<PlayerManager> m_PlayerManager;
    Engine::Ref<MissionManager> m_MissionManager;
    Engine::Ref<GameRewardParsing> m_RewardParsing;
    Engine::Ref<Wallet> m_Wallet;
    Engine::Ref<Tarnwick::Core::ServerModule> m_ServerModule;
    Engine::Ref<HeroManager> m_HeroManager;
    Engine::Weak<CampaignManager> m_CampaignManager;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<VipManager> m_VipManager;
    Engine::Ref<EnemyIntroductionManager> m_IntroductionManager;
    Engine::Ref<AdvertisementManager> m_Advertisements;
    Engine::Ref<StoresManager> m_Stores;
    Engine::Ref<PlayerDetailManager> m_PlayerDetail;
    Engine::Weak<GameModesUnlockManager> m_Unlocks;
    Engine::Ref<KelvoAnalyticsManager> m_Analytics;

    Engine::Ref<DarkZoneData> m_Data = Engine::New<DarkZoneData>();
    Engine::Ref<DarkZoneMission> m_CurrentDarkZone;
    LastPlayRewards m_LastDarkZoneRewards;
    bool m_LastDarkZoneWon = false;
    bool m_ShowBonusBucksForAd = false;
    bool m_WasMidnight = false;
};

}  // namespace Kelvo

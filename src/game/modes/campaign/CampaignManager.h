#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/tasks/Completion.h"
#include "framework/core/scenes/GameManager.h"
#include "game/modes/campaign/CampaignMission.h"
#include "game/modes/campaign/looks/FirstTimeWingMenSlot.h"
#include "game/modes/missions/LastPlayRewards.h"
#include "game/start/data/IKelvoDataManager.h"

namespace Engine {
class Container;
}
namespace Tarnwick::Core {
class ConfigurationsModule;
class IGetDataServerAction;
class ServerModule;
}  // namespace Tarnwick::Core

namespace Kelvo {

class AdvertisementManager;
class Card;
class ClaimDistrictCrateAction;
class DistrictCratesConfig;
class EndGameReward;
class EnergyManager;
class GameRewardParsing;
class HeroManager;
class MissionChallengeConfig;
class MissionEndedEvent;
class MissionManager;
class MissionsConfig;
class MissionsStringConfig;
class PlayerManager;
class VipManager;
class TutorialManager;
class EnemyIntroductionManager;
class Wallet;
class CampaignDistrictBase;

/// The online campaign: it rebuilds every mission from the missions table each time the player data is loaded,
/// keeps the progress record, holds the chosen difficulty and the state of the last play, and answers the
/// look-ups of screens, dialogs and shortcuts. Missions are new objects after each rebuild, so holders of one
/// fetch it again by id on `CampaignsCreated`.
class CampaignManager : public Tarnwick::Core::GameManager, public IKelvoDataManager {
public:
    using Difficulty = CampaignMissionBase::Difficulty;
    static constexpr int32_t HARD_CAMPAIGN_LIMIT = 3;
    static constexpr int32_t MAX_MISSION_STARS = 3;
    static constexpr const char* kWorldDefinitionsName = "WorldLooks";

    static void Describe(Engine::Type<CampaignManager>& type) {
        type.Name("Kelvo::CampaignManager")
            .Base<Tarnwick::Core::GameManager>()
            .Interface<IKelvoDataManager>()
            .Field("wingMenOverrides", &CampaignManager::wingMenOverrides);
    }
    void Construct(Engine::Optional<Engine::Ref<Engine::Container>> container,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::ConfigurationsModule>> configurations,
                   Engine::Optional<Engine::Ref<GameRewardParsing>> rewardParsing,
                   Engine::Optional<Engine::Ref<PlayerManager>> playerManager,
                   Engine::Optional<Engine::Ref<VipManager>> vipManager,
                   Engine::Optional<Engine::Ref<MissionManager>> missionManager = {},
                   Engine::Optional<Engine::Ref<EnergyManager>> energyManager = {},
                   Engine::Optional<Engine::Ref<Tarnwick::Core::ServerModule>> serverModule = {},
                   Engine::Optional<Engine::Ref<Wallet>> wallet = {},
                   Engine::Optional<Engine::Ref<AdvertisementManager>> advertisementManager = {},
                   Engine::Optional<Engine::Ref<HeroManager>> heroManager = {},
                   Engine::Optional<Engine::Ref<TutorialManager>> tutorialManager = {},
                   Engine::Optional<Engine::Ref<EnemyIntroductionManager>> introductionManager = {});

    Engine::Task<> InitAsync() override;
    void Dispose() override;
    void ProcessPlayerData(Engine::Ref<GetKelvoDataResult> reply) override;

    Engine::Event<> CampaignsCreated;
    Engine::Event<Difficulty> DifficultyChanged;
    Engine::Event<> UpdateCampaignScreenHardLockGui;
    Engine::Event<int32_t> HardCampaignReset;
    Engine::Event<> UpdateEndScreenRewardsAfterAd;
    Engine::Event<Engine::Ref<CampaignMission>> CampaignQuickWinAdRewardReceived;

    /// Builds every mission again from the tables; run on each completed player-data load.
    void CreateCampaigns();
    void SetDifficulty(Difficulty value);

    /// Launches the mission with no ad buff: true once the launch went ahead, false when its content is missing.
    Engine::Task<bool> LoadMission(Engine::Ref<CampaignMission> mission);
    /// Launches the mission with the buff a rewarded ad bought; such a play spends no energy on the device.
    void LoadAdMission(Engine::Ref<CampaignMission> mission, BuffType buffType);
    void ReplayCampaign();
    /// Grants the last play's rewards on the device, once, whichever way the player leaves its end screen.
    void ClaimLastCampaignRewardsLocal() { m_LastCampaignRewards.ClaimLocally(); }
    /// The gold price of the next Hard reset of the day: the price list's entry for the resets bought, its last
    /// entry beyond it, 0 for an empty list.
    int32_t GetHardCampaignResetPrice(const CampaignMission& mission) const;
    bool CanResetHardCampaign(const CampaignMission& mission) const {
        return mission.resetsPurchased() < maxHardCampaignResets();
    }
    /// Gives the mission its day's Hard plays back for gold, on the device at once and on the server with the
    /// next batch.
    void ResetHardCampaignWins(int32_t missionId, int32_t cost, const std::optional<std::string>& saleId);
    /// Wins the mission `count` times at once in the current difficulty: tickets and energy are spent (neither for
    /// an ad, no energy in the tutorial), the rewards are rolled and granted on the device, and the server hears of
    /// it with the next batch. A tutorial's quick win holds at least `minCardCount` of `requiredCard` and at least
    /// `minBucks` bucks. Stars do not change.
    void QuickPlayMission(Engine::Ref<CampaignMission> mission, int32_t count, bool isAdReward, bool isTutorial = false,
                          Engine::Ref<Card> requiredCard = {}, int32_t minCardCount = 0, int32_t minBucks = 0);
    /// Shows the rewarded ad of a quick-win placement; a rewarded close quick-wins the mission.
    void WatchAdForQuickWin(const std::string& adId, Engine::Ref<CampaignMission> mission);
    /// An ad is ready, fewer missions than the day's limit had a Hard quick win for an ad, and this one had none.
    bool CanQuickWinHardCampaignWithAd(const CampaignMission& mission) const;
    /// Shows the rewarded ad that multiplies an end-screen reward; a rewarded close multiplies it.
    void WatchAdEndScreen(Engine::Ref<EndGameReward> reward);
    /// Marks the crate claimed at once, then asks the server for its rewards and grants them on the device; gives
    /// them, or none when the claim failed. `sent` hears of the request as it goes out.
    using DistrictCrateSent = std::function<void(const Engine::Ref<ClaimDistrictCrateAction>&)>;
    Engine::Task<std::vector<Engine::Ref<GameReward>>> ClaimDistrictCrate(Difficulty difficulty,
                                                                          Engine::Ref<CampaignDistrictBase> district,
                                                                          DistrictCrateSent sent = {});
    /// Records a play's stars and tells the server how it ended; publishes the end when the reply is in.
    Engine::Task<> SendGameEndToServerAsync(Engine::Ref<CampaignMission> mission, bool success, bool showEndScreen);
    void UpdateCampaignScreenHardLock() { UpdateCampaignScreenHardLockGui.Raise(); }

    virtual bool areCampaignsCreated() const { return !m_Campaigns.empty(); }
    /// The campaign mission of an id; none, with a logged error, before the first rebuild.
    virtual Engine::Ref<CampaignMission> GetCampaign(int32_t missionId) const;
    Engine::Ref<CampaignMission> GetNextCampaign(int32_t missionId) const;
    /// Where the campaign stands: the last mission open on normal and not yet won there; none when there is none.
    virtual Engine::Ref<CampaignMission> GetReachedMission() const;
    Engine::Ref<CampaignMission> GetPreviousCampaign(int32_t missionId) const;
    /// The mission of any row, the dark zone's included.
    Engine::Ref<CampaignMission> GetMission(int32_t missionId) const;
    /// Fills the mission's team with the strongest unlocked heroes that are not on a raid and reach its tier, for
    /// its leader and wing-men types and its enemies' elements; a shorter choice leaves the places empty.
    void SetAutoHeroesForCampaign(const Engine::Ref<CampaignMission>& mission) const;
    /// The crate reward of a district and difficulty, or none.
    Engine::Ref<GameReward> GetDistrictCrateReward(int32_t world, int32_t district, Difficulty difficulty) const;

    const std::vector<Engine::Ref<CampaignMission>>& campaigns() const { return m_Campaigns; }
    const std::vector<Engine::Ref<CampaignMission>>& missions() const { return m_Missions; }
    const Engine::Ref<MissionManagerData>& data() const { return m_Data; }
    const Engine::Ref<CampaignMission>& currentCampaign() const { return m_CurrentCampaign; }
    Difficulty difficulty() const { return m_Difficulty; }
    /// The rewards of the last play: the very list that the end request's reply fills.
    const std::vector<Engine::Ref<GameReward>>& lastCampaignRewards() const { return m_LastCampaignRewards.rewards(); }
    bool lastCampaignWon() const { return m_LastCampaignWon; }
    /// The last campaign mission ended with its first win.
    virtual bool lastCampaignFirstWin() const { return m_LastCampaignFirstWin; }
    const Engine::Ref<WorldLooks>& worldLooks() const { return m_WorldLooks; }
    Engine::Task<bool> waitForMissionCreation() const { return m_WaitForMissionCreation.task(); }

    int32_t maxHardCampaignResets() const;
    std::string campaignPositionsDefinitionName() const;
    float multiplierRecommendedPower() const;
    bool powerLockEnabled() const;
    int32_t normalDifficultyQuickWinCost() const;
    int32_t hardDifficultyQuickWinCost() const;
    int32_t doubleGoldHardMissionAdsLimit() const;
    bool bucksAdsEnabled() const;
    bool showBonusGoldForAd() const { return m_CanWatchAdGold; }
    bool showBonusBucksForAd() const { return m_CanWatchAdBucks; }
    bool showNormalQuickWinForAd() const;
    std::string worldDefinitionsName() const { return kWorldDefinitionsName; }

    Engine::Ref<FirstTimeWingMenSlot> wingMenOverrides;

private:
    void OnDataLoaded(const Engine::Ref<Tarnwick::Core::IGetDataServerAction>& action);
    void OnMissionEnded(const Engine::Ref<MissionEndedEvent>& ended);
    void OnAdClosed(const std::string& placement, bool rewarded);
    void MultiplyEndScreenReward(const std::string& placement);
    void GrantQuickWinAd(const std::string& placement);
    Engine::Task<bool> StartCurrentCampaign(BuffType buffType);
    Engine::Task<bool> SendCreateGame(int32_t missionId, BuffType buffType);
    Engine::Task<> StartWhenCreated(Engine::Ref<CampaignMission> mission, Engine::Task<bool> created);
    void CreateDistrictCrateRewards();
    Engine::Ref<CampaignMission> CampaignAround(int32_t missionId, int step) const;
    bool CheckCreated() const;
    std::string StringSetting(int index) const;
    int32_t IntSetting(int index) const;

    /// The scene's container, which holds the manager and the managers it hands to the missions.
    Engine::Weak<Engine::Container> m_Container;
    Engine::Ref<Tarnwick::Core::ConfigurationsModule> m_Configurations;
    Engine::Ref<GameRewardParsing> m_RewardParsing;
    Engine::Ref<PlayerManager> m_PlayerManager;
    Engine::Ref<VipManager> m_VipManager;
    Engine::Ref<MissionManager> m_MissionManager;
    Engine::Ref<EnergyManager> m_EnergyManager;
    Engine::Ref<Tarnwick::Core::ServerModule> m_ServerModule;
    Engine::Ref<Wallet> m_Wallet;
    // The ad manager holds this manager.
    Engine::Weak<AdvertisementManager> m_AdvertisementManager;
    Engine::Ref<AdvertisementManager> ads() const;
    Engine::Ref<HeroManager> m_HeroManager;
    Engine::Ref<TutorialManager> m_TutorialManager;
    Engine::Ref<EnemyIntroductionManager> m_IntroductionManager;
    Engine::Ref<MissionsConfig> m_MissionsConfig;
    Engine::Ref<MissionChallengeConfig> m_MissionChallengeConfig;
    Engine::Ref<MissionsStringConfig> m_MissionsStringConfig;
    Engine::Ref<DistrictCratesConfig> m_DistrictCratesConfig;

    std::vector<Engine::Ref<CampaignMission>> m_Campaigns;
    std::vector<Engine::Ref<CampaignMission>> m_Missions;
    std::map<std::string, Engine::Ref<GameReward>> m_NormalDistrictCrateReward;
    std::map<std::string, Engine::Ref<GameReward>> m_HardDistrictCrateReward;
    Engine::Ref<MissionManagerData> m_Data = Engine::New<MissionManagerData>(true);
    Engine::Ref<CampaignMission> m_CurrentCampaign;
    Difficulty m_Difficulty = Difficulty::Normal;
    LastPlayRewards m_LastCampaignRewards;
    bool m_LastCampaignWon = false;
    bool m_LastCampaignFirstWin = false;
    bool m_CanWatchAdGold = false;
    bool m_CanWatchAdBucks = false;
    Engine::Ref<EndGameReward> m_AdReward;
    std::string m_WatchingAdId;
    Engine::Ref<CampaignMission> m_WatchingAdForMission;
    Engine::Ref<WorldLooks> m_WorldLooks;
    Engine::Completion<bool> m_WaitForMissionCreation;
};

}  // namespace Kelvo

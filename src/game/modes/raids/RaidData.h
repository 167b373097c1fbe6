#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Type.h"
#include "engine/tasks/Task.h"
#include "framework/server/data/DataAccessObject.h"
#include "game/model/records/progression/RaidDataRaw.h"
#include "game/model/tables/events/RaidConfig.h"
#include "game/model/tables/events/RaidStringConfig.h"
#include "game/modes/raids/Raid.h"
#include "game/modes/raids/RaidScreenData.h"

namespace Kelvo {

class Hero;
class GameReward;
class RaidManager;

/// The data model of the player's raids: the raids on offer, built again after every load, and the day's refresh,
/// motivation and ad counters with their allowances and prices.
class RaidData : public Tarnwick::Core::DataAccessObject<RaidData, RaidDataRaw> {
public:
    static constexpr const char* kTimeReductionAd = "Raid_Time_Reduction";

    static void Describe(Engine::Type<RaidData>& type) { type.Name("Kelvo::RaidData"); }
    RaidData() = default;
    explicit RaidData(Engine::Weak<RaidManager> raids);
    void Dispose() override;

    Engine::Event<> DataLoaded;
    Engine::Event<> HeroStatusChanged;
    Engine::Event<> NotificationUpdated;
    Engine::Event<> UpdateRewardsOfFinishedRaid;

    RaidRaw* GetRaidData(const std::string& raidId);
    Engine::Ref<Raid> GetRaid(const std::string& raidId) const;
    const std::vector<Engine::Ref<Raid>>& raids() const { return m_Raids; }
    /// The raids not claimed yet: finished first, then running by time left, then the shorter ones.
    std::vector<Engine::Ref<Raid>> GetRaids() const;
    std::vector<RaidScreenData> GetDataForGui(bool showRefreshRecord, bool showHintRecord) const;
    /// The running or finished raid that has the hero in a slot.
    Engine::Ref<Raid> GetRaidHeroIsOn(const Engine::Ref<Hero>& hero) const;
    RaidSlotRaw* GetRaidSlot(const std::string& raidId, int32_t slotIndex);
    void EquipHeroToRaidSlot(const std::string& raidId, int32_t slotIndex, const std::string& heroId);
    void RemoveHeroFromRaidSlot(const std::string& raidId, int32_t slotIndex);
    /// Takes the hero out of every raid not started yet.
    void RemoveHeroFromSlots(const Engine::Ref<Hero>& hero);
    void UnselectHeroes();

    /// Seconds until the raids renew at the server's midnight.
    int32_t timeTillNext() const;
    bool isValid() const { return timeTillNext() >= 0; }

    int32_t resetCost() const;
    int32_t resetsPurchased() const { return raw().resetsPurchased; }
    int32_t maxResets() const;
    int32_t remainingResets() const { return maxResets() - resetsPurchased(); }
    bool isUnlimited() const { return maxResets() < 0; }
    bool CanResetRaids() const { return isUnlimited() || remainingResets() > 0; }
    /// Buys a new set of raids; the caller has checked the allowance and the wallet.
    Engine::Task<> ResetRaids(int32_t price, std::optional<std::string> saleId);

    int32_t motivationCount() const { return raw().motivationCount; }
    int32_t motivationLimit() const;
    int32_t remainingMotivations() const { return motivationLimit() - motivationCount(); }
    std::string remainingMotivationResetsString() const;
    bool CanMotivateHero() const { return motivationLimit() < 0 || motivationCount() < motivationLimit(); }
    int32_t motivatePrice() const { return Config(RaidConfig::Ids::MotivatePrice); }
    int32_t motivateStimpackPrice() const { return Config(RaidConfig::Ids::MotivateStimpackPrice); }
    /// Makes a used hero free again for one of the two prices.
    void MotivateHero(const Engine::Ref<Hero>& hero, int32_t hardPrice, int32_t stimulationPackPrice);

    bool isFirstRaids() const;
    int32_t showEnableNotificationForDuration() const {
        return Config(RaidConfig::Ids::ShowEnableNotificationForDuration);
    }
    /// The next player level that brings more raids; -1 when none does.
    int32_t NextLevelRaidsAmountIncrease() const;

    int32_t raidsReducedWithAdCount() const { return raw().reduceTimeWithAdCount; }
    int32_t maxAdsPerDay() const { return Config(RaidConfig::Ids::RaidTimeReductionAdsPerDay); }
    bool CanBeReducedByAd(const std::string& raidId) const;
    void WatchAdForRaidTimeReduction(const Engine::Ref<Raid>& raid);

    /// Doublings of a won raid's bucks by an ad a day.
    int32_t maxAdsForDoubleBucksPerDay() const { return Config(RaidConfig::Ids::AdsForBucksPerDay); }
    bool canShowDoubleBucksAd() const { return raw().watchedAdsForBucks < maxAdsForDoubleBucksPerDay(); }
    /// False for the raid whose bucks an ad doubled already.
    bool CanWatchAdForBucks(const std::string& raidId) const { return raidId != m_WatchedSoftRewardAd; }
    /// Watches the ad that adds to a finished raid's reward: the hero card the server offered, or the bucks once
    /// more. Any other reward asks for no ad.
    void WatchAdForReward(const Engine::Ref<GameReward>& reward);

    void DataChangedFireEvent() { DataLoaded.Raise(); }
    void HeroStatusChangedFireEvent() { HeroStatusChanged.Raise(); }
    void NotificationChangedFireEvent() { NotificationUpdated.Raise(); }
    void SetFinishTime(const std::string& raidId, int64_t newTime);
    void SetClaimed(const std::string& raidId);

    int32_t Config(RaidConfig::Ids id) const;
    std::string StringConfig(RaidStringConfig::Ids id) const;

protected:
    void OnLoaded() override;

private:
    Engine::Task<> Rebuild(int32_t generation);
    void OnAdClosed(const std::string& placement, bool earned);
    void GrantHeroCardAd(const Engine::Ref<GameReward>& reward);
    void GrantDoubleBucksAd(const Engine::Ref<GameReward>& reward);

    Engine::Weak<RaidManager> m_Manager;
    std::vector<Engine::Ref<Raid>> m_Raids;
    std::string m_WatchingAdForTimeReduction;
    /// The finished raid's reward that the ad being watched adds to.
    Engine::Ref<GameReward> m_AdReward;
    std::string m_WatchedSoftRewardAd;
    int32_t m_Generation = 0;
    bool m_AdsConnected = false;
};

}  // namespace Kelvo

#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "engine/tasks/Task.h"
#include "framework/server/data/DataAccessObject.h"
#include "game/liveops/store/IStoreData.h"
#include "game/model/records/progression/DarkZoneDataRaw.h"
#include "game/model/tables/missions/DarkZoneConstants.h"

namespace Tarnwick::Core {
class ServerAction;
class ServerModule;
}  // namespace Tarnwick::Core

namespace Kelvo {

class AbyssalZoneStage;
class AdvertisementManager;
class GameModesUnlockManager;
class DarkZoneMission;
class DarkZoneMissionServices;
class DarkZonePowerTier;
class DarkZoneStageBase;
class GameReward;
class Hero;
class HeroManager;
class GameRewardParsing;
class PlayerDetailManager;
class PlayerManager;
class RegularDarkZoneStage;
class StoresManager;
struct StoreRestocks;
class VipManager;
class Wallet;

/// The player's dark-zone record: the ladder the server dealt, rebuilt into stage and mission objects on every
/// load, and the small local changes of the player's actions (claims, refreshes, motivated heroes, one-time
/// notices), each followed by a buffered command. It is also the dark-zone token store, whose slots it rebuilds
/// on every load too.
class DarkZoneData : public Tarnwick::Core::DataAccessObject<DarkZoneData, DarkZoneDataRaw>, public IStoreData {
public:
    static void Describe(Engine::Type<DarkZoneData>& type) { type.Name("Kelvo::DarkZoneData"); }

    /// What the record works with besides its raw record.
    struct Collaborators {
        Engine::Ref<DarkZoneMissionServices> services;
        Engine::Ref<PlayerManager> playerManager;
        Engine::Ref<Wallet> wallet;
        Engine::Ref<Tarnwick::Core::ServerModule> serverModule;
        Engine::Ref<HeroManager> heroManager;
        Engine::Ref<VipManager> vipManager;
        Engine::Ref<StoresManager> stores = {};
        Engine::Ref<GameRewardParsing> rewardParsing = {};
        Engine::Ref<PlayerDetailManager> playerDetail = {};
        Engine::Ref<AdvertisementManager> advertisements = {};
        Engine::Weak<GameModesUnlockManager> unlocks = {};
    };
    /// The rewarded ad that restocks the store.
    static constexpr const char* kStoreRestockAd = "Dark_Zone_Store_Restock";
    void Setup(Collaborators collaborators);
    void Dispose() override;

    /// The stage lists were rebuilt or emptied.
    Engine::Event<> DarkZoneRefreshed;
    /// A hero's dark-zone stamina changed through the record.
    Engine::Event<> HeroStatusChanged;

    const std::vector<Engine::Ref<DarkZoneStageBase>>& allStages() const { return m_AllStages; }
    const std::vector<Engine::Ref<RegularDarkZoneStage>>& regularStages() const { return m_RegularStages; }
    const std::vector<Engine::Ref<AbyssalZoneStage>>& abyssalStages() const { return m_AbyssalStages; }
    /// None outside the list.
    Engine::Ref<DarkZoneStageBase> GetStage(int32_t stageIndex) const;
    /// The stage the mode starts from: the first one with something left to do.
    Engine::Ref<DarkZoneStageBase> currentStage() const;
    Engine::Ref<DarkZoneStageBase> lastStage() const;
    Engine::Ref<DarkZoneStageBase> lastDarkZoneStage() const;
    Engine::Ref<DarkZoneStageBase> lastAbyssalZoneStage() const;
    bool isCompleted() const;
    bool isDarkZoneCompleted() const;
    bool isAbyssalZoneCompleted() const;
    /// The raw stage and mission at clamped indexes; none only when there is nothing to give.
    DarkZoneStageRaw* GetStageServerData(int32_t stageIndex) const;
    DarkZoneMissionRaw* GetMissionServerData(int32_t stageIndex, int32_t missionIndex) const;
    float GetMultiplier(int32_t tier, int32_t stageIndex) const;
    int32_t tierPowerForPowerCalculation() const { return raw().powerTier; }
    std::string missionMultiplierConfig() const { return Constant(DarkZoneConstants::Ids::MissionMultipliers); }
    void ClaimStage(DarkZoneStageBase& stage);
    bool isFirstDarkZone() const;
    /// The tutorial's zone, once won, is renewed for nothing.
    bool isFreeRefresh() const { return isFirstDarkZone() && isCompleted(); }
    bool hasBonusToken() const { return raw().ftueBonus; }
    int32_t bonusTokensAmount() const;
    Engine::Ref<GameReward> bonusReward() const;
    int32_t timeRemaining() const;

    int32_t maxResets() const;
    bool isUnlimited() const { return maxResets() < 0; }
    int32_t resetsPurchased() const { return raw().resetsPurchased; }
    int32_t resetsRemaining() const { return maxResets() - resetsPurchased(); }
    bool CanRefresh() const { return isUnlimited() || resetsRemaining() > 0; }
    int32_t resetCost() const;
    /// Counts the refresh, empties the ladder until the server's reply and gives every hero full stamina.
    void BuyRefreshLocally();

    int32_t stimulationPackCost() const;
    /// Full stamina again for stimulation packs; the caller checks the balance.
    void MotivateHero(const Engine::Ref<Hero>& hero);

    bool isQuickWinLocked() const { return !raw().isQuickWinUnlocked; }
    void UnlockQuickWin() { rawData().isQuickWinUnlocked = true; }
    int32_t unlockStageForQuickWin() const;
    bool isFirstQuickWin() const { return !raw().ftueQuickWinUsed; }
    void UseFirstQuickWin() { rawData().ftueQuickWinUsed = true; }
    int32_t GetQuickWinTicketPrice(const DarkZoneMission& darkZone) const;
    bool wasQuickWinUnlockShown() const { return raw().wasQuickWinUnlockShown; }
    void QuickWinUnlockShown();

    bool seenAbyssalMode() const { return raw().abyssalSeen; }
    void AbyssalSetSeenLocally() { rawData().abyssalSeen = true; }
    bool wasAbyssalZoneUnlockShown() const { return raw().wasAbyssalZoneUnlockShown; }
    void AbyssalZoneUnlockShown();
    bool isAbyssalLoaded() const { return m_IsAbyssalLoaded; }

    std::vector<std::string> unlockDialogHeroes() const;
    int32_t watchedBucksAds() const { return raw().bucksAdCount; }
    void watchedBucksAds(int32_t count) { rawData().bucksAdCount = count; }
    /// The table's text of a constant; empty when the table lacks it.
    std::string Constant(DarkZoneConstants::Ids id) const;
    int32_t ConstantInt(DarkZoneConstants::Ids id, int32_t fallback) const;
    float ConstantFloat(DarkZoneConstants::Ids id, float fallback) const;

    const std::vector<Engine::Ref<StoreItem>>& storeItems() const override { return m_StoreItems; }
    int32_t storeRestockCost() const override;
    bool canRestockWithAdv() const override;
    int32_t restocksDoneCount() const override { return raw().restockCount; }
    bool hasStoreNotification() const override { return isAccessible() && !raw().shown; }
    int32_t storeTimeRemaining() const override { return timeRemaining(); }
    bool isAccessible() const override;
    bool isVisible() const override { return true; }
    bool restockAllowed() const override;
    bool hasEventCrateBanner() const override { return false; }
    std::string storeNameLocId() const override { return "ID_DarkZoneStore"; }
    std::string timeTextLocId() const override { return "ID_RestockInX"; }
    std::string unlockGameModeLocId() const override { return "ID_DarkZone"; }
    Engine::Ref<CampaignMission> unlockMission() const override;
    std::string restockSpriteName() const override { return "kelvo-menu-token-ico-big"; }
    StoreType guiStoreType() const override { return StoreType::DarkZone; }
    int32_t sortingPriority() const override { return 5; }
    void WatchAddForRestock() override;
    void BuyStoreRestock(int32_t price) override;
    void StoreOpened() override;
    /// The rewarded ad was watched to its end: the slots are dealt again for nothing.
    void RestockWithAd();
    int32_t storeRestocksWithAdRemaining() const;
    /// The restocks of every store share the VIP allowance of the day.
    bool isUnlimitedRestock() const;
    int32_t storeRestocksRemaining() const;

protected:
    void OnLoaded() override;

private:
    void ReadTables();
    void ClearStages();
    void BuildStoreItems();
    Engine::Task<> SendRestock(Engine::Ref<Tarnwick::Core::ServerAction> action);
    /// The slots go until the server's new ones arrive.
    void EmptyStore();
    /// What the device holds of the day's restock allowance, told to the server with a restock.
    StoreRestocks restocksLeft() const;
    Engine::Ref<DarkZoneStageBase> MakeStage(const Engine::Ref<DarkZoneStageRaw>& raw, int32_t index,
                                             int32_t& regularCount, int32_t& abyssalCount);

    Collaborators m_Collaborators;
    Engine::Ref<DarkZoneConstants> m_ConstantsConfig;
    Engine::Ref<DarkZonePowerTier> m_TierStageConfig;
    std::vector<Engine::Ref<DarkZoneStageBase>> m_AllStages;
    std::vector<Engine::Ref<RegularDarkZoneStage>> m_RegularStages;
    std::vector<Engine::Ref<AbyssalZoneStage>> m_AbyssalStages;
    std::vector<Engine::Ref<StoreItem>> m_StoreItems;
    bool m_IsAbyssalLoaded = false;
};

}  // namespace Kelvo

#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/core/scenes/GameManager.h"
#include "game/liveops/store/IStoreData.h"
#include "game/social/alliances/store/AllianceStoreItem.h"

namespace Tarnwick::Core {
class ServerModule;
}  // namespace Tarnwick::Core

namespace Kelvo {
class AdvertisementManager;
class GameModesUnlockManager;
class GameRewardParsing;
class PlayerManager;
class StoresManager;
}  // namespace Kelvo

namespace Kelvo::Alliances {

class AllianceManager;

/// The alliance store: the day's slots of the player's alliance record, bought with alliance tokens, refilled for
/// gold or after a rewarded ad. It rebuilds its slots whenever the player's alliance record loads, registers with
/// the stores registry, and is open only to a member once alliances are unlocked.
class AllianceStore : public Tarnwick::Core::GameManager, public IStoreData {
public:
    static void Describe(Engine::Type<AllianceStore>& type);
    static constexpr const char* kAdPlacement = "Alliance_Store_Restock";

    void Construct(Engine::Ref<PlayerManager> playerManager, Engine::Ref<StoresManager> stores,
                   Engine::Ref<AllianceManager> alliances, Engine::Ref<Tarnwick::Core::ServerModule> serverModule,
                   Engine::Ref<Wallet> wallet, Engine::Ref<VipManager> vipManager,
                   Engine::Ref<PlayerDetailManager> playerDetail,
                   Engine::Optional<Engine::Ref<GameModesUnlockManager>> unlocks,
                   Engine::Optional<Engine::Ref<AdvertisementManager>> ads,
                   Engine::Optional<Engine::Ref<GameRewardParsing>> rewardParsing);
    Engine::Task<> InitAsync() override;
    void Dispose() override;

    const std::vector<Engine::Ref<StoreItem>>& storeItems() const override { return m_StoreItems; }
    int32_t storeRestockCost() const override;
    bool canRestockWithAdv() const override;
    int32_t restocksDoneCount() const override;
    bool hasStoreNotification() const override;
    int32_t storeTimeRemaining() const override;
    bool isAccessible() const override;
    bool isVisible() const override { return true; }
    bool restockAllowed() const override { return true; }
    bool hasEventCrateBanner() const override { return false; }
    std::string storeNameLocId() const override { return "ID_AllianceShop"; }
    std::string timeTextLocId() const override { return "ID_RestockInX"; }
    std::string unlockGameModeLocId() const override { return "ID_Alliance"; }
    Engine::Ref<CampaignMission> unlockMission() const override;
    std::string restockSpriteName() const override { return "kelvo-menu-card-alliance-token-big"; }
    StoreType guiStoreType() const override { return StoreType::Alliance; }
    int32_t sortingPriority() const override { return 4; }

    void WatchAddForRestock() override;
    void BuyStoreRestock(int32_t price) override;
    void StoreOpened() override;

    int32_t maxAdRestock() const;

private:
    void Rebuild();
    void OnAdClosed(const std::string& source, bool earnedReward);
    int32_t allianceLevel() const;

    Engine::Ref<PlayerManager> m_PlayerManager;
    Engine::Ref<StoresManager> m_Stores;
    Engine::Ref<AllianceManager> m_Alliances;
    Engine::Ref<GameModesUnlockManager> m_Unlocks;
    Engine::Ref<AdvertisementManager> m_Ads;
    Engine::Ref<GameRewardParsing> m_RewardParsing;
    AllianceStoreItem::Services m_Services;
    std::vector<Engine::Ref<StoreItem>> m_StoreItems;
};

}  // namespace Kelvo::Alliances

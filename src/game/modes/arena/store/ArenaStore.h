#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/core/scenes/GameManager.h"
#include "game/liveops/store/IStoreData.h"
#include "game/model/tables/arena/ArenaStringConstants.h"
#include "game/modes/arena/store/ArenaStoreItem.h"

namespace Tarnwick::Core {
class ConfigurationsModule;
class ServerModule;
}  // namespace Tarnwick::Core

namespace Kelvo {

class AdvertisementManager;
class ArenaData;
class ArenaManager;
class GameModesUnlockManager;
class GameRewardParsing;
class PlayerManager;
class StoresManager;

/// The arena store: the day's slots of the player's arena record, bought with the arena tokens that runs earn,
/// refilled for gold or after a rewarded ad. It rebuilds its slots whenever the arena record loads, registers with
/// the stores registry, and opens with the arena mode.
class ArenaStore : public Tarnwick::Core::GameManager, public IStoreData {
public:
    static void Describe(Engine::Type<ArenaStore>& type);
    static constexpr const char* kAdPlacement = "Arena_Store_Restock";

    void Construct(Engine::Ref<PlayerManager> playerManager, Engine::Ref<StoresManager> stores,
                   Engine::Ref<ArenaManager> arena, Engine::Ref<Tarnwick::Core::ConfigurationsModule> tables,
                   Engine::Ref<Tarnwick::Core::ServerModule> serverModule, Engine::Ref<Wallet> wallet,
                   Engine::Ref<VipManager> vipManager, Engine::Ref<PlayerDetailManager> playerDetail,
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
    std::string storeNameLocId() const override { return "ID_ArenaShop"; }
    std::string timeTextLocId() const override { return "ID_RestockInX"; }
    std::string unlockGameModeLocId() const override { return "ID_Arena"; }
    Engine::Ref<CampaignMission> unlockMission() const override;
    std::string restockSpriteName() const override { return "kelvo-menu-card-arena-token-big"; }
    StoreType guiStoreType() const override { return StoreType::Arena; }
    int32_t sortingPriority() const override { return 6; }

    void WatchAddForRestock() override;
    void BuyStoreRestock(int32_t price) override;
    void StoreOpened() override;

    /// Ad restocks left today.
    int32_t storeRestocksWithAdRemaining() const;

private:
    void Rebuild();
    void OnAdClosed(const std::string& source, bool earnedReward);
    void SendRestock(bool byAd, int32_t price);
    std::string ConstantText(ArenaStringConstants::Ids id) const;
    int32_t adsPerDay() const;
    ArenaData& data() const;

    Engine::Ref<PlayerManager> m_PlayerManager;
    Engine::Ref<StoresManager> m_Stores;
    Engine::Ref<ArenaManager> m_Arena;
    Engine::Ref<Tarnwick::Core::ConfigurationsModule> m_Tables;
    Engine::Ref<GameModesUnlockManager> m_Unlocks;
    Engine::Ref<AdvertisementManager> m_Ads;
    Engine::Ref<GameRewardParsing> m_RewardParsing;
    TokenStoreItem::Services m_Services;
    std::vector<Engine::Ref<StoreItem>> m_StoreItems;
};

}  // namespace Kelvo

/*
 * Declares the black market as three things at once: a game manager with a start and an end, a
 * receiver of player data, and a store that the shared registry and the store dialog can ask
 * through IStoreData. The answers come from one record, m_Data, and from the slots built out of
 * it, m_StoreItems. Load() replaces both together, while a restock empties the slots and leaves
 * the record to carry the counts until the next load.
 */
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "framework/core/scenes/GameManager.h"
#include "game/liveops/store/IStoreData.h"
#include "game/liveops/store/blackmarket/BlackMarketStoreItem.h"
#include "game/model/data/store/BlackMarketData.h"
#include "game/model/tables/store/BlackMarketConstants.h"
#include "game/start/data/IKelvoDataManager.h"

namespace Tarnwick::Core {
class ConfigurationsModule;
class ServerModule;
}  // namespace Tarnwick::Core

namespace Kelvo {

namespace Alliances {
class AllianceManager;
}  // namespace Alliances

class AdvertisementManager;
class GameRewardParsing;
class PlayerDetailManager;
class PlayerManager;
class StoresManager;
class VipManager;
class Wallet;

/// The black market: the day's slots of the player data's "blackMarket" section, each sold for soft currency or
/// gold. It rebuilds its slots on every player-data reply and registers with the stores registry.
class BlackMarketStore : public Tarnwick::Core::GameManager, public IKelvoDataManager, public IStoreData {
public:
    static void Describe(Engine::Type<BlackMarketStore>& type) {
        type.Name("Kelvo::BlackMarketStore").Base<Tarnwick::Core::GameManager>();
    }
    void Construct(Engine::Ref<PlayerManager> playerManager, Engine::Ref<StoresManager> stores,
                   Engine::Ref<Tarnwick::Core::ConfigurationsModule> configurations,
                   Engine::Ref<Tarnwick::Core::ServerModule> serverModule, Engine::Ref<Wallet> wallet,
                   Engine::Ref<VipManager> vipManager, Engine::Ref<PlayerDetailManager> playerDetail,
                   Engine::Optional<Engine::Ref<GameRewardParsing>> rewardParsing,
                   Engine::Optional<Engine::Ref<AdvertisementManager>> ads = {},
                   Engine::Optional<Engine::Ref<Alliances::AllianceManager>> alliances = {});

    // Has to run before the store takes part in anything: it joins the stores registry, the
    // player-data receivers and, when there are ads, the AdClosed event.
    Engine::Task<> InitAsync() override;
    void Dispose() override;
    void ProcessPlayerData(Engine::Ref<GetKelvoDataResult> reply) override;
    /// Takes a record and builds one slot per raw slot, in order.
    void Load(const Engine::Ref<BlackMarketDataRaw>& record);
    const Engine::Ref<BlackMarketData>& data() const { return m_Data; }

    // Empty before the first load and again between a restock and the arrival of new slots, so
    // callers must cope with no items.
    const std::vector<Engine::Ref<StoreItem>>& storeItems() const override { return m_StoreItems; }
    int32_t storeRestockCost() const override;
    bool canRestockWithAdv() const override;
    // This is the figure that StoresManager adds to the shared allowance, so changing what it
    // counts changes the restocks left for the other stores too.
    int32_t restocksDoneCount() const override { return m_Data->raw().restockCount; }
    // Turns false as soon as StoreOpened() marks the record, without waiting for the server.
    bool hasStoreNotification() const override { return !m_Data->raw().shown; }
    int32_t storeTimeRemaining() const override;
    bool isAccessible() const override { return true; }
    bool isVisible() const override { return true; }
    bool restockAllowed() const override { return true; }
    bool hasEventCrateBanner() const override { return false; }
    std::string storeNameLocId() const override { return "ID_BlackMarket"; }
    std::string timeTextLocId() const override { return "ID_RestockInX"; }
    std::string unlockGameModeLocId() const override { return {}; }
    Engine::Ref<CampaignMission> unlockMission() const override { return {}; }
    std::string restockSpriteName() const override { return "kelvo-menu-black-market-ico-big"; }
    StoreType guiStoreType() const override { return StoreType::BlackMarket; }
    int32_t sortingPriority() const override { return 3; }

    void WatchAddForRestock() override;
    // `price` is what the caller showed the player; it is spent and sent as given, not looked up
    // again through storeRestockCost().
    void BuyStoreRestock(int32_t price) override;
    void StoreOpened() override;

    /// The early-restock prices of the day, in order.
    std::vector<int32_t> restockPrices() const;
    /// The restocks after an ad that the day allows.
    int32_t adsPerDay() const;
    // For example, 3 ads a day with 1 used leave 2. With no configured limit the result is 0 minus
    // the ads already counted.
    int32_t storeRestocksWithAdRemaining() const { return adsPerDay() - m_Data->raw().adCount; }

private:
    Engine::Ref<BlackMarketConstantsRow> Constant(BlackMarketConstantsIds id) const;
    void OnAdClosed(const std::string& placement, bool rewarded);

    Engine::Ref<PlayerManager> m_PlayerManager;
    // Empty when the game runs without ads, so each use tests it first.
    Engine::Ref<AdvertisementManager> m_Ads;
    Engine::Ref<StoresManager> m_Stores;
    Engine::Ref<Tarnwick::Core::ConfigurationsModule> m_ConfigurationsModule;
    Engine::Ref<GameRewardParsing> m_RewardParsing;
    BlackMarketStoreItem::Services m_Services;
    // Created with the store, so the getters above can read raw() before any player data has
    // arrived.
    Engine::Ref<BlackMarketData> m_Data = Engine::New<BlackMarketData>();
    // Held as the base type StoreItem, because storeItems() hands out this very vector by
    // reference.
    std::vector<Engine::Ref<StoreItem>> m_StoreItems;
};

}  // namespace Kelvo

#pragma once
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "framework/core/scenes/GameManager.h"
#include "game/liveops/store/GoldStoreItem.h"
#include "game/liveops/store/IIAPProductManager.h"

namespace Tarnwick::Core {
class ConfigurationsModule;
class ServerModule;
}  // namespace Tarnwick::Core

namespace Kelvo {

class BuyGoldAction;
class GameRewardParsing;
class KelvoAnalyticsManager;
class KelvoIAPManager;
class PlayerManager;
namespace Sales {
class Sale;
class SalesManager;
}  // namespace Sales

/// Sells the gold packs of "GoldStoreConfig" for real money: it lists their store products with the purchase hub
/// after each player-data load, starts a purchase, sends a paid one with its receipt in "buygold", and confirms it
/// at the store once the server took it or refused its receipt.
class GoldStore : public Tarnwick::Core::GameManager, public IIAPProductManager {
public:
    static void Describe(Engine::Type<GoldStore>& type) {
        type.Name("Kelvo::GoldStore").Base<Tarnwick::Core::GameManager>().Interface<IIAPProductManager>();
    }
    void Construct(Engine::Ref<KelvoIAPManager> iapManager,
                   Engine::Ref<Tarnwick::Core::ConfigurationsModule> configurations,
                   Engine::Ref<Tarnwick::Core::ServerModule> serverModule,
                   Engine::Optional<Engine::Ref<GameRewardParsing>> rewardParsing,
                   Engine::Optional<Engine::Ref<Sales::SalesManager>> sales,
                   Engine::Optional<Engine::Ref<KelvoAnalyticsManager>> analytics,
                   Engine::Optional<Engine::Ref<PlayerManager>> playerManager);

    Engine::Task<> InitAsync() override;
    void Dispose() override;

    const std::vector<Engine::Ref<GoldStoreItem>>& storeItems() const { return m_StoreItems; }
    /// Starts the store purchase of a pack; `bonusSale` is the running gold-store bonus sale, sent with it.
    void Purchase(const Engine::Ref<GoldStoreItem>& item, Engine::Ref<Sales::Sale> bonusSale);

    bool areProductIdsReady() const override { return m_AreProductIdsReady; }
    void SetProductIdsReady(bool ready) override { m_AreProductIdsReady = ready; }
    std::vector<Tarnwick::Core::IAPModuleSettingsID> GetManagedProductIds() const override { return m_ProductIds; }
    void OnPurchaseSucceeded(const std::string& baseId,
                             Engine::Ref<Tarnwick::Core::PurchaseSucceededEvent> purchase) override;
    void OnPurchaseFailed(const std::string& productId, int32_t reason) override;

    /// The server answered a store purchase of a pack, either way.
    Engine::Event<> GoldInApPPurchaseFinished;

private:
    void OnGetData();
    Engine::Ref<GoldStoreItem> FindPack(const std::string& baseId) const;
    Engine::Task<> CompletePurchase(Engine::Ref<GoldStoreItem> pack,
                                    Engine::Ref<Tarnwick::Core::PurchaseSucceededEvent> purchase);
    void RecordPurchase(const GoldStoreItem& pack);
    void ClaimRewards(const BuyGoldAction& action);

    Engine::Ref<KelvoIAPManager> m_IapManager;
    Engine::Ref<Tarnwick::Core::ConfigurationsModule> m_ConfigurationsModule;
    Engine::Ref<Tarnwick::Core::ServerModule> m_ServerModule;
    Engine::Ref<GameRewardParsing> m_RewardParsing;
    Engine::Ref<Sales::SalesManager> m_Sales;
    Engine::Ref<KelvoAnalyticsManager> m_Analytics;
    Engine::Ref<PlayerManager> m_PlayerManager;
    std::vector<Engine::Ref<GoldStoreItem>> m_StoreItems;
    std::vector<Tarnwick::Core::IAPModuleSettingsID> m_ProductIds;
    bool m_AreProductIdsReady = false;
    Engine::Ref<Sales::Sale> m_BonusSale;
};

}  // namespace Kelvo

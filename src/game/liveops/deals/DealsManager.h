#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "framework/core/scenes/GameManager.h"
#include "game/liveops/deals/DealsData.h"
#include "game/liveops/store/IIAPProductManager.h"
#include "game/start/data/IKelvoDataManager.h"

namespace Tarnwick::Core {
class IGetDataServerAction;
class ServerModule;
}  // namespace Tarnwick::Core

namespace Kelvo {

namespace Alliances {
class AllianceManager;
}  // namespace Alliances

class BuyDealAction;
class GameRewardParsing;
class HeroManager;
class KelvoAnalyticsManager;
class KelvoIAPManager;
class PlayerDetailManager;
class PlayerManager;
class VipManager;

/// The daily, weekly and monthly deals of the player data: their slots, the store products of the paid ones, and
/// their purchase. A free slot is claimed with "buydealstoreitem"; a paid one is bought at the phone's store and
/// then sent with its receipt, for the slot the player chose.
class DealsManager : public Tarnwick::Core::GameManager, public IIAPProductManager, public IKelvoDataManager {
public:
    static void Describe(Engine::Type<DealsManager>& type) {
        type.Name("Kelvo::DealsManager").Base<Tarnwick::Core::GameManager>().Interface<IIAPProductManager>();
    }
    void Construct(Engine::Ref<KelvoIAPManager> iapManager, Engine::Ref<Tarnwick::Core::ServerModule> serverModule,
                   Engine::Ref<PlayerManager> playerManager,
                   Engine::Optional<Engine::Ref<GameRewardParsing>> rewardParsing,
                   Engine::Optional<Engine::Ref<VipManager>> vipManager,
                   Engine::Optional<Engine::Ref<PlayerDetailManager>> playerDetail,
                   Engine::Optional<Engine::Ref<HeroManager>> heroManager,
                   Engine::Optional<Engine::Ref<KelvoAnalyticsManager>> analytics,
                   Engine::Optional<Engine::Ref<Alliances::AllianceManager>> alliances = {});

    Engine::Task<> InitAsync() override;
    void ProcessPlayerData(Engine::Ref<GetKelvoDataResult> reply) override;

    const Engine::Ref<DealsData>& data() const { return m_Data; }
    /// Buys one slot; the work goes on after the call.
    void BuyDeal(Engine::Ref<DealItem> deal, std::string titleId, std::optional<std::string> descriptionId);

    bool areProductIdsReady() const override { return m_AreProductIdsReady; }
    void SetProductIdsReady(bool ready) override { m_AreProductIdsReady = ready; }
    std::vector<Tarnwick::Core::IAPModuleSettingsID> GetManagedProductIds() const override { return m_ProductIds; }
    void OnPurchaseSucceeded(const std::string& baseId,
                             Engine::Ref<Tarnwick::Core::PurchaseSucceededEvent> purchase) override;
    void OnPurchaseFailed(const std::string& productId, int32_t reason) override;

    /// A purchase was counted, or the server answered a store purchase.
    Engine::Event<> DealsUpdated;
    /// A free slot's claim went out; the system menu covers the screen until it is done.
    Engine::Event<> ClaimingOfNoneInAppStarted;

private:
    void ClaimRewards(const BuyDealAction& action);
    void OnGetPlayerData(const Engine::Ref<Tarnwick::Core::IGetDataServerAction>& action);
    void LoadManagedInAppIds();
    void LoadEmptyDeals();
    std::vector<Engine::Ref<DealItem>> allDeals() const;
    Engine::Ref<DealItem> FindDeal(const std::string& baseId, bool isRestore);
    Engine::Task<> ClaimFree(Engine::Ref<DealItem> deal, std::string titleId, std::optional<std::string> descriptionId);
    Engine::Task<> CompletePurchase(Engine::Ref<DealItem> deal,
                                    Engine::Ref<Tarnwick::Core::PurchaseSucceededEvent> purchase);

    Engine::Ref<KelvoIAPManager> m_KelvoIapManager;
    Engine::Ref<Tarnwick::Core::ServerModule> m_ServerModule;
    Engine::Ref<PlayerManager> m_PlayerManager;
    Engine::Ref<KelvoAnalyticsManager> m_Analytics;
    DealItem::Services m_Services;
    Engine::Ref<DealsData> m_Data = Engine::New<DealsData>();
    std::vector<Tarnwick::Core::IAPModuleSettingsID> m_ProductIds;
    bool m_AreProductIdsReady = false;
    /// The place of the slot each store purchase of this run was started for, by product id: a reload replaces
    /// the slots, so the slot is found again there when the product comes.
    struct StartedSlot {
        std::string storeId;
        int32_t slotIndex = 0;
    };
    std::map<std::string, StartedSlot> m_Started;
};

}  // namespace Kelvo

#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "framework/core/scenes/GameManager.h"
#include "game/liveops/growthfunds/GrowthFundsData.h"
#include "game/liveops/store/IIAPProductManager.h"
#include "game/start/data/IKelvoDataManager.h"

namespace Tarnwick::Core {
class ConfigurationsModule;
class LocalizationModule;
class ServerModule;
}  // namespace Tarnwick::Core

namespace Kelvo {

class AdvertisementManager;
class GameRewardParsing;
class GrowthFundTier;
class IGrowthFundObjective;
class KelvoAnalyticsManager;
class KelvoIAPManager;
class PlayerDetailManager;
class PlayerManager;
class VipManager;

/// Growth funds: store products bought once that pay a ladder of tiers as the player levels up. It sells the funds
/// of "GrowthFundConfig" through the purchase hub and sends the purchase with its receipt in "purchasegrowthfund";
/// claims and seen marks are buffered commands.
class GrowthFundsManager : public Tarnwick::Core::GameManager, public IIAPProductManager, public IKelvoDataManager {
public:
    static void Describe(Engine::Type<GrowthFundsManager>& type) {
        type.Name("Kelvo::GrowthFundsManager").Base<Tarnwick::Core::GameManager>().Interface<IIAPProductManager>();
    }
    void Construct(Engine::Ref<KelvoIAPManager> iapManager,
                   Engine::Ref<Tarnwick::Core::ConfigurationsModule> configurations,
                   Engine::Ref<Tarnwick::Core::ServerModule> serverModule, Engine::Ref<PlayerManager> playerManager,
                   Engine::Optional<Engine::Ref<GameRewardParsing>> rewardParsing,
                   Engine::Optional<Engine::Ref<PlayerDetailManager>> playerDetail,
                   Engine::Optional<Engine::Ref<VipManager>> vipManager,
                   Engine::Optional<Engine::Ref<AdvertisementManager>> ads,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                   Engine::Optional<Engine::Ref<KelvoAnalyticsManager>> analytics);

    Engine::Task<> InitAsync() override;
    void Dispose() override;
    void ProcessPlayerData(Engine::Ref<GetKelvoDataResult> reply) override;

    const Engine::Ref<GrowthFundsData>& data() const { return m_Data; }
    void Purchase(const GrowthFund& fund);
    void Claim(const GrowthFundTier& tier);
    void FundSeen(const GrowthFund& fund);
    void TierSeen(const GrowthFund& fund, int32_t tierNumber, bool updateGui);

    bool areProductIdsReady() const override { return m_AreProductIdsReady; }
    void SetProductIdsReady(bool ready) override { m_AreProductIdsReady = ready; }
    std::vector<Tarnwick::Core::IAPModuleSettingsID> GetManagedProductIds() const override {
        return m_ManagedProductIds;
    }
    void OnPurchaseSucceeded(const std::string& baseId,
                             Engine::Ref<Tarnwick::Core::PurchaseSucceededEvent> purchase) override;
    void OnPurchaseFailed(const std::string& productId, int32_t reason) override;

    /// A fund was bought, a tier claimed or reached, or the funds were loaded again.
    Engine::Event<> StateChanged;
    /// The seen marks of a fund not bought changed.
    Engine::Event<> NotificationChanged;

private:
    void OnPlayerDataReceived();
    void LoadManagedInAppIds();
    void HookToEvents();
    void UnhookEvents();
    Engine::Ref<GrowthFund> FindFund(const std::string& baseId) const;
    Engine::Task<> CompletePurchase(Engine::Ref<GrowthFund> fund,
                                    Engine::Ref<Tarnwick::Core::PurchaseSucceededEvent> purchase);
    void RecordPurchase(const GrowthFund& fund);

    Engine::Ref<KelvoIAPManager> m_KelvoIapManager;
    Engine::Ref<Tarnwick::Core::ConfigurationsModule> m_Configurations;
    Engine::Ref<Tarnwick::Core::ServerModule> m_ServerModule;
    Engine::Ref<PlayerManager> m_PlayerManager;
    Engine::Ref<KelvoAnalyticsManager> m_Analytics;
    GrowthFund::Services m_Services;
    Engine::Ref<GrowthFundsData> m_Data = Engine::New<GrowthFundsData>();
    std::vector<Tarnwick::Core::IAPModuleSettingsID> m_ManagedProductIds;
    bool m_AreProductIdsReady = false;
    /// The objectives whose completion is watched.
    std::vector<Engine::Ref<IGrowthFundObjective>> m_Hooked;
};

}  // namespace Kelvo

#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "framework/core/scenes/GameManager.h"
#include "game/liveops/store/IIAPProductManager.h"
#include "game/model/data/store/DailyGoldData.h"
#include "game/start/data/IKelvoDataManager.h"

namespace Tarnwick::Core {
class ConfigurationsModule;
class ServerModule;
}  // namespace Tarnwick::Core

namespace Kelvo {

class AdvertisementManager;
class DailyGoldConfig;
class DailyGoldConfigRow;
class DailyGoldOffer;
class GameRewardParsing;
class KelvoAnalyticsManager;
class KelvoIAPManager;
class PlayerManager;

/// Daily gold: a plan bought at the phone's store that pays a fixed portion of gold on each of its following days,
/// claimed on its day or, after a rewarded ad, on the day after. It sells the plans of "DailyGoldConfig" through
/// the purchase hub, sends the purchase with its receipt in "buydailygold" and each claim in "claimdailygold".
class DailyGoldManager : public Tarnwick::Core::GameManager, public IIAPProductManager, public IKelvoDataManager {
public:
    static void Describe(Engine::Type<DailyGoldManager>& type) {
        type.Name("Kelvo::DailyGoldManager").Base<Tarnwick::Core::GameManager>().Interface<IIAPProductManager>();
    }
    void Construct(Engine::Ref<KelvoIAPManager> iapManager,
                   Engine::Ref<Tarnwick::Core::ConfigurationsModule> configurations,
                   Engine::Ref<Tarnwick::Core::ServerModule> serverModule, Engine::Ref<PlayerManager> playerManager,
                   Engine::Optional<Engine::Ref<GameRewardParsing>> rewardParsing,
                   Engine::Optional<Engine::Ref<AdvertisementManager>> ads,
                   Engine::Optional<Engine::Ref<KelvoAnalyticsManager>> analytics);

    /// The look of the daily gold card.
    enum class State { Details = 0, Claim = 1, Claimed = 2, Missed = 3 };

    Engine::Task<> InitAsync() override;
    void Dispose() override;
    void ProcessPlayerData(Engine::Ref<GetKelvoDataResult> reply) override;

    const Engine::Ref<DailyGoldData>& data() const { return m_Data; }
    /// The regular plans once a plan was bought, else the special one.
    std::vector<Engine::Ref<DailyGoldOffer>> GetOffers();
    std::vector<State> GetCurrentLook() const;
    void Purchase(const std::string& productId);
    void ClaimTodayReward(bool isLastDay);
    void StartWatchingAd();

    bool areProductIdsReady() const override { return m_AreProductIdsReady; }
    void SetProductIdsReady(bool ready) override { m_AreProductIdsReady = ready; }
    std::vector<Tarnwick::Core::IAPModuleSettingsID> GetManagedProductIds() const override { return m_StoreItemIds; }
    void OnPurchaseSucceeded(const std::string& baseId,
                             Engine::Ref<Tarnwick::Core::PurchaseSucceededEvent> purchase) override;
    void OnPurchaseFailed(const std::string& productId, int32_t reason) override;

    /// Today's gold was claimed; true on the plan's last day.
    Engine::Event<bool> ClaimedReward;
    /// Yesterday's gold was claimed after an ad.
    Engine::Event<> ClaimedYesterdayReward;
    /// The server answered a store purchase of a plan, either way.
    Engine::Event<> PurchasedInAp;

private:
    void UpdateConfigurations();
    void OnGetPlayerData();
    void OnAdClosed(const std::string& placement, bool rewarded);
    void SendClaim(int32_t dayId, bool isRedeem);
    Engine::Ref<DailyGoldConfigRow> FindRow(const std::string& baseId) const;
    Engine::Task<> CompletePurchase(Engine::Ref<DailyGoldConfigRow> row,
                                    Engine::Ref<Tarnwick::Core::PurchaseSucceededEvent> purchase);
    void RecordPurchase(const DailyGoldConfigRow& row);

    Engine::Ref<KelvoIAPManager> m_KelvoIapManager;
    Engine::Ref<Tarnwick::Core::ConfigurationsModule> m_ConfigurationsModule;
    Engine::Ref<Tarnwick::Core::ServerModule> m_ServerModule;
    Engine::Ref<PlayerManager> m_PlayerManager;
    Engine::Ref<GameRewardParsing> m_RewardParsing;
    Engine::Ref<AdvertisementManager> m_AdvertisementManager;
    Engine::Ref<KelvoAnalyticsManager> m_KelvoAnalyticManager;
    Engine::Ref<DailyGoldConfig> m_Config;
    std::vector<Tarnwick::Core::IAPModuleSettingsID> m_StoreItemIds;
    bool m_AreProductIdsReady = false;
    Engine::Ref<DailyGoldData> m_Data = Engine::New<DailyGoldData>();
};

}  // namespace Kelvo

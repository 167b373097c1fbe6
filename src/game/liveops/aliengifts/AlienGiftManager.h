#pragma once
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "framework/core/scenes/GameManager.h"
#include "game/liveops/store/IIAPProductManager.h"
#include "game/menu/notifications/INotificationScheduler.h"
#include "game/model/data/store/AlienGiftData.h"
#include "game/start/data/IKelvoDataManager.h"

namespace Tarnwick::Core {
class ConfigurationsModule;
class LocalizationModule;
class ServerModule;
}  // namespace Tarnwick::Core

namespace Engine {
class Container;
}

namespace Kelvo {

class AdvertisementManager;
class AlienGift;
class AlienGiftInapps;
class InAppAlienGift;
class KelvoAnalyticsManager;
class KelvoIAPManager;
class NotificationManager;
class PlayerManager;
class Wallet;

/// The alien gift: opened once every few hours, and once a server day more for a watched ad. Opening asks the
/// server which gift it offers; claiming sends the claim in the way the gift's kind asks. Announces when the state
/// changes and schedules a notification for the next open. Sells the in-app gifts' store products and redeems a
/// delivered purchase with the server.
class AlienGiftManager : public Tarnwick::Core::GameManager,
                         public INotificationScheduler,
                         public IKelvoDataManager,
                         public IIAPProductManager {
public:
    enum class State { Open = 0, Time = 1, WatchAd = 2 };

    static void Describe(Engine::Type<AlienGiftManager>& type) {
        type.Name("Kelvo::AlienGiftManager").Base<Tarnwick::Core::GameManager>();
    }
    void Construct(Engine::Ref<Engine::Container> container,
                   Engine::Ref<Tarnwick::Core::ConfigurationsModule> configurations,
                   Engine::Ref<Tarnwick::Core::ServerModule> serverModule, Engine::Ref<PlayerManager> playerManager,
                   Engine::Ref<Wallet> wallet, Engine::Optional<Engine::Ref<AdvertisementManager>> advertisements,
                   Engine::Optional<Engine::Ref<NotificationManager>> notifications,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                   Engine::Optional<Engine::Ref<KelvoIAPManager>> iapManager = {},
                   Engine::Optional<Engine::Ref<KelvoAnalyticsManager>> analytics = {});

    Engine::Task<> InitAsync() override;
    void DoUpdate() override;
    void ProcessPlayerData(Engine::Ref<GetKelvoDataResult> reply) override;
    std::vector<Engine::Ref<LocalNotification>> GetNotificationRequests() override;

    const Engine::Ref<AlienGiftData>& data() const { return m_Data; }
    State currentState() const;
    bool isAdAvailable() const;

    /// Opens a gift; the offer comes through `GiftReceive`.
    Engine::Task<> OpenGift(bool byAdvertisement);
    /// Claims the offered gift; a gold gift's price is spent at once.
    void ClaimGift(Engine::Ref<AlienGift> gift);
    /// Raises `StateChanged` at the next frame.
    void ScheduleCheckNow();

    bool areProductIdsReady() const override { return m_AreProductIdsReady; }
    void SetProductIdsReady(bool ready) override { m_AreProductIdsReady = ready; }
    std::vector<Tarnwick::Core::IAPModuleSettingsID> GetManagedProductIds() const override {
        return m_ManagedProductIds;
    }
    void OnPurchaseSucceeded(const std::string& baseId,
                             Engine::Ref<Tarnwick::Core::PurchaseSucceededEvent> purchase) override;
    void OnPurchaseFailed(const std::string& productId, int32_t reason) override;

    Engine::Event<> StateChanged;
    /// The offered gift; none when the reply named no known kind.
    Engine::Event<Engine::Ref<AlienGift>> GiftReceive;
    Engine::Event<> ClaimingOfNoneInAppStarted;

private:
    void FetchConfig();
    void LoadManagedProductIds();
    /// Names the store products of an in-app gift's row; a row the table lacks gives way to the first.
    void BindStore(InAppAlienGift& gift) const;
    Engine::Task<> CompletePurchase(std::string configId, Engine::Ref<Tarnwick::Core::PurchaseSucceededEvent> purchase);
    void OnGetPlayerData();
    double now() const;

    Engine::Ref<Engine::Container> m_Container;
    Engine::Ref<Tarnwick::Core::ConfigurationsModule> m_ConfigurationsModule;
    Engine::Ref<Tarnwick::Core::ServerModule> m_ServerModule;
    Engine::Ref<PlayerManager> m_PlayerManager;
    Engine::Ref<Wallet> m_Wallet;
    Engine::Ref<AdvertisementManager> m_Advertisements;
    Engine::Ref<NotificationManager> m_NotificationManager;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<KelvoIAPManager> m_IapManager;
    Engine::Ref<KelvoAnalyticsManager> m_Analytics;
    Engine::Ref<AlienGiftInapps> m_InAppsConfig;
    std::vector<Tarnwick::Core::IAPModuleSettingsID> m_ManagedProductIds;
    bool m_AreProductIdsReady = false;
    Engine::Ref<AlienGiftData> m_Data = Engine::New<AlienGiftData>();
    /// Server seconds of the next state check.
    double m_NextUpdateTime = 0;
};

}  // namespace Kelvo

#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "framework/core/scenes/GameManager.h"
#include "framework/server/module/ServerModule.h"
#include "game/menu/notifications/INotificationScheduler.h"
#include "game/model/data/core/EnergyData.h"
#include "game/model/wallet/Wallet.h"
#include "game/start/data/IKelvoDataManager.h"

namespace Tarnwick::Core {
class LocalizationModule;
class ServerModule;
}  // namespace Tarnwick::Core

namespace Kelvo {

class AdvertisementManager;
class DatabasePlayerData;
class NotificationManager;
class PlayerDetailManager;
class PlayerManager;
class VipManager;

/// Owns the energy model, feeds it from every player-data reply, buys packs, refills for a watched ad, reports
/// every regenerated point the frame it arrives, and announces when the energy will be full again.
class EnergyManager : public Tarnwick::Core::GameManager, public IKelvoDataManager, public INotificationScheduler {
public:
    static void Describe(Engine::Type<EnergyManager>& type) {
        type.Name("Kelvo::EnergyManager").Base<Tarnwick::Core::GameManager>();
    }
    /// The ad placement of the energy dialog.
    static constexpr const char* kAdPlacement = "Energy_Refill";
    /// Energy below this many points is worth a notification when it is full again.
    static constexpr int32_t kNotifyBelow = 10;

    struct Services {
        Engine::Ref<PlayerDetailManager> playerDetails;
        Engine::Ref<VipManager> vip;
        Engine::Ref<AdvertisementManager> ads;
        Engine::Ref<NotificationManager> notifications;
        Engine::Ref<Tarnwick::Core::LocalizationModule> localization;
    };

    void Construct(Engine::Ref<Tarnwick::Core::ConfigurationsModule> configurationsModule, Engine::Ref<Wallet> wallet,
                   Engine::Ref<Tarnwick::Core::ServerModule> serverModule,
                   Engine::Ref<PlayerManager> playerManager = {},
                   Engine::Optional<Engine::Ref<PlayerDetailManager>> playerDetails = {},
                   Engine::Optional<Engine::Ref<VipManager>> vip = {},
                   Engine::Optional<Engine::Ref<AdvertisementManager>> ads = {},
                   Engine::Optional<Engine::Ref<NotificationManager>> notifications = {},
                   Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization = {});

    /// Joins the player manager's data hub and the notifications, and listens for watched ads.
    Engine::Task<> InitAsync() override;
    void Dispose() override;
    void ProcessPlayerData(Engine::Ref<GetKelvoDataResult> result) override;
    void DoUpdate() override;
    /// Takes the reply's "energy" section; a missing section changes nothing.
    void ProcessPlayerData(const Engine::Ref<DatabasePlayerData>& playerData);

    void AddEnergy(int32_t amount);
    void SpendEnergy(int32_t costEnergy);
    /// Buys one pack for `price` hard currency, which the caller has checked, and tells the server.
    void BuyEnergyPack(int32_t price, const std::optional<std::string>& saleId);
    /// A closed ad: only a rewarded one of the energy dialog's placement refills.
    void OnAdClosed(const std::string& placement, bool rewarded);
    /// Whether the energy dialog may offer an ad: ads for energy are on, today's are not used up and the player's
    /// VIP level is within the ads' range.
    bool canWatchAd() const;
    /// The full-energy notification, while the energy is low.
    std::vector<Engine::Ref<LocalNotification>> GetNotificationRequests() override;

    /// An energy ad was paid out.
    Engine::Event<> EnergyFromAdvertisementAdd;

    const Engine::Ref<EnergyData>& data() const { return m_Data; }

private:
    Engine::Ref<PlayerManager> m_PlayerManager;
    Engine::Ref<EnergyData> m_Data = Engine::New<EnergyData>();
    Engine::Ref<Wallet> m_Wallet;
    Engine::Ref<Tarnwick::Core::ServerModule> m_ServerModule;
    Services m_Services;
    int32_t m_EnergyNumber = 0;

    std::string Localize(const char* key) const;
    void SendBuy(int32_t cost, const std::optional<std::string>& saleId);
};

}  // namespace Kelvo

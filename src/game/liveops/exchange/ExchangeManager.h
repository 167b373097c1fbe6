/*
 * Declares the manager that stands between the wheel's model and the game's managers. It takes
 * part in three flows through its base types: the manager life cycle, the loading of player data
 * and the scheduling of notifications. Other code reaches the model through data(), and can listen
 * to FreeSpinAvailable instead of polling it.
 */
#pragma once
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "framework/core/scenes/GameManager.h"
#include "game/liveops/exchange/ExchangeData.h"
#include "game/menu/notifications/INotificationScheduler.h"
#include "game/start/data/IKelvoDataManager.h"

namespace Tarnwick::Core {
class ConfigurationsModule;
class LocalizationModule;
class ServerModule;
}  // namespace Tarnwick::Core

namespace Kelvo {

class AdvertisementManager;
class GameRewardParsing;
class NotificationManager;
class PlayerDetailManager;
class PlayerManager;
class VipManager;
class Wallet;

namespace Sales {
class SalesManager;
}

/// The spin wheel's manager: it owns the wheel's model, loads it from the player data, announces a free spin
/// that became available and schedules the notification of the next one.
class ExchangeManager : public Tarnwick::Core::GameManager, public INotificationScheduler, public IKelvoDataManager {
public:
    static void Describe(Engine::Type<ExchangeManager>& type) {
        type.Name("Kelvo::ExchangeManager").Base<Tarnwick::Core::GameManager>();
    }
    // Only stores the dependencies; the model can't use them until InitAsync has run. Parameters
    // wrapped in Optional may be empty, the others are needed.
    void Construct(Engine::Ref<Tarnwick::Core::ConfigurationsModule> configurations,
                   Engine::Ref<Tarnwick::Core::ServerModule> serverModule, Engine::Ref<PlayerManager> playerManager,
                   Engine::Ref<Wallet> wallet, Engine::Optional<Engine::Ref<VipManager>> vipManager,
                   Engine::Optional<Engine::Ref<AdvertisementManager>> ads,
                   Engine::Optional<Engine::Ref<GameRewardParsing>> rewardParsing,
                   Engine::Optional<Engine::Ref<PlayerDetailManager>> playerDetail,
                   Engine::Optional<Engine::Ref<NotificationManager>> notifications,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                   Engine::Optional<Engine::Ref<Sales::SalesManager>> sales);

    Engine::Task<> InitAsync() override;
    void Dispose() override;
    // Does nothing until the player data is loaded, because the free-spin state depends on the
    // stored timestamp.
    void DoUpdate() override;
    void ProcessPlayerData(Engine::Ref<GetKelvoDataResult> reply) override;
    // Returns at most one notification, and an empty list when there is no wait to announce.
    std::vector<Engine::Ref<LocalNotification>> GetNotificationRequests() override;

    // The model exists from construction on, so this is not null even before InitAsync; its record
    // is filled only by ProcessPlayerData.
    const Engine::Ref<ExchangeData>& data() const { return m_Data; }

    /// A free spin just became available.
    Engine::Event<> FreeSpinAvailable;

private:
    // Bundles the stored dependencies for the model, so Construct has to come first.
    ExchangeData::Services MakeServices();
    void ReportSpin(int32_t price);

    Engine::Ref<Tarnwick::Core::ConfigurationsModule> m_ConfigurationsModule;
    Engine::Ref<Tarnwick::Core::ServerModule> m_ServerModule;
    Engine::Ref<PlayerManager> m_PlayerManager;
    Engine::Ref<Wallet> m_Wallet;
    Engine::Ref<VipManager> m_VipManager;
    Engine::Ref<AdvertisementManager> m_Ads;
    Engine::Ref<GameRewardParsing> m_RewardParsing;
    Engine::Ref<PlayerDetailManager> m_PlayerDetail;
    Engine::Ref<NotificationManager> m_NotificationManager;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<Sales::SalesManager> m_SalesManager;
    Engine::Ref<ExchangeData> m_Data = Engine::New<ExchangeData>();
    // The readiness seen by the last update, kept so that DoUpdate can tell a change from a
    // lasting state.
    bool m_FreeSpinState = true;
};

}  // namespace Kelvo

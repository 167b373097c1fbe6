#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "framework/core/scenes/GameManager.h"
#include "game/liveops/crates/CratesData.h"
#include "game/menu/notifications/INotificationScheduler.h"
#include "game/start/data/IKelvoDataManager.h"

namespace Tarnwick::Core {
class ConfigurationsModule;
class LocalizationModule;
class ServerAction;
class ServerModule;
}  // namespace Tarnwick::Core

namespace Kelvo {

class AdvertisementManager;
class ArenaManager;
class Currency;
class EventCycleManager;
class GameModesUnlockManager;
class PrimaryEventCycle;
class GameRewardParsing;
class HeroManager;
class NotificationManager;
class PlayerManager;
class TutorialManager;
class Wallet;
namespace Sales {
class Sale;
}

/// The shop's crates: it keeps the crates model loaded from the player data, opens free crates, buys crates for
/// currency or an ad and sends each to the server, which decides what they hold. The screens check prices, limits
/// and free-crate times before calling; the counters and the wallet change here at once, before the reply.
class CratesManager : public Tarnwick::Core::GameManager, public IKelvoDataManager, public INotificationScheduler {
public:
    static void Describe(Engine::Type<CratesManager>& type) {
        type.Name("Kelvo::CratesManager").Base<Tarnwick::Core::GameManager>().Interface<IKelvoDataManager>();
    }
    static constexpr const char* kOpenCrateAgainPlacement = "Open_Crate_Again";

    void Construct(Engine::Ref<PlayerManager> playerManager,
                   Engine::Ref<Tarnwick::Core::ConfigurationsModule> configurations, Engine::Ref<Wallet> wallet,
                   Engine::Optional<Engine::Ref<GameRewardParsing>> rewardParsing = {},
                   Engine::Optional<Engine::Ref<Tarnwick::Core::ServerModule>> serverModule = {},
                   Engine::Optional<Engine::Ref<NotificationManager>> notificationManager = {},
                   Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization = {},
                   Engine::Optional<Engine::Ref<AdvertisementManager>> advertisementManager = {},
                   Engine::Optional<Engine::Ref<TutorialManager>> tutorialManager = {},
                   Engine::Optional<Engine::Ref<HeroManager>> heroManager = {},
                   Engine::Optional<Engine::Ref<EventCycleManager>> eventCycleManager = {},
                   Engine::Optional<Engine::Ref<GameModesUnlockManager>> unlocks = {},
                   Engine::Optional<Engine::Ref<ArenaManager>> arenaManager = {});

    Engine::Task<> InitAsync() override;
    void Dispose() override;
    void ProcessPlayerData(Engine::Ref<GetKelvoDataResult> reply) override;
    void DoUpdate() override;

    void OpenFreeCrate(CrateData& crateData, int32_t id);
    /// `price` is the undiscounted price of `CrateCurrency::GetPrice`; the sale's modifier applies here.
    void BuyCrates(CrateData& crateData, int32_t row, const Currency& price, const Engine::Ref<Sales::Sale>& sale,
                   bool buyAgain);
    void AdBuyCrate(CrateData& crateData, int32_t row);
    std::vector<Engine::Ref<LocalNotification>> GetNotificationRequests() override;

    /// The amount a price costs under a sale's modifier, multiplied in single precision and rounded half to even.
    static int32_t SpentUnderSale(int32_t amount, float modifier);

    const Engine::Ref<CratesData>& data() const { return m_Data; }
    /// The latest crate request and whether it has ended; the crate open dialog, shown after the request went out,
    /// takes it up from here whichever comes first.
    const Engine::Ref<Tarnwick::Core::ServerAction>& lastCrateAction() const { return m_LastCrateAction; }
    bool lastCrateActionFinished() const { return m_LastCrateActionFinished; }
    /// A crate request another feature sends (a district's star crate) becomes the latest, for the crate open
    /// dialog to take up; `Finish` tells of its end.
    void Follow(const Engine::Ref<Tarnwick::Core::ServerAction>& action);
    void Finish(const Engine::Ref<Tarnwick::Core::ServerAction>& action);

    /// The any-free-crate-ready state may have changed.
    Engine::Event<> NotificationUpdated;
    /// The open-again ad was watched to the end.
    Engine::Event<> CrateOpenAgainAdWatched;
    /// A crate request ended, failed or not; the crate open dialog shows its rewards or closes on its failure.
    Engine::Event<const Engine::Ref<Tarnwick::Core::ServerAction>&> CrateRequestFinished;

private:
    /// The running primary cycle while the events are open.
    Engine::Ref<PrimaryEventCycle> PrimaryCycle() const;
    void Send(Engine::Ref<Tarnwick::Core::ServerAction> action);
    Engine::Task<> SendAndReport(Engine::Ref<Tarnwick::Core::ServerAction> action);
    void OnAdClosed(const std::string& placement, bool rewarded);
    int32_t FreeCrateState() const;
    double Now() const;

    Engine::Ref<PlayerManager> m_PlayerManager;
    Engine::Ref<Tarnwick::Core::ConfigurationsModule> m_Configurations;
    Engine::Ref<Wallet> m_Wallet;
    Engine::Ref<GameRewardParsing> m_GameRewardParsing;
    Engine::Ref<Tarnwick::Core::ServerModule> m_ServerModule;
    Engine::Ref<NotificationManager> m_NotificationManager;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<AdvertisementManager> m_AdvertisementManager;
    Engine::Ref<TutorialManager> m_TutorialManager;
    Engine::Ref<HeroManager> m_HeroManager;
    Engine::Ref<EventCycleManager> m_EventCycleManager;
    Engine::Ref<GameModesUnlockManager> m_GameModesUnlockManager;
    Engine::Ref<ArenaManager> m_ArenaManager;
    int32_t m_FreeCrates = -1;
    Engine::Ref<Tarnwick::Core::ServerAction> m_LastCrateAction;
    bool m_LastCrateActionFinished = false;
    Engine::Ref<CratesData> m_Data = Engine::New<CratesData>();
};

}  // namespace Kelvo

#pragma once
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "framework/core/scenes/GameManager.h"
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
class NotificationManager;
class PlayerManager;
class Wallet;

/// The alien gift: opened once every few hours, and once a server day more for a watched ad. Opening asks the
/// server which gift it offers; claiming sends the claim in the way the gift's kind asks. Announces when the state
/// changes and schedules a notification for the next open.
class AlienGiftManager : public Tarnwick::Core::GameManager, public INotificationScheduler, public IKelvoDataManager {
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
                   Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization);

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

    Engine::Event<> StateChanged;
    /// The offered gift; none when the reply named no known kind.
    Engine::Event<Engine::Ref<AlienGift>> GiftReceive;
    Engine::Event<> ClaimingOfNoneInAppStarted;

private:
    void FetchConfig();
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
    Engine::Ref<AlienGiftData> m_Data = Engine::New<AlienGiftData>();
    /// Server seconds of the next state check.
    double m_NextUpdateTime = 0;
};

}  // namespace Kelvo

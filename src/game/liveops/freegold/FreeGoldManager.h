#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "framework/core/scenes/GameManager.h"
#include "game/menu/notifications/INotificationScheduler.h"
#include "game/model/data/store/FreeGoldData.h"
#include "game/start/data/IKelvoDataManager.h"

namespace Tarnwick::Core {
class ConfigurationsModule;
class LocalizationModule;
class ServerModule;
}  // namespace Tarnwick::Core

namespace Kelvo {

class FreeGoldConfig;
class NotificationManager;
class PlayerManager;

/// Free gold: a small amount of gold the gold tab gives away at fixed intervals, a limited number of times a server
/// day. It tells when the next claim is due, records a claim and buffers it for the server, announces gold that
/// became claimable and schedules a notification for that moment.
class FreeGoldManager : public Tarnwick::Core::GameManager, public INotificationScheduler, public IKelvoDataManager {
public:
    static void Describe(Engine::Type<FreeGoldManager>& type) {
        type.Name("Kelvo::FreeGoldManager").Base<Tarnwick::Core::GameManager>();
    }
    void Construct(Engine::Ref<Tarnwick::Core::ConfigurationsModule> configurations,
                   Engine::Ref<Tarnwick::Core::ServerModule> serverModule, Engine::Ref<PlayerManager> playerManager,
                   Engine::Optional<Engine::Ref<NotificationManager>> notifications,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization);

    Engine::Task<> InitAsync() override;
    void DoUpdate() override;
    void ProcessPlayerData(Engine::Ref<GetKelvoDataResult> reply) override;
    std::vector<Engine::Ref<LocalNotification>> GetNotificationRequests() override;

    const Engine::Ref<FreeGoldData>& data() const { return m_Data; }
    int32_t freeGoldAmount() const;
    int32_t maxClaimsPerDay() const;
    int32_t configSecondsTillNext() const;
    Engine::DateTime claimedTime() const { return m_Data->claimedTime(); }
    bool hasClaimedMaximum() const { return m_Data->claimedTodayCount() >= maxClaimsPerDay(); }
    Engine::DateTime nextClaimTime() const;
    bool isClaimable() const;
    int32_t secondsTillNext() const;

    /// Records a claim; the caller offers it only while it is claimable.
    void ClaimFreeGold();

    Engine::Event<> Claimed;
    /// Gold became claimable; at most once between two player-data loads.
    Engine::Event<> GoldAvailable;

private:
    void FetchConfig();
    void OnGetPlayerData();
    int32_t Value(int id) const;

    Engine::Ref<Tarnwick::Core::ConfigurationsModule> m_ConfigurationsModule;
    Engine::Ref<Tarnwick::Core::ServerModule> m_ServerModule;
    Engine::Ref<PlayerManager> m_PlayerManager;
    Engine::Ref<NotificationManager> m_NotificationManager;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<FreeGoldConfig> m_Config;
    Engine::Ref<FreeGoldData> m_Data = Engine::New<FreeGoldData>();
    bool m_State = false;
};

}  // namespace Kelvo

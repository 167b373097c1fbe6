#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Completion.h"
#include "framework/core/scenes/GameManager.h"
#include "game/menu/notifications/INotificationScheduler.h"
#include "game/start/data/IKelvoDataManager.h"

namespace Tarnwick::Core {
class Authentication;
class ICrashReporter;
class ConfigurationsModule;
class IAPModule;
class IGDPRModule;
class IPlatformServices;
class LocalizationModule;
class PersistenceModule;
class PlayerLogin;
class PlayerLoginInfo;
class RemoteConfigs;
class ServerActionSendBuffer;
class ServerError;
class ServerModule;
}  // namespace Tarnwick::Core

namespace Kelvo {

class NotificationManager;
class PlayerData;
class PortraitsData;
class ServerTime;
namespace Results {
class EndGameResult;
}

/// Owns the player's session with the game server and is the hub of the player's data. At start-up it waits for
/// consent, signs the player in (registering a new one), loads the player data and starts the command buffer; it
/// writes the common fields into every request, re-logs after errors that cannot be retried, hands every
/// player-data reply to the registered data managers in order, and reloads the data when the day changes or the
/// server asks for it.
class PlayerManager : public Tarnwick::Core::GameManager, public INotificationScheduler, public IKelvoDataManager {
public:
    static void Describe(Engine::Type<PlayerManager>& type) {
        type.Name("Kelvo::PlayerManager").Base<Tarnwick::Core::GameManager>();
    }
    static constexpr int32_t kDefaultOrder = 100;

    void Construct(Engine::Ref<Tarnwick::Core::ServerModule> serverModule,
                   Engine::Ref<Tarnwick::Core::PersistenceModule> persistenceModule,
                   Engine::Ref<Tarnwick::Core::ConfigurationsModule> configurationsModule,
                   Engine::Ref<Tarnwick::Core::PlayerLogin> playerLogin,
                   Engine::Ref<Tarnwick::Core::Authentication> authentication,
                   Engine::Ref<Tarnwick::Core::LocalizationModule> localization,
                   Engine::Ref<Tarnwick::Core::IAPModule> iapModule,
                   Engine::Ref<Tarnwick::Core::IGDPRModule> gdprModule,
                   Engine::Ref<Tarnwick::Core::RemoteConfigs> remoteConfigs,
                   Engine::Optional<Engine::Ref<NotificationManager>> notificationManager = {},
                   Engine::Optional<Engine::Ref<Tarnwick::Core::IPlatformServices>> platformServices = {},
                   Engine::Optional<Engine::Ref<Tarnwick::Core::ICrashReporter>> crashReporter = {});
    Engine::Task<> InitAsync() override;
    /// Lets go of the data objects, which hold this hub as it holds them, and of itself among them.
    void Dispose() override;

    // The session.
    /// The stored login of the current server environment.
    Engine::Ref<Tarnwick::Core::PlayerLoginInfo> playerLoginInfo() const;
    void SaveLoginData();
    Engine::Task<> ReLogAsync();
    void ReLog();

    // The data hub.
    /// Managers with a lower order are fed first; equal orders keep the order of registration.
    void AddDataObject(Engine::Ref<IKelvoDataManager> playerDataManager, int32_t order);
    /// Loads the whole player state and feeds the managers; false when the request failed. Offline play's soft
    /// currency goes along when above 0.
    Engine::Task<bool> GetPlayerDataAsync(int32_t offlineSoftCurrency);
    void GetPlayerData();
    void ScheduleDataUpdate() { m_ScheduleGetNewData = true; }
    /// Starts the refresh loop in place of a running one.
    void StartNewDataCheck();
    void StopDataCheck();
    bool isDataCheckRunning() const { return m_DataChecker.has_value(); }
    /// Applies a mission-end reply to every manager, in registration order.
    void UpdatePlayerData(const Engine::Ref<Results::EndGameResult>& gameResults);
    /// Applies an alliance reply to every manager, in registration order.
    void UpdateAlliancePlayerData(const Engine::Ref<GetKelvoDataResult>& newData);
    void ProcessPlayerData(Engine::Ref<GetKelvoDataResult> d) override;
    /// A reminder just after the server's midnight, and the calls back of a player who stays away.
    std::vector<Engine::Ref<LocalNotification>> GetNotificationRequests() override;

    bool playerDataLoaded() const { return m_WaitForPlayerData.task().IsDone(); }
    /// Completes with true at the first successful player-data request.
    Engine::Task<bool> waitForPlayerData() const { return m_WaitForPlayerData.task(); }
    bool isLoadingData() const { return m_IsLoadingData; }
    /// The day of the loaded data has ended.
    bool shouldGetNewData() const;
    const Engine::Ref<PlayerData>& data() const { return m_Data; }
    const Engine::Ref<PortraitsData>& portraitsData() const { return m_PortraitsData; }
    const Engine::Ref<ServerTime>& serverTime() const { return m_ServerTime; }

private:
    using DataManagers = std::vector<std::pair<Engine::Ref<IKelvoDataManager>, int32_t>>;

    void AddRequestFields();
    std::string SessionToken() const;
    std::string RequestId() const;
    std::string CurrentAccountId() const;

    Engine::Task<> RegisterOrLoginAsync();
    Engine::Task<> WaitForAuthenticationAsync();
    Engine::Task<std::string> RequestIdTokenAsync();
    Engine::Task<bool> RegisterAccount(std::string accountId, std::string idToken);
    Engine::Task<> LoginAsync(std::string accountId, std::string idToken);
    Engine::Task<> LoadDataAndStartBufferAsync();
    void FetchRemoteConfigsInBackground();
    Engine::Task<> FetchRemoteConfigsIfAllowedAsync();

    DataManagers SortedDataManagers() const;
    /// The configuration variant the remote values ask for; the actual one while they name none.
    std::string RequestedVariant(const std::string& actual) const;
    void ApplyBufferDelay();
    void NoteConfigVariant(const std::string& actual, const std::string& requested,
                           const Engine::Ref<GetKelvoDataResult>& reply);
    /// Tells the analytics which configuration the player plays with.
    void ReportConfiguration(const Engine::Ref<GetKelvoDataResult>& reply);
    /// A record that holds only the player's id and terms flag, for a reply that brings sections alone.
    Engine::Ref<DatabasePlayerData> PartialRecord() const;
    void FeedEachProtected(const Engine::Ref<GetKelvoDataResult>& result);
    Engine::Task<> DataCheckLoopAsync(Engine::CancellationToken token);
    bool VariantChanged() const;
    bool DataDue() const;
    Engine::Task<bool> WaitUntilServerIdleAsync(Engine::CancellationToken token);

    void OnServerError(const Engine::Ref<Tarnwick::Core::ServerError>& error);
    void OnBufferSent(const Engine::Ref<Tarnwick::Core::ServerActionSendBuffer>& sent);

    Engine::Ref<Tarnwick::Core::ServerModule> m_ServerModule;
    Engine::Ref<Tarnwick::Core::PersistenceModule> m_PersistenceModule;
    Engine::Ref<Tarnwick::Core::ConfigurationsModule> m_ConfigurationsModule;
    Engine::Ref<Tarnwick::Core::PlayerLogin> m_Login;
    Engine::Ref<Tarnwick::Core::Authentication> m_Authentication;
    Engine::Ref<NotificationManager> m_NotificationManager;
    Engine::Ref<Tarnwick::Core::IPlatformServices> m_PlatformServices;
    Engine::Ref<Tarnwick::Core::ICrashReporter> m_CrashReporter;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<Tarnwick::Core::IAPModule> m_IapModule;
    Engine::Ref<Tarnwick::Core::IGDPRModule> m_GdprModule;
    Engine::Ref<Tarnwick::Core::RemoteConfigs> m_RemoteConfigs;

    bool m_ScheduleGetNewData = false;
    DataManagers m_DataManagers;
    std::optional<Engine::CancellationSource> m_DataChecker;
    bool m_DisableConfigVariant = false;
    /// Whether this run's start-up has a session: a stored one, or a registration that succeeded. Until then a
    /// re-login must register, since "login" knows no account that never registered.
    bool m_HasSession = false;

    Engine::Ref<PlayerData> m_Data;
    Engine::Ref<PortraitsData> m_PortraitsData;
    Engine::Ref<ServerTime> m_ServerTime;
    Engine::Completion<bool> m_WaitForPlayerData;
    bool m_IsLoadingData = false;
};

}  // namespace Kelvo

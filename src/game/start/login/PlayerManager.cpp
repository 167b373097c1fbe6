/*
 * Signs the device's player in, loads the player's data from the server, hands it to the
 * registered data managers and keeps it fresh. InitAsync waits for consent and authentication,
 * then reuses the stored session or registers; either way the data is requested before the request
 * buffer starts. Replies that carry part of the data go to the same managers through
 * UpdatePlayerData and UpdateAlliancePlayerData. Two flags join the paths: m_HasSession decides
 * whether a re-login logs in or registers, and m_ScheduleGetNewData, raised by server replies, is
 * consumed by the one-second refresh loop.
 */
#include "game/start/login/PlayerManager.h"

#include <algorithm>
#include <charconv>
#include <ctime>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/IdRandom.h"
#include "engine/inject/Container.h"
#include "engine/platform/Calendar.h"
#include "engine/tasks/TaskCanceled.h"
#include "engine/tasks/Wait.h"
#include "framework/config/ConfigurationsModule.h"
#include "framework/core/events/EventAggregator.h"
#include "framework/core/persistence/PersistenceModule.h"
#include "framework/core/scenes/Scene.h"
#include "framework/core/scenes/SceneInstaller.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/server/accounts/Authentication.h"
#include "framework/server/accounts/PlayerLogin.h"
#include "framework/server/buffer/RequestBuffer.h"
#include "framework/server/consent/GdprConsent.h"
#include "framework/server/device/IosInfo.h"
#include "framework/server/errors/ServerError.h"
#include "framework/server/module/ServerModule.h"
#include "framework/server/purchases/IAPModule.h"
#include "framework/server/requests/LoginServerAction.h"
#include "framework/server/services/ICrashReporter.h"
#include "framework/server/services/IPlatformServices.h"
#include "framework/server/services/RemoteConfigs.h"
#include "game/menu/notifications/NotificationManager.h"
#include "game/model/data/core/PlayerData.h"
#include "game/model/data/core/PortraitsData.h"
#include "game/model/data/core/ServerTime.h"
#include "game/model/tables/client/PlayerConstants.h"
#include "game/start/consent/GDPRExtensions.h"
#include "game/start/data/GetKelvoDataServerAction.h"
#include "game/start/data/PlayerDataEvents.h"
#include "game/start/login/NetworkRetry.h"
#include "game/start/login/RelogEvent.h"
#include "game/start/server/missions/MissionResults.h"

namespace Kelvo {

KELVO_REGISTER(PlayerManager);

using Tarnwick::Core::DatabaseResult;

namespace {

constexpr double kRemoteConfigsCacheSeconds = 12 * 60 * 60;
// In seconds. The registering path awaits this download before it asks for the player's data, so
// the limit bounds what it adds to a first start.
constexpr float kRemoteConfigsTimeOut = 1.0f;
/// Seconds after the server's midnight at which the new day is announced.
constexpr double kMidnightNotificationDelay = 60;
/// The days of absence after which a player is called back.
constexpr int32_t kLapsedPlayerDays[] = {3, 7, 14, 30};

// Game time shifted by the device's UTC offset, so it is not a Unix timestamp: at UTC+2, where
// tm_gmtoff is 7200, a clock of 1000 gives 8200. The offset is the one in force at that moment,
// daylight saving included.
int64_t LocalWallClockSeconds() {
    const auto now = static_cast<std::time_t>(Engine::Calendar::gameSeconds());
    std::tm local{};
    localtime_r(&now, &local);
    return static_cast<int64_t>(now) + local.tm_gmtoff;
}

// Gives the shortest text that reads back as the same double, whatever the locale: 1.5 becomes
// "1.5". to_chars writes no terminator, so the string is cut at the returned end; 40 characters
// are more than the shortest form of a double needs.
std::string DecimalText(double value) {
    char text[40];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
}

}  // namespace

// Must run before any other method, as it stores the modules and creates the models they use. The
// last three services are optional and may be null, so their uses are guarded.
void PlayerManager::Construct(Engine::Ref<Tarnwick::Core::ServerModule> serverModule,
                              Engine::Ref<Tarnwick::Core::PersistenceModule> persistenceModule,
                              Engine::Ref<Tarnwick::Core::ConfigurationsModule> configurationsModule,
                              Engine::Ref<Tarnwick::Core::PlayerLogin> playerLogin,
                              Engine::Ref<Tarnwick::Core::Authentication> authentication,
                              Engine::Ref<Tarnwick::Core::LocalizationModule> localization,
                              Engine::Ref<Tarnwick::Core::IAPModule> iapModule,
                              Engine::Ref<Tarnwick::Core::IGDPRModule> gdprModule,
                              Engine::Ref<Tarnwick::Core::RemoteConfigs> remoteConfigs,
                              Engine::Optional<Engine::Ref<NotificationManager>> notificationManager,
                              Engine::Optional<Engine::Ref<Tarnwick::Core::IPlatformServices>> platformServices,
                              Engine::Optional<Engine::Ref<Tarnwick::Core::ICrashReporter>> crashReporter) {
    m_ServerModule = std::move(serverModule);
    m_PersistenceModule = std::move(persistenceModule);
    m_ConfigurationsModule = std::move(configurationsModule);
    m_Login = std::move(playerLogin);
    m_Authentication = std::move(authentication);
    m_NotificationManager = std::move(notificationManager.value);
    m_PlatformServices = std::move(platformServices.value);
    m_CrashReporter = std::move(crashReporter.value);
    m_Localization = std::move(localization);
    m_IapModule = std::move(iapModule);
    m_GdprModule = std::move(gdprModule);
    m_RemoteConfigs = std::move(remoteConfigs);
    // The models are injected through the scene's container, as the models of other features are.
    const auto container = scene()->installer()->GetContainer();
    m_Data = container->Create<PlayerData>();
    m_ServerTime = Engine::New<ServerTime>();
    m_PortraitsData = container->Create<PortraitsData>();
    // A scene without notifications (a test's) has none to offer them to.
    if (m_NotificationManager) m_NotificationManager->RegisterScheduler(Engine::Weak<INotificationScheduler>(this));
    Engine::Log::Info("PlayerData Data Created: {}", IosInfo::bundleVersion());
    // Both subscriptions are handed to disposables(), which ties them to this manager instead of
    // leaving them on the event bus.
    disposables().Add(eventAggregator().Subscribe<Tarnwick::Core::ServerError>(this, &PlayerManager::OnServerError));
    disposables().Add(
        eventAggregator().Subscribe<Tarnwick::Core::ServerActionSendBuffer>(this, &PlayerManager::OnBufferSent));
    AddRequestFields();
}

// Registers callables, not values, so that the token, the request id and the account are read when
// a field is asked for and follow a later login or account change.
void PlayerManager::AddRequestFields() {
    // The server module outlives a scene's manager, so the fields read it through a weak reference.
    Engine::Weak<PlayerManager> self(this);
    // Binds a field name to one of the const getters below. Once the manager is gone the callable
    // gives nullopt, so no field is made from a dead object.
    auto field = [self](std::string name, std::string (PlayerManager::*read)() const) {
        return [self, name = std::move(name), read]() -> std::optional<std::pair<std::string, std::string>> {
            if (!self.Alive()) return std::nullopt;
            return std::pair(name, (self.get()->*read)());
        };
    };
    auto& headers = m_ServerModule->headers;
    headers.emplace_back(field("token", &PlayerManager::SessionToken));
    headers.emplace_back(field("uid", &PlayerManager::RequestId));
    // Needs nothing of the manager, so it captures nothing and still answers after the manager has
    // gone.
    headers.emplace_back([]() -> std::optional<std::pair<std::string, std::string>> {
        return std::pair(std::string("appVersion"), IosInfo::bundleVersion());
    });
    headers.emplace_back(field("firebaseId", &PlayerManager::CurrentAccountId));
}

// The stored token counts only for the account it was issued to. If the login was saved for
// account A and the device is now signed in as B, the result is empty, so A's token is not sent
// along with B's id.
std::string PlayerManager::SessionToken() const {
    const auto login = playerLoginInfo();
    return login->isAlreadyRegistered() && login->firebaseAccountId == CurrentAccountId() ? login->token
                                                                                          : std::string();
}

// Server time, a dash and a random number: a time of 1700000000.5 and a draw of 24567 give
// "1700000000.5-34567". The random part tells apart requests made at the same timestamp, and
// adding 10000 keeps it from being shorter than five digits.
std::string PlayerManager::RequestId() const {
    return DecimalText(m_ServerTime->currentTimeStamp()) + "-" + std::to_string(10000 + Engine::IdRandom::Below(89999));
}

// Empty while the primary account has no id.
std::string PlayerManager::CurrentAccountId() const {
    return m_Authentication->primaryAccount().firebaseAccountId().value_or("");
}

Engine::Ref<Tarnwick::Core::PlayerLoginInfo> PlayerManager::playerLoginInfo() const {
    return m_Login->loginData()->GetLogin();
}

// Callers change the record that playerLoginInfo returns in place; the changes reach storage only
// through this call.
void PlayerManager::SaveLoginData() { m_PersistenceModule->Save(*m_Login->loginData()); }

// ---- Start-up login -------------------------------------------------------------------------------------------

Engine::Task<> PlayerManager::InitAsync() {
    // The manager is a data manager itself: its ProcessPlayerData fills the time, portrait and
    // player models in the same pass as the others.
    AddDataObject(Engine::Ref<IKelvoDataManager>(this), kDefaultOrder);
    // The list of managers is read only when a request is built, so those that register during
    // this frame still take part in the first load.
    co_await Engine::Wait::NextFrame();
    co_await m_GdprModule->WaitForConsent();
    co_await RegisterOrLoginAsync();
}

// A stored session is reused only if it belongs to the account signed in now; a new device or a
// switched account goes through registration.
Engine::Task<> PlayerManager::RegisterOrLoginAsync() {
    co_await WaitForAuthenticationAsync();
    const std::string accountId = CurrentAccountId();
    const auto login = playerLoginInfo();
    if (login->isAlreadyRegistered() && login->firebaseAccountId == accountId) {
        // Set before the data is requested, so that a re-login after a failed load logs in again
        // instead of registering.
        m_HasSession = true;
        FetchRemoteConfigsInBackground();
        co_await LoadDataAndStartBufferAsync();
        co_return;
    }
    Engine::Log::Info("#Server# Awaiting for login token");
    const std::string idToken = co_await RequestIdTokenAsync();
    Engine::Log::Info("#Server# Login token received");
    // Without a successful registration the start-up stops here, with no data requested and the
    // buffer not started; ReLogAsync can finish these steps later.
    if (!co_await RegisterAccount(accountId, idToken)) co_return;
    // Awaited here, before the first data request, because RequestedVariant reads the remote
    // values to choose the configuration to ask for.
    co_await FetchRemoteConfigsIfAllowedAsync();
    co_await LoadDataAndStartBufferAsync();
}

Engine::Task<> PlayerManager::WaitForAuthenticationAsync() {
    const double start = Engine::Time::realtimeSinceStartup();
    co_await m_Authentication->WaitForInitializationAsync();
    Engine::Log::Info("#AuthModule# Waited {:.3f} seconds for initialization.",
                      Engine::Time::realtimeSinceStartup() - start);
}

// Loops until a token arrives: each failure is logged and then waits for the player's retry. Only
// a cancellation gets out as an exception.
Engine::Task<std::string> PlayerManager::RequestIdTokenAsync() {
    // A token that cannot be had is a network failure the player can retry; the start-up must not die of it.
    while (true) {
        try {
            co_return co_await m_Authentication->primaryAccount().GetLoginToken();
        } catch (const Engine::TaskCanceled&) {
            // A cancellation has to end the task; handled as a failure, it would ask the player to
            // retry.
            throw;
        } catch (const std::exception& error) {
            Engine::Log::Error("#Server# The account service gave no login token: {}", error.what());
        }
        // Stands after the try block because C++ does not allow co_await inside a catch handler.
        // The successful path has already returned.
        co_await NetworkRetry::WaitAsync(this, Engine::Ref<Tarnwick::Core::EventAggregator>(&eventAggregator()));
    }
}

Engine::Task<> PlayerManager::LoadDataAndStartBufferAsync() {
    // Awaited before the buffer starts, because the load also sets the buffer's send delay, even
    // when the request fails.
    co_await GetPlayerDataAsync(-1);
    // Also after a failed request: offline play needs the send loop, and the saved batches stay until a reply
    // accounts for them.
    m_ServerModule->requestBuffer()->StartBuffer();
}

// Not awaited, so a returning player's data request goes out at once with the values at hand. A
// variant that arrives later is picked up by VariantChanged in the refresh loop.
void PlayerManager::FetchRemoteConfigsInBackground() {
    m_RemoteConfigs->Download(playerLoginInfo()->registerTimestamp, kRemoteConfigsCacheSeconds);
}

Engine::Task<> PlayerManager::FetchRemoteConfigsIfAllowedAsync() {
    // Without this consent nothing is downloaded here, and as long as there is no remote value
    // RequestedVariant falls back to the loaded configuration's variant.
    if (!m_GdprModule->hasConsent() || !GDPRExtensions::HasGameServices(m_GdprModule->consent())) co_return;
    // The current time stands in for the stored register timestamp, which RegisterAccount has set
    // from the same clock just before.
    co_await m_RemoteConfigs->DownloadWithTimeOutAsync(LocalWallClockSeconds(), kRemoteConfigsTimeOut);
}

Engine::Task<bool> PlayerManager::RegisterAccount(std::string accountId, std::string idToken) {
    const auto language = m_Localization->systemLanguage();
    // With no system language known, an empty name is sent.
    auto action =
        Engine::New<Tarnwick::Core::RegisterOrLoginServerAction>(std::move(idToken), language ? language->name : "");
    co_await m_ServerModule->LoadRequest(Engine::New<Tarnwick::Core::ServerRequest>(action));
    const auto& reply = action->serverResult();
    // A request that went through can still carry a refusal, so the reply's own id is checked as
    // well before anything is stored.
    if (action->isSuccess() && reply && reply->id == DatabaseResult::Success) {
        const auto login = playerLoginInfo();
        login->token = reply->token;
        login->registerTimestamp = LocalWallClockSeconds();
        // Saved together with the token: SessionToken compares this id with the current account
        // and gives no token if they differ.
        login->firebaseAccountId = accountId;
        SaveLoginData();
        m_HasSession = true;
    }
    co_return action->isSuccess();
}

// Renews the token of an account that is already registered. Unlike RegisterAccount it leaves
// registerTimestamp alone, and a failed login leaves the stored record unchanged.
Engine::Task<> PlayerManager::LoginAsync(std::string accountId, std::string idToken) {
    auto action = Engine::New<Tarnwick::Core::LoginServerAction>(std::move(idToken));
    co_await m_ServerModule->LoadRequest(Engine::New<Tarnwick::Core::ServerRequest>(action));
    const auto& reply = action->serverResult();
    if (action->isSuccess() && reply && reply->id == DatabaseResult::Success) {
        const auto login = playerLoginInfo();
        login->token = reply->token;
        login->firebaseAccountId = accountId;
        SaveLoginData();
    }
}

// ---- Re-login -------------------------------------------------------------------------------------------------

void PlayerManager::OnServerError(const Engine::Ref<Tarnwick::Core::ServerError>& error) {
    // An error that can be retried is left to its retry; for any other, cancelling it starts a new
    // login.
    if (!error->canRetry()) error->canceled.Add(this, &PlayerManager::ReLog);
}

void PlayerManager::ReLog() { ReLogAsync().Forget(); }

Engine::Task<> PlayerManager::ReLogAsync() {
    // Done before the first wait, so the queue is cleared before the new login request is made.
    m_ServerModule->RemoveUnprocessedActions();
    Engine::Log::Info("PlayerManager Re-logging");
    // Start and End bracket the whole re-login. End is published after a refused login or
    // registration too, so whoever reacted to Start is not left waiting by a refusal.
    eventAggregator().Publish(RelogEvent::Start());
    co_await WaitForAuthenticationAsync();
    const std::string accountId = CurrentAccountId();
    const std::string idToken = co_await RequestIdTokenAsync();
    Engine::Log::Info("#Server# Login token received");
    if (m_HasSession) {
        co_await LoginAsync(accountId, idToken);
        Engine::Log::Info("PlayerManager Logged");
        // Only the data is reloaded: the path that set m_HasSession also starts the buffer.
        co_await GetPlayerDataAsync(-1);
    } else if (co_await RegisterAccount(accountId, idToken)) {
        // The start-up never got this far: finish it.
        Engine::Log::Info("PlayerManager Registered");
        co_await FetchRemoteConfigsIfAllowedAsync();
        co_await LoadDataAndStartBufferAsync();
    }
    eventAggregator().Publish(RelogEvent::End());
    Engine::Log::Info("PlayerManager Player data received");
}

void PlayerManager::Dispose() {
    GameManager::Dispose();
    // Since InitAsync the list holds a reference to this manager itself; clearing it releases that
    // one along with the others.
    m_DataManagers.clear();
}

// ---- Player data ----------------------------------------------------------------------------------------------

void PlayerManager::AddDataObject(Engine::Ref<IKelvoDataManager> playerDataManager, int32_t order) {
    // Sorting is left to SortedDataManagers. Duplicates are not filtered out, so a manager added
    // twice is fed twice.
    m_DataManagers.emplace_back(std::move(playerDataManager), order);
}

// Sorts positions instead of the entries: orders 5, 0, 5 give positions 1, 0, 2. The position is
// the second key because std::sort alone does not keep equal elements in place.
PlayerManager::DataManagers PlayerManager::SortedDataManagers() const {
    // Equal orders keep their registration order.
    std::vector<size_t> positions(m_DataManagers.size());
    for (size_t i = 0; i < positions.size(); ++i) positions[i] = i;
    std::sort(positions.begin(), positions.end(), [this](size_t a, size_t b) {
        return std::pair(m_DataManagers[a].second, a) < std::pair(m_DataManagers[b].second, b);
    });
    DataManagers sorted;
    sorted.reserve(positions.size());
    for (size_t at : positions) sorted.push_back(m_DataManagers[at]);
    return sorted;
}

void PlayerManager::GetPlayerData() { GetPlayerDataAsync(-1).Forget(); }

// Requests everything for the managers and returns whether the request succeeded. The reply's
// effects on the variant, the waiters and the reporters are applied only on success.
Engine::Task<bool> PlayerManager::GetPlayerDataAsync(int32_t offlineSoftCurrency) {
    const auto& configurations = m_ConfigurationsModule->GetConfigurationsData();
    // Copied before the request, since the reply can bring another configuration and
    // NoteConfigVariant needs the variant that was loaded when the question was asked.
    const std::string actual = configurations ? configurations->variant() : std::string();
    const std::string requested = RequestedVariant(actual);
    auto action = Engine::New<GetKelvoDataServerAction>(m_ConfigurationsModule, m_PersistenceModule, m_ServerModule,
                                                        offlineSoftCurrency);
    action->SetIsLogin(true);
    // The variant is named only when it differs from the loaded one: with "A" loaded and no remote
    // value nothing is set, with "B" as the remote value "B" is asked for.
    if (actual != requested) action->SetConfigsVariant(requested);
    Engine::Log::Info("Get Player Data, has remote configs: {} variant: {}", m_RemoteConfigs->receivedRemoteConfigs(),
                      requested);
    for (const auto& [manager, order] : SortedDataManagers()) action->AddPlayerDataManager(manager);

    m_IsLoadingData = true;
    auto request = Engine::New<Tarnwick::Core::ServerRequest>(action);
    co_await m_ServerModule->LoadRequest(request);
    m_IsLoadingData = false;
    // Comes after the wait so that it reads the constants as they stand after the load, and before
    // the success check so that a failed load sets the delay as well.
    ApplyBufferDelay();
    Engine::Log::Info("<color=green>Get Player Data</color> time to get: <color=cyan>{:.3g}s</color>",
                      Engine::Time::realtimeSinceStartup() - request->successfulStartTime);
    if (!request->isSuccess()) co_return false;
    NoteConfigVariant(actual, requested, action->serverResult());
    // Reached after each successful load, not just the first, hence the Try form.
    m_WaitForPlayerData.TryComplete(true);
    ReportConfiguration(action->serverResult());
    co_return true;
}

std::string PlayerManager::RequestedVariant(const std::string& actual) const {
    // Before the remote values have come there is no value at all, which asks for no other variant.
    std::string requested = m_RemoteConfigs->GetValue("config_variant");
    return requested.empty() ? actual : requested;
}

void PlayerManager::ApplyBufferDelay() {
    // PlayerConstants must be available and hold this row even when the request failed, because
    // the value is read unconditionally.
    auto constants = m_ConfigurationsModule->GetConfig<PlayerConstants>("PlayerConstants");
    m_ServerModule->requestBuffer()->bufferSendDelay =
        constants->GetRow(PlayerConstants::Ids::bufferSendDelay)->value();
}

void PlayerManager::NoteConfigVariant(const std::string& actual, const std::string& requested,
                                      const Engine::Ref<GetKelvoDataResult>& reply) {
    const std::string replied = reply && reply->configuration ? reply->configuration->variant : std::string();
    // True when another variant was asked for and not delivered: loaded "A", requested "B",
    // replied "A". VariantChanged then stays false, which keeps the loop from asking again every
    // second; the next successful load decides anew.
    m_DisableConfigVariant = actual != requested && replied != requested;
    if (requested != replied)
        Engine::Log::Error("Server cant provide config variant {} and returned {}", requested, replied);
}

void PlayerManager::ReportConfiguration(const Engine::Ref<GetKelvoDataResult>& reply) {
    // The player's id and the configuration go to the reporters only as far as the player's consent allows.
    if (!m_GdprModule || !GDPRExtensions::HasAnalytics(m_GdprModule->consent())) return;
    // Set before the reply is looked at, so the crash reporter gets the id even when the reply has
    // no configuration.
    if (m_CrashReporter && m_Data) m_CrashReporter->SetUserId(m_Data->playerId());
    if (!m_PlatformServices || !reply || !reply->configuration) return;
    m_PlatformServices->SetUserProperty("config_version", std::to_string(reply->configuration->timestamp));
    m_PlatformServices->SetUserProperty("config_variant", reply->configuration->variant);
}

// The manager's own share of a reply. One without player data, such as an end of game that brings
// only offers, changes nothing here.
void PlayerManager::ProcessPlayerData(Engine::Ref<GetKelvoDataResult> d) {
    if (!d || !d->playerData) return;
    m_ServerTime->Load(d->playerData->time);
    m_PortraitsData->Load(d->playerData->portraitData);
    // A record from PartialRecord has no player section, so it updates the time without replacing
    // the loaded player.
    if (d->playerData->player) m_Data->Load(d->playerData);
}

void PlayerManager::FeedEachProtected(const Engine::Ref<GetKelvoDataResult>& result) {
    // Walks a copy, so a manager that adds or clears data objects while being fed does not
    // invalidate the loop. The order here is that of registration, not the sorted one.
    for (const auto& [manager, order] : DataManagers(m_DataManagers)) {
        try {
            manager->ProcessPlayerData(result);
        } catch (const std::exception& error) {
            // One manager's failure is logged and the rest are still fed.
            Engine::Log::Exception(error, "a data manager's update");
        }
    }
}

// Repackages an end-of-game reply as a data result, so that the managers need only one way of
// taking updates.
void PlayerManager::UpdatePlayerData(const Engine::Ref<Results::EndGameResult>& gameResults) {
    auto result = Engine::New<GetKelvoDataResult>();
    result->playerData = gameResults->playerData;
    result->offers = gameResults->offers;
    result->sales = gameResults->sales;
    result->eventCycles = gameResults->eventCycles;
    // The arena is passed on only when its midnight has passed; otherwise both fields keep their
    // defaults.
    if (gameResults->arenaMidnightPassed) {
        result->arena = gameResults->arena;
        result->nextArenaTimestamp = gameResults->nextArenaTimestamp;
    }
    if (gameResults->timeData) {
        // The time travels inside the player data, so a reply with a time but no player data needs
        // a record to carry it.
        if (!result->playerData) result->playerData = PartialRecord();
        result->playerData->time = gameResults->timeData;
    }
    // Fed before PlayerDataChanged is published, so that listeners find the models already
    // updated.
    FeedEachProtected(result);
    // Only noted here; the refresh loop fetches the data once the server is idle and no purchase
    // is open.
    if (gameResults->reDownloadConfigs) m_ScheduleGetNewData = true;
    eventAggregator().Publish(Engine::New<PlayerDataChanged>());
}

// Repeats the loaded player's id and accepted terms, so managers that read them from the partial
// record see the current values, not defaults.
Engine::Ref<DatabasePlayerData> PlayerManager::PartialRecord() const {
    auto partial = Engine::New<DatabasePlayerData>();
    partial->playerId = m_Data->raw().playerId;
    partial->acceptedTerms = m_Data->raw().acceptedTerms;
    return partial;
}

// Needs newData->playerData to be set. The loaded player's id is written into it before the
// managers see it, and unlike UpdatePlayerData no PlayerDataChanged follows.
void PlayerManager::UpdateAlliancePlayerData(const Engine::Ref<GetKelvoDataResult>& newData) {
    newData->playerData->playerId = m_Data->raw().playerId;
    FeedEachProtected(newData);
}

void PlayerManager::OnBufferSent(const Engine::Ref<Tarnwick::Core::ServerActionSendBuffer>& sent) {
    if (sent->serverResult() && sent->serverResult()->reDownloadConfigs) m_ScheduleGetNewData = true;
}

bool PlayerManager::shouldGetNewData() const { return m_ServerTime && m_ServerTime->shouldGetNewData(); }

// ---- Local notifications -------------------------------------------------------------------------------------

std::vector<Engine::Ref<LocalNotification>> PlayerManager::GetNotificationRequests() {
    // Local wall-clock time, so the notification times derived from it are local as well.
    const Engine::DateTime now = Engine::DateTime::FromSeconds(static_cast<double>(LocalWallClockSeconds()));
    // The key completes both text ids: "Midnight" gives ID_NotificationHeadlineMidnight and
    // ID_NotificationDescriptionMidnight.
    auto make = [this](NotificationType type, Engine::DateTime at, const std::string& key, bool important) {
        auto notification = Engine::New<LocalNotification>(
            type, m_Localization->Localize("ID_NotificationHeadline" + key),
            m_Localization->Localize("ID_NotificationDescription" + key), at, nullptr, std::string());
        notification->important = important;
        return notification;
    };
    std::vector<Engine::Ref<LocalNotification>> notifications;
    // With 3600 seconds left until midnight, this is due 3660 seconds from now.
    notifications.push_back(make(NotificationType::LocalMidnight,
                                 now.AddSeconds(m_ServerTime->timeTillMidnight() + kMidnightNotificationDelay),
                                 "Midnight", false));
    for (const int32_t days : kLapsedPlayerDays)
        notifications.push_back(
            make(NotificationType::LapsedPlayer, now.AddDays(days), "LapsedPlayer" + std::to_string(days), true));
    return notifications;
}

// ---- Refresh loop ---------------------------------------------------------------------------------------------

void PlayerManager::StartNewDataCheck() {
    // A loop left running could no longer be stopped, and would reload the roster in the middle of a mission.
    StopDataCheck();
    // Each loop gets a new source, because one that has been cancelled cannot serve a second run.
    m_DataChecker.emplace();
    DataCheckLoopAsync(m_DataChecker->Token()).Forget();
}

void PlayerManager::StopDataCheck() {
    // Cancelled before it is dropped: the loop holds its own token and learns only from the
    // cancellation that it has to stop.
    if (m_DataChecker) m_DataChecker->Cancel();
    m_DataChecker.reset();
}

// Asks whether the remote values now name another variant than the loaded one. It stays false
// until remote values have arrived, and after the server has failed to deliver the requested
// variant.
bool PlayerManager::VariantChanged() const {
    const auto& configurations = m_ConfigurationsModule->GetConfigurationsData();
    return m_RemoteConfigs->receivedRemoteConfigs() && !m_DisableConfigVariant && configurations &&
           RequestedVariant(configurations->variant()) != configurations->variant();
}

bool PlayerManager::DataDue() const {
    // An open purchase only postpones the reload: m_ScheduleGetNewData stays set until the loop
    // acts on it.
    return (shouldGetNewData() || m_ScheduleGetNewData) && !m_IapModule->isBuyingInApp();
}

Engine::Task<> PlayerManager::DataCheckLoopAsync(Engine::CancellationToken token) {
    while (!token.IsCancellationRequested()) {
        co_await Engine::Wait::Seconds(1.0, token);
        if (!VariantChanged() && !DataDue()) continue;
        Engine::Log::Info("#PlayerManager# Will try to get player data");
        // Cleared before the request, so that a reply which raises it again during the load leads
        // to another round.
        m_ScheduleGetNewData = false;
        // Announced before the wait for the server. If the loop is stopped during that wait,
        // PlayerDataRefreshCancelled takes the announcement back.
        eventAggregator().Publish(Engine::New<PlayerDataRefresh>());
        if (!co_await WaitUntilServerIdleAsync(token)) {
            eventAggregator().Publish(Engine::New<PlayerDataRefreshCancelled>());
            co_return;
        }
        Engine::Log::Info("#PlayerManager# Getting data");
        // Takes no token: once the request is out it runs to its end, and a stop takes effect at
        // the loop's next check.
        co_await GetPlayerDataAsync(-1);
    }
}

// Returns false if the loop was stopped meanwhile. The cancellation is swallowed here so that the
// caller can still publish its event and return normally.
Engine::Task<bool> PlayerManager::WaitUntilServerIdleAsync(Engine::CancellationToken token) {
    Engine::Log::Info("#PlayerManager# Waiting for other server action finishing");
    try {
        co_await Engine::Wait::Until([this] { return !m_ServerModule->isProcessing(); }, token);
        Engine::Log::Info("#PlayerManager# Waiting one frame");
        co_await Engine::Wait::NextFrame(token);
    } catch (const Engine::TaskCanceled&) {
    }
    // Asks the token instead of noting the exception, which also covers a stop that came just as
    // the waits finished.
    co_return !token.IsCancellationRequested();
}

}  // namespace Kelvo

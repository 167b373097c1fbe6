/*
 * Downloads the remote configuration and answers lookups by key. A download waits for the platform
 * services, sets the user properties and defaults, then fetches and activates; m_RemoteFetchTask
 * marks its end and turns later downloads away. Lookups work at any stage, because GetValue falls
 * back from overrides to the service or to built-in defaults.
 */
#include "framework/server/services/RemoteConfigs.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tasks/RoutineSet.h"
#include "engine/tasks/Wait.h"
#include "engine/tasks/WhenAll.h"
#include "framework/server/module/ServerModule.h"

namespace Tarnwick::Core {

KELVO_REGISTER(RemoteConfigs);

void RemoteConfigs::Construct(Engine::Ref<IFirebaseServiceLoader> fireBase, Engine::Ref<IPlatformServices> platform,
                              Engine::Optional<Engine::Ref<ServerModule>> serverModule) {
    m_FireBaseService = std::move(fireBase);
    m_Platform = std::move(platform);
    m_ServerModule = std::move(serverModule.value);
}

namespace {

Engine::Task<> RealDelay(double seconds) { co_await Engine::Wait::RealSeconds(seconds); }

}  // namespace

Engine::Task<bool> RemoteConfigs::DownloadWithTimeOutAsync(int64_t installTime, float timeOut) {
    // A cache expiry of 0 seconds asks for fresh values instead of ones fetched earlier.
    Engine::Task<> download = DownloadAsync(installTime, 0);
    Engine::Task<> delay = RealDelay(timeOut);
    // The time-out goes with this wait however it ends: with the download, with itself, or with this frame
    // destroyed because the module went while both were waiting (the download itself runs on to its own end).
    Engine::RoutineSet timer;
    timer.Start(delay);
    // The result is the position in the list: 0 for the download, 1 for the delay. A download also
    // ends when the platform services are not ready, so true means that it ended, not that values
    // arrived; fetchStatus() tells the outcome.
    const size_t first = co_await Engine::WhenAny({download, delay});
    const bool ready = first == 0;
    Engine::Log::Info("RemoteConfigs download{}", ready ? "Ready" : "Time outed");
    co_return ready;
}

void RemoteConfigs::Download(int64_t installTime, double cacheExpirationSeconds) {
    DownloadAsync(installTime, cacheExpirationSeconds).Forget();
}

Engine::Task<> RemoteConfigs::DownloadAsync(int64_t installTime, double cacheExpirationSeconds) {
    // A fetch that ended with status Failure completes this task too, so it is not repeated by a
    // later call.
    if (m_RemoteFetchTask.IsDone()) {
        Engine::Log::Info("Remote configs already downloaded, no need download again");
        co_return;
    }
    const double startedAt = Engine::Time::realtimeSinceStartup();
    try {
        co_await m_FireBaseService->InitializeAsync();
    } catch (const std::exception& error) {
        // The error is only logged here; the readiness flag below decides whether to go on.
        Engine::Log::Exception(error, "RemoteConfigs");
    }
    if (!m_FireBaseService->isFirebaseReady()) {
        Engine::Log::Error("Firebase initialization has failed. RemoteConfigs are not available.");
        co_return;
    }
    // Set ahead of the fetch, as remote-config conditions can depend on analytics user properties.
    m_Platform->SetUserProperty("install_time", std::to_string(installTime));
    m_Platform->SetUserProperty("environment", environmentName());
    auto service = m_Platform->RemoteConfig(m_FireBaseService->app());
    // With this default in place, "config_variant" reads as "base" when the service holds no other
    // value for it.
    co_await service->SetDefaultsAsync({{kConfigVariant, kDefaultVariant}});
    try {
        co_await FetchAndActivate(service, cacheExpirationSeconds, startedAt);
    } catch (const std::exception& error) {
        Engine::Log::Error("#Firebase# RemoteConfig download has failed.");
        Engine::Log::Exception(error, "RemoteConfigs");
    }
    co_await m_RemoteFetchTask.task();
}

Engine::Task<> RemoteConfigs::FetchAndActivate(Engine::Ref<IRemoteConfigService> service, double cacheExpirationSeconds,
                                               double startedAt) {
    try {
        co_await service->FetchAsync(cacheExpirationSeconds);
    } catch (const std::exception&) {
        // The fetch's own failure is told by its status below.
    }
    const auto status = service->lastFetchStatus();
    Engine::Log::Info("#Firebase# RemoteConfigs are fetched. Fetch status: {}", static_cast<int>(status));
    // Only Failure skips the activation; Success and Pending both go on to it.
    if (status == RemoteConfigFetchStatus::Failure) {
        Engine::Log::Error("#Firebase# RemoteConfig fetching has failed: {}",
                           static_cast<int>(service->lastFailureReason()));
    } else {
        Engine::Log::Info("#Firebase# RemoteConfigs fetch time: {}", service->fetchTime());
        co_await service->ActivateAsync();
    }
    // The status and the flag are stored before the task completes, so whoever resumes from it
    // reads the final values.
    m_FetchStatus = status;
    m_ReceivedRemoteConfigs = true;
    m_RemoteFetchTask.Complete();
    Engine::Log::Info("#Firebase# RemoteConfig downloaded in {}",
                      static_cast<float>(Engine::Time::realtimeSinceStartup() - startedAt));
    DebugValues(*service);
}

void RemoteConfigs::DebugValues(const IRemoteConfigService& service) const {
    std::string text = "#Firebase# RemoteConfig values:";
    // Keys for which the service gives no value are left out of the list.
    for (const std::string& key : service.Keys())
        if (auto value = service.GetValue(key)) text += "\n" + key + " = " + *value;
    Engine::Log::Info("{}", text);
}

std::string RemoteConfigs::GetValue(const std::string& key) const {
    // An override wins even before the platform services are ready: with "config_variant"
    // overridden to "b", the answer is "b" at any time.
    if (auto found = m_Overrides.find(key); found != m_Overrides.end()) return found->second;
    // Before readiness the service is not asked: "config_variant" gives "base" and other keys give
    // an empty text.
    if (!m_FireBaseService->isFirebaseReady()) return key == kConfigVariant ? kDefaultVariant : std::string();
    // An unknown key also gives an empty text, so a caller cannot tell it from a key whose value
    // is empty.
    return m_Platform->RemoteConfig(m_FireBaseService->app())->GetValue(key).value_or("");
}

std::string RemoteConfigs::environmentName() const {
    // Both the server module and its environment may be absent, and the user property is then sent
    // with an empty text.
    return m_ServerModule && m_ServerModule->enviroment() ? m_ServerModule->enviroment()->name : std::string();
}

}  // namespace Tarnwick::Core

#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "engine/tasks/Completion.h"
#include "framework/core/startup/BaseModule.h"
#include "framework/server/services/FirebaseServiceLoader.h"

namespace Tarnwick::Core {

class ServerModule;

/// Remote configuration from the platform services: it sets the analytics user properties, fetches and activates
/// the values once a run, and hands them out by key with local overrides first. "config_variant" chooses the
/// variant of the configuration tables that the game server is asked for.
class RemoteConfigs : public BaseModule {
public:
    static void Describe(Engine::Type<RemoteConfigs>& type) {
        type.Name("Tarnwick::Core::RemoteConfigs").Base<BaseModule>();
    }
    static constexpr const char* kConfigVariant = "config_variant";
    static constexpr const char* kDefaultVariant = "base";

    /// The server module names the environment for analytics; without one the name is empty.
    void Construct(Engine::Ref<IFirebaseServiceLoader> fireBase, Engine::Ref<IPlatformServices> platform,
                   Engine::Optional<Engine::Ref<ServerModule>> serverModule);

    /// True when the download finished within `timeOut` seconds of real time; a download that lost runs on.
    Engine::Task<bool> DownloadWithTimeOutAsync(int64_t installTime, float timeOut);
    void Download(int64_t installTime, double cacheExpirationSeconds);
    Engine::Task<> DownloadAsync(int64_t installTime, double cacheExpirationSeconds);
    /// The override of a key, else the service's value; before the platform services are ready, the default.
    std::string GetValue(const std::string& key) const;
    void OverrideConfigValue(const std::string& key, const std::string& value) { m_Overrides[key] = value; }

    bool receivedRemoteConfigs() const { return m_ReceivedRemoteConfigs; }
    RemoteConfigFetchStatus fetchStatus() const { return m_FetchStatus; }

private:
    void OnDestroy() override { m_RemoteFetchTask.TryCancel(); }
    Engine::Task<> FetchAndActivate(Engine::Ref<IRemoteConfigService> service, double cacheExpirationSeconds,
                                    double startedAt);
    void DebugValues(const IRemoteConfigService& service) const;
    std::string environmentName() const;

    Engine::Ref<IFirebaseServiceLoader> m_FireBaseService;
    Engine::Ref<IPlatformServices> m_Platform;
    Engine::Ref<ServerModule> m_ServerModule;
    Engine::Completion<> m_RemoteFetchTask;
    std::map<std::string, std::string> m_Overrides;
    bool m_ReceivedRemoteConfigs = false;
    RemoteConfigFetchStatus m_FetchStatus = RemoteConfigFetchStatus::Pending;
};

}  // namespace Tarnwick::Core

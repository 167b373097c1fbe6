#pragma once
#include <filesystem>
#include <map>
#include <string>

#include "framework/server/services/IPlatformServices.h"
#include "local/phone/services/PhoneAnalytics.h"

namespace Kelvo::Local {

/// The phone's remote-config service: the values of a file, fetched and activated on a later frame.
class PhoneRemoteConfig : public Engine::Object, public Tarnwick::Core::IRemoteConfigService {
public:
    explicit PhoneRemoteConfig(std::filesystem::path valuesFile) : m_ValuesFile(std::move(valuesFile)) {}

    Engine::Task<> SetDefaultsAsync(std::map<std::string, std::string> defaults) override;
    Engine::Task<> FetchAsync(double cacheExpirationSeconds) override;
    Engine::Task<> ActivateAsync() override;
    Tarnwick::Core::RemoteConfigFetchStatus lastFetchStatus() const override { return m_Status; }
    Tarnwick::Core::RemoteConfigFailureReason lastFailureReason() const override {
        return Tarnwick::Core::RemoteConfigFailureReason::Error;
    }
    int64_t fetchTime() const override { return m_FetchTime; }
    std::optional<std::string> GetValue(const std::string& key) const override;
    std::vector<std::string> Keys() const override;

    /// The next fetch fails.
    void FailNextFetch() { m_FailNext = true; }

private:
    std::filesystem::path m_ValuesFile;
    std::map<std::string, std::string> m_Defaults;
    std::map<std::string, std::string> m_Fetched;
    std::map<std::string, std::string> m_Active;
    Tarnwick::Core::RemoteConfigFetchStatus m_Status = Tarnwick::Core::RemoteConfigFetchStatus::Pending;
    int64_t m_FetchTime = 0;
    bool m_FailNext = false;
};

/// The phone's platform-service SDK: a dependency check that a script can make fail, the remote configuration of
/// a file, and the analytics events, user properties and log level, which go to the phone's readable analytics
/// log.
class PhonePlatformServices : public Engine::Object, public Tarnwick::Core::IPlatformServices {
public:
    explicit PhonePlatformServices(std::filesystem::path remoteConfigFile, Engine::Ref<PhoneAnalytics> analytics = {})
        : m_RemoteConfig(Engine::New<PhoneRemoteConfig>(std::move(remoteConfigFile))),
          m_Analytics(std::move(analytics)) {}

    Engine::Task<int32_t> CheckAndFixDependenciesAsync() override;
    Engine::Ref<Tarnwick::Core::PlatformApp> DefaultApp() override { return m_App; }
    Engine::Ref<Tarnwick::Core::IRemoteConfigService> RemoteConfig(
        const Engine::Ref<Tarnwick::Core::PlatformApp>& app) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;
    void LogEvent(const std::string& name, const std::vector<Tarnwick::Core::SdkEventParameter>& parameters) override;
    void SetLogLevel(Tarnwick::Core::SdkLogLevel level) override;

    /// What the dependency check answers from now on; 0 is available.
    void SetDependencyStatus(int32_t status) { m_DependencyStatus = status; }
    int32_t dependencyChecks() const { return m_DependencyChecks; }
    const Engine::Ref<PhoneRemoteConfig>& remoteConfig() const { return m_RemoteConfig; }

    std::map<std::string, std::string> userProperties;

private:
    Engine::Ref<Tarnwick::Core::PlatformApp> m_App = Engine::New<Tarnwick::Core::PlatformApp>();
    Engine::Ref<PhoneRemoteConfig> m_RemoteConfig;
    Engine::Ref<PhoneAnalytics> m_Analytics;
    int32_t m_DependencyStatus = kDependenciesAvailable;
    int32_t m_DependencyChecks = 0;
};

}  // namespace Kelvo::Local

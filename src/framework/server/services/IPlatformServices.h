#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "framework/server/services/IAnalyticsEventSink.h"

namespace Tarnwick::Core {

/// The platform-service SDK's default application handle.
class PlatformApp : public Engine::Object {
public:
    explicit PlatformApp(std::string appName = "default") : name(std::move(appName)) {}
    std::string name;
};

enum class RemoteConfigFetchStatus : int32_t { Success = 0, Failure = 1, Pending = 2 };
enum class RemoteConfigFailureReason : int32_t { Invalid = 0, Throttled = 1, Error = 2 };

/// The remote-config service of an application: defaults, a fetch with a cache expiry, activation and values.
class IRemoteConfigService {
public:
    virtual ~IRemoteConfigService() = default;
    virtual Engine::Task<> SetDefaultsAsync(std::map<std::string, std::string> defaults) = 0;
    /// Ends when the fetch has ended; a failed fetch may raise, and its status tells the outcome either way.
    virtual Engine::Task<> FetchAsync(double cacheExpirationSeconds) = 0;
    virtual Engine::Task<> ActivateAsync() = 0;
    virtual RemoteConfigFetchStatus lastFetchStatus() const = 0;
    virtual RemoteConfigFailureReason lastFailureReason() const = 0;
    /// Seconds since 1970 of the last successful fetch.
    virtual int64_t fetchTime() const = 0;
    /// The active value of a key as text, else its default; none for a key it does not know.
    virtual std::optional<std::string> GetValue(const std::string& key) const = 0;
    virtual std::vector<std::string> Keys() const = 0;
};

/// The platform-service SDK of the phone: its dependency check, its application, remote configuration and the
/// analytics events, user properties and log level.
class IPlatformServices {
public:
    static constexpr int32_t kDependenciesAvailable = 0;

    virtual ~IPlatformServices() = default;
    /// Checks, and where it can fixes, the SDK's dependencies on the device; 0 when they are available.
    virtual Engine::Task<int32_t> CheckAndFixDependenciesAsync() = 0;
    virtual Engine::Ref<PlatformApp> DefaultApp() = 0;
    /// The remote-config service of an application; throws for none.
    virtual Engine::Ref<IRemoteConfigService> RemoteConfig(const Engine::Ref<PlatformApp>& app) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    /// Logs an analytics event with its typed parameters in order.
    virtual void LogEvent(const std::string& /*name*/, const std::vector<SdkEventParameter>& /*parameters*/) {}
    virtual void SetLogLevel(SdkLogLevel /*level*/) {}
};

/// Raised when the SDK cannot be used on this device.
class PlatformServicesUnavailable : public std::runtime_error {
public:
    explicit PlatformServicesUnavailable(int32_t status)
        : std::runtime_error("the platform services are unavailable on this device (status " + std::to_string(status) +
                             ")") {}
};

}  // namespace Tarnwick::Core

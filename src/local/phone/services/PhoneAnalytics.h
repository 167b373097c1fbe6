#pragma once
#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/data/Json.h"
#include "framework/server/services/IAnalyticsEventSink.h"
#include "framework/server/services/IVantorServices.h"

namespace Kelvo::Local {

/// The phone's two analytics receivers, which a person can read: every call they get is kept in memory and
/// appended, in order, as one JSON line to a log in the phone's folder. An event's line holds the receiver, the
/// name and its parameters as [key, kind, value]; user properties, the user id, initialisations, opt-ins and the
/// log level get lines of their own. The log is rotated at a few MiB, under fixed names only.
class PhoneAnalytics : public Engine::Object, public Tarnwick::Core::IVantorServices {
public:
    static constexpr uintmax_t kRotateBytes = 4u << 20;

    /// One call one receiver got.
    struct Call {
        std::string receiver;
        std::string what;
        std::string name;
        Engine::Json parameters;
    };

    PhoneAnalytics(std::filesystem::path logFile, std::vector<std::string> consentIdentifiers);

    Engine::Task<> InitializeAsync(std::string environment) override;
    void SetExternalUserId(const std::string& userId) override;
    Engine::Task<std::vector<std::string>> RequiredConsentIdentifiersAsync() override;
    void ProvideOptInConsent(const std::string& identifier, bool consent) override;
    void CustomData(const std::string& eventName,
                    const std::vector<Tarnwick::Core::CustomEventParameter>& parameters) override;

    /// The mobile SDK's side, which the phone's platform services hand on.
    void LogSdkEvent(const std::string& name, const std::vector<Tarnwick::Core::SdkEventParameter>& parameters);
    void SetSdkUserProperty(const std::string& name, const std::string& value);
    void SetSdkLogLevel(Tarnwick::Core::SdkLogLevel level);

    /// The next consent check fails with this reason.
    void FailConsentCheck(std::string reason) { m_ConsentFailure = std::move(reason); }
    /// The calls since the last `Forget`, oldest first.
    std::vector<Call> calls() const { return {m_Calls.begin() + m_Forgotten, m_Calls.end()}; }
    /// Later reads see only calls made from now on.
    void Forget() { m_Forgotten = m_Calls.size(); }

private:
    void Record(Call call);

    std::filesystem::path m_LogFile;
    std::vector<std::string> m_ConsentIdentifiers;
    std::string m_ConsentFailure;
    std::vector<Call> m_Calls;
    size_t m_Forgotten = 0;
};

}  // namespace Kelvo::Local

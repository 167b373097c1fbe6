#pragma once
#include <string>
#include <variant>
#include <vector>

#include "engine/data/Json.h"
#include "engine/tasks/Completion.h"
#include "framework/server/consent/GdprConsent.h"
#include "framework/server/services/FirebaseServiceLoader.h"
#include "framework/server/services/IPlatformServices.h"
#include "framework/server/services/IVantorServices.h"
#include "game/analytics/AnalyticsManager.h"

namespace Kelvo {

/// Both receivers, keeping each event as its receiver, name and [key, value] pairs.
class Receivers : public Engine::Object,
                  public Tarnwick::Core::IVantorServices,
                  public Tarnwick::Core::IPlatformServices {
public:
    // `what` is "init", "opt-in" or "event" and decides what `parameters` holds: nothing, a
    // boolean, or an array with an entry for each parameter. For the first two, `name` is the
    // environment or the consent identifier.
    struct Call {
        std::string receiver;
        std::string what;
        std::string name;
        Engine::Json parameters;
    };

    Engine::Task<> InitializeAsync(std::string environment) override {
        m_Calls.push_back({"vantor", "init", environment, {}});
        co_return;
    }
    void SetExternalUserId(const std::string&) override {}
    // The list is read when the manager asks, so a test sets `identifiers` before it hands over a
    // consent.
    Engine::Task<std::vector<std::string>> RequiredConsentIdentifiersAsync() override { co_return identifiers; }
    void ProvideOptInConsent(const std::string& identifier, bool consent) override {
        m_Calls.push_back({"vantor", "opt-in", identifier, Engine::Json(consent)});
    }
    void CustomData(const std::string& eventName,
                    const std::vector<Tarnwick::Core::CustomEventParameter>& parameters) override {
        Engine::Json list = Engine::Json::Array();
        for (const auto& parameter : parameters) list.Add(Pair(parameter.name, parameter.value));
        m_Calls.push_back({"vantor", "event", eventName, list});
    }
    Engine::Task<int32_t> CheckAndFixDependenciesAsync() override { co_return 0; }
    Engine::Ref<Tarnwick::Core::PlatformApp> DefaultApp() override { return {}; }
    Engine::Ref<Tarnwick::Core::IRemoteConfigService> RemoteConfig(
        const Engine::Ref<Tarnwick::Core::PlatformApp>&) override {
        return {};
    }
    void SetUserProperty(const std::string&, const std::string&) override {}
    void LogEvent(const std::string& name, const std::vector<Tarnwick::Core::SdkEventParameter>& parameters) override {
        Engine::Json list = Engine::Json::Array();
        // A parameter of the SDK is a variant; visiting it builds the JSON from the type it really
        // holds, so a number stays a number and a text a text.
        for (const auto& parameter : parameters)
            list.Add(Pair(parameter.name,
                          std::visit([](const auto& value) { return Engine::Json(value); }, parameter.value)));
        m_Calls.push_back({"firebase", "event", name, list});
    }
    // A reference to the live list: a test that keeps it sees later calls too, but a reference to
    // a single call may dangle once another is recorded.
    const std::vector<Call>& calls() const { return m_Calls; }
    /// The consents the engine maker's platform asks for.
    std::vector<std::string> identifiers;

private:
    // An entry has three items, the key twice and then the value, so readers take the key at index
    // 0 and the value at index 2.
    static Engine::Json Pair(const std::string& key, Engine::Json value) {
        Engine::Json pair = Engine::Json::Array();
        pair.Add(key);
        pair.Add(key);
        pair.Add(std::move(value));
        return pair;
    }
    std::vector<Call> m_Calls;
};

// A consent module that never makes anyone wait: WaitForConsent completes at once with the current
// decision, which is null until GiveConsent. Giving consent again replaces the decision object and
// leaves the old one unchanged.
class FixedConsent : public Engine::Object, public Tarnwick::Core::IGDPRModule {
public:
    bool hasConsent() const override { return decision != nullptr; }
    Engine::Ref<Tarnwick::Core::GdprConsent> consent() const override { return decision; }
    Engine::Task<Engine::Ref<Tarnwick::Core::GdprConsent>> WaitForConsent() override { co_return decision; }
    void GiveConsent(int32_t flags) override { decision = Engine::New<Tarnwick::Core::GdprConsent>(flags); }
    Engine::Ref<Tarnwick::Core::GdprConsent> decision;
};

/// A consent module whose decision comes only when the test gives it.
class PendingConsent : public Engine::Object, public Tarnwick::Core::IGDPRModule {
public:
    bool hasConsent() const override { return decision != nullptr; }
    Engine::Ref<Tarnwick::Core::GdprConsent> consent() const override { return decision; }
    // The task stays open until Give completes it; GiveConsent alone sets the decision but wakes
    // nobody.
    Engine::Task<Engine::Ref<Tarnwick::Core::GdprConsent>> WaitForConsent() override { return given.task(); }
    void GiveConsent(int32_t flags) override { decision = Engine::New<Tarnwick::Core::GdprConsent>(flags); }
    void Give(int32_t flags) {
        // The decision is stored before the wait completes, so code resumed by it already finds
        // hasConsent() true.
        GiveConsent(flags);
        given.Complete(decision);
    }
    Engine::Ref<Tarnwick::Core::GdprConsent> decision;
    Engine::Completion<Engine::Ref<Tarnwick::Core::GdprConsent>> given;
};

// An SDK that is ready from the start and has no app, so events need no loading step before they
// are logged.
class ReadySdk : public Engine::Object, public Tarnwick::Core::IFirebaseServiceLoader {
public:
    bool isFirebaseReady() const override { return true; }
    Engine::Ref<Tarnwick::Core::PlatformApp> app() const override { return {}; }
    Engine::Task<> InitializeAsync() override { co_return; }
};

/// A manager that sends to both receivers of `phone` while `consent` allows it.
inline Engine::Ref<AnalyticsManager> MakeAnalyticsManager(const Engine::Ref<Tarnwick::Core::IGDPRModule>& consent,
                                                          const Engine::Ref<Receivers>& phone) {
    auto manager = Engine::New<AnalyticsManager>();
    // The same phone goes in twice, once under each interface. The consent module itself is handed
    // over, not its present decision, so a test may give or change consent afterwards.
    manager->Construct(consent, {}, {Engine::Ref<Tarnwick::Core::IFirebaseServiceLoader>(Engine::New<ReadySdk>())},
                       {Engine::Ref<Tarnwick::Core::IPlatformServices>(phone)},
                       {Engine::Ref<Tarnwick::Core::IVantorServices>(phone)}, {}, {});
    return manager;
}

}  // namespace Kelvo

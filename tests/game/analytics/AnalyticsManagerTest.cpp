#include <gtest/gtest.h>

#include <variant>

#include "engine/core/Log.h"
#include "framework/server/services/FirebaseServiceLoader.h"
#include "framework/server/services/IPlatformServices.h"
#include "framework/server/services/IVantorServices.h"
#include "game/analytics/AnalyticsManager.h"

namespace Kelvo {

namespace {

/// Both receivers, keeping each event as its receiver, name and [key, value] pairs.
class Receivers : public Engine::Object,
                  public Tarnwick::Core::IVantorServices,
                  public Tarnwick::Core::IPlatformServices {
public:
    struct Call {
        std::string receiver;
        std::string what;
        std::string name;
        Engine::Json parameters;
    };

    Engine::Task<> InitializeAsync(std::string) override { co_return; }
    void SetExternalUserId(const std::string&) override {}
    Engine::Task<std::vector<std::string>> RequiredConsentIdentifiersAsync() override {
        co_return std::vector<std::string>{};
    }
    void ProvideOptInConsent(const std::string&, bool) override {}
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
        for (const auto& parameter : parameters)
            list.Add(Pair(parameter.name,
                          std::visit([](const auto& value) { return Engine::Json(value); }, parameter.value)));
        m_Calls.push_back({"firebase", "event", name, list});
    }
    const std::vector<Call>& calls() const { return m_Calls; }

private:
    static Engine::Json Pair(const std::string& key, Engine::Json value) {
        Engine::Json pair = Engine::Json::Array();
        pair.Add(key);
        pair.Add(key);
        pair.Add(std::move(value));
        return pair;
    }
    std::vector<Call> m_Calls;
};

class FixedConsent : public Engine::Object, public Tarnwick::Core::IGDPRModule {
public:
    bool hasConsent() const override { return decision != nullptr; }
    Engine::Ref<Tarnwick::Core::GdprConsent> consent() const override { return decision; }
    Engine::Task<Engine::Ref<Tarnwick::Core::GdprConsent>> WaitForConsent() override { co_return decision; }
    void GiveConsent(int32_t flags) override { decision = Engine::New<Tarnwick::Core::GdprConsent>(flags); }
    Engine::Ref<Tarnwick::Core::GdprConsent> decision;
};

class ReadySdk : public Engine::Object, public Tarnwick::Core::IFirebaseServiceLoader {
public:
    bool isFirebaseReady() const override { return true; }
    Engine::Ref<Tarnwick::Core::PlatformApp> app() const override { return {}; }
    Engine::Task<> InitializeAsync() override { co_return; }
};

enum class Kind { One };

class AnalyticsManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        manager = Engine::New<AnalyticsManager>();
        manager->Construct(consent, {}, {Engine::Ref<Tarnwick::Core::IFirebaseServiceLoader>(Engine::New<ReadySdk>())},
                           {Engine::Ref<Tarnwick::Core::IPlatformServices>(phone)},
                           {Engine::Ref<Tarnwick::Core::IVantorServices>(phone)}, {});
        consent->GiveConsent(7);
    }

    /// The events each receiver logged, as name and parameter count.
    std::vector<std::string> Events() const {
        std::vector<std::string> events;
        for (const auto& call : phone->calls())
            if (call.what == "event")
                events.push_back(call.receiver + " " + call.name + " " +
                                 std::to_string(call.parameters.items().size()));
        return events;
    }
    const Engine::Json& LastParameter(const std::string& receiver) const {
        static const Engine::Json none;
        const auto& calls = phone->calls();
        for (auto call = calls.rbegin(); call != calls.rend(); ++call)
            if (call->receiver == receiver && call->what == "event") {
                last = call->parameters.items().back().items()[2];
                return last;
            }
        return none;
    }

    Engine::Ref<FixedConsent> consent = Engine::New<FixedConsent>();
    Engine::Ref<Receivers> phone = Engine::New<Receivers>();
    Engine::Ref<AnalyticsManager> manager;
    mutable Engine::Json last;
};

constexpr AnalyticSites kBoth = AnalyticSites::Vantor | AnalyticSites::Firebase;

}  // namespace

TEST_F(AnalyticsManagerTest, TheEngineMakersServiceTakesTenParametersWithinFiveHundredAndTheSdkTakesAll) {
    AnalyticParameters twelve;
    for (int i = 0; i < 12; ++i) twelve.Set("k" + std::to_string(i), i);
    manager->ReportCustomEvent("short", twelve, kBoth);
    AnalyticParameters large;
    for (int i = 0; i < 6; ++i) large.Set("key" + std::to_string(i), std::string(120, 'x'));
    manager->ReportCustomEvent("large", large, kBoth);
    EXPECT_EQ(Events(),
              (std::vector<std::string>{"vantor short 10", "firebase short 12", "vantor large 6", "firebase large 6"}));
}

TEST_F(AnalyticsManagerTest, TheSdkCutsTextsAtAHundredCodePointsWritesBooleansAndLeavesNoneOut) {
    AnalyticParameters parameters;
    parameters.Set("none", AnalyticValue());
    parameters.Set("flag", true);
    std::string name;
    for (int i = 0; i < 60; ++i) name += "\xC3\xA9";  // two bytes a letter
    parameters.Set("name", name + name);
    manager->ReportCustomEvent("texts", parameters, kBoth);
    EXPECT_EQ(Events(), (std::vector<std::string>{"vantor texts 5", "firebase texts 2"}));
    EXPECT_EQ(LastParameter("firebase").AsString(), name + name.substr(0, 80));
    EXPECT_EQ(LastParameter("vantor").AsString(), name + name) << "whole while the total allows";
    const auto& calls = phone->calls();
    EXPECT_EQ(calls.back().parameters.items()[0].items()[2].AsString(), "True");
}

TEST_F(AnalyticsManagerTest, NothingIsSentWithoutAnalyticsConsentForTheSocialFlagOrWithAnUnsupportedValue) {
    AnalyticParameters parameters;
    parameters.Set("a", 1);
    manager->ReportCustomEvent("social", parameters, AnalyticSites::Facebook);
    consent->GiveConsent(6);
    manager->ReportCustomEvent("declined", parameters, kBoth);
    consent->GiveConsent(1);
    parameters.Set("kind", Kind::One);
    manager->ReportCustomEvent("enumeration", parameters, kBoth);
    EXPECT_TRUE(Events().empty());
    parameters.Remove("kind");
    manager->ReportCustomEvent("allowed", parameters, AnalyticSites::Firebase);
    EXPECT_EQ(Events(), (std::vector<std::string>{"firebase allowed 1"}));
}

}  // namespace Kelvo

/*
 * Checks which events the manager lets through to its two receivers and in what shape, and what
 * consent does to that. The fixture wires a real manager to a consent module and a recording phone
 * that plays both receivers, so a test reports an event and then reads the phone's calls. The
 * engine maker's service gets a limited copy with two parameters of its own, while the SDK gets
 * the caller's parameters with long texts cut. Consent is changed in the middle of tests, and the
 * manager must follow it from one event to the next.
 */
#include <gtest/gtest.h>

#include <variant>

#include "AnalyticsReceivers.h"
#include "engine/core/Log.h"
#include "framework/server/services/FirebaseServiceLoader.h"
#include "framework/server/services/IPlatformServices.h"
#include "framework/server/services/IVantorServices.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/start/consent/GDPRExtensions.h"

namespace Kelvo {

namespace {

enum class Kind { One };

class AnalyticsManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The manager is made before there is a decision, so it has to ask the consent module
        // later and not keep what it saw at construction. Flags 7 include analytics; a test that
        // needs less gives its own.
        manager = MakeAnalyticsManager(consent, phone);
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
    // The value of the last parameter in the receiver's newest event, found by walking the calls
    // backwards. The result refers to the member `last`, so the next call overwrites it. The event
    // needs at least one parameter.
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
    // The service's ten include its two fixed parameters, so eight of these twelve reach it.
    for (int i = 0; i < 12; ++i) twelve.Set("k" + std::to_string(i), i);
    manager->ReportCustomEvent("short", twelve, kBoth);
    AnalyticParameters large;
    // Four texts of 120 characters make 480 and a fifth would make 600, past the limit. With the
    // two fixed parameters that is six at the service, while the SDK gets its own six.
    for (int i = 0; i < 6; ++i) large.Set("key" + std::to_string(i), std::string(120, 'x'));
    manager->ReportCustomEvent("large", large, kBoth);
    // A key of the two fixed ones fails the service's copy only where it would be copied; the SDK takes it.
    AnalyticParameters clash;
    clash.Set("country", "XX");
    manager->ReportCustomEvent("clash", clash, kBoth);
    // Here the clashing key comes seventh, after the copying has stopped for size, so the service
    // still gets its event.
    large.Set("country", "XX");
    manager->ReportCustomEvent("late", large, kBoth);
    EXPECT_EQ(Events(),
              (std::vector<std::string>{"vantor short 10", "firebase short 12", "vantor large 6", "firebase large 6",
                                        "firebase clash 1", "vantor late 6", "firebase late 7"}));
}

TEST_F(AnalyticsManagerTest, TheSdkCutsTextsAtAHundredCodePointsWritesBooleansAndLeavesNoneOut) {
    AnalyticParameters parameters;
    // The empty value counts at the service, three and the two fixed making 5, but the SDK leaves
    // it out and logs 2.
    parameters.Set("none", AnalyticValue());
    parameters.Set("flag", true);
    std::string name;
    for (int i = 0; i < 60; ++i) name += "\xC3\xA9";  // two bytes a letter
    // The name is now 120 letters in 240 bytes. A cut at 100 letters keeps 200 bytes: the first
    // 120 and 80 more, which is why the expected text adds substr(0, 80).
    parameters.Set("name", name + name);
    manager->ReportCustomEvent("texts", parameters, kBoth);
    EXPECT_EQ(Events(), (std::vector<std::string>{"vantor texts 5", "firebase texts 2"}));
    EXPECT_EQ(LastParameter("firebase").AsString(), name + name.substr(0, 80));
    EXPECT_EQ(LastParameter("vantor").AsString(), name + name) << "whole while the total allows";
    const auto& calls = phone->calls();
    // The SDK's event is recorded after the service's, so it is the last call; its first item is
    // the flag because the empty value before it was dropped.
    EXPECT_EQ(calls.back().parameters.items()[0].items()[2].AsString(), "True");
}

TEST_F(AnalyticsManagerTest, NothingIsSentWithoutAnalyticsConsentForTheSocialFlagOrWithAnUnsupportedValue) {
    AnalyticParameters parameters;
    parameters.Set("a", 1);
    manager->ReportCustomEvent("social", parameters, AnalyticSites::Facebook);
    consent->GiveConsent(6);
    manager->ReportCustomEvent("declined", parameters, kBoth);
    // Flags 1 are enough for analytics, where 6 were not, so from here the enumeration alone holds
    // the event back, together with its valid parameter "a".
    consent->GiveConsent(1);
    parameters.Set("kind", Kind::One);
    manager->ReportCustomEvent("enumeration", parameters, kBoth);
    EXPECT_TRUE(Events().empty());
    parameters.Remove("kind");
    manager->ReportCustomEvent("allowed", parameters, AnalyticSites::Firebase);
    EXPECT_EQ(Events(), (std::vector<std::string>{"firebase allowed 1"}));
}

TEST_F(AnalyticsManagerTest, TheEngineMakersOptInFollowsWhetherTheConsentIncludesAnalytics) {
    phone->identifiers = {"gdpr", "ccpa"};
    for (const auto& [flags, optedIn] : std::vector<std::pair<int32_t, bool>>{{6, false}, {7, true}}) {
        auto fresh = MakeAnalyticsManager(consent, phone);
        consent->GiveConsent(flags);
        fresh->AcceptConsent(consent->decision);
        std::vector<std::string> optIns;
        for (const auto& call : phone->calls())
            if (call.what == "opt-in") optIns.push_back(call.name + "=" + (call.parameters.AsBool() ? "yes" : "no"));
        const std::string answer = optedIn ? "yes" : "no";
        EXPECT_EQ(optIns, (std::vector<std::string>{"gdpr=" + answer, "ccpa=" + answer})) << flags;
        fresh->Dispose();
        // Calls pile up on a phone, so the second pass needs a new one to see its own answers
        // alone; the identifiers live on the phone and must be set again.
        phone = Engine::New<Receivers>();
        phone->identifiers = {"gdpr", "ccpa"};
    }
}

TEST_F(AnalyticsManagerTest, AConsentGivenAfterTheManagerIsGoneStartsNothing) {
    auto pending = Engine::New<PendingConsent>();
    auto waiting = MakeAnalyticsManager(pending, phone);
    // The start-up waits on a decision that has not come, and Forget lets it go on without anyone
    // awaiting it.
    waiting->InitAsync().Forget();
    waiting->Dispose();
    waiting.Reset();
    // This wakes the waiting start-up after its manager was disposed and released. An "init" or
    // "opt-in" call would show on the phone if it went on.
    pending->Give(GDPRExtensions::kAll);
    EXPECT_TRUE(phone->calls().empty());
}

}  // namespace Kelvo

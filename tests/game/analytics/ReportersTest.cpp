/*
 * Checks three reporters that turn game activity into analytics events: request times, gained
 * rewards and spent currency. The first two listen on the event bus and the third on the wallet,
 * so the tests publish or spend and then read what the manager passed to the phone. The tests read
 * the SDK's calls, where keys and values come unshortened at these sizes. Consent is given in the
 * set-up, since without it nothing would arrive and checks for silence would prove nothing.
 */
#include <gtest/gtest.h>

#include "AnalyticsReceivers.h"
#include "framework/core/events/EventAggregator.h"
#include "framework/server/actions/ServerAction.h"
#include "framework/server/module/ServerRequest.h"
#include "game/analytics/RewardsEventAnalytics.h"
#include "game/analytics/client/ClientAnalytics.h"
#include "game/analytics/client/ServerRequestsAnalytics.h"
#include "game/model/data/core/WalletData.h"
#include "game/model/wallet/Wallet.h"

namespace Kelvo {

namespace {

/// An action of an endpoint, as a finished request names it.
class Endpoint : public Tarnwick::Core::ServerAction {
public:
    // The id is the one thing that matters here, as it becomes a key in the request times; there
    // is no result object and the response handlers do nothing.
    explicit Endpoint(std::string endpoint) : m_Id(std::move(endpoint)) {}
    std::string id() const override { return m_Id; }
    Engine::Ref<Tarnwick::Core::DatabaseResultObject> dataBaseResultObject() const override { return {}; }
    void OnSuccess() override {}
    void OnResponse(const std::string&, Tarnwick::Core::ServerModule&) override {}

private:
    std::string m_Id;
};

class ReportersTest : public ::testing::Test {
protected:
    void SetUp() override {
        manager = MakeAnalyticsManager(consent, phone);
        consent->GiveConsent(7);
    }
    /// Each event the SDK logged, as its name and keys.
    std::vector<std::string> Logged() const {
        std::vector<std::string> events;
        for (const auto& call : phone->calls()) {
            // The other receiver's calls are passed over, so an event sent to both is listed once.
            if (call.receiver != "firebase") continue;
            std::string line = call.name;
            for (const auto& triple : call.parameters.items()) line += " " + triple.items()[0].AsString();
            events.push_back(line);
        }
        return events;
    }
    // Publishes the finished request straight on the bus; nothing is sent to a server.
    void Done(const std::string& endpoint) {
        auto request = Engine::New<Tarnwick::Core::ServerRequest>(Engine::New<Endpoint>(endpoint));
        bus->Publish(Engine::New<Tarnwick::Core::RequestDoneEvent>(request));
    }

    Engine::Ref<FixedConsent> consent = Engine::New<FixedConsent>();
    Engine::Ref<Receivers> phone = Engine::New<Receivers>();
    Engine::Ref<Tarnwick::Core::EventAggregator> bus = Engine::New<Tarnwick::Core::EventAggregator>();
    Engine::Ref<AnalyticsManager> manager;
};

}  // namespace

TEST_F(ReportersTest, RequestTimesHoldTenEndpointsAtMostAndARepeatedOneClosesTheBatch) {
    ServerRequestsAnalytics reporter(*manager, *bus);
    // Keys within one event must differ, so the second "a" sends the batch of a and b and opens
    // the next batch itself.
    for (const char* endpoint : {"a", "b", "a"}) Done(endpoint);
    EXPECT_EQ(Logged(), (std::vector<std::string>{"request_times a b"}));
    // The open batch already holds "a", so nine more make ten, and it goes out full without
    // waiting for a repeat.
    for (int i = 0; i < 9; ++i) Done("e" + std::to_string(i));
    ASSERT_EQ(Logged().size(), 2u);
    EXPECT_EQ(Logged()[1], "request_times a e0 e1 e2 e3 e4 e5 e6 e7 e8");
    reporter.Dispose();
    Done("after");
    EXPECT_EQ(Logged().size(), 2u) << "nothing is heard once disposed";
}

TEST_F(ReportersTest, RewardsGoOutTwentyAnEventEachWithTheSameBase) {
    RewardsEventAnalytics::Reporter reporter(*manager, {}, *bus);
    AnalyticPairs rewards;
    // One more than fits in an event: rewards 1 to 20 go in the first and reward21 alone in the
    // second, keeping its number.
    for (int i = 1; i <= 21; ++i) rewards.emplace_back("reward" + std::to_string(i), "[{}]");
    bus->Publish(Engine::New<RewardsEventAnalytics::RewardsAnalyticsData>("raid_end", AnalyticPairs{}));
    bus->Publish(Engine::New<RewardsEventAnalytics::RewardsAnalyticsData>("raid_end", rewards));
    const auto logged = Logged();
    ASSERT_EQ(logged.size(), 2u) << "no event for no rewards";
    std::string first = "rewards_gained player_id os event_timestamp source";
    for (int i = 1; i <= 20; ++i) first += " reward" + std::to_string(i);
    EXPECT_EQ(logged[0], first) << "the session's id is none before a session, which the SDK leaves out";
    EXPECT_EQ(logged[1], "rewards_gained player_id os event_timestamp source reward21");
}

TEST_F(ReportersTest, OnlySoftAndHardSpendingOfANamedSinkIsAnOutflow) {
    auto wallet = Engine::New<Wallet>();
    ClientAnalytics reporter(*manager, wallet, {});
    auto& data = *wallet->data();
    // The balance covers the spending below. Gains are no outflow, so these two calls must leave
    // no event.
    data.AddCurrency(CurrencyType::Hard, 500);
    data.AddCurrency(CurrencyType::Soft, 500);
    data.SpendCurrency(CurrencyType::Hard, 50, TransactionTag::RaidRush);
    data.SpendCurrency(CurrencyType::Soft, 20, TransactionTag::HardCampaignReset);
    // Hard currency, but with a tag that has no sink name, so no event follows; the next line
    // fails on its currency instead.
    data.SpendCurrency(CurrencyType::Hard, 5, TransactionTag::EventStorePurchase);
    data.SpendCurrency(CurrencyType::ArenaToken, 0, TransactionTag::ArenaShopPurchase);
    // A reference to the phone's live list, so the last check also sees what would be added after
    // the reporter is disposed. Its count of 2 covers both receivers, so an outflow goes to the
    // SDK alone.
    const auto& calls = phone->calls();
    std::vector<std::string> sinks;
    for (const auto& call : calls) {
        if (call.receiver != "firebase") continue;
        // Items 3, 4 and 5 are the sink, the currency and the amount, and index 2 of each is its
        // value. The amount is a number, hence Dump and not AsString. A parameter added before
        // them would shift these places.
        const auto& items = call.parameters.items();
        sinks.push_back(items[3].items()[2].AsString() + " " + items[4].items()[2].AsString() + " " +
                        items[5].items()[2].Dump());
    }
    EXPECT_EQ(sinks, (std::vector<std::string>{"raid_rush hard 50", "compaign_hard soft 20"}));
    reporter.Dispose();
    data.SpendCurrency(CurrencyType::Hard, 1, TransactionTag::RaidRush);
    EXPECT_EQ(calls.size(), 2u) << "the wallet's handler goes with the reporter";
}

}  // namespace Kelvo

/*
 * Feeds answered server actions to SpinAndGiftCodeAnalytics and compares the payloads it publishes
 * in return. Actions and payloads share one bus: the source listens for the actions, and the
 * fixture listens for the session and rewards payloads and flattens each into a line of text. The
 * lines gather in sent in the order of publication, so a test can check content, order and count
 * together.
 */
#include <gtest/gtest.h>

#include "framework/server/module/ServerModule.h"
#include "game/analytics/GeneralEventAnalytics.h"
#include "game/analytics/RewardsAnalyticsData.h"
#include "game/analytics/game/SpinAndGiftCodeAnalytics.h"
#include "game/model/rewards/GameReward.h"
#include "game/start/server/claims/ClaimGiftCodeAction.h"
#include "game/start/server/purchases/CurrencyPurchaseActions.h"

namespace Kelvo {
namespace {

using GeneralEventAnalytics::GeneralSessionAnalyticsData;

/// What the source publishes, each payload as its name and values.
class SpinAndGiftCodeAnalyticsTest : public ::testing::Test {
protected:
    void SetUp() override {
        subscriptions.Add(bus->Subscribe<GeneralSessionAnalyticsData>(
            this, [this](const Engine::Ref<GeneralSessionAnalyticsData>& data) {
                sent.push_back(Line(data->name, data->values));
            }));
        subscriptions.Add(bus->Subscribe<RewardsEventAnalytics::RewardsAnalyticsData>(
            this, [this](const Engine::Ref<RewardsEventAnalytics::RewardsAnalyticsData>& data) {
                sent.push_back(Line("rewards " + data->source, data->rewardsData));
            }));
    }
    static std::string Line(std::string line, const AnalyticPairs& values) {
        // Each pair brings its own leading space, so a payload without values ends right after its
        // name.
        for (const auto& [key, value] : values) line += " " + key + "=" + value.Text();
        return line;
    }
    /// The action as the server's reply leaves it.
    template <class T>
    Engine::Ref<T> Answered(Engine::Ref<T> action, const std::string& reply) {
        // The reply has to be read before the action is published, because the amount won comes
        // from its softAmount.
        action->OnResponse(reply, *server);
        return action;
    }

    Engine::Ref<Tarnwick::Core::EventAggregator> bus = Engine::New<Tarnwick::Core::EventAggregator>();
    Engine::Ref<Tarnwick::Core::ServerModule> server = Engine::New<Tarnwick::Core::ServerModule>();
    Engine::DisposableBag subscriptions;
    std::vector<std::string> sent;
};

TEST_F(SpinAndGiftCodeAnalyticsTest, ASpinTellsTheGoldItWasSentWithAndTheServersWinAndAGiftCodeItsRewards) {
    SpinAndGiftCodeAnalytics source(*bus, {}, {});
    // Built without arguments, the action carries no gold and is told as gold_spent=0, while
    // softAmount 900 becomes bucks_won=900.
    bus->Publish(Answered(Engine::New<ExchangeGoldAction>(), R"({"id":1,"softAmount":900})"));
    bus->Publish(
        Answered(Engine::New<ExchangeGoldAction>(40, std::nullopt, std::nullopt), R"({"id":1,"softAmount":1200})"));
    // Sent with the same 40 gold as the spin before, but the reply has no softAmount, so four
    // publishes in all leave three lines.
    bus->Publish(Answered(Engine::New<ExchangeGoldAction>(40, std::nullopt, std::nullopt), R"({"id":4000})"));
    // A claim the server granted, its rewards read.
    auto claim = Engine::New<GiftCode::ClaimGiftCodeAction>(nullptr, "ABC-123");
    // The list is set but empty, which is enough for the claim to be told; with no values to
    // append, its line is the source name alone.
    claim->rewards = std::vector<Engine::Ref<GameReward>>{};
    bus->Publish(claim);
    ASSERT_EQ(sent.size(), 3u) << "a refused spin tells nothing: " << testing::PrintToString(sent);
    EXPECT_EQ(sent[0], "wheel_spin gold_spent=0 bucks_won=900 vip_level=0");
    EXPECT_EQ(sent[1], "wheel_spin gold_spent=40 bucks_won=1200 vip_level=0");
    EXPECT_EQ(sent[2], "rewards Gift Codes");
}

}  // namespace
}  // namespace Kelvo

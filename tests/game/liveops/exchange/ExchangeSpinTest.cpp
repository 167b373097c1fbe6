/*
 * Runs free spins of the exchange wheel through a real request to a scripted local server and
 * checks what reaches the player. A reply with an amount becomes a prize, with its rarity looked
 * up in the current row, and ReceivedReward tells the listeners; a refused reply raises SpinFailed
 * instead. While a listener presents the prize, the wallet changes only on a claim. The prize
 * object is shared by the data and the reward dialog, so whichever claims first pays it out and
 * the others add nothing.
 */
#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "framework/config/ConfigurationsModule.h"
#include "framework/server/ServerFixture.h"
#include "framework/server/errors/ServerError.h"
#include "game/liveops/exchange/ExchangeData.h"
#include "game/model/data/core/ServerTime.h"
#include "game/model/data/core/WalletData.h"
#include "game/model/rewards/RewardManagerGui.h"
#include "game/model/wallet/Wallet.h"
#include "game/start/settings/DeviceRecordsFixture.h"

namespace Kelvo {
namespace {

using ServerTests::TestHttpServer;

/// A free spin against a scripted server, over the shipped wheel: the first row's prizes are 55, 30, 12 and 3
/// thousand bucks.
class ExchangeSpinTest : public ServerTests::ServerTest {
protected:
    void SetUp() override {
        ServerTest::SetUp();
        Engine::Assets::Initialize({{StartTests::ProjectRoot() / "content"}, {}, {}});
        configurations = object->AddComponent<Tarnwick::Core::ConfigurationsModule>();
        ExchangeData::Services services;
        services.serverModule = module;
        services.configurations = configurations;
        services.clock = Engine::New<ServerTime>();
        services.wallet = wallet;
        data->SetServices(std::move(services));
        // Having a listener here is part of the scenario: with one, a prize stays in the claiming
        // state until it is claimed. The last test removes it to reach the path where the prize is
        // paid at once.
        data->ReceivedReward.Add(this, [this] { ++received; });
        data->SpinFailed.Add(this, [this] { ++failed; });
        // The player gives up the retry of every failed request.
        errors = core->eventAggregator()->Subscribe<Tarnwick::Core::ServerError>(
            [](const Engine::Ref<Tarnwick::Core::ServerError>& error) { error->canceled.Raise(); });
    }
    // The data is disposed first, while the server module and the configurations it was given are
    // still up.
    void TearDown() override {
        data->Dispose();
        Engine::Assets::ResetForTests();
        ServerTest::TearDown();
    }
    // The reply is scripted before FreeSpin sends the request. spinning() must be true straight
    // after the call, since the reply is handled only while RunUntil runs. An ASSERT that fails
    // here leaves this helper, not the calling test.
    void Spin(const std::string& reply) {
        Script([reply](const TestHttpServer::Request&) { return TestHttpServer::Reply{200, reply}; });
        data->FreeSpin();
        EXPECT_TRUE(data->spinning());
        ASSERT_TRUE(RunUntil([&] { return !data->spinning(); }));
    }

    Engine::Ref<Tarnwick::Core::ConfigurationsModule> configurations;
    Engine::Ref<Wallet> wallet = Engine::New<Wallet>();
    Engine::Ref<ExchangeData> data = Engine::New<ExchangeData>();
    Engine::Disposable errors;
    int received = 0;
    int failed = 0;
};

TEST_F(ExchangeSpinTest, APrizeArrivesWithItsRowsRarityAndARefusedSpinWinsNothing) {
    // 30000 is the first row's 30 thousand, its rare prize.
    Spin(R"({"id":1,"bfs":{},"softAmount":30000})");
    EXPECT_EQ(received, 1);
    EXPECT_TRUE(data->claiming());
    EXPECT_EQ(data->softReward(), 30000);
    EXPECT_EQ(data->rewardRarity(), ExchangeRarity::Rare);
    // Ends the first prize's claiming state, so that the check after the refused spin speaks of
    // that spin alone.
    data->SetClaiming(false);

    Spin(R"({"id":4000})");
    EXPECT_EQ(received, 1) << "no prize is presented for a refused spin";
    EXPECT_EQ(failed, 1);
    EXPECT_FALSE(data->claiming());
    EXPECT_EQ(data->softReward(), 30000) << "the last prize is kept";
    EXPECT_EQ(data->rewardRarity(), ExchangeRarity::Rare);
}

TEST_F(ExchangeSpinTest, APresentedPrizeIsAddedOnceWhoeverClaimsItFirst) {
    Spin(R"({"id":1,"bfs":{},"softAmount":55000})");
    ASSERT_TRUE(data->prize());
    EXPECT_EQ(wallet->data()->softCurrency(), 0) << "the wheel is still slowing down to the prize";
    // A restart's watch reads the device as the dialog will leave it; the dialog's own claim then adds nothing.
    data->ClaimPrizeLocally();
    EXPECT_EQ(wallet->data()->softCurrency(), 55000);
    const auto dialog = Engine::New<RewardManagerGui>();
    // The dialog gets the same prize object that the data has just claimed, which is how its own
    // claim can find nothing left to add.
    dialog->SetRewards({data->prize()}, "ID_SpinReward");
    dialog->ClaimRewardsLocally();
    data->ClaimPrizeLocally();
    EXPECT_EQ(wallet->data()->softCurrency(), 55000);

    // Nobody presents a prize that arrives with the shop closed: it goes to the wallet at once, and once.
    data->ReceivedReward.RemoveAll(this);
    data->SetClaiming(false);
    Spin(R"({"id":1,"bfs":{},"softAmount":12000})");
    EXPECT_FALSE(data->claiming());
    data->ClaimPrizeLocally();
    // 55000 + 12000 = 67000. The second prize was paid when it arrived, and a further claim that
    // paid again would give 79000.
    EXPECT_EQ(wallet->data()->softCurrency(), 67000);
}

}  // namespace
}  // namespace Kelvo

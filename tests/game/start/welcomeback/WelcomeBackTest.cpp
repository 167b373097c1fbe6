/*
 * Checks how the rewards for returning players follow the server's replies and how claims leave
 * for the server. Player data written as JSON goes through the real deserializer into the manager,
 * whose reward list is then read back. A claim is only looked for in the buffer of server actions,
 * since no reply to it is played here.
 */
#include "engine/data/JsonSerializer.h"
#include "engine/inject/Container.h"
#include "framework/core/scenes/Scene.h"
#include "framework/server/ServerFixture.h"
#include "framework/server/buffer/ServerActionsBuffer.h"
#include "game/model/cards/CardInventory.h"
#include "game/model/energy/EnergyManager.h"
#include "game/model/records/core/DatabasePlayerData.h"
#include "game/model/rewards/GameRewardParsing.h"
#include "game/model/wallet/Wallet.h"
#include "game/start/login/PlayerManager.h"
#include "game/start/welcomeback/WelcomeBackManager.h"

namespace WelcomeBackTests {
using namespace ServerTests;
using namespace Kelvo;

class WelcomeBack : public ServerTest {
protected:
    void SetUp() override {
        ServerTest::SetUp();
        auto rewardParsing = object->AddComponent<GameRewardParsing>();
        // Rewards are parsed against the wallet, the cards and the energy, so these three have to
        // exist before the manager can read a reward list.
        rewardParsing->Construct(object->AddComponent<Wallet>(), object->AddComponent<CardInventory>(),
                                 object->AddComponent<EnergyManager>());
        auto container = New<Engine::Container>();
        container->Bind(rewardParsing);
        manager = object->AddComponent<WelcomeBackManager>();
        players = object->AddComponent<PlayerManager>();
        manager->Construct(players, container, module);
        // Start-up has to finish within the call, as no frames are run for it.
        EXPECT_TRUE(manager->InitAsync().IsDone());
    }
    void TearDown() override {
        // No scene disposes of the hub here, and it holds the manager that holds it.
        players->Dispose();
        ServerTest::TearDown();
    }
    void Feed(const std::string& playerData) {
        auto reply = New<GetKelvoDataResult>();
        // Empty text stands for a reply that carries no player data at all, which differs from
        // player data without the welcome-back section.
        if (!playerData.empty())
            reply->playerData = Engine::JsonSerializer::FromText<Ref<DatabasePlayerData>>(playerData);
        manager->ProcessPlayerData(reply);
    }

    Ref<WelcomeBackManager> manager;
    Ref<PlayerManager> players;
};

TEST_F(WelcomeBack, EachListReplacesTheRewardsAndAReplyOrSectionWithoutOneLeavesThem) {
    // The data exists before any reply has come, with an empty list, so readers need not wait for
    // the first one.
    ASSERT_TRUE(manager->data());
    EXPECT_TRUE(manager->data()->rewards().empty());
    Feed(R"({"welcomeBack":{"unclaimedRewards":[{"type":1,"amount":400},{"type":6,"amount":20}]}})");
    ASSERT_EQ(manager->data()->rewards().size(), 2u);
    EXPECT_FALSE(manager->data()->rewards()[0]->claimed());
    // Three ways of saying nothing about rewards: player data without the section, no player data,
    // and a section without a list. Each keeps the two rewards.
    for (const char* kept : {R"({"wallet":{}})", "", R"({"welcomeBack":{}})"}) {
        Feed(kept);
        EXPECT_EQ(manager->data()->rewards().size(), 2u) << "kept after " << kept;
    }
    // An empty list is still a list, so it replaces the two rewards with none.
    Feed(R"({"welcomeBack":{"unclaimedRewards":[]}})");
    EXPECT_TRUE(manager->data()->rewards().empty());
}

TEST_F(WelcomeBack, EachClaimIsBufferedAndChangesNothingHere) {
    Feed(R"({"welcomeBack":{"unclaimedRewards":[{"type":1,"amount":400}]}})");
    manager->ClaimReward();
    // The second claim is not merged with the first or refused: two calls leave two commands in
    // the buffer.
    manager->ClaimReward();
    const auto& commands = buffer->currentBuffer()->serverActions;
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[0]->id(), "claimlapsedplayer");
    EXPECT_TRUE(commands[0]->postData.empty());
    // The reward stays listed after being claimed; in these tests the list changes only through a
    // reply.
    EXPECT_EQ(manager->data()->rewards().size(), 1u);
}

}  // namespace WelcomeBackTests

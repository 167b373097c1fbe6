#include <gtest/gtest.h>

#include "CampaignFixture.h"
#include "framework/core/scenes/Scene.h"
#include "framework/server/actions/ServerAction.h"
#include "framework/server/errors/ServerError.h"
#include "game/mission/challenges/Challenge.h"
#include "game/model/heroes/Hero.h"
#include "game/model/rewards/GameRewards.h"
#include "game/modes/campaign/CampaignDistrictBase.h"
#include "game/start/events/MissionEndEvents.h"
#include "game/start/events/MissionLoadingEvents.h"
#include "game/start/login/PlayerManager.h"

namespace CampaignTests {

/// The campaign's launch and end through the server module, against a scripted game server.
class CampaignPlayTest : public CampaignTest {
protected:
    void SetUp() override {
        CampaignTest::SetUp();
        sceneObject = Engine::GameObject::Create("Scene");
        sceneObject->SetActive(false);
        auto scene = sceneObject->AddComponent<Tarnwick::Core::Scene>();
        playerManager = sceneObject->AddComponent<PlayerManager>();
        playerManager->GameManager::Construct(scene, core->eventAggregator());
        manager->Construct({container}, {configs}, {parsing}, {playerManager}, {}, {}, {energy}, {module});
        manager->GameManager::Construct(scene, core->eventAggregator());
        ASSERT_TRUE(manager->InitAsync().IsDone());
        // The next energy is due far ahead, so nothing refills meanwhile.
        Receive(R"({"energy":{"amount":30,"max":60,"next":4102444800}})");
        UseMissions({{1, 1, 1, 1}, {2, 1, 1, 2}});
        Script([this](const ServerTests::TestHttpServer::Request& request) {
            const std::string endpoint = request.path.substr(request.path.rfind('/') + 1);
            sent.push_back({endpoint, Form(request)});
            if (endpoint == "creategame") return ServerTests::TestHttpServer::Reply{200, createReply};
            return ServerTests::TestHttpServer::Reply{
                200, R"({"id":1,"rewards":[{"type":1,"amount":150,"param":""}],"midnightPassed":false})"};
        });
    }
    void TearDown() override {
        sceneObject->SetActive(true);
        CampaignTest::TearDown();
    }
    std::string SentField(const std::string& endpoint, const std::string& name) const {
        for (const auto& [path, form] : sent)
            if (path == endpoint)
                for (const auto& [key, value] : form)
                    if (key == name) return value;
        return "<absent>";
    }
    void End(int missionId, bool won) {
        auto ended = New<MissionEndedEvent>();
        ended->mission = manager->GetCampaign(missionId).As<IMission>();
        ended->playerWon = won;
        core->eventAggregator()->Publish(ended);
    }

    Ref<Engine::GameObject> sceneObject;
    Ref<PlayerManager> playerManager;
    std::string createReply = R"({"id":1,"energyCost":5,"energy":{"amount":25,"max":60}})";
    std::vector<std::pair<std::string, Engine::HttpFields>> sent;
};

TEST_F(CampaignPlayTest, APlainLaunchSpendsEnergyAndAnAdBuffedOneSaysSoAndSpendsNone) {
    auto loading = Watch<MissionLoadingStartedEvent>();
    auto launched = manager->LoadMission(manager->GetCampaign(1));
    ASSERT_TRUE(launched.IsDone());
    EXPECT_TRUE(launched.Result());
    EXPECT_EQ(loading->size(), 1u);
    EXPECT_EQ(energy->data()->raw().amount, 26) << "spent on the device at once";
    ASSERT_TRUE(RunUntil([&] { return !sent.empty(); }));
    EXPECT_EQ(SentField("creategame", "missionId"), "1");
    EXPECT_EQ(SentField("creategame", "isHard"), "False");
    EXPECT_EQ(SentField("creategame", "isAd"), "<absent>");
    sent.clear();
    manager->LoadAdMission(manager->GetCampaign(1), BuffType::Damage);
    ASSERT_TRUE(RunUntil([&] { return !sent.empty(); }));
    EXPECT_EQ(energy->data()->raw().amount, 25) << "the server's reply; nothing more was spent";
    EXPECT_EQ(SentField("creategame", "isAd"), "1");
    EXPECT_EQ(manager->GetCampaign(1)->adBuff(), BuffType::Damage);
}

TEST_F(CampaignPlayTest, AFailedLaunchClosesTheLoadingScreenItOpened) {
    createReply = R"({"id":20})";
    auto failed = Watch<MissionLoadingFailedEvent>();
    auto errors = Watch<Tarnwick::Core::ServerError>();
    manager->LoadMission(manager->GetCampaign(1)).Forget();
    ASSERT_TRUE(RunUntil([&] { return !errors->empty(); }));
    EXPECT_TRUE(failed->empty()) << "the player may still retry";
    errors->front()->Cancel();
    ASSERT_TRUE(RunUntil([&] { return !failed->empty(); }));
    EXPECT_EQ(failed->front()->mission, manager->GetCampaign(1).As<IMission>());
}

TEST_F(CampaignPlayTest, AWinRecordsItsStarOpensTheNextMissionAndGrantsTheRepliedRewardsOnce) {
    auto onServer = Watch<MissionEndedOnServerEvent>();
    manager->LoadMission(manager->GetCampaign(1)).Forget();
    ASSERT_TRUE(RunUntil([&] { return !sent.empty(); }));
    // The game tells the challenges of the win; finishing the mission is the first one.
    for (const auto& challenge : manager->GetCampaign(1)->missionChallenges()) challenge->MissionWon();
    End(1, true);
    // The fixture's rows name no challenge rows, so all three are finishing the mission.
    EXPECT_EQ(manager->GetCampaign(1)->normalStars(), 3) << "recorded before the reply";
    EXPECT_FALSE(manager->GetCampaign(2)->lockedNormal());
    ASSERT_TRUE(RunUntil([&] { return !onServer->empty(); }));
    EXPECT_FALSE(onServer->front()->wasFinishedBefore);
    EXPECT_TRUE(manager->lastCampaignWon());
    EXPECT_TRUE(manager->lastCampaignFirstWin());
    EXPECT_EQ(SentField("endgame", "isWin"), "True");
    EXPECT_EQ(SentField("endgame", "heroId"), "null");
    ASSERT_EQ(manager->lastCampaignRewards().size(), 1u);
    const int32_t soft = wallet->data()->raw().soft;
    manager->ClaimLastCampaignRewardsLocal();
    manager->ClaimLastCampaignRewardsLocal();
    EXPECT_EQ(wallet->data()->raw().soft, soft + 150);
}

TEST_F(CampaignPlayTest, ALossRecordsNothingButStillEndsOnTheServer) {
    auto onServer = Watch<MissionEndedOnServerEvent>();
    End(1, false);
    ASSERT_TRUE(RunUntil([&] { return !onServer->empty(); }));
    EXPECT_EQ(manager->GetCampaign(1)->normalStars(), 0);
    EXPECT_EQ(SentField("endgame", "isWin"), "False");
    EXPECT_FALSE(manager->lastCampaignWon());
}

}  // namespace CampaignTests

namespace CampaignTests {

TEST_F(CampaignPlayTest, HardResetsClimbThePriceListAndPayInGoldAtOnce) {
    manager->Construct({container}, {configs}, {parsing}, {playerManager}, {}, {}, {energy}, {module}, {wallet});
    Receive(R"({"wallet":{"hard":600}})");
    const auto mission = manager->GetCampaign(2);
    manager->data()->SetHardCampaignLimit(2, 3);
    std::vector<int32_t> prices;
    int resets = 0;
    manager->HardCampaignReset.Add(this, [&resets](int32_t) { ++resets; });
    for (int round = 0; round < 4; ++round) {
        prices.push_back(manager->GetHardCampaignResetPrice(*mission));
        manager->ResetHardCampaignWins(2, prices.back(), std::nullopt);
    }
    EXPECT_EQ(prices, (std::vector<int32_t>{50, 100, 200, 200})) << "the shipped list, then its last price";
    EXPECT_EQ(resets, 4);
    EXPECT_EQ(mission->resetsPurchased(), 4);
    EXPECT_EQ(manager->data()->GetHardPlays(2), 0);
    EXPECT_EQ(wallet->data()->hardCurrency(), 600 - 550);
    EXPECT_EQ(module->requestBuffer()->currentBuffer()->serverActions.size(), 4u);
}

TEST_F(CampaignPlayTest, ADistrictCrateIsMarkedClaimedBeforeTheServerAnswers) {
    auto district = New<CampaignDistrict>(1, 1);
    district->SetRecord(manager->data());
    auto claimed = manager->ClaimDistrictCrate(Difficulty::Normal, district);
    EXPECT_TRUE(district->IsCrateClaimed(Difficulty::Normal));
    EXPECT_FALSE(district->IsCrateClaimed(Difficulty::Hard));
    ASSERT_TRUE(RunUntil([&] { return claimed.IsDone(); }));
    EXPECT_TRUE(claimed.Result());
    EXPECT_EQ(SentField("claimdistrictcrate", "districtKey"), "1-1");
    EXPECT_EQ(SentField("claimdistrictcrate", "difficulty"), "Normal");
}

}  // namespace CampaignTests

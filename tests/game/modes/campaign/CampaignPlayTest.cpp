/*
 * Plays missions from launch to reward against a scripted game server, and checks what is sent,
 * what changes on the device at once and what waits for the reply. CampaignPlayTest constructs the
 * manager again with the player, energy, wallet, server and ad services, and its script notes
 * requests in sent. Launches, mission ends and crate claims reach that server, so their tests wait
 * with RunUntil. Resets, quick wins and ad rewards are instead read from the module's request
 * buffer. CampaignAdsTest adds tickets and a mission with limited Hard wins, and its tests close
 * ads by raising the ad manager's AdClosed event themselves.
 */
#include <gtest/gtest.h>

#include "CampaignFixture.h"
#include "framework/core/scenes/Scene.h"
#include "framework/server/actions/ServerAction.h"
#include "framework/server/errors/ServerError.h"
#include "game/menu/chrome/unlocks/GameModesUnlockManager.h"
#include "game/mission/challenges/Challenge.h"
#include "game/model/heroes/Hero.h"
#include "game/model/rewards/GameRewards.h"
#include "game/model/tables/client/GameModesUnlockConfig.h"
#include "game/modes/campaign/CampaignDistrictBase.h"
#include "game/modes/campaign/EndGameReward.h"
#include "game/start/ads/AdMediation.h"
#include "game/start/ads/AdvertisementManager.h"
#include "game/start/events/MissionEndEvents.h"
#include "game/start/events/MissionLoadingEvents.h"
#include "game/start/login/PlayerManager.h"
#include "game/start/server/commands/missions/MissionCommands.h"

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
        // An ad manager whose mediation has no ad ready: the tests close the ads themselves.
        mediation = sceneObject->AddComponent<AdMediation>();
        ads = sceneObject->AddComponent<AdvertisementManager>();
        // The ads take the manager and the manager takes the ads, so both have to exist as
        // components before either is constructed.
        ads->Construct({}, {}, manager, {}, {}, mediation);
        manager->Construct({container}, {configs}, {parsing}, {playerManager}, {}, {}, {energy}, {module}, {wallet},
                           {ads});
        // The base's Construct is named in full, because the manager's own Construct takes other
        // arguments and hides it.
        manager->GameManager::Construct(scene, core->eventAggregator());
        ASSERT_TRUE(manager->InitAsync().IsDone());
        // The next energy is due far ahead, so nothing refills meanwhile.
        Receive(R"({"energy":{"amount":30,"max":60,"next":4102444800}})");
        // The missions are built only after InitAsync and the first energy state, so a test starts
        // with 30 energy and two missions that cost 4 each.
        UseMissions({{1, 1, 1, 1}, {2, 1, 1, 2}});
        Script([this](const ServerTests::TestHttpServer::Request& request) {
            // Keeps what follows the last slash. With no slash rfind gives npos, and adding 1
            // wraps it to 0, so the whole path is kept.
            const std::string endpoint = request.path.substr(request.path.rfind('/') + 1);
            sent.push_back({endpoint, Form(request)});
            // Reads createReply when the request arrives, so a test may change it until it
            // launches. Other endpoints share one reply, which grants 150 of reward type 1 whether
            // a mission ended or a crate was claimed.
            if (endpoint == "creategame") return ServerTests::TestHttpServer::Reply{200, createReply};
            return ServerTests::TestHttpServer::Reply{
                200, R"({"id":1,"rewards":[{"type":1,"amount":150,"param":""}],"midnightPassed":false})"};
        });
    }
    void TearDown() override {
        sceneObject->SetActive(true);
        CampaignTest::TearDown();
    }
    // Gives the field from the first request to the endpoint that carries it. A test that launches
    // twice has to clear sent in between to read the second launch. The text <absent> tells a
    // field left out from one sent empty.
    std::string SentField(const std::string& endpoint, const std::string& name) const {
        for (const auto& [path, form] : sent)
            if (path == endpoint)
                for (const auto& [key, value] : form)
                    if (key == name) return value;
        return "<absent>";
    }
    // Ends the mission by the event alone, without calling the manager, which has to hear of it
    // through the event aggregator.
    void End(int missionId, bool won) {
        auto ended = New<MissionEndedEvent>();
        ended->mission = manager->GetCampaign(missionId).As<IMission>();
        ended->playerWon = won;
        core->eventAggregator()->Publish(ended);
    }

    Ref<Engine::GameObject> sceneObject;
    Ref<PlayerManager> playerManager;
    Ref<AdMediation> mediation;
    Ref<AdvertisementManager> ads;
    // The server charges 5 where the mission table says 4. From 30 energy the device therefore
    // reaches 26 by itself and 25 by the reply, and a test can tell which of the two it sees.
    std::string createReply = R"({"id":1,"energyCost":5,"energy":{"amount":25,"max":60}})";
    std::vector<std::pair<std::string, Engine::HttpFields>> sent;
};

TEST_F(CampaignPlayTest, APlainLaunchSpendsEnergyAndAnAdBuffedOneSaysSoAndSpendsNone) {
    // Watching starts before the launch, as the event goes out during it.
    auto loading = Watch<MissionLoadingStartedEvent>();
    auto launched = manager->LoadMission(manager->GetCampaign(1));
    // The launch is done at once, without waiting for the server; the request is waited for
    // further down.
    ASSERT_TRUE(launched.IsDone());
    EXPECT_TRUE(launched.Result());
    EXPECT_EQ(loading->size(), 1u);
    EXPECT_EQ(energy->data()->raw().amount, 26) << "spent on the device at once";
    ASSERT_TRUE(RunUntil([&] { return !sent.empty(); }));
    EXPECT_EQ(SentField("creategame", "missionId"), "1");
    EXPECT_EQ(SentField("creategame", "isHard"), "False");
    // A plain launch leaves the field out; it does not send a false value.
    EXPECT_EQ(SentField("creategame", "isAd"), "<absent>");
    // Without this the wait below would end at once, and SentField would find the fields of the
    // first launch.
    sent.clear();
    manager->LoadAdMission(manager->GetCampaign(1), BuffType::Damage);
    ASSERT_TRUE(RunUntil([&] { return !sent.empty(); }));
    EXPECT_EQ(energy->data()->raw().amount, 25) << "the server's reply; nothing more was spent";
    EXPECT_EQ(SentField("creategame", "isAd"), "1");
    EXPECT_EQ(manager->GetCampaign(1)->adBuff(), BuffType::Damage);
}

TEST_F(CampaignPlayTest, AFailedLaunchClosesTheLoadingScreenItOpened) {
    // This reply has another id than the usual 1 and no energy state, and the launch takes it as a
    // server error.
    createReply = R"({"id":20})";
    auto failed = Watch<MissionLoadingFailedEvent>();
    auto errors = Watch<Tarnwick::Core::ServerError>();
    manager->LoadMission(manager->GetCampaign(1)).Forget();
    ASSERT_TRUE(RunUntil([&] { return !errors->empty(); }));
    EXPECT_TRUE(failed->empty()) << "the player may still retry";
    // Cancelling stands for the player who gives up on a retry. Only then does the launch fail,
    // and the failure event follows.
    errors->front()->Cancel();
    ASSERT_TRUE(RunUntil([&] { return !failed->empty(); }));
    EXPECT_EQ(failed->front()->mission, manager->GetCampaign(1).As<IMission>());
}

TEST_F(CampaignPlayTest, AWinRecordsItsStarOpensTheNextMissionAndGrantsTheRepliedRewardsOnce) {
    auto onServer = Watch<MissionEndedOnServerEvent>();
    manager->LoadMission(manager->GetCampaign(1)).Forget();
    // The launch has to have reached the server before the mission is ended.
    ASSERT_TRUE(RunUntil([&] { return !sent.empty(); }));
    // The game tells the challenges of the win; finishing the mission is the first one.
    for (const auto& challenge : manager->GetCampaign(1)->missionChallenges())
        if (challenge) challenge->MissionWon();
    // Comes after the challenges were told, since their state is what the end records as stars.
    // The list of challenges may hold empty slots, which the loop passes over.
    End(1, true);
    // The fixture's rows name no challenge rows, so the mission only asks to be finished, once.
    EXPECT_EQ(manager->GetCampaign(1)->normalStars(), 1) << "recorded before the reply";
    // The star written on the device opens mission 2 already, before any reply to the end.
    EXPECT_FALSE(manager->GetCampaign(2)->lockedNormal());
    ASSERT_TRUE(RunUntil([&] { return !onServer->empty(); }));
    // Tells how things stood before this win, although the star is already recorded when the event
    // goes out.
    EXPECT_FALSE(onServer->front()->wasFinishedBefore);
    EXPECT_TRUE(manager->lastCampaignWon());
    EXPECT_TRUE(manager->lastCampaignFirstWin());
    EXPECT_EQ(SentField("endgame", "isWin"), "True");
    // No hero is chosen in this test, and the field then goes out as the word null instead of
    // being left out.
    EXPECT_EQ(SentField("endgame", "heroId"), "null");
    ASSERT_EQ(manager->lastCampaignRewards().size(), 1u);
    // Read after the reply but before the claim: the reward is held by the manager and not yet in
    // the wallet. The second claim has to find it already paid, so the sum rises by 150 and not by
    // 300.
    const int32_t soft = wallet->data()->raw().soft;
    manager->ClaimLastCampaignRewardsLocal();
    manager->ClaimLastCampaignRewardsLocal();
    EXPECT_EQ(wallet->data()->raw().soft, soft + 150);
}

TEST_F(CampaignPlayTest, ALossRecordsNothingButStillEndsOnTheServer) {
    auto onServer = Watch<MissionEndedOnServerEvent>();
    // No launch comes before it; the end event alone is enough to bring the endgame request.
    End(1, false);
    ASSERT_TRUE(RunUntil([&] { return !onServer->empty(); }));
    EXPECT_EQ(manager->GetCampaign(1)->normalStars(), 0);
    EXPECT_EQ(SentField("endgame", "isWin"), "False");
    EXPECT_FALSE(manager->lastCampaignWon());
}

}  // namespace CampaignTests

namespace CampaignTests {

TEST_F(CampaignPlayTest, HardResetsClimbThePriceListAndPayInGoldAtOnce) {
    Receive(R"({"wallet":{"hard":600}})");
    const auto mission = manager->GetCampaign(2);
    // Uses up the day's three Hard wins of mission 2, so that the resets have something to give
    // back.
    manager->data()->SetHardCampaignLimit(2, 3);
    std::vector<int32_t> prices;
    int resets = 0;
    manager->HardCampaignReset.Add(this, [&resets](int32_t) { ++resets; });
    for (int round = 0; round < 4; ++round) {
        // Asked anew in each round, because the price follows the number of resets already bought.
        // The four prices add up to 550, which the 600 gold just covers.
        prices.push_back(manager->GetHardCampaignResetPrice(*mission));
        manager->ResetHardCampaignWins(2, prices.back(), std::nullopt);
    }
    EXPECT_EQ(prices, (std::vector<int32_t>{50, 100, 200, 200})) << "the shipped list, then its last price";
    EXPECT_EQ(resets, 4);
    EXPECT_EQ(mission->resetsPurchased(), 4);
    // A reset puts the plays back to 0 instead of raising the limit.
    EXPECT_EQ(manager->data()->GetHardPlays(2), 0);
    EXPECT_EQ(wallet->data()->hardCurrency(), 600 - 550);
    // The resets wait in the request buffer, one action each, while the gold is already spent.
    EXPECT_EQ(module->requestBuffer()->currentBuffer()->serverActions.size(), 4u);
}

TEST_F(CampaignPlayTest, ADistrictCrateIsMarkedClaimedBeforeTheServerAnswersAndPaysWhatTheServerGrantedOnce) {
    // The district has no campaigns here; the claim needs only its key and the record where the
    // claim is marked.
    auto district = New<CampaignDistrict>(1, 1);
    district->SetRecord(manager->data());
    const int32_t soft = wallet->data()->softCurrency();
    auto claimed = manager->ClaimDistrictCrate(Difficulty::Normal, district);
    // Marked while the request is still on its way, so the crate cannot be offered a second time
    // meanwhile.
    EXPECT_TRUE(district->IsCrateClaimed(Difficulty::Normal));
    EXPECT_FALSE(district->IsCrateClaimed(Difficulty::Hard));
    EXPECT_EQ(wallet->data()->softCurrency(), soft) << "nothing is paid before the server grants it";
    ASSERT_TRUE(RunUntil([&] { return claimed.IsDone(); }));
    // The crate table lists a reward of its own for this district, but what gets paid is the one
    // in the server's reply.
    ASSERT_EQ(claimed.Result().size(), 1u) << "the reward it paid, for the crate's window to show";
    // Already claimed, so a window that shows the reward does not pay it again.
    EXPECT_TRUE(claimed.Result()[0]->claimed());
    EXPECT_EQ(wallet->data()->softCurrency(), soft + 150) << "the reply's reward, once";
    EXPECT_EQ(SentField("claimdistrictcrate", "districtKey"), "1-1");
    EXPECT_EQ(SentField("claimdistrictcrate", "difficulty"), "Normal");
}

}  // namespace CampaignTests

namespace CampaignTests {

/// Quick wins and the campaign's rewarded ads.
class CampaignAdsTest : public CampaignPlayTest {
protected:
    void SetUp() override {
        CampaignPlayTest::SetUp();
        // The soft money starts at 0, so the tests can compare the wallet with the paid amounts
        // directly.
        Receive(R"({"wallet":{"tickets":20,"soft":0}})");
        // Mission 2's Hard rewards hold a hero card, so its Hard wins are limited.
        UseMissions({{1, 1, 1, 1}, {2, 1, 1, 2, "reward2"}});
    }
    /// The buffered commands of an id, each as its posted fields.
    std::vector<std::map<std::string, std::string>> Buffered(const std::string& id) const {
        // Counterpart of SentField for commands that are still waiting in the buffer. They come
        // back in buffer order, and an empty list means that no such command is waiting.
        std::vector<std::map<std::string, std::string>> found;
        for (const auto& action : module->requestBuffer()->currentBuffer()->serverActions)
            if (action->id() == id) {
                std::map<std::string, std::string> fields;
                // A key posted twice keeps its last value.
                for (const auto& [key, value] : action->postData) fields[key] = value;
                found.push_back(std::move(fields));
            }
        return found;
    }
};

TEST_F(CampaignAdsTest, AQuickWinPaysTicketsAndEnergyGrantsItsRollAtOnceAndChangesNoStar) {
    auto played = Watch<CampaignQuickPlayEvent>();
    const auto mission = manager->GetCampaign(1);
    // Three wins in one call, and the last argument says that they do not come from an ad.
    manager->QuickPlayMission(mission, 3, false);
    EXPECT_EQ(wallet->data()->raw().quickWinTickets, 20 - 3) << "one ticket a Normal win";
    EXPECT_EQ(energy->data()->raw().amount, 30 - 3 * 4);
    const int32_t soft = wallet->data()->raw().soft;
    // Each win rolls 10 to 20 from reward1, so only the range of the three together can be
    // checked, here 30 to 60.
    EXPECT_GE(soft, 3 * 10);
    EXPECT_LE(soft, 3 * 20);
    // Quick wins pay at once and mark their rewards claimed, which is why the claim below adds
    // nothing.
    for (const auto& reward : manager->lastCampaignRewards()) EXPECT_TRUE(reward->claimed());
    manager->ClaimLastCampaignRewardsLocal();
    EXPECT_EQ(wallet->data()->raw().soft, soft) << "granted once";
    EXPECT_EQ(mission->normalStars(), 0);
    ASSERT_EQ(played->size(), 1u);
    EXPECT_EQ(played->front()->campaign, mission);
    const auto sent = Buffered("quickwin");
    // One command carries all three wins.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].at("wins"), "3");
    EXPECT_EQ(sent[0].at("ticketCost"), "3");
    EXPECT_EQ(sent[0].at("isHard"), "False");
    // Left out entirely for a paid quick win; the ad's quick win sends it as True.
    EXPECT_FALSE(sent[0].contains("isFromAd"));
    const auto command = module->requestBuffer()->currentBuffer()->serverActions.back().As<QuickWinCommand>();
    ASSERT_TRUE(command);
    // Searching backwards from position 0 can match only at the start, so a result of 0 means that
    // the text begins with this.
    EXPECT_EQ(command->missionIdFormattedString.rfind("[{\"difficulty\":\"Normal\",\"world\":1,", 0), 0u)
        << command->missionIdFormattedString;
    // A campaign mission has no daily operation, so each of its fields holds the word null.
    EXPECT_EQ(command->dailyOpIdFormattedString, "[{\"element\":\"null\",\"level\":\"null\",\"type\":\"null\"}]");

    // In Hard, a limited mission counts its plays.
    manager->SetDifficulty(Difficulty::Hard);
    // Mission 2 has a hero card in its Hard set and so a daily limit, from which the two wins are
    // taken.
    manager->QuickPlayMission(manager->GetCampaign(2), 2, false);
    EXPECT_EQ(manager->data()->GetHardPlays(2), 2);
    // The Normal wins left 17 tickets, so 13 remain.
    EXPECT_EQ(wallet->data()->raw().quickWinTickets, 17 - 2 * 2) << "two tickets a Hard win";
}

TEST_F(CampaignAdsTest, ARewardedHardQuickWinAdWinsOnceForFreeAndIsOfferedOnceADay) {
    manager->SetDifficulty(Difficulty::Hard);
    std::vector<int32_t> received;
    manager->CampaignQuickWinAdRewardReceived.Add(
        this, [&received](Ref<CampaignMission> mission) { received.push_back(mission->missionId()); });
    const auto mission = manager->GetCampaign(2);
    manager->WatchAdForQuickWin(AdvertisementManager::CampaignHardQuickWin, mission);
    // An unpaid close gives nothing, but the request stays open, and the paid close raised below
    // can still fulfil it.
    EXPECT_TRUE(received.empty()) << "no ad was ready, so it closed unpaid";
    ads->AdClosed.Raise(AdvertisementManager::CampaignHardQuickWin, true);
    // The first paid close used up the waiting mission, so a second one finds nothing to reward.
    ads->AdClosed.Raise(AdvertisementManager::CampaignHardQuickWin, true);
    EXPECT_EQ(received, std::vector<int32_t>{2}) << "one paid close, one quick win";
    EXPECT_EQ(wallet->data()->raw().quickWinTickets, 20);
    EXPECT_EQ(energy->data()->raw().amount, 30);
    EXPECT_EQ(manager->data()->GetHardPlays(2), 0) << "an ad's win counts no Hard play";
    // The ad is spent for this mission for the day, and CanQuickWinHardCampaignWithAd refuses it
    // from now on.
    EXPECT_FALSE(manager->data()->IsQuickWinWithAdAvailableForMission(2));
    EXPECT_FALSE(manager->CanQuickWinHardCampaignWithAd(*mission));
    const auto sent = Buffered("quickwin");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].at("isFromAd"), "True");
    EXPECT_EQ(sent[0].at("ticketCost"), "2") << "the price, though nothing was spent";
}

TEST_F(CampaignAdsTest, AnEndScreenAdMultipliesItsRewardOnceAndNeverLosesTheBaseAmount) {
    manager->LoadMission(manager->GetCampaign(1)).Forget();
    ASSERT_TRUE(RunUntil([&] { return !sent.empty(); }));
    // Watched before the end is published, so the event cannot slip by.
    auto onServer = Watch<MissionEndedOnServerEvent>();
    End(1, true);
    ASSERT_TRUE(RunUntil([&] { return !onServer->empty(); }));
    // The offer depends on a setting: with the ads for bucks switched off there is nothing to
    // show, and the test goes on all the same.
    ASSERT_TRUE(manager->showBonusBucksForAd() || !manager->bucksAdsEnabled());
    int updates = 0;
    manager->UpdateEndScreenRewardsAfterAd.Add(this, [&updates] { ++updates; });
    // The reply's 150 bucks are not granted yet when the player asks for the ad.
    auto offered = New<EndGameReward>();
    // The very reward the manager holds, not a copy, and still unclaimed.
    offered->reward = manager->lastCampaignRewards().at(0);
    offered->multiplier = 2;
    offered->adId = AdvertisementManager::CampaignNormalBucks;
    // As no ad is ready, nothing is paid here, and the test raises the close itself.
    manager->WatchAdEndScreen(offered);
    ads->AdClosed.Raise(AdvertisementManager::CampaignNormalBucks, true);
    // A repeated close must neither multiply again nor raise the update event a second time.
    ads->AdClosed.Raise(AdvertisementManager::CampaignNormalBucks, true);
    // The player's usual claim after the ad. The reply's 150 and the ad's extra 150 make 300; a
    // base paid twice would show as 450.
    manager->ClaimLastCampaignRewardsLocal();
    EXPECT_EQ(wallet->data()->raw().soft, 300) << "the base once and the ad's extra once";
    EXPECT_EQ(updates, 1);
    EXPECT_FALSE(manager->showBonusBucksForAd());
    ASSERT_EQ(manager->lastCampaignRewards().size(), 1u);
    EXPECT_EQ(manager->lastCampaignRewards()[0]->amount(), 300) << "the multiplied copy takes the reward's place";
    const auto sentAd = Buffered("watchcurrencyadreward");
    ASSERT_EQ(sentAd.size(), 1u);
    // Only the extra is reported: 150 times 2 is 300, less the base of 150 that the mission itself
    // granted.
    EXPECT_EQ(sentAd[0].at("amount"), "150");
    EXPECT_EQ(sentAd[0].at("source"), "Campaign_Normal_Bucks");
    EXPECT_EQ(sentAd[0].at("missionId"), "1");
}

}  // namespace CampaignTests

namespace CampaignTests {

TEST_F(CampaignPlayTest, TheFirstHardMissionOpensWithTheModeUnlockAndNotBefore) {
    auto unlocks = sceneObject->AddComponent<GameModesUnlockManager>();
    unlocks->GameManager::Construct(sceneObject->GetComponent<Tarnwick::Core::Scene>(), core->eventAggregator());
    unlocks->Construct(configs, manager, {});
    ASSERT_TRUE(unlocks->InitAsync().IsDone());
    std::vector<std::vector<std::string>> rows;
    // Each mode gets the same value, mission 2, so the test does not depend on which row belongs
    // to Hard.
    for (const auto name : GameModesUnlockConfig::kIdNames) rows.push_back({std::string(name), "2"});
    Replace<GameModesUnlockConfig>("GameModesUnlockConfig", {"Id", "Value"}, rows);
    // The manager was constructed with this container and not with the unlock manager, so it can
    // find it only once it is bound. The missions are then built anew.
    container->Bind(unlocks);
    UseMissions({{1, 1, 1, 1}, {2, 1, 1, 2}});
    const auto first = manager->GetCampaign(1);
    // Mission 1 now has its own Normal star, yet its Hard side stays shut, as the unlock asks for
    // mission 2.
    Win(1, {1, 0, 0});
    EXPECT_TRUE(first->lockedHard()) << "the Hard campaign opens with the Normal win of mission 2";
    Win(2, {1, 0, 0});
    // The same mission object opens without a rebuild, since the lock is worked out when asked.
    EXPECT_FALSE(first->lockedHard());
    // Added by this test alone, so the test also disposes of it; TearDown does not know of it.
    unlocks->Dispose();
}

}  // namespace CampaignTests

/*
 * Checks the tutorial from its stored flags up to its manager. The first tests work on the flag
 * data alone: which step may run, when all is complete, and which flags are due to be sent. The
 * others run a manager on the campaign fixture, publish mission events on the shared aggregator
 * and answer its requests from a scripted server, then compare the events raised with the requests
 * recorded. Flags change on the device at once, while step events for the tutorial mission wait
 * for the server's answer.
 */
#include <gtest/gtest.h>

#include "../campaign/CampaignFixture.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Catalog.h"
#include "engine/platform/Device.h"
#include "framework/core/assets/AssetsLoader.h"
#include "framework/core/events/EventAggregator.h"
#include "framework/core/scenes/Scene.h"
#include "framework/server/errors/ServerError.h"
#include "game/analytics/GeneralEventAnalytics.h"
#include "game/model/data/core/TutorialData.h"
#include "game/model/records/core/DatabaseReward.h"
#include "game/model/rewards/GameReward.h"
#include "game/model/tables/missions/TutorialConfig.h"
#include "game/modes/missions/MissionManager.h"
#include "game/modes/tutorial/TutorialManager.h"
#include "game/modes/tutorial/TutorialMission.h"
#include "game/start/events/MissionEndEvents.h"
#include "game/start/events/MissionOpenedEvents.h"
#include "game/start/events/MissionStartEvents.h"
#include "game/start/login/PlayerManager.h"

namespace CampaignTests {

namespace {

// Ends with TutorialDataUpdated(), which clears the mark left by setting new flags, so a test
// starts with nothing due to be sent.
Ref<TutorialData> DataWith(std::initializer_list<std::pair<const char*, bool>> flags) {
    auto data = New<TutorialData>();
    for (const auto& [id, value] : flags) data->SetTutorialValue(id, value);
    data->TutorialDataUpdated();
    return data;
}

/// A reward that counts its claims on the device.
class CountedReward : public GameReward {
public:
    // The base class gets an empty record, as the tests look at the number of claims and not at
    // what is granted.
    CountedReward() : GameReward(New<DatabaseReward>()) {}
    void ClaimRewardLocally() override { ++claims; }
    void Apply() override {}
    int claims = 0;
};

}  // namespace

TEST(TutorialDataTest, TheChainRunsInOrderAndTheFourFlagsCompleteAll) {
    const auto fresh = New<TutorialData>();
    struct Case {
        const char* id;
        bool canRun;
    };
    // With no flag set, the first step of the chain may run and the one after it may not.
    // "quickWin" may run as well, so it does not wait for the chain.
    for (const Case& c : {Case{"tutMission", true}, Case{"campaignIntroduction", false}, Case{"quickWin", true}})
        EXPECT_EQ(fresh->CanRunTutorial(c.id), c.canRun) << c.id;
    EXPECT_FALSE(fresh->completedAllTutorials());

    // Just the step directly before is asked for: "navigateToSecondMission" may run because
    // "levelUp" is done, although "campaignIntroduction" is still open.
    const auto after = DataWith({{"tutMission", true}, {"levelUp", true}});
    EXPECT_FALSE(after->CanRunTutorial("tutMission")) << "done";
    EXPECT_TRUE(after->CanRunTutorial("campaignIntroduction"));
    EXPECT_TRUE(after->CanRunTutorial("navigateToSecondMission")) << "levelUp, just before it, is done";
    EXPECT_FALSE(after->CanRunTutorial("openCrate")) << "navigateToSecondMission is not done";
    EXPECT_FALSE(after->CanRunTutorial("levelUp")) << "done, whatever comes before it";

    // Steps such as "levelUp" are unset here and do not hold completion back; leaving out
    // "mainDailyTasks" does.
    EXPECT_TRUE(DataWith({{"tutMission", true}, {"sniper", true}, {"reload", true}, {"mainDailyTasks", true}})
                    ->completedAllTutorials());
    EXPECT_FALSE(DataWith({{"tutMission", true}, {"sniper", true}, {"reload", true}})->completedAllTutorials());
}

TEST(TutorialDataTest, OnlyANewOrChangedFlagMarksTheListAndOnlyTheSetOnesAreReported) {
    const auto data = DataWith({{"sniper", true}, {"boss", false}});
    // Setting the value a flag already has leaves the mark down; turning "boss" from false to true
    // raises it.
    data->SetTutorialValue("sniper", true);
    EXPECT_FALSE(data->forceUpdateTutorialCompletion());
    data->SetTutorialValue("boss", true);
    EXPECT_TRUE(data->forceUpdateTutorialCompletion());
    // Lowers the mark again, so that the next check sees the effect of the new key alone.
    data->TutorialDataUpdated();
    data->SetTutorialValue("reload", false);
    EXPECT_TRUE(data->forceUpdateTutorialCompletion()) << "a new key, even a false one";
    // A lesson marked not done, by an operator say, must not come back from the mission's end as finished.
    EXPECT_EQ(data->listOfFinishedTutorialsForGameEnd(), (std::vector<std::string>{"boss", "sniper"}));

    struct Order {
        const char* tutorial;
        const char* ended;
        bool result;
    };
    // "levelUp" comes before "openCrate" in the chain, so the first pair holds and its reverse
    // does not. A step counts as its own equal, and an empty name for the ended step matches
    // nothing.
    for (const Order& o :
         {Order{"levelUp", "openCrate", true}, Order{"openCrate", "levelUp", false}, Order{"levelUp", "levelUp", true},
          Order{"quickWin", "boss", true}, Order{"levelUp", "", false}})
        EXPECT_EQ(TutorialData::IsThisTutorialTheOneOrBeforeTheOne(o.tutorial, o.ended), o.result)
            << o.tutorial << " " << o.ended;
}

/// The tutorial manager over the game's tables, beside a campaign, against a scripted game server.
class TutorialManagerTest : public CampaignTest {
protected:
    void SetUp() override {
        CampaignTest::SetUp();
        sceneObject = Engine::GameObject::Create("Scene");
        // Kept inactive so that the manager is put together by the explicit calls below, in their
        // order.
        sceneObject->SetActive(false);
        auto scene = sceneObject->AddComponent<Tarnwick::Core::Scene>();
        tutorials = sceneObject->AddComponent<TutorialManager>();
        tutorials->Construct({container}, {configs}, {}, {}, {module}, {parsing});
        // The base class has a separate Construct for the scene and the aggregator. It has to be
        // the campaign's own aggregator, or the manager would not hear the mission events the
        // tests publish there.
        tutorials->GameManager::Construct(scene, core->eventAggregator());
        // Initialization has to be complete at once, since the tests use the manager without
        // waiting. A failure here skips the test body.
        ASSERT_TRUE(tutorials->InitAsync().IsDone());
        tutorials->TutorialStepEnded.Add(this, [this](std::string id) { steps.push_back(id); });
        tutorials->TutorialEnded.Add(this, [this] { ++ended; });
        tutorials->SpecialMissionFlowEnded.Add(this, [this] { ++flowEnded; });
        // Records the last part of each request's path and its "tutorials" field, then answers
        // with two rewards.
        Script([this](const ServerTests::TestHttpServer::Request& request) {
            sent.push_back(request.path.substr(request.path.rfind('/') + 1));
            for (const auto& [key, value] : Form(request))
                if (key == "tutorials") sentTutorials = value;
            // The failure still has HTTP status 200; it is the id in the body that makes the
            // client raise a server error.
            if (failEnd) return ServerTests::TestHttpServer::Reply{200, R"({"id":4000})"};
            return ServerTests::TestHttpServer::Reply{
                200, R"({"id":1,"rewards":[{"type":1,"amount":300,"param":""},{"type":2,"amount":10,"param":""}]})"};
        });
    }
    void TearDown() override {
        // The scene object has been inactive for the whole test and is switched on just before the
        // base fixture takes everything down.
        sceneObject->SetActive(true);
        CampaignTest::TearDown();
    }
    Ref<IMission> tutorialMission() const { return tutorials->tutorialMission().As<IMission>(); }
    // Publishes the event a started mission would, so no level has to be loaded;
    // EndTutorialMission() does the same for a won one.
    void StartTutorialMission() {
        auto started = New<MissionStartedEvent>();
        started->mission = tutorialMission();
        core->eventAggregator()->Publish(started);
    }
    void EndTutorialMission() {
        auto ended = New<MissionEndedEvent>();
        ended->mission = tutorialMission();
        ended->playerWon = true;
        core->eventAggregator()->Publish(ended);
    }

    Ref<Engine::GameObject> sceneObject;
    Ref<TutorialManager> tutorials;
    std::vector<std::string> steps;
    // Holds the requests in the order of arrival, so comparing the whole list also catches one
    // that was sent twice.
    std::vector<std::string> sent;
    int ended = 0;
    int flowEnded = 0;
    // Read at each request, so a test has to set it before the one that should fail goes out.
    bool failEnd = false;
    // The starting text tells a request without the field from one that sent it empty.
    std::string sentTutorials = "<absent>";
};

TEST_F(TutorialManagerTest, TheMissionIsBuiltFromItsTableAndLedByTheFirstNolan) {
    const auto& mission = *tutorials->tutorialMission();
    EXPECT_EQ(mission.levelName(), "tutorial01");
    EXPECT_EQ(mission.scenarioName(), "");
    EXPECT_EQ(mission.levelMissionNumber(), 1);
    EXPECT_FALSE(mission.timeLimit());
    ASSERT_EQ(mission.missionChallenges().size(), 3u);
    ASSERT_EQ(mission.enemyProbabilities().size(), 1u);
    EXPECT_EQ(mission.enemyProbabilities()[0].second, ElementType::Kinetic);
    EXPECT_EQ(mission.GetChallengeComplete(5, false), 0);
    // The whole text has to be a number, with spaces around it allowed: "2e1" gives 20, but "0.5x"
    // gives 0 and not 0.5. Empty or unreadable text gives 0 too.
    for (const auto& [text, value] : std::vector<std::pair<const char*, float>>{
             {"0.5", 0.5f}, {" 1.25 ", 1.25f}, {"2e1", 20.0f}, {"half", 0.0f}, {"0.5x", 0.0f}, {"", 0.0f}})
        EXPECT_EQ(TutorialMission::ParseCoefficient(text), value) << text;
    EXPECT_TRUE(tutorials->sniperTutorialEnabled());
}

TEST_F(TutorialManagerTest, TheMissionListsItsMetadatasContentAsACampaignMissionDoes) {
    // A first map whose entry names content beyond the map, as downloaded enemies or stage models are.
    const auto missionsFolder = definitions / "definitions" / "Game" / "Missions";
    std::filesystem::create_directories(missionsFolder / "Levels");
    // The index names the level file without its ending. The file written next describes mission
    // number 1, the number the tutorial mission has, and adds one asset to it.
    std::ofstream(missionsFolder / "MissionsMetaData.xml")
        << R"(<MissionsMetaData><levels><item path="definitions/Game/Missions/Levels/tutorial01"/></levels>)"
        << "</MissionsMetaData>\n";
    std::ofstream(missionsFolder / "Levels" / "tutorial01.xml")
        << R"(<LevelMetaData><missions><MissionMetaData number="1"><additionalAssets>)"
        << R"(<item key="prefabs/enemies/skins/heldBack"/></additionalAssets></MissionMetaData></missions>)"
        << "</LevelMetaData>\n";
    auto missionsObject = Engine::GameObject::Create("Missions");
    auto missions = missionsObject->AddComponent<MissionManager>();
    // Constructed with nothing, which is enough to list assets. The files above have to be on disk
    // before this manager looks for them.
    missions->Construct(nullptr, nullptr, nullptr, {}, {}, {}, {}, {});
    auto mission = New<TutorialMission>();
    mission->Construct({}, {}, {parsing}, {missions});
    // The tutorial's table is enough here, so the other two stay null. The tables have to be set
    // before Initialize(), which builds the mission from them.
    mission->SetTables(nullptr, configs->GetConfig<TutorialConfig>("TutorialConfig"), nullptr);
    mission->Initialize(false);
    // The map comes first, then the extra asset from the level's file.
    EXPECT_EQ(mission->CollectAssets(), (std::vector<std::string>{"tutorial01", "prefabs/enemies/skins/heldBack"}));

    // The content host holds that content back: the mission's data count as not downloaded, as the tutorial's
    // start asks before it plays.
    std::string error;
    // The catalog's entry has the same key as the extra asset, and that key alone ties the mission
    // to a bundle that still has to come down.
    auto held = Engine::Catalog::Parse(
        R"({"bundles":[{"name":"heldBack","url":"heldBack.bundle","size":4096,"hash":"h1"}],)"
        R"("entries":[{"key":"prefabs/enemies/skins/heldBack","type":"file","bundle":"heldBack"}]})",
        "file://" + (definitions / "remote").string() + "/", error);
    ASSERT_TRUE(held) << error;
    Engine::Assets::AddCatalog(held);
    auto loader = New<Tarnwick::Core::AssetsLoader>();
    loader->Construct(New<Tarnwick::Core::EventAggregator>());
    // The same manager is constructed again, now with a loader to ask about downloads, so the
    // mission built above stays in use.
    missions->Construct(nullptr, nullptr, nullptr, {}, {loader}, {}, {}, {});
    auto downloaded = missions->AreMissionDataDownloaded(mission.As<IMission>());
    ASSERT_TRUE(RunUntil([&] { return downloaded.IsDone(); }));
    EXPECT_FALSE(downloaded.Result()) << "a first mission whose content comes down does not start without its enemies";
    // Stops the loader's queue so that no loading goes on after the test.
    loader->queue()->StopQueue();
}

TEST_F(TutorialManagerTest, TheMissionsEndIsReportedAndItsRewardsAreClaimedOncePerTutorialMission) {
    // Both watchers have to listen before the events are published, or they would miss them.
    auto analytics = Watch<GeneralEventAnalytics::GeneralSessionAnalyticsData>();
    auto onServer = Watch<MissionEndedOnServerEvent>();
    StartTutorialMission();
    EndTutorialMission();
    // The answer arrives over later frames; the rewards and the step event checked below depend on
    // it.
    ASSERT_TRUE(RunUntil([&] { return !onServer->empty(); }));
    EXPECT_EQ(sent, std::vector<std::string>{"endtutorialwithrewards"});
    EXPECT_TRUE(tutorials->data()->completedTutorialMission());
    EXPECT_TRUE(tutorials->tutorialWon);
    ASSERT_EQ(tutorials->rewards().size(), 2u);
    EXPECT_EQ(steps, std::vector<std::string>{"tutMission"});
    EXPECT_EQ(ended, 0) << "the sniper, reload and menu steps are still to come";

    auto first = New<CountedReward>(), second = New<CountedReward>();
    // Replaces the two rewards from the server with counted ones, so that repeated claims can be
    // told apart.
    tutorials->rewards({first, second});
    for (int i = 0; i < 3; ++i) tutorials->ClaimTutorialRewardsLocal();
    EXPECT_EQ(first->claims, 1);
    EXPECT_EQ(second->claims, 1);
    // A tutorial mission of another account in the same run claims its own.
    StartTutorialMission();
    tutorials->ClaimTutorialRewardsLocal();
    EXPECT_EQ(first->claims, 2);
    EXPECT_FALSE(tutorials->tutorialMission()->endedForcefully);
    EXPECT_TRUE(analytics->empty());
}

TEST_F(TutorialManagerTest, AStepReportsItsFrameRateAsOneStructureAndTheDeviceModel) {
    auto analytics = Watch<GeneralEventAnalytics::GeneralSessionAnalyticsData>();
    tutorials->TutorialStepCompleteAnalyticEvent("general", 2);
    // One step gives two events: a detailed one, and a short one for a single analytics site
    // carrying just the step id.
    ASSERT_EQ(analytics->size(), 2u);
    const auto& step = *(*analytics)[0];
    EXPECT_EQ(step.name, "tutorial_step_complete");
    std::vector<std::string> names;
    for (const auto& [name, value] : step.values) names.push_back(name);
    // The order is checked as well, because the values below are read by position: 1 is the step
    // id, 3 the frame rate, 5 the device.
    EXPECT_EQ(names,
              (std::vector<std::string>{"tutorial_id", "step_id", "length", "fps", "quality", "device", "resolution"}));
    EXPECT_EQ(step.values[1].second, "2");
    EXPECT_EQ(step.values[3].second, R"([{"min":0,"average":0,"max":0}])") << "no frame-rate counter here";
    EXPECT_EQ(step.values[5].second, Engine::Device::facts().model);
    const auto& vantor = *(*analytics)[1];
    EXPECT_EQ(vantor.name, "tutorial_step_completed");
    EXPECT_EQ(vantor.eventSites, AnalyticSites::Vantor);
    EXPECT_EQ(vantor.values, (AnalyticPairs{{"step_id", "2"}}));
}

TEST_F(TutorialManagerTest, AFailedEndRequestRaisesNothingAndShowsNoEndScreen) {
    failEnd = true;
    auto onServer = Watch<MissionEndedOnServerEvent>();
    auto errors = Watch<Tarnwick::Core::ServerError>();
    EndTutorialMission();
    ASSERT_TRUE(RunUntil([&] { return !sent.empty(); }));
    // The condition never holds, so this runs to its limit and gives the failed answer time to be
    // handled before the checks that nothing was raised.
    RunUntil([] { return false; }, 40);
    EXPECT_TRUE(onServer->empty());
    EXPECT_TRUE(steps.empty());
    EXPECT_TRUE(tutorials->data()->completedTutorialMission()) << "the flag is the device's at once";
    // The failure waits on the player's answer; giving up on it still raises nothing.
    ASSERT_EQ(errors->size(), 1u);
    // Stands for the player giving up on the error shown.
    errors->front()->canceled.Raise();
    RunUntil([] { return false; }, 5);
    EXPECT_TRUE(onServer->empty());
    EXPECT_TRUE(steps.empty());
}

TEST_F(TutorialManagerTest, AMenuStepEndsOnceButTheEndOfAllIsRaisedEachTime) {
    // Three of the four flags that complete the tutorial are set, so ending "mainDailyTasks"
    // supplies the last one.
    for (const char* id : {"tutMission", "sniper", "reload"}) tutorials->data()->SetTutorialValue(id, true);
    // The second call finds the flag already set: it adds no step event and no request, but the
    // end of all is raised again, hence one step and two ends.
    tutorials->EndGuiTutorialStep("mainDailyTasks", "");
    tutorials->EndGuiTutorialStep("mainDailyTasks", "");
    ASSERT_TRUE(RunUntil([&] { return !sent.empty(); }));
    EXPECT_EQ(steps, std::vector<std::string>{"mainDailyTasks"});
    EXPECT_EQ(ended, 2);
    EXPECT_EQ(sent, std::vector<std::string>{"endtutorial"});
}

TEST_F(TutorialManagerTest, OnlyTheFirstNormalFinishOfTheSixthMissionRunsTheSpecialFlow) {
    UseMissions({{6, 1, 1, 6}, {7, 1, 2, 1}});
    auto opened = [this](int missionId) {
        auto event = New<NewCampaignMissionOpenedEvent>();
        event->finishedMission = manager->GetCampaign(missionId);
        core->eventAggregator()->Publish(event);
    };
    // Finishing mission 7 goes first, so that the flow is seen to stay off before mission 6 turns
    // it on.
    opened(7);
    EXPECT_FALSE(tutorials->isSpecialMissionFlow());
    opened(6);
    EXPECT_TRUE(tutorials->isSpecialMissionFlow());
    // The second call finds no flow running and raises nothing, so the count stays at 1.
    tutorials->EndSpecialMissionFlow();
    tutorials->EndSpecialMissionFlow();
    EXPECT_FALSE(tutorials->isSpecialMissionFlow());
    EXPECT_EQ(flowEnded, 1);
    // The difficulty is read from the campaign manager, not from the event, so it is set before
    // the same mission is reported again. The flow was ended above, so it could only be on now
    // because of this event.
    manager->SetDifficulty(CampaignManager::Difficulty::Hard);
    opened(6);
    EXPECT_FALSE(tutorials->isSpecialMissionFlow()) << "a Hard finish";
}

TEST_F(TutorialManagerTest, ACampaignEndCarriesTheLessonsUntilTheServerHasThem) {
    auto players = sceneObject->AddComponent<PlayerManager>();
    players->GameManager::Construct(sceneObject->GetComponent<Tarnwick::Core::Scene>(), core->eventAggregator());
    // The fixture's campaign manager is constructed again, this time with the tutorial manager as
    // its last dependency, so that its end request can carry the lessons.
    manager->Construct({container}, {configs}, {parsing}, {players}, {}, {}, {energy}, {module}, {}, {}, {},
                       {tutorials});
    manager->GameManager::Construct(sceneObject->GetComponent<Tarnwick::Core::Scene>(), core->eventAggregator());
    UseMissions({{1, 1, 1, 1}});
    // A new key marks the flags as due, and that mark is what the campaign's end has to pick up.
    tutorials->data()->SetTutorialValue("reload", true);
    auto end = manager->SendGameEndToServerAsync(manager->GetCampaign(1), true, false);
    ASSERT_TRUE(RunUntil([&] { return end.IsDone(); }));
    EXPECT_NE(sentTutorials.find("reload"), std::string::npos) << sentTutorials;
    // The mark is down once the answer has been handled, so a later mission end does not count the
    // same lessons as due.
    EXPECT_FALSE(tutorials->forceUpdateTutorialCompletion());
}

}  // namespace CampaignTests

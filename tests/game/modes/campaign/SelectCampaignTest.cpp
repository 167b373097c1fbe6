/*
 * Plays missions against the campaign manager and checks what the map's selection model makes of
 * the wins. Both managers sit on one scene object and share the fixture's event aggregator,
 * through which mission starts go out and reports of opened missions and analytics come back. Wins
 * add up within a test, so the order of plays matters: later expectations rest on what earlier
 * plays opened. The last test puts objectives on top, which judge their district by the next
 * mission to play.
 */
#include <gtest/gtest.h>

#include "CampaignFixture.h"
#include "engine/data/JsonSerializer.h"
#include "framework/core/scenes/Scene.h"
#include "game/analytics/GeneralEventAnalytics.h"
#include "game/model/objectives/ObjectiveServices.h"
#include "game/model/objectives/kinds/ObjectiveProgressStates.h"
#include "game/model/records/progression/OperationPacksDataRaw.h"
#include "game/modes/campaign/SelectCampaignManager.h"
#include "game/start/events/MissionLoadingEvents.h"
#include "game/start/events/MissionOpenedEvents.h"

namespace CampaignTests {

/// The map's model over two worlds of two districts each: world 1 holds missions 1-3 and 4, world 2 missions 5 and 6.
class SelectCampaignTest : public CampaignTest {
protected:
    // The base set-up comes first because it provides the core, the container and the campaign
    // manager used here. The missions come last, when the selection model is already initialised.
    // Each row starts with mission id, world and district, so {4, 1, 2, 4} puts mission 4 in world
    // 1, district 2.
    void SetUp() override {
        CampaignTest::SetUp();
        sceneObject = Engine::GameObject::Create("Scene");
        sceneObject->SetActive(false);
        auto scene = sceneObject->AddComponent<Tarnwick::Core::Scene>();
        manager->GameManager::Construct(scene, core->eventAggregator());
        select = sceneObject->AddComponent<SelectCampaignManager>();
        select->Construct({container}, {manager});
        select->GameManager::Construct(scene, core->eventAggregator());
        // Initialisation has to finish within the call, since nothing here waits for it. A failure
        // leaves SetUp at once, and gtest then skips the test body.
        ASSERT_TRUE(select->InitAsync().IsDone());
        UseMissions({{1, 1, 1, 1}, {2, 1, 1, 2}, {3, 1, 1, 3}, {4, 1, 2, 4}, {5, 2, 1, 1}, {6, 2, 2, 2}});
    }
    void TearDown() override {
        sceneObject->SetActive(true);
        CampaignTest::TearDown();
    }
    // The start event goes out before the win, as in a real play. One call can therefore lead to a
    // start report and a finish report, as mission 7 does in the analytics test.
    void Play(int missionId, std::vector<int32_t> stars) {
        auto started = New<MissionLoadingStartedEvent>();
        started->mission = manager->GetCampaign(missionId).As<IMission>();
        core->eventAggregator()->Publish(started);
        Win(missionId, std::move(stars));
    }
    // A missing mission becomes 0, which no mission here uses as its id, so tables can write "no
    // neighbour" as a number.
    int IdOf(const Ref<CampaignMission>& mission) const { return mission ? mission->missionId() : 0; }

    Ref<Engine::GameObject> sceneObject;
    Ref<SelectCampaignManager> select;
};

TEST_F(SelectCampaignTest, MissionsFormWorldsAndDistrictsWithAComingSoonDistrictLast) {
    ASSERT_EQ(select->worlds().size(), 2u);
    // Two worlds of two districts make four, and the coming-soon district is the fifth. The check
    // is fatal because back() below needs a filled list.
    ASSERT_EQ(select->districts().size(), 5u);
    const auto comingSoon = select->districts().back();
    EXPECT_TRUE(comingSoon->isComingSoon());
    // The extra district belongs to the last world and takes the next free number there, 3 after
    // districts 1 and 2.
    EXPECT_EQ(comingSoon->world, 2);
    EXPECT_EQ(comingSoon->district, 3);

    struct Step {
        int from, previous, next;
    };
    // Neighbours run across districts but stop at a world's ends and at the coming-soon district.
    for (const Step& step : {Step{1, 0, 2}, Step{3, 2, 4}, Step{4, 3, 0}, Step{5, 0, 6}, Step{6, 5, 0}}) {
        const auto mission = manager->GetCampaign(step.from);
        EXPECT_EQ(IdOf(select->GetPreviousCampaignInCurrentWorld(mission)), step.previous) << step.from;
        EXPECT_EQ(IdOf(select->GetNextCampaignInCurrentWorld(mission)), step.next) << step.from;
    }
    // Before world 2, district 1 comes world 1, district 2, whose last mission is 4. Nothing comes
    // before world 1, district 1, and the answer there is mission 1 instead of none.
    EXPECT_EQ(IdOf(select->GetLastCampaignInPreviousDistrictOrWorld(2, 1)), 4);
    EXPECT_EQ(IdOf(select->GetLastCampaignInPreviousDistrictOrWorld(1, 1)), 1);
}

TEST_F(SelectCampaignTest, SelectionsRaiseTheirEventsAndARebuildKeepsTheMissionById) {
    int worldChanges = 0, districtChanges = 0, currentChanges = 0;
    select->WorldChanged.Add(this, [&](Ref<CampaignWorld>, Ref<CampaignWorld>) { ++worldChanges; });
    select->DistrictChanged.Add(this, [&] { ++districtChanges; });
    select->CurrentCampaignChanged.Add(this, [&] { ++currentChanges; });

    select->SelectCampaign(manager->GetCampaign(1), true);
    select->SelectCampaign(manager->GetCampaign(5), true);
    // Two selections count as two current changes but as a single change of world and of district
    // between them, the move from mission 1 to mission 5.
    EXPECT_EQ(worldChanges, 1);
    EXPECT_EQ(districtChanges, 1);
    EXPECT_EQ(currentChanges, 2);

    // The coming-soon district shows the last mission of the game.
    select->SelectDistrict(select->districts().back(), true);
    EXPECT_EQ(IdOf(select->currentCampaign()), 6);

    select->SelectCampaign(manager->GetCampaign(3), false);
    const auto before = select->currentCampaign();
    // The rebuild replaces the mission objects, so the reference taken before it no longer equals
    // the current one. The selection has to come back through id 3, together with its district.
    manager->CreateCampaigns();
    ASSERT_TRUE(select->currentCampaign());
    EXPECT_NE(select->currentCampaign(), before);
    EXPECT_EQ(IdOf(select->currentCampaign()), 3);
    EXPECT_EQ(select->currentDistrict()->district, 1);
}

TEST_F(SelectCampaignTest, AFirstWinOpensTheNextMissionAndALaterBetterWinOnlyEarnsStars) {
    int opened = 0;
    auto subscription = core->eventAggregator()->Subscribe<NewCampaignMissionOpenedEvent>(
        this, [&](const Ref<NewCampaignMissionOpenedEvent>&) { ++opened; });

    // The first win lifts the mission from 0 stars to 1 and opens mission 2, so both an opened
    // mission and earned stars wait for the map to show them.
    Play(1, {1, 0, 0});
    ASSERT_TRUE(select->missionOpened);
    EXPECT_EQ(IdOf(select->missionOpened->finishedMission), 1);
    EXPECT_EQ(IdOf(select->missionOpened->newOpenedMission), 2);
    ASSERT_TRUE(select->starsEarned);
    EXPECT_EQ(select->starsEarned->beforeMissionStars, 0);
    EXPECT_EQ(select->starsEarned->afterMissionStars, 1);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(IdOf(select->GetActualCampaign()), 2);

    // Tells the model that the map has shown everything, after which nothing may be left to
    // animate.
    select->CampaignScreenAnimationsFinished();
    EXPECT_FALSE(select->isSomethingToAnimate());

    // Mission 2 is open already, so a better win leaves only the step from 1 star to 2.
    Play(1, {1, 1, 0});
    EXPECT_FALSE(select->missionOpened);
    ASSERT_TRUE(select->starsEarned);
    EXPECT_EQ(select->starsEarned->beforeMissionStars, 1);
    EXPECT_EQ(select->starsEarned->afterMissionStars, 2);

    // The same stars again gain nothing. The stars from the play before were not reported as
    // shown, so this win must also drop them.
    Play(1, {1, 1, 0});
    EXPECT_FALSE(select->isSomethingToAnimate());
    EXPECT_EQ(opened, 1);
}

TEST_F(SelectCampaignTest, TheFirstDistrictsStartsAndFirstWinsAreReportedOnce) {
    // Replaces the fixture's map with a longer one: missions 1-6 form the first district, 7 and 8
    // the second, and 9 and 10 open world 2.
    UseMissions({{1, 1, 1, 1},
                 {2, 1, 1, 2},
                 {3, 1, 1, 3},
                 {4, 1, 1, 4},
                 {5, 1, 1, 5},
                 {6, 1, 1, 6},
                 {7, 1, 2, 1},
                 {8, 1, 2, 2},
                 {9, 2, 1, 1},
                 {10, 2, 1, 2}});
    std::vector<std::string> sent;
    auto subscription = core->eventAggregator()->Subscribe<GeneralEventAnalytics::GeneralSessionAnalyticsData>(
        this, [&](const Ref<GeneralEventAnalytics::GeneralSessionAnalyticsData>& event) {
            // The suffix marks events whose sites equal exactly this one value, so each step
            // checks where a report goes as well as its name.
            sent.push_back(event->name + (event->eventSites == AnalyticSites::Vantor ? " (Vantor)" : ""));
        });
    struct Step {
        int mission;
        std::vector<std::string> expected;
    };
    // The steps build on each other and must stay in this order. Mission 8 ends the second
    // district and mission 9 is won for the first time, yet neither reports a finish.
    const std::vector<Step> steps = {
        {1, {}},
        {2, {}},
        {3, {}},
        {4, {}},
        {5, {}},
        {6, {"finish_district_1 (Vantor)", "mission_6_finished"}},
        {7, {"district2_started", "mission_7_finished"}},
        {7, {}},  // a replay: the next mission is open by now, and the win is not the first
        {8, {}},
        {9, {"world2_started"}},
    };
    for (const Step& step : steps) {
        sent.clear();
        Play(step.mission, {1, 0, 0});
        EXPECT_EQ(sent, step.expected) << "mission " << step.mission;
    }
}

/// Applies what an objective hands over at once, as the operation packs' manager does.
class ApplyingObjectiveManager : public Engine::Object, public IObjectiveManager {
public:
    // Both calls turn straight back to the objective's local step, so a test can read the result
    // right after publishing an event.
    void ObjectiveClaim(const Ref<Objective>& objective) override { objective->ClaimLocally(); }
    void ObjectiveIncrement(const Ref<Objective>& objective, int32_t value) override {
        objective->IncrementLocally(value);
    }
};

TEST_F(SelectCampaignTest, ADistrictObjectiveIsDoneOnceTheNextMissionToPlayLiesBeyondIt) {
    const auto objectives = New<ApplyingObjectiveManager>();
    // Builds an objective for one district, with the world as a number and the district as a
    // string: make(1, 2) reads {"x":1,"y":"2","val":0}. Both Construct calls come before Init, and
    // completion is initialised last.
    const auto make = [&](int world, int district) {
        auto objective = New<ObjectiveFinishCampaign>();
        objective->Objective::Construct(parsing, core->eventAggregator(), objectives, {});
        objective->Construct({select}, {manager});
        objective->Init(
            Engine::JsonSerializer::FromText<Ref<ObjectiveDataRaw>>(R"({"x":)" + std::to_string(world) + R"(,"y":")" +
                                                                    std::to_string(district) + R"(","val":0})"),
            nullptr, nullptr, 0);
        objective->InitializeCompletion();
        return objective;
    };
    // The event is published with no mission filled in, so the objectives have to find the next
    // mission through the managers they were given.
    const auto opened = [&] { core->eventAggregator()->Publish(New<NewCampaignMissionOpenedEvent>()); };
    // The map shows a mission, as in the game, so the next mission to play follows the wins.
    select->SelectCampaign(manager->GetCampaign(1), false);
    auto firstDistrict = make(1, 1);
    auto secondDistrict = make(1, 2);
    auto lastDistrict = make(2, 2);
    EXPECT_FALSE(firstDistrict->isCompleted()) << "its first mission is still to play";

    // With missions 1 to 3 won, mission 4 is next, which lies beyond district 1 but still inside
    // district 2.
    for (int mission : {1, 2, 3}) Win(mission, {1, 0, 0});
    opened();
    EXPECT_TRUE(firstDistrict->isCompleted()) << "the next mission is in the second district";
    EXPECT_FALSE(secondDistrict->isCompleted());

    Win(4, {1, 0, 0});
    opened();
    EXPECT_TRUE(secondDistrict->isCompleted()) << "the next mission is in the next world";
    EXPECT_FALSE(lastDistrict->isCompleted());

    // The campaign's end: its last mission, finished, lies in the district.
    for (int mission : {5, 6}) Win(mission, {1, 0, 0});
    opened();
    EXPECT_TRUE(lastDistrict->isCompleted());
    // No event follows this objective's creation, so its completion must come from the set-up
    // inside make.
    EXPECT_TRUE(make(2, 2)->isCompleted()) << "met already when it starts";
}

}  // namespace CampaignTests

/*
 * Checks what the start-up events answer on their own and how they travel. The mission events are
 * templates, filled here with a small fake mission, and answer from its numbers and names. The
 * hero events go through a real event aggregator to show which subscriber types they reach. The
 * collecting events gather tasks from their listeners and give the publisher one task to await,
 * which completions finish or fail by hand, so no frames need to run.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/tasks/Completion.h"
#include "framework/core/events/EventAggregator.h"
#include "game/start/events/HeroUpgradeEvents.h"
#include "game/start/events/MissionEndEvents.h"
#include "game/start/events/MissionOpenedEvents.h"
#include "game/start/events/MissionStartEvents.h"

namespace Kelvo {
namespace {

/// A campaign mission as far as the unlock questions read it.
class FakeMission : public Engine::Object {
public:
    static void Describe(Engine::Type<FakeMission>& type) { type.Name("Kelvo::FakeMission"); }
    // One name serves as both the mission's and the daily operation's, so the same fake fits the
    // campaign, offline and daily operation templates.
    FakeMission(int32_t world, int32_t district, std::string name)
        : m_World(world), m_District(district), m_Name(std::move(name)) {}
    int32_t worldNumber() const { return m_World; }
    int32_t districtNumber() const { return m_District; }
    const std::string& missionDebugName() const { return m_Name; }
    const std::string& dailyOpName() const { return m_Name; }

private:
    int32_t m_World, m_District;
    std::string m_Name;
};

using CampaignOpened = NewCampaignMissionOpenedEventOf<FakeMission>;

TEST(MissionOpenedEvents, AnswerFromTheDistrictAndWorldNumbersOnly) {
    struct Case {
        int finishedWorld, finishedDistrict, openedWorld, openedDistrict;
        bool newDistrict, newWorld;
    };
    // The rows cover all four combinations of the two answers. In the third, world 1 district 3
    // leads to world 2 district 3: the world is new, but the district is not, because its number
    // is compared without regard to the world.
    for (const Case& c : std::vector<Case>{{1, 1, 1, 1, false, false},
                                           {1, 1, 1, 2, true, false},
                                           {1, 3, 2, 3, false, true},
                                           {1, 3, 2, 1, true, true}}) {
        CampaignOpened event;
        event.finishedMission = Engine::New<FakeMission>(c.finishedWorld, c.finishedDistrict, "W:1");
        event.newOpenedMission = Engine::New<FakeMission>(c.openedWorld, c.openedDistrict, "W:2");
        EXPECT_TRUE(event.hasBothReferences());
        EXPECT_EQ(event.wasNewDistrictOpened(), c.newDistrict) << c.openedWorld << "/" << c.openedDistrict;
        EXPECT_EQ(event.wasNewWorldOpened(), c.newWorld) << c.openedWorld << "/" << c.openedDistrict;
        // The text comes from the names and not from the numbers: the first row opens world 1 and
        // still reads "W:2".
        EXPECT_EQ(event.ToString(), "Finished: W:1 Opened: W:2");
    }
}

TEST(MissionOpenedEvents, AMissingMissionAnswersFalseAndReadsNull) {
    CampaignOpened event;
    event.finishedMission = Engine::New<FakeMission>(1, 1, "W:1 D:1 M:3");
    EXPECT_FALSE(event.hasBothReferences());
    EXPECT_FALSE(event.wasNewDistrictOpened());
    EXPECT_FALSE(event.wasNewWorldOpened());
    EXPECT_EQ(event.ToString(), "Finished: W:1 D:1 M:3 Opened: null");

    NewOfflineMissionOpenedEventOf<FakeMission> offline;
    // Here both missions are missing, so the question must not read through either reference.
    EXPECT_FALSE(offline.wasNewDistrictOpened());
    EXPECT_EQ(offline.ToString(), "Finished: null Opened: null");

    NewDailyOpOpenedEventOf<FakeMission> dailyOp;
    dailyOp.newOpenedDailyOp = Engine::New<FakeMission>(0, 0, "Op 4");
    EXPECT_EQ(dailyOp.ToString(), "Finished: null Opened: Op 4");
}

TEST(NewStarsEarnedEvent, NamesTheMissionElseTheDailyOperation) {
    NewStarsEarnedEvent event;
    event.beforeMissionStars = 1;
    event.afterMissionStars = 3;
    // With neither id set the text falls back to the daily operation with its default id 0. Once
    // missionId is set it wins, although dailyOpId still holds 12.
    EXPECT_EQ(event.ToString(), "Daily operation 0 changing stars 1 -> 3");
    event.dailyOpId = 12;
    EXPECT_EQ(event.ToString(), "Daily operation 12 changing stars 1 -> 3");
    event.missionId = 40;
    EXPECT_EQ(event.ToString(), "Mission 40 changing stars 1 -> 3");
}

TEST(MissionEndedOnServerEvent, AsksForTheEndScreenUnlessCleared) {
    EXPECT_TRUE(MissionEndedOnServerEvent().showEndScreen);
}

TEST(HeroUpgradeEvents, ReachSubscribersOfTheBaseClass) {
    auto bus = Engine::New<Tarnwick::Core::EventAggregator>();
    std::vector<int32_t> powers;
    // Both subscriptions stay in named variables so that they are held while the events are
    // published.
    Engine::Disposable all = bus->Subscribe<HeroUpgradeEvent>(
        [&](const Engine::Ref<HeroUpgradeEvent>& event) { powers.push_back(event->previousHeroPower()); });
    int evolved = 0;
    Engine::Disposable some =
        bus->Subscribe<HeroEvolvedEvent>([&](const Engine::Ref<HeroEvolvedEvent>& event) { evolved = event->tier(); });
    bus->Publish(Engine::New<HeroLeveledUpEvent>(Engine::Ref<Hero>(), 10));
    bus->Publish(Engine::New<HeroEvolvedEvent>(Engine::Ref<Hero>(), 2, 40, 500, 20));
    bus->Publish(Engine::New<HeroUnlockedEvent>(Engine::Ref<Hero>(), true));
    // Three events are published but only two powers arrive: the unlock event doesn't reach
    // subscribers of HeroUpgradeEvent. The values 10 and 20 are the last arguments of the level-up
    // and the evolution.
    EXPECT_EQ(powers, (std::vector<int32_t>{10, 20}));
    EXPECT_EQ(evolved, 2);
}

TEST(CollectingEvents, AwaitOnlyTheTasksHandedInBeforeTheWait) {
    LoadingMissionComponentsEvent loading{Engine::Ref<Map>(), Engine::Ref<IMission>()};
    EXPECT_TRUE(loading.WaitForAllTasks().IsSucceeded()) << "an empty list completes at once";

    Engine::Completion<void> boss, late;
    loading.WaitForLoad(boss.task());
    // The list is taken at this call. The task added on the next line is still open when `all`
    // succeeds, so a listener that registers after the wait began is not awaited.
    Engine::Task<> all = loading.WaitForAllTasks();
    loading.WaitForLoad(late.task());
    EXPECT_FALSE(all.IsDone());
    boss.Complete();
    EXPECT_TRUE(all.IsSucceeded());
    late.Complete();
}

TEST(CollectingEvents, AFaultedTaskFaultsTheWait) {
    BeforeMissionStartDelay delay{Engine::Ref<IMission>()};
    Engine::Completion<void> players;
    delay.AddTask(players.task());
    // A task that is already complete doesn't hide the fault of its neighbour.
    delay.AddTask(Engine::CompletedTask());
    Engine::Task<> all = delay.WaitForAllTasks();
    players.Fail(std::make_exception_ptr(std::runtime_error("no opponent")));
    ASSERT_TRUE(all.IsFaulted());
    // Result() rethrows the stored exception with its own type, so the publisher can tell what
    // went wrong.
    EXPECT_THROW(all.Result(), std::runtime_error);
}

}  // namespace
}  // namespace Kelvo

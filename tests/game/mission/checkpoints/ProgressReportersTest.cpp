/*
 * Checks how three reporters turn the state of a mission into progress from 0 to 1: by the path
 * travelled, by kills and by time. The fixture builds the route, mission setting and map that the
 * reporters read; each test constructs a reporter on that map with one event aggregator and then
 * publishes the start. Construct comes before the start event, and the path and kill reporters are
 * constructed a second time to show that a replay begins afresh. The tests move the rider and
 * empty the checkpoint list in place, since the mission setting shares that list.
 */
#include "CheckPointsFixture.h"
#include "game/mission/checkpoints/NoRetreatPoint.h"
#include "game/mission/paths/WayPointPath.h"
#include "game/mission/runtime/Map.h"
#include "game/mission/runtime/progress/KillCountProgressReporter.h"
#include "game/mission/runtime/progress/PathBasedProgressReporter.h"
#include "game/mission/runtime/progress/TimedMissionProgressReporter.h"
#include "game/start/events/MissionEndEvents.h"
#include "game/start/events/MissionStartEvents.h"

namespace CheckPointsTests {
namespace {

/// A map whose description the rider travels: a straight route of three 10 m segments and its checkpoints.
class ProgressReportersTest : public CheckPointsTest {
protected:
    void SetUp() override {
        CheckPointsTest::SetUp();
        events = New<Tarnwick::Core::EventAggregator>();
        auto route = Engine::GameObject::Create("Route");
        // The points lie at z = 0, 10, 20 and 30. They have to exist before LoadByOrder builds the
        // path from the route.
        for (int i = 0; i < 4; ++i)
            Engine::GameObject::Create("WP" + std::to_string(i), &route->transform())
                ->transform()
                .SetPosition({0, 0, 10.0f * static_cast<float>(i)});
        auto path = route->AddComponent<WayPointPath>();
        path->LoadByOrder();
        setting = Engine::GameObject::Create("Mission")->AddComponent<MissionSetting>();
        setting->checkPoints = list;
        setting->attackTarget(mover->gameObject().AddComponent<DestroyableObject>());
        map = Engine::GameObject::Create("Map")->AddComponent<Map>();
        Set(*map, "missionSetting", setting);
        Set(*map, "path", path);
    }
    template <class T, class V>
    static void Set(T& object, const char* field, V value) {
        *static_cast<V*>(Engine::TypeOf<T>().FindField(field)->At(&object)) = std::move(value);
    }
    void Start() { events->Publish(New<MissionStartedEvent>()); }

    Ref<Tarnwick::Core::EventAggregator> events;
    Ref<MissionSetting> setting;
    Ref<Map> map;
};

TEST_F(ProgressReportersTest, EachCountedCheckpointTakesAnEqualShareFilledByTheDistanceCovered) {
    for (float segment : {1.0f, 2.0f, 3.0f}) Add<KillTargetsCheckPoint>({static_cast<int32_t>(segment), 5});
    Add<NoRetreatPoint>({1, 7});
    auto reporter = New<PathBasedProgressReporter>();
    reporter->Construct(map, events);
    mover->location = {2, 0};
    EXPECT_FLOAT_EQ(reporter->progress(), 0) << "nothing before the mission starts";
    Start();
    EXPECT_EQ(reporter->checkpointCount(), 3) << "a no-retreat point is not counted";
    // Segments count from 1, so the counted checkpoints stand at 5, 15 and 25 m and the rider at
    // 10 m. One third is complete and half of the next is covered: 1/3 + 1/2 * 1/3 = 0.5.
    EXPECT_NEAR(reporter->progress(), 0.5f, 1e-5f);
    mover->location = {3, 6};
    EXPECT_FLOAT_EQ(reporter->progress(), 1);

    // A replay starts over, and a route without checkpoints fills by the share of the path covered.
    list->checkPoints.clear();
    reporter->Construct(map, events);
    EXPECT_FLOAT_EQ(reporter->progress(), 0);
    Start();
    mover->location = {2, 5};
    // Location {2, 5} is 15 m along a path of 30 m.
    EXPECT_NEAR(reporter->progress(), 0.5f, 1e-5f);
}

TEST_F(ProgressReportersTest, KillsCountTowardsAHundredWithoutARequirementAndOnlyWhileTheMissionRuns) {
    auto reporter = New<KillCountProgressReporter>();
    reporter->Construct(map, events, spawner);
    Walker()->ForceKill();
    Start();
    EXPECT_EQ(reporter->remainingKills(), 100) << "a kill before the start does not count";
    Walker()->ForceKill();
    Walker()->ForceKill();
    EXPECT_EQ(reporter->remainingKills(), 98);
    // Two kills out of the default hundred.
    EXPECT_FLOAT_EQ(reporter->progress(), 0.02f);
    events->Publish(New<MissionEndedEvent>());
    Walker()->ForceKill();
    EXPECT_EQ(reporter->remainingKills(), 98);
    reporter->Construct(map, events, spawner);
    Start();
    EXPECT_EQ(reporter->remainingKills(), 100);
}

TEST_F(ProgressReportersTest, WithoutATimerTheTimeIsSixtySecondsAllRun) {
    auto reporter = New<TimedMissionProgressReporter>();
    reporter->Construct(map, events);
    Start();
    EXPECT_FLOAT_EQ(reporter->totalDuration(), 60);
    EXPECT_FLOAT_EQ(reporter->remainingTime(), 0);
    // With 0 of 60 seconds remaining, the whole time counts as used.
    EXPECT_FLOAT_EQ(reporter->progress(), 1);
}

}  // namespace
}  // namespace CheckPointsTests

/*
 * Runs enemies through their tasks, behaviours and movements and checks when each hands control to
 * the other. The fixture wires a map, a mission setting with a defended body, a spawner and one
 * shared kind, and enemies are then preset from these. A task given to an enemy takes over from
 * its behaviour, which comes back when the task ends. Tests adjust the kind or the mission's
 * target before making an enemy, then step frames, at thirty to the second, or raise events by
 * hand.
 */
#include "EnemyFixture.h"
#include "engine/core/Random.h"
#include "engine/tasks/Wait.h"
#include "game/mission/allies/TailgateStageController.h"
#include "game/mission/enemies/StuckZombieChecker.h"
#include "game/mission/enemies/Zombie.h"
#include "game/mission/enemies/ZombieSpawner.h"
#include "game/mission/enemies/ZombieType.h"
#include "game/mission/enemies/behaviours/BehaviourBase.h"
#include "game/mission/enemies/behaviours/SpawnDataAssigner.h"
#include "game/mission/enemies/formation/Formation.h"
#include "game/mission/enemies/formation/FormationAgent.h"
#include "game/mission/enemies/movement/RandomMovementPointAssigner.h"
#include "game/mission/enemies/movement/ZombieMovementIdle.h"
#include "game/mission/enemies/tasks/FollowTasks.h"
#include "game/mission/enemies/tasks/IdleTaskStanding.h"
#include "game/mission/enemies/tasks/IdleTaskWalk.h"
#include "game/mission/runtime/Map.h"
#include "game/mission/runtime/MissionSetting.h"
#include "game/mission/targeting/AttackTarget.h"

namespace MissionTests {
namespace {

/// A setup of a behaviour kind, tuned by its kind's text.
class TestSetup : public BehaviourSetup {
public:
    static void Describe(Engine::Type<TestSetup>& type) {
        // The field's name here is the key that a kind's behaviourSetup text uses to change the
        // value.
        type.Name("MissionTests::TestSetup").Base<BehaviourSetup>().Field("primaryDamage", &TestSetup::primaryDamage);
    }
    // Setups whose text leaves this out keep 10, and so does the asset when an enemy's own copy is
    // changed.
    float primaryDamage = 10;
};
KELVO_REGISTER(TestSetup);

// It carries no data, because what counts in these tests is its type: SetupBehaviour accepts this
// kind.
class TestSpawnData : public IZombieBehaviourSpawnData {
public:
    static void Describe(Engine::Type<TestSpawnData>& type) {
        type.Name("MissionTests::TestSpawnData").Base<IZombieBehaviourSpawnData>();
    }
};
KELVO_REGISTER(TestSpawnData);

// A second kind that SetupBehaviour did not ask for, used to show that it is passed over.
class OtherSpawnData : public IZombieBehaviourSpawnData {
public:
    static void Describe(Engine::Type<OtherSpawnData>& type) {
        type.Name("MissionTests::OtherSpawnData").Base<IZombieBehaviourSpawnData>();
    }
};
KELVO_REGISTER(OtherSpawnData);

/// A behaviour with a setup and spawn data of its own kinds.
class SetupBehaviour : public ZombieBehaviourWithSpawnDataOf<TestSetup, TestSpawnData> {
public:
    static void Describe(Engine::Type<SetupBehaviour>& type) {
        type.Name("MissionTests::SetupBehaviour").Base<ZombieBehaviour>();
        DescribeSetup(type);
    }
};
KELVO_REGISTER(SetupBehaviour);

/// A behaviour whose first state hands over to the second at once; the second counts its frames.
class HandOverBehaviour : public ZombieBehaviour {
public:
    static void Describe(Engine::Type<HandOverBehaviour>& type) {
        type.Name("MissionTests::HandOverBehaviour").Base<ZombieBehaviour>();
    }
    // The base is activated first, then the first state is entered.
    void Activate() override {
        ZombieBehaviour::Activate();
        SwitchState({"First", [this] { return First(); }});
    }
    int counted = 0;

private:
    // The switch happens while this coroutine is still in its own first step, so the second state
    // starts inside the call that starts the first. That nesting is where track of the running
    // state could be lost.
    Engine::Task<> First() {
        SwitchState({"Second", [this] { return Second(); }});
        co_return;
    }
    // The loop has no end of its own, so `counted` goes on rising until the state is stopped from
    // outside. It counts once before its first wait.
    Engine::Task<> Second() {
        for (;;) {
            ++counted;
            co_await Engine::Wait::NextFrame();
        }
    }
};
KELVO_REGISTER(HandOverBehaviour);

/// Enemies with health alone (no body, no agent) on a map whose mission defends a body at the origin.
class TasksTest : public EnemyTest {
protected:
    void SetUp() override {
        EnemyTest::SetUp();
        // The kinds made here wear no skin: these tests are about rules, not bodies.
        ignoredErrors = {"has no skin to wear"};
        map = Make("Map")->AddComponent<Map>();
        setting = Make("Mission")->AddComponent<MissionSetting>();
        // The mission setting is put into the map before any enemy is preset with that map, and
        // the target is set right after it.
        Set(*map, "missionSetting", setting);
        setting->attackTarget(MakeBody("Defended", Vector3(0, 0, -40)).health);
        kind = New<ZombieType>();
        // A plain behaviour by default. A test that needs another replaces it before it calls
        // Enemy.
        kind->behaviour = New<ZombieBehaviour>();
        spawner = Make("Spawner")->AddComponent<ZombieSpawner>();
    }

    // The enemy is preset from the fixture's `kind` as it stands at the call, so changes to the
    // kind have to come first. Its health is added before the Zombie component, and it joins the
    // spawner's list once it is preset.
    Ref<Zombie> Enemy(Vector3 at) {
        auto object = Make("Enemy", at);
        object->AddComponent<DestroyableObject>();
        auto zombie = object->AddComponent<Zombie>();
        zombie->Preset(at, kind, map, ElementType::None, spawner);
        spawner->Add(zombie);
        return zombie;
    }

    /// A path of points at the places, children of its object as the map's paths are.
    Ref<WayPointPath> Path(std::vector<Vector3> points) {
        auto object = Make("Path");
        // The path stays inactive until its points are filled in, so it wakes with the full list.
        object->SetActive(false);
        auto path = object->AddComponent<WayPointPath>();
        for (const Vector3& at : points) {
            auto point = Engine::GameObject::Create("Point", &object->transform());
            point->transform().SetPosition(at);
            path->wayPoints.push_back(Ref<Engine::Transform>(&point->transform()));
        }
        object->SetActive(true);
        return path;
    }

    Ref<IdleTaskStanding> Standing(const Ref<Zombie>& zombie, StandIdleTaskParams parameters) {
        // No idler may fall asleep by chance here, since that would make the timings random. The
        // parameters come by value, so the caller's own set is left as it was.
        parameters.sleepingProbability = 0;
        auto task = New<IdleTaskStanding>(spawner, nullptr, setting, zombie, parameters);
        zombie->AssignTask(task);
        return task;
    }

    Ref<Map> map;
    Ref<MissionSetting> setting;
    Ref<ZombieType> kind;
    Ref<ZombieSpawner> spawner;
};

TEST_F(TasksTest, AWaypointTaskEndsAtTheLastPointOrLoopsAndALapOfPointsUnderfootTakesAFrame) {
    struct Case {
        bool loop;
        bool ends;
    };
    for (const Case& c : {Case{false, true}, Case{true, false}}) {
        // The enemy starts at the origin with points no more than 0.5 m away and a reach of 1.5 m,
        // so it needs no step to arrive at any of them.
        auto zombie = Enemy(Vector3(0));
        auto path = Path({Vector3(0), Vector3(0.5f, 0, 0), Vector3(0, 0, 0.5f)});
        auto task = New<WaypointFollowTask>(zombie, path, 1.5f, c.loop);
        std::vector<TaskEndReason> ended;
        task->OnFinished.Add(this, [&](TaskEndReason reason) { ended.push_back(reason); });
        zombie->AssignTask(task);
        // Every point lies within reach: a looping task goes round once a frame instead of hanging.
        Frames(3);
        EXPECT_EQ(ended.empty(), !c.ends) << "loop " << c.loop;
        if (c.ends) EXPECT_EQ(ended, std::vector<TaskEndReason>{TaskEndReason::Success});
        if (!c.ends) EXPECT_TRUE(task->isRunning());
        // A copy starts from the original's current point and not from the first, for the plain
        // path as well as the looping one.
        auto copy = task->Duplicate(zombie).As<WaypointFollowTask>();
        EXPECT_EQ(copy->currentPointIndex(), task->currentPointIndex()) << "a new leader goes on from there";
        // The looping task would otherwise still be running while the next case is set up.
        zombie->CancelAllTasks();
    }
}

TEST_F(TasksTest, AStrollerOnAPathUnderfootGoesRoundOnceAFrameAndStillWakesWhenHit) {
    auto zombie = Enemy(Vector3(0));
    // The path's one point lies where the enemy stands, so a lap is over as soon as it begins.
    // Without a wait in each lap the task would never give the frame back.
    auto task = New<IdleTaskWalk>(spawner, nullptr, setting, zombie, IdleTaskWalkParameters{}, Path({Vector3(0)}));
    std::vector<TaskEndReason> ended;
    task->OnFinished.Add(this, [&](TaskEndReason reason) { ended.push_back(reason); });
    zombie->AssignTask(task);
    Frames(3);
    EXPECT_TRUE(ended.empty()) << "it strolls on the spot";
    // A single point of damage is enough to wake it, and the task then ends as a success.
    zombie->destroyableObject()->DoDamage(Hit(1));
    Frames(3);
    EXPECT_EQ(ended, std::vector<TaskEndReason>{TaskEndReason::Success});
    EXPECT_FLOAT_EQ(zombie->speedMultiplier(), 1) << "and walks at its own pace again";
}

TEST_F(TasksTest, WeightedPathsAreDrawnByWeightAndAnAssignerWithoutPathsGivesNoTask) {
    WaypointFollowTaskAssigner assigner;
    // The weights add up to 1, 4 and 4. A draw up to and including 1 takes the first path, and
    // 1.01 to 4 the second. The third has no weight and is not chosen even at the very top of the
    // range.
    assigner.weightedPaths = {{1, Path({Vector3(0)})}, {3, Path({Vector3(1)})}, {0, Path({Vector3(2)})}};
    const struct {
        float r;
        int chosen;
    } cases[] = {{0, 0}, {1, 0}, {1.01f, 1}, {4, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(assigner.Choose(c.r), &assigner.weightedPaths[static_cast<size_t>(c.chosen)]) << c.r;

    auto zombie = Enemy(Vector3(0));
    // This assigner has no paths at all. It logs an error and leaves the enemy without a task, so
    // the behaviour isn't interrupted by one that leads nowhere.
    Make("Assigner")->AddComponent<WaypointFollowTaskAssigner>()->AssignTaskToZombie(zombie);
    EXPECT_TRUE(zombie->tasks().empty());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Cannot assign WaypointFollowTask because path isn't specified."), std::string::npos);
}

TEST_F(TasksTest, AForceEndOfATaskThatDoesNotRunIsAnErrorAndALureHurriesAnEnemyOnlyWhileItsTaskRuns) {
    auto zombie = Enemy(Vector3(0));
    auto task = New<DumbFollow>(zombie, Ref<Engine::Transform>(&Make("Lure")->transform()));
    int ended = 0;
    task->OnFinished.Add(this, [&](TaskEndReason) { ++ended; });
    // The task has not begun, so this must neither raise OnFinished nor touch the enemy's speed.
    // It leaves one logged error.
    task->ForceEnd();
    EXPECT_EQ(ended, 0);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Task isn't running. You cannot force-end it."), std::string::npos);
    // Begin doubles the enemy's speed multiplier, and ending the task has to put it back to 1, or
    // the enemy would hurry for good.
    task->Begin();
    EXPECT_FLOAT_EQ(zombie->speedMultiplier(), 2) << "it hurries";
    task->ForceEnd();
    EXPECT_EQ(ended, 1);
    EXPECT_FLOAT_EQ(zombie->speedMultiplier(), 1) << "and walks again at its own pace";
    // A lure already gone when the task begins (a copy for a new leader, or a task that comes back from beneath
    // another) ends it at once, and the enemy keeps its own pace.
    auto lure = Make("Spent lure");
    auto late = New<DumbFollow>(zombie, Ref<Engine::Transform>(&lure->transform()));
    // The lure is destroyed at once, after the task was made but before it begins, so Begin finds
    // its target already gone.
    Engine::DestroyImmediate(*lure);
    std::vector<TaskEndReason> reasons;
    late->OnFinished.Add(this, [&](TaskEndReason reason) { reasons.push_back(reason); });
    late->Begin();
    EXPECT_EQ(reasons, std::vector{TaskEndReason::Success});
    EXPECT_FLOAT_EQ(zombie->speedMultiplier(), 1);
}

TEST_F(TasksTest, AStandingIdlerWakesOnlyAfterItsLeastIdleTimeAndWakesItsStandingFriendsNear) {
    StandIdleTaskParams parameters;
    parameters.minIdleDuration = 5;
    parameters.notifyFriendsRadius = 3;
    auto zombie = Enemy(Vector3(0));
    auto near = Enemy(Vector3(2, 0, 0));
    auto far = Enemy(Vector3(6, 0, 0));
    auto task = Standing(zombie, parameters);
    StandIdleTaskParams patient = parameters;
    // The friends have no least idle time of their own, so whether they wake depends on the
    // distance alone: 2 m is within the radius of 3, and 6 m is not.
    patient.minIdleDuration = 0;
    auto nearTask = Standing(near, patient);
    auto farTask = Standing(far, patient);
    Frames(30);
    // One second has passed of the five, so this wake-up is dropped and not kept for later.
    task->WakeupByExternalFactor();
    EXPECT_FALSE(task->wakeupTriggered()) << "a wake-up in the least idle time is lost";
    zombie->destroyableObject()->DoDamage(Hit(1));
    // This brings the clock to about 4 s, still short of the five. The 60 frames after it bring it
    // to 6 s, by which time the hit has taken effect.
    Frames(30 * 3);
    EXPECT_EQ(zombie->activeTask(), Ref<IZombieTask>(task)) << "a hit counts, but it idles its five seconds first";
    Frames(30 * 2);
    EXPECT_FALSE(zombie->activeTask());
    EXPECT_TRUE(zombie->behaviour()->isActive()) << "awake, it goes back to its behaviour";
    // The friends are given another second, since their waking need not fall in the same frame as
    // that of the first.
    Frames(30);
    EXPECT_FALSE(near->activeTask()) << "the friend beside it wakes";
    EXPECT_EQ(far->activeTask(), Ref<IZombieTask>(farTask)) << "the one six metres away sleeps on";
    EXPECT_EQ(IsIdle(*far), true);
}

TEST_F(TasksTest, AnIdlerThatStandsStillOutOfSightIsNotStuck) {
    auto checker = Make("Checker")->AddComponent<StuckZombieChecker>();
    checker->Construct(spawner, nullptr);
    auto zombie = Enemy(Vector3(0));
    checker->tracked();
    // The spawn event is raised by hand, so that the checker has an entry for this enemy.
    spawner->AlienSpawned.Raise(zombie);
    Standing(zombie, StandIdleTaskParams{});
    // Twelve checks, a second apart, on an enemy that doesn't move. One that counted as stuck
    // would be killed or respawned, and the idle task is what must prevent that.
    for (int second = 0; second < 12; ++second) {
        Frames(30);
        checker->Check();
    }
    EXPECT_TRUE(zombie->isAlive());
    EXPECT_EQ(checker->tracked().find(zombie)->second.respawnCount, 0);
    EXPECT_TRUE(IsIdle(*zombie)) << "it keeps its task";
}

TEST_F(TasksTest, SetupsAreEachEnemysOwnAndSpawnDataOfAnotherKindIsIgnored) {
    auto asset = New<SetupBehaviour>();
    kind->behaviour = asset;
    // The text is laid over the asset's values in each enemy's own copy, so 10 becomes 35 in both
    // while the asset stays at 10.
    kind->behaviourSetup = R"({"primaryDamage": 35})";
    auto first = Enemy(Vector3(0));
    auto second = Enemy(Vector3(0));
    auto& mine = static_cast<SetupBehaviour&>(*first->behaviour());
    auto& theirs = static_cast<SetupBehaviour&>(*second->behaviour());
    EXPECT_FLOAT_EQ(mine.setup().primaryDamage, 35);
    // The override reaches one enemy after both were made. A shared setup would show 99 in the
    // other one too.
    mine.OverrideSetup(R"({"primaryDamage": 99})");
    EXPECT_FLOAT_EQ(theirs.setup().primaryDamage, 35) << "a titan's level changes its own copy only";
    EXPECT_FLOAT_EQ(asset->setup().primaryDamage, 10) << "and the asset keeps its authored values";

    auto assigner = Make("Point")->AddComponent<SpawnDataAssigner>();
    // With nothing but the wrong kind on offer, the behaviour is left without spawn data. Once the
    // right kind stands behind it in the list, the assigner goes past the first entry and finds
    // it.
    assigner->spawnPointData = {New<OtherSpawnData>()};
    assigner->Assign(first);
    EXPECT_FALSE(mine.spawnData());
    assigner->spawnPointData.push_back(New<TestSpawnData>());
    assigner->Assign(first);
    EXPECT_TRUE(mine.spawnData());
}

TEST_F(TasksTest, AWaitNotStunnedLeavesOutTheStunAndEndsAtDeath) {
    auto zombie = Enemy(Vector3(0));
    WaitForSecondsNotStunned wait(zombie, 1);
    zombie->ApplyStun(0.5f);
    int frames = 0;
    // The cap of 300 frames stops a wait that never ends from hanging the test. One second of
    // waiting plus the half second of stun is 45 frames, and the bounds allow a frame or two
    // either way.
    while (wait.KeepWaiting() && frames < 300) {
        Frames(1);
        ++frames;
    }
    EXPECT_GE(frames, 30 + 14) << "the half second stunned does not count";
    EXPECT_LE(frames, 30 + 17);
    WaitForSecondsNotStunned dying(zombie, 10);
    // The wait is polled once while the enemy lives, so the death falls in the middle of it.
    dying.KeepWaiting();
    zombie->destroyableObject()->DoDamage(Hit(1000));
    EXPECT_FALSE(dying.KeepWaiting());
    // Death fills the time up to the full 10 s, so code that reads the elapsed share sees a
    // finished wait.
    EXPECT_FLOAT_EQ(dying.accumulatedTime(), 10);
}

TEST_F(TasksTest, RandomPointsKeepAMetreApartUntilTheAttemptsRunOut) {
    RandomMovementPointAssigner points;
    // The two behaviours serve only as owners of the claims, and need no enemy behind them.
    SetupBehaviour first, second;
    EXPECT_TRUE(points.RegisterPoint(first, Vector3(0)));
    EXPECT_FALSE(points.RegisterPoint(second, Vector3(0.5f, 0, 0)));
    // Exactly one metre from the first claim is far enough, while the half metre before it was
    // refused.
    EXPECT_TRUE(points.RegisterPoint(second, Vector3(1, 0, 0)));
    // The first owner's claim moves from the origin to 5 m along x. The old spot is given up with
    // it, which is why the count stays at two.
    EXPECT_TRUE(points.RegisterPoint(first, Vector3(5, 0, 0))) << "a new claim replaces the old one";
    EXPECT_EQ(points.claims(), 2);
    // The area reaches 2 m to either side of x = 10, so its nearest edge is still 3 m from the
    // claim at x = 5.
    const Vector3 inside = points.GetPoint(Vector3(10, 0, 0), Vector3(0, 0, 1), Vector3(1, 0, 0), Vector3(2, 0, 2));
    EXPECT_GE(glm::distance(inside, Vector3(5, 0, 0)), 1);
    EXPECT_LE(std::abs(inside.x - 10), 2);
    // An area wholly claimed still gives a point.
    const Vector3 crowded = points.GetPoint(Vector3(0), Vector3(0, 0, 1), Vector3(1, 0, 0), Vector3(0.1f, 0, 0.1f));
    // The area reaches 0.1 m each way, so its farthest corner is about 0.14 m from the centre.
    EXPECT_LE(glm::length(crowded), 0.2f);
    points.Free(first);
    EXPECT_EQ(points.claims(), 1);
}

TEST_F(TasksTest, AnIdleMoverFacesAwayFromTheTargetAndChasesOnAHitOrAHealButNotOnAnAbsorbedHit) {
    kind->movement = New<ZombieMovementIdle>();
    struct Case {
        std::optional<float> change;
        bool chases;
    };
    // A change of 0 is a hit that was absorbed, 5 is a real one, and no value stands for a heal.
    // The event is raised directly, so the health itself doesn't change and the reaction depends
    // on the event's content alone.
    for (const Case& c : {Case{0.f, false}, Case{5.f, true}, Case{std::nullopt, true}}) {
        auto zombie = Enemy(Vector3(0));
        auto movement = zombie->movement().As<ZombieMovementIdle>();
        ASSERT_TRUE(movement);
        // Its behaviour holds no point yet: it turns its back on the target itself, forty metres ahead.
        EXPECT_NEAR(zombie->transform().forward().z, 1, 1e-4f);
        // The defended body is at z = -40, so an enemy at the origin with its back to it looks
        // along +z.
        auto health = zombie->destroyableObject();
        if (c.change) {
            health->HealthChanged.Raise(std::optional<DamageInfo>(Hit(*c.change)));
        } else {
            health->HealthChanged.Raise(std::nullopt);
        }
        EXPECT_EQ(movement->isChasing(), c.chases) << (c.change ? *c.change : -1);
        EXPECT_EQ(movement->standsStillOnPurpose(), !c.chases);
    }
}

TEST_F(TasksTest, IdleFollowersOfAWalkingLeaderLeaveTheFormationTogetherAndHeadForTheTarget) {
    const auto inFormation = [&](const char* name, Vector3 at, Ref<ZombieMovementBase> movement) {
        // The kind is shared, so its movement is replaced just before each enemy is preset from
        // it. This lets one kind serve both the walking leader and the idle followers.
        kind->movement = std::move(movement);
        auto object = Make(name, at);
        object->AddComponent<DestroyableObject>();
        auto agent = object->AddComponent<Navigation::FormationAgent>();
        auto zombie = object->AddComponent<Zombie>();
        zombie->Preset(at, kind, map, ElementType::None, spawner);
        return agent;
    };
    auto leader = inFormation("Leader", Vector3(0), New<ZombieMovementWalk>());
    // The leader gets its formation and its role before any follower is added to it.
    leader->formation(New<Navigation::FormationLine>());
    leader->SetLeader();
    std::vector<Ref<Navigation::FormationAgent>> idlers;
    for (float x : {-2.f, 2.f}) {
        idlers.push_back(inFormation("Idler", Vector3(x, 0, 0), New<ZombieMovementIdle>()));
        leader->AddFollower(idlers.back(), false);
    }
    // The first hit wakes one; the whole idle group goes, and the walker leads on alone.
    idlers[0]->GetComponent<DestroyableObject>()->HealthChanged.Raise(std::optional<DamageInfo>(Hit(5)));
    // Only the first idler was hit, yet both must be chasing and out of the formation. An idler
    // left behind would still be led by the walker.
    for (const auto& idler : idlers) {
        auto movement = idler->GetComponent<Zombie>()->movement().As<ZombieMovementIdle>();
        EXPECT_TRUE(movement->isChasing());
        EXPECT_FALSE(idler->isPartOfFormation());
        // None holds a point yet, so each heads for the defended body itself.
        ASSERT_TRUE(idler->target());
        EXPECT_EQ(*idler->target(), Vector3(0, 0, -40));
    }
    // The leader keeps its role with no followers left, so its own walk isn't broken off.
    EXPECT_TRUE(leader->isLeader());
    EXPECT_TRUE(leader->followers().empty());
}

TEST_F(TasksTest, APathIsRecomputedOnlyForAGoalThatMovedAsideOrCameNearer) {
    kind->behaviour = New<ZombieBehaviour>();
    // The enemy stands at the origin, so a goal at z = 12 is farther away than one at z = 10, and
    // one at z = 8 is nearer.
    auto zombie = Enemy(Vector3(0));
    const auto& behaviour = *zombie->behaviour();
    const struct {
        Vector3 old, now;
        bool recompute;
    } cases[] = {
        {Vector3(0, 0, 10), Vector3(0.2f, 0, 10.2f), false},  // within the planar tolerance, even standing still
        {Vector3(0, 0, 10), Vector3(0, 0, 12), false},        // straight behind, farther
        {Vector3(0, 0, 10), Vector3(0, 0, 8), true},          // nearer
        {Vector3(0, 0, 10), Vector3(5, 0, 10), true},         // well aside
    };
    for (const auto& c : cases) EXPECT_EQ(behaviour.ShouldRecomputePath(c.old, c.now), c.recompute) << c.now.x;
}

TEST_F(TasksTest, AStateThatHandsOverInItsFirstStepStopsWithTheBehaviour) {
    kind->behaviour = New<HandOverBehaviour>();
    auto behaviour = Enemy(Vector3(0))->behaviour().As<HandOverBehaviour>();
    Frames(3);
    ASSERT_TRUE(behaviour->InState("Second"));
    // The count is taken before the stop, and must be above zero to show that the second state
    // really ran.
    const int counted = behaviour->counted;
    EXPECT_GT(counted, 0);
    behaviour->Deactivate();
    // These frames give a state that is still alive the chance to count further, which the
    // comparison would reveal.
    Frames(3);
    EXPECT_EQ(behaviour->counted, counted) << "the second state went on after the behaviour stopped";
}

TEST_F(TasksTest, AWalkerOnATasksPathInsideTheAttackAreaLeavesTheWayToItsTask) {
    kind->behaviour = New<BehaviourBase>();
    auto object = Make("Defended Here");
    // The target's positions and bounds are set by name before it wakes, and the mission is
    // pointed at it before the enemy is made.
    object->SetActive(false);
    auto health = object->AddComponent<DestroyableObject>();
    auto target = object->AddComponent<AttackTarget>();
    auto point = New<AttackTargetPoint>();
    point->localPosition = Vector3(0, 0, 1.2f);
    Set(*target, "positions", std::vector<Ref<AttackTargetPoint>>{point});
    Set(*target, "bounds", std::vector<AttackBox>{AttackBox{Vector3(0), Vector3(40, 4, 40)}});
    object->SetActive(true);
    health->maxHP(100);
    health->Refill(1);
    setting->attackTarget(health);
    auto zombie = Enemy(Vector3(3, 0, 3));
    // The path is far from the enemy and loops, so the task can't finish during the test and give
    // control back to the behaviour.
    auto task = New<WaypointFollowTask>(zombie, Path({{30, 0, 30}, {35, 0, 30}}), 1.5f, true);
    zombie->AssignTask(task);
    auto behaviour = zombie->behaviour().As<BehaviourBase>();
    // Five seconds is ample time for the behaviour to act on being inside the area, had the task
    // not kept it inactive.
    Frames(150);
    // Its own navigation would send it to a place by the target, or to where it stands.
    EXPECT_TRUE(task->isRunning());
    EXPECT_FALSE(behaviour->isActive());
    EXPECT_FALSE(behaviour->InState(BehaviourBase::kNavigation)) << behaviour->stateName();
    // The target's one place must still be free, which shows that the behaviour didn't claim it
    // behind the task's back.
    EXPECT_TRUE(point->isFree());
}

TEST_F(TasksTest, AWalkerStrikesATargetOnAMovingStageOnTheRunFromTwoMetresFarther) {
    kind->behaviour = New<BehaviourBase>();
    kind->attackDistance = 2;
    // A new enemy is made on each call, so it meets the mission's target as it is at that moment:
    // the fixture's body first, the one on the stage later.
    auto walker = [&] { return Enemy(Vector3(0))->behaviour().As<BehaviourBase>(); };
    auto onFoot = walker();
    EXPECT_FALSE(onFoot->canAttackOnRun());
    EXPECT_FLOAT_EQ(onFoot->attackRange(), 2);
    auto stage = Make("Tailgate Stage");
    stage->AddComponent<TailgateStageController>();
    auto body = MakeBody("Attack Target");
    // Being a child of an object with a TailgateStageController is what marks the target as
    // moving.
    body.health->transform().SetParent(&stage->transform(), false);
    setting->attackTarget(body.health);
    auto riding = walker();
    EXPECT_TRUE(riding->canAttackOnRun());
    // The kind's attack distance of 2 plus the 2 m allowed for a strike on the run.
    EXPECT_FLOAT_EQ(riding->attackRange(), 4);
}

}  // namespace
}  // namespace MissionTests

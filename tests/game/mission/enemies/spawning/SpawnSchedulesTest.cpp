/*
 * Checks when spawning happens and what is reported about it: the timed provider's checks, the
 * waits before waves, the console's lines and the thinning of spawn sounds. The tests create
 * points through the shared fixture, call SpawnNextPoint by hand where a provider is involved, and
 * advance time with Frames, so the outcome depends on how many frames pass between two calls.
 * Points report to the fixture's ReportLog, whose "spawned" lines serve as the count of enemies
 * that points have sent.
 */
#include "SpawningFixture.h"
#include "game/mission/enemies/spawning/SpawnEffectPlayer.h"
#include "game/mission/enemies/spawning/SpawnPointDebuggerConsole.h"
#include "game/mission/enemies/spawning/SpawnProviderTimed.h"

namespace MissionTests {
namespace {

class SpawnSchedulesTest : public SpawningTest {
protected:
    // The collection that Point() fills is handed to the mission and loaded before the provider is
    // constructed. Call it after the test has made its points, since Point() is what creates the
    // collection.
    Ref<SpawnProviderTimed> Timed() {
        setting->spawnPoints = points;
        points->Load();
        auto timed = New<SpawnProviderTimed>();
        timed->Construct(spawner, map);
        return timed;
    }
};

TEST_F(SpawnSchedulesTest, TheTimedProviderStartsEveryEnabledPointAtOnceAndNeverAFinishedOneThatMayNotRespawn) {
    auto open = Point<SpawnPoint>("Open");
    open->config.waves = {Wave(Group({{kind, 1}}))};
    open->config.respawnable = false;
    auto closed = Point<SpawnPoint>("Closed");
    closed->config.pointEnabled = false;
    // An enemy placed straight through the spawner keeps the field from being empty. It goes
    // through no point, so it adds no "spawned" line and the count of 1 below belongs to the open
    // point.
    spawner->SpawnZombieAtPosition({0, 0, 30}, nullptr, false, nullptr, kind);
    auto timed = Timed();
    timed->SpawnNextPoint();
    EXPECT_EQ(reports.Count("spawned"), 1u) << "the first check starts points whatever enemies live";
    EXPECT_FALSE(closed->isSpawning());
    ASSERT_TRUE(FramesUntil([&] { return open->depleted(); }));
    KillAll();
    // With the field cleared, 20 rounds of 30 frames give the provider many chances to restart the
    // finished point. A restart would raise the count to 2.
    for (int second = 0; second < 20; ++second) {
        Frames(30);
        timed->SpawnNextPoint();
    }
    EXPECT_FALSE(open->isSpawning());
    EXPECT_EQ(reports.Count("spawned"), 1u);
}

TEST_F(SpawnSchedulesTest, AnEmptyFieldBringsTheNearestWaveToTwoSecondsAwayButNoCloser) {
    struct Case {
        std::vector<float> delays;
        std::vector<float> after;
    };
    // After 61 frames, about 2.03 seconds, delays of 14 and 22 have 11.97 and 19.97 left. Bringing
    // the nearest to 2 takes 9.97 off both, which keeps their gap of 8 and leaves 2 and 10. A
    // delay of 3.5 has 1.47 left, already under two seconds, so it stays as it is.
    for (const Case& c : {Case{{14, 22}, {2, 10}}, Case{{3.5f}, {1.47f}}}) {
        std::vector<Ref<SpawnPoint>> waiting;
        for (float delay : c.delays) {
            auto point = Point<SpawnPoint>("Waiting");
            point->config.waves = {Wave(Group({{kind, 1}}), delay)};
            waiting.push_back(point);
        }
        auto timed = Timed();
        timed->SpawnNextPoint();
        for (size_t i = 0; i < waiting.size(); ++i) {
            SCOPED_TRACE(c.delays[i]);
            ASSERT_TRUE(waiting[i]->isWaitingForWave());
        }
        // The start check starts the points; the next, two seconds on, finds the field empty and all waiting.
        Frames(61);
        timed->SpawnNextPoint();
        for (size_t i = 0; i < waiting.size(); ++i)
            EXPECT_NEAR(waiting[i]->timeToWaveStart(), c.after[i], 0.05f) << c.delays[i];
        // The next case must not meet these points, so they are switched off and the collection is
        // dropped. Point() then builds a new one.
        for (auto& point : waiting) point->gameObject().SetActive(false);
        timed->StopSpawning();
        points = nullptr;
    }
}

TEST_F(SpawnSchedulesTest, TheConsoleWritesTimesWithTwoDecimalsAndWaitsWithOne) {
    std::vector<std::string> lines;
    auto listener = Engine::Log::Listen([&](Engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    auto point = Point<SpawnPoint>("North");
    SpawnPointDebuggerConsole console(nullptr);
    point->RegisterDebugger(&console);
    // Rounding 2.04 to one decimal would give 2.0, so the 2.1 expected below cannot be the
    // configured delay merely rounded.
    point->config.waves = {Wave(Group({{kind, 1}}), 2.04f)};
    point->Spawn(spawner);
    ASSERT_TRUE(FramesUntil([&] { return point->depleted(); }));
    Engine::Log::Unlisten(listener);
    auto has = [&](const std::string& text) {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& l) { return l.find(text) != std::string::npos; });
    };
    EXPECT_TRUE(has("SpawnDebugger 0.00: North is starting to spawn wave 1 - "));
    EXPECT_TRUE(has("SpawnDebugger 0.00: North waited for wave delay for 2.1 seconds."));
    EXPECT_TRUE(has("North spawned alien of type Walker."));
}

TEST_F(SpawnSchedulesTest, ASpawnSoundIsHeardOnlyWhenClearlyFartherThanTheOnesJustPlayed) {
    auto effects = Make("Effects")->AddComponent<SpawnEffectPlayer>();
    struct Case {
        std::vector<float> distances;
        int framesBetween;
        std::vector<bool> heard;
    };
    for (const Case& c : {Case{{10, 10}, 0, {true, false}}, Case{{20, 10}, 0, {true, true}},
                          Case{{10, 20}, 0, {true, false}}, Case{{10, 10}, 1, {true, true}}}) {
        Frames(5);  // what played before is long past
        std::vector<bool> heard;
        for (float distance : c.distances) {
            // The -1 stands for an empty list. Comparing start times as well as sizes catches a
            // sound that is recorded while an older entry drops out and the length stays the same.
            const double before =
                effects->soundEffectPlayKnowledge().empty() ? -1 : effects->soundEffectPlayKnowledge().back().startTime;
            const size_t known = effects->soundEffectPlayKnowledge().size();
            effects->TryPlaySoundEffectAt({0, 0, distance});
            heard.push_back(effects->soundEffectPlayKnowledge().size() > known ||
                            effects->soundEffectPlayKnowledge().back().startTime != before);
            Frames(c.framesBetween);
        }
        EXPECT_EQ(heard, c.heard) << c.distances[0] << " then " << c.distances[1];
    }
}

}  // namespace
}  // namespace MissionTests

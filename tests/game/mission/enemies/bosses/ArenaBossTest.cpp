/*
 * Drives an arena boss through its run and checks when it arrives, how much health each new life
 * has, how its deaths strengthen the waves and how its departure ends the mission. Each test sets
 * the waves and starts the arena before it builds the boss, and publishes the mission start last,
 * since the boss learns of it through the event aggregator they share. The tests then step frames,
 * thirty to a simulated second, and read the results from the boss, the arena and the spawner.
 */
#include "../spawning/ArenaFixture.h"
#include "framework/config/ConfigurationsModule.h"
#include "framework/core/events/EventAggregator.h"
#include "framework/core/pools/BasicObjectPool.h"
#include "game/mission/effects/ParticlesSystem.h"
#include "game/mission/effects/PooledParticle.h"
#include "game/mission/enemies/bosses/arena/ArenaBoss.h"
#include "game/mission/hud/HudCamera.h"
#include "game/mission/player/PlayerController.h"
#include "game/mission/runtime/MissionModes.h"
#include "game/mission/runtime/conditions/MissionEndConditions.h"
#include "game/mission/runtime/progress/ArenaBossProgressReporter.h"
#include "game/start/events/MissionStartEvents.h"

namespace MissionTests {
namespace {

/// An arena run whose boss is parked in the map: it waits for the last wave, or comes at once when the run
/// starts there. Without a leader its lives last the default minute.
class ArenaBossTest : public ArenaTest {
protected:
    void SetUp() override {
        ArenaTest::SetUp();
        ignoredErrors.push_back("Invalid leader weapon type");
        // Past the last wave a run of one authored wave plays that wave.
        ignoredErrors.push_back("Can not find wave");
        // A new aggregator for each test, so a subscriber from one test can't hear another's
        // mission start. Boss and MissionStarts must both use this one.
        events = New<Tarnwick::Core::EventAggregator>();
    }

    // The object is inactive while the component is added and its fields are set, so the boss
    // first becomes active with the test's values already in place. Construct and SetConstants
    // follow the activation, and the caller must still publish the mission start to bring the boss
    // in.
    Ref<ArenaBoss> Boss(bool switchingParts = false, Ref<ParticlesSystem> particles = {}) {
        auto body = MakeBody("Arena Boss", {0, 3, 40});
        body.health->gameObject().SetActive(false);
        auto boss = body.health->AddComponent<ArenaBoss>();
        Set(*boss, "switchVulnerableParts", switchingParts);
        Set(*boss, "spawnDelay", 0.5f);
        body.health->gameObject().SetActive(true);
        boss->Construct(events, {}, spawner, {particles}, nullptr, {}, nullptr);
        boss->SetConstants(constants);
        return boss;
    }

    // Call this after Boss: an event published before the boss exists has no boss to reach. The
    // event carries the fixture's own mission and spawner, the same spawner the boss was
    // constructed with.
    void MissionStarts() {
        auto started = New<MissionStartedEvent>();
        started->mission = mission;
        started->zombieSpawner = spawner;
        events->Publish(started);
    }

    /// Kills the boss and lets it come back.
    void Kill(const Ref<ArenaBoss>& boss) {
        // The hit equals the health that is left, so it kills a life of whatever size. The boss
        // must not be immortal at that moment, which is why tests that kill it first wait for
        // isImmortal to clear. Three frames, a tenth of a second, are enough for the next life to
        // begin.
        boss->destroyableObject()->DoDamage(Hit(boss->destroyableObject()->actualHP()));
        Frames(3);
    }

    Ref<Tarnwick::Core::EventAggregator> events;
};

// After n deaths the lives so far add up to the base times 2 to the power n, so a new life holds
// only the difference between two totals. The totals run 1, 2, 4, 8, which gives lives of 1, 2 - 1
// = 1, 4 - 2 = 2 and 8 - 4 = 4 times the base.
TEST_F(ArenaBossTest, TheBossComesAtTheLastWaveAndEachLifeAddsUpToTheBaseHealthTimesTheCoefficientToTheDeaths) {
    Waves(1);
    auto arena = Start(30, 30);
    auto boss = Boss();
    MissionStarts();
    ASSERT_TRUE(boss->hasArrived()) << "a run that starts at the last wave brings the boss at once";
    ASSERT_TRUE(FramesUntil([&] { return !boss->destroyableObject()->isImmortal(); }));
    const float base = arena->bossHP();
    // The first life is recorded before the loop, so three kills give four entries.
    std::vector<float> lives{boss->destroyableObject()->maxHP()};
    for (int death = 0; death < 3; ++death) {
        Kill(boss);
        lives.push_back(boss->destroyableObject()->maxHP());
    }
    EXPECT_EQ(lives, (std::vector<float>{base, base, 2 * base, 4 * base}));
    EXPECT_DOUBLE_EQ(boss->totalHp(), 8.0 * base);
    // The three finished lives make 1 + 1 + 2 = 4 bases. The fourth, also 4 bases, is untouched
    // and counts only towards the total of 8.
    EXPECT_DOUBLE_EQ(boss->totalDealtDamage(), 4.0 * base) << "the finished lives; the new one is whole";
    ArenaBossProgressReporter reporter(boss);
    // The number counts the current life as well: three deaths, so the fourth boss.
    EXPECT_EQ(reporter.bossNumber(), 4);
    EXPECT_EQ(reporter.maxDamage(), static_cast<int64_t>(8 * base));
}

TEST_F(ArenaBossTest, EachDeathRaisesTheWavesCoefficientsEveryDelimiterDeathsAndProlongsTheLifeUpToItsMaximum) {
    Waves(1);
    auto arena = Start(30, 30);
    auto boss = Boss();
    MissionStarts();
    ASSERT_TRUE(FramesUntil([&] { return !boss->destroyableObject()->isImmortal(); }));
    std::vector<float> health;
    for (int death = 1; death <= 6; ++death) {
        Kill(boss);
        health.push_back(arena->enemyHpCoefficient);
    }
    // The health coefficient 1.5 comes every third death; damage 1.2 every death, speed 1.1 every second.
    EXPECT_EQ(health, (std::vector<float>{1, 1, 1.5f, 1.5f, 1.5f, 2.25f}));
    // Six deaths raise damage six times, but speed only at deaths 2, 4 and 6, hence the powers 6
    // and 3. Health rises at deaths 3 and 6.
    EXPECT_NEAR(arena->enemyDamageCoefficient, std::pow(1.2f, 6), 1e-4);
    EXPECT_NEAR(arena->enemyMovementSpeedCoefficient, std::pow(1.1f, 3), 1e-4);

    struct Case {
        float left, after;
    };
    // 30 s more after a kill, but never more than the minute of one life.
    for (const Case& c : {Case{20, 50}, Case{40, 60}}) {
        // Runs the clock until about c.left seconds of the life remain. The first case leaves
        // about 50 seconds, so the second has to pass only about 10 to reach 40. Its 40 + 30 = 70
        // is then cut to 60.
        Frames(static_cast<int>((boss->departureTime() - Engine::Time::time() - c.left) * 30));
        Kill(boss);
        // The tolerance covers the three frames that Kill runs, 0.1 seconds, and the part of a
        // frame lost in the cast to int.
        EXPECT_NEAR(boss->departureTime() - Engine::Time::time(), c.after, 0.2f) << c.left;
    }
}

TEST_F(ArenaBossTest, TheBossWaitsForTheLastWaveAndItsDepartureEndsTheMission) {
    Waves(31);
    auto arena = Start(30, 31);
    auto boss = Boss();
    ArenaBossTimerCondition condition;
    condition.Construct(spawner);
    bool ended = false;
    // Keeps the latest value reported, so a later false would clear an earlier true.
    condition.ConditionStateChanged = [&ended](bool holds) { ended = holds; };
    condition.Initialize();
    MissionStarts();
    EXPECT_FALSE(boss->hasArrived());
    // The wave's two enemies must both be out before KillAll, or one could appear afterwards and
    // hold the wave open.
    ASSERT_TRUE(FramesUntil([&] { return spawner->aliens().size() == 2; }));
    KillAll();
    ASSERT_TRUE(FramesUntil([&] { return boss->hasArrived(); }, 60));
    EXPECT_EQ(arena->currentWaveIndex(), 31);
    EXPECT_FALSE(ended);
    // 61 seconds pass the boss's one minute, and the wait that follows allows four more for the
    // departure to reach the condition.
    Frames(61 * 30);
    ASSERT_TRUE(FramesUntil([&] { return ended; }, 120)) << "the boss leaves when its minute is up";
    EXPECT_FALSE(boss->gameObject().activeSelf());
    condition.Destroy();
}

TEST_F(ArenaBossTest, TheArrivalsBeamPlaysAtTheSizeItsEffectGives) {
    auto beam = Make("Beam");
    beam->AddComponent<PooledParticle>();
    beam->SetActive(false);
    auto pool = New<Tarnwick::Core::BasicObjectPool>(Ref<Engine::Component>(&beam->transform()));
    auto holder = Make("Particles");
    holder->SetActive(false);
    auto particles = holder->AddComponent<ParticlesSystem>();
    // The pool is registered while the holder is still inactive, so the particle system finds it
    // there when it is activated.
    particles->AddPoolIfAbsent(pool);
    holder->SetActive(true);
    Waves(1);
    Start(30, 30);
    auto boss = Boss(false, particles);
    ArenaBoss::Effect effect;
    // This name matches the pooled object's name, \"Beam\".
    effect.particle = "Beam";
    effect.particleScale = 2.5f;
    // Must be set before MissionStarts, because in this run the boss arrives as soon as the
    // mission starts.
    Set(*boss, "beamShootEffect", effect);
    MissionStarts();
    ASSERT_TRUE(FramesUntil([&] { return !pool->instances().empty(); }));
    EXPECT_EQ(pool->instances().front()->transform().localScale(), Vector3(2.5f));
}

TEST_F(ArenaBossTest, WhileItsPartsSwitchOnlyTheExposedPartCanBeHurt) {
    Waves(1);
    Start(30, 30);
    auto boss = Boss(true);
    MissionStarts();
    ASSERT_TRUE(FramesUntil([&] { return boss->vulnerablePart() != nullptr; }));
    auto health = boss->destroyableObject();
    const auto parts = health->destroyableParts();
    const auto exposed = boss->vulnerablePart();
    // Relies on the boss having two parts: whichever one is not exposed is the hidden one.
    const auto hidden = parts[0] == exposed ? parts[1] : parts[0];
    DamageInfo onHidden = Hit(10), onExposed = Hit(10);
    onHidden.part = hidden;
    onExposed.part = exposed;
    const float before = health->actualHP();
    // The hidden part is hit first and must cost nothing, so the same starting health serves for
    // the second check, where the full 10 is lost.
    health->DoDamage(onHidden);
    EXPECT_FLOAT_EQ(health->actualHP(), before);
    health->DoDamage(onExposed);
    EXPECT_FLOAT_EQ(health->actualHP(), before - 10);
    // With two parts, random switching alternates.
    Frames(5 * 30 + 5);
    EXPECT_EQ(boss->vulnerablePart(), hidden);
}

}  // namespace
}  // namespace MissionTests

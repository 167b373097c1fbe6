/*
 * Follows a boss that a bubble keeps immortal until enough other enemies have died, and checks the
 * bubble's countdown, its recharge and its return to the pool. The fixture builds the boss's kind
 * with its behaviour, and the tests choose whether the bubble pool is filled before or after the
 * boss spawns. Walkers spawned and killed on the spot drive the countdown, and the tests read the
 * outcome from the behaviour's state name, the bubble and the boss's immortality.
 */
#include <filesystem>

#include "../spawning/SpawningFixture.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ContentIndex.h"
#include "engine/inject/Container.h"
#include "engine/platform/TestFolder.h"
#include "engine/scene/ResourceIndex.h"
#include "game/mission/enemies/bosses/ProtectedSpawnerBehaviour.h"
#include "game/mission/enemies/shields/ProtectionBubble.h"

namespace MissionTests {
namespace {

// The behaviour's resources, the pool and the final Rent all use this one reference, so they speak
// of the same template.
const Engine::AssetReference kBubble{"prefabs/enemies/bosses/ProtectiveBubble.xml"};

/// The spawning street with a protected spawner among plain walkers; its bubble comes from the game's template.
class ProtectedSpawnerTest : public SpawningTest {
protected:
    void SetUp() override {
        SpawningTest::SetUp();
        UseShippedContent(data.path() / "cache");
        // A body without a skin has no animator to roar with.
        ignoredErrors.push_back("requires RoarAnimationSupport");
        auto resources = New<ProtectedSpawnerBehaviourResources>();
        Set(*resources, "protectiveBubble", kBubble);
        auto behaviour = New<ProtectedSpawnerBehaviour>();
        Set(*behaviour, "protectedResources", resources);
        Set(*behaviour, "movementType", ProtectedSpawnerBehaviour::MovementType::AroundSearchCenter);
        bossKind = Kind("ProtectedSpawnerBoss", ZombieType::EnemyCharacterType::Boss);
        bossKind->health = 500;
        bossKind->behaviour = behaviour;
    }

    // Filling the pool takes time, so this steps up to 300 frames until it is done. A test that
    // leaves the call until later gets a boss without a bubble.
    void PoolBubbles() {
        auto adding = pool->AddPoolOf(kBubble, 1);
        ASSERT_TRUE(FramesUntil([&] { return adding.IsDone(); }, 300));
    }

    Ref<Zombie> SpawnBoss() {
        // The enemies' copies of their behaviours find the scene's pool and the spawner through the map.
        auto container = New<Engine::Container>();
        container->Bind(pool);
        container->Bind(spawner);
        // The map needs the container before the boss is spawned, as the boss's behaviour looks up
        // its pool and spawner through it.
        map->Construct(nullptr, nullptr, nullptr, nullptr, spawner, container);
        spawner->StartSpawning(map);
        auto boss = spawner->SpawnZombieAtPosition({0, 0, 20}, nullptr, false, nullptr, bossKind);
        return boss;
    }

    // Asks the enemy for its own copy of the behaviour. The instance built in SetUp is only the
    // model on the kind and doesn't show what this boss is doing.
    static Ref<ProtectedSpawnerBehaviour> Behaviour(const Ref<Zombie>& boss) {
        return boss->behaviour().As<ProtectedSpawnerBehaviour>();
    }

    void KillWalkers(int count) {
        for (int i = 0; i < count; ++i) {
            auto walker = spawner->SpawnZombieAtPosition({3, 0, 25}, nullptr, false, nullptr, kind);
            // 1000 damage is meant to kill a walker in one hit, so each pass of the loop counts as
            // one kill towards the bubble.
            walker->destroyableObject()->DoDamage(Hit(1000));
        }
    }

    Engine::Testing::TestFolder data{"protected-spawner"};
    Ref<ZombieType> bossKind;
};

TEST_F(ProtectedSpawnerTest, TheTenthKillBurstsTheBubbleForItsTimeAndThenTheBubbleComesBack) {
    PoolBubbles();
    auto boss = SpawnBoss();
    ASSERT_TRUE(boss);
    auto behaviour = Behaviour(boss);
    ASSERT_TRUE(FramesUntil([&] { return std::string(behaviour->stateName()) == "MoveAround"; }, 120));
    EXPECT_TRUE(boss->destroyableObject()->isImmortal());
    EXPECT_FALSE(boss->canBeStunned);
    std::vector<int> shown;
    // Subscribed once the bubble stands, so the first value seen is the one after the first kill:
    // 9, not 10.
    behaviour->protectionBubble()->KillsNeededUpdated.Add(this, [&shown](int kills) { shown.push_back(kills); });
    KillWalkers(9);
    EXPECT_TRUE(boss->destroyableObject()->isImmortal()) << "nine kills leave the bubble standing";
    KillWalkers(1);
    EXPECT_EQ(shown, (std::vector<int>{9, 8, 7, 6, 5, 4, 3, 2, 1, 0}));
    // The loss of protection is checked one frame after the tenth kill, not within the kill
    // itself.
    Frames(1);
    EXPECT_FALSE(boss->destroyableObject()->isImmortal());
    EXPECT_TRUE(boss->canBeStunned);
    // 150 frames are five seconds, so the progress is 5 / 10 = 0.5. The other half needs about 150
    // more, which fits in the 200 allowed below.
    Frames(150);
    EXPECT_NEAR(behaviour->protectionBubble()->rechargeProgress(), 0.5f, 0.05f) << "half of the ten seconds";
    ASSERT_TRUE(FramesUntil([&] { return boss->destroyableObject()->isImmortal(); }, 200));
    ASSERT_TRUE(FramesUntil([&] { return std::string(behaviour->stateName()) == "MoveAround"; }, 120));
    EXPECT_EQ(behaviour->killsLeft(), 10) << "a new bubble needs the whole count again";
}

TEST_F(ProtectedSpawnerTest, ABossThatGetsNoBubbleWaitsForOneAndAFallenBossGivesItsBubbleBackToThePool) {
    auto boss = SpawnBoss();
    auto behaviour = Behaviour(boss);
    // Three seconds without a pool: the boss must stay in its waiting state rather than go on
    // without a bubble.
    Frames(90);
    EXPECT_EQ(std::string(behaviour->stateName()), "Invulnerable") << "no bubble yet: it waits, unprotected";
    EXPECT_FALSE(behaviour->protectionBubble());
    PoolBubbles();
    ASSERT_TRUE(FramesUntil([&] { return std::string(behaviour->stateName()) == "MoveAround"; }, 120));
    // Held here so that the checks after the boss's death needn't ask the fallen boss for it.
    auto bubble = behaviour->protectionBubble();
    ASSERT_TRUE(bubble);
    EXPECT_EQ(bubble->protectiveBubbleHolder()->parent(), &boss->transform());

    // Ten kills burst the bubble first, since the boss would otherwise still be immortal and
    // survive the hit of 10000 against its 500 health.
    KillWalkers(10);
    Frames(2);
    boss->destroyableObject()->DoDamage(Hit(10000));
    // The body is switched off some time after the killing hit, so up to 20 seconds are allowed.
    // Only then is the bubble expected to be back.
    ASSERT_TRUE(FramesUntil([&] { return !boss->gameObject().activeSelf(); }, 600));
    Frames(2);
    EXPECT_EQ(bubble->protectiveBubbleHolder()->parent(), &bubble->transform())
        << "the next enemy in the pooled body must not wear it";
    // Compares identity: the pool must hand out this very bubble, not just another one made from
    // the same template.
    EXPECT_EQ(pool->Rent<ProtectionBubble>(kBubble), bubble) << "the bubble is back in its pool";
}

}  // namespace
}  // namespace MissionTests

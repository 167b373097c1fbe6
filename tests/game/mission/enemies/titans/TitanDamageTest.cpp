/*
 * Puts titan enemies on a street map and checks how hits turn into levels, rage, protection and
 * hit effects. The fixture binds a mission manager, with a titan mission selected, into the
 * container that the map is constructed with. A spawned titan takes its health and behaviour from
 * the shared titanKind, so a test that wants another titan changes that kind before it spawns.
 * Hits go in through the titan's destroyable object, and the results are read back from that
 * object and from the behaviour.
 */
#include <gtest/gtest.h>

#include "../spawning/SpawningFixture.h"
#include "engine/inject/Container.h"
#include "game/mission/effects/ParticlesSystem.h"
#include "game/mission/effects/PooledParticle.h"
#include "game/mission/effects/damage/DamageEffects.h"
#include "game/mission/enemies/TargetPoint.h"
#include "game/mission/enemies/behaviours/titans/TitanBehaviourInfestedDrone.h"
#include "game/mission/enemies/behaviours/titans/TitanBehaviourIronSkin.h"
#include "game/mission/enemies/behaviours/titans/TitanBehaviourMonstrosity.h"
#include "game/mission/enemies/behaviours/titans/TitanBehaviourRocket.h"
#include "game/modes/missions/MissionManager.h"
#include "game/modes/titans/TitanMission.h"
#include "game/modes/titans/TitanRows.h"

namespace MissionTests {
namespace {

/// A titan fight's street: the map's container knows the running titan mission, and the titan is an iron-skin
/// titan of 1000 HP.
class TitanDamageTest : public SpawningTest {
protected:
    // The order matters: the mission is selected and the manager bound before the map receives the
    // container, and spawning starts last, once the map and the titan kind are complete.
    void SetUp() override {
        SpawningTest::SetUp();
        // The titan kind is given no spawn effect, so the error about it is expected and goes on
        // the ignore list.
        ignoredErrors.push_back("Missing TitanSpawnEffect");
        container = New<Engine::Container>();
        missions = Make("Missions")->AddComponent<MissionManager>();
        missions->SelectMission(New<TitanMission>(TitanTests::TitanRow("scenes/missions/titan")));
        container->Bind(missions);
        map->Construct(nullptr, nullptr, nullptr, nullptr, spawner, container);
        titanKind = Kind("TitanIronSkin", ZombieType::EnemyCharacterType::Boss);
        titanKind->health = 1000;
        titanKind->behaviour = New<TitanBehaviourIronSkin>();
        spawner->StartSpawning(map);
    }

    // Gives back an empty reference when the spawner yields no titan, so callers assert on it
    // before use. Two frames run first, so the behaviour has had its first updates before a test
    // hits the titan.
    Ref<Zombie> SpawnTitan() {
        auto titan = spawner->SpawnZombieAtPosition({0, 0.3f, 20}, nullptr, false, nullptr, titanKind);
        if (!titan) return {};
        Frames(2);
        return titan;
    }

    // Only for a titan whose behaviour is the iron skin and has started inside a titan mission:
    // both the cast and the damage object are dereferenced without a check. The Monstrosity and
    // drone tests replace that behaviour and so cannot use it.
    static const TitanDamage& DamageOf(const Zombie& titan) {
        return *titan.behaviour().As<TitanBehaviourIronSkin>()->titanDamage();
    }

    Ref<Engine::Container> container;
    Ref<MissionManager> missions;
    Ref<ZombieType> titanKind;
};

// With a 1000 HP bar, the hit of 100 leaves 900 and is counted. The next hit of 900 would bring
// the bar to 0, so it raises the level from 0 to 1 and refills the bar to 1000, while the dealt
// damage stays at 100.
TEST_F(TitanDamageTest, AHitThatWouldEmptyTheBarLevelsUpInsteadAndCountsNothing) {
    auto titan = SpawnTitan();
    ASSERT_TRUE(titan);
    const auto& body = titan->destroyableObject();
    // Read before the first hit, so the last comparison shows that the refill goes back to the
    // maximum the titan started with.
    const float full = body->maxHP();
    body->DoDamage(Hit(100));
    EXPECT_EQ(DamageOf(*titan).dealtDamage(), 100);
    EXPECT_EQ(DamageOf(*titan).level(), 0);
    // Exactly the health that is left would kill it: it levels up, full again.
    body->DoDamage(Hit(body->actualHP()));
    EXPECT_TRUE(titan->isAlive());
    EXPECT_EQ(DamageOf(*titan).level(), 1);
    EXPECT_EQ(body->actualHP(), full);
    EXPECT_EQ(DamageOf(*titan).dealtDamage(), 100);
}

TEST_F(TitanDamageTest, PendingDamageCountsAgainstTheHealthLeft) {
    auto titan = SpawnTitan();
    ASSERT_TRUE(titan);
    const auto& body = titan->destroyableObject();
    // With 1000 HP, this hit of 950 is still pending when the next one lands, as no frame runs
    // between them. The 60 alone would be harmless, but 950 + 60 = 1010 is more than the bar
    // holds, so the level must rise.
    body->DoDamage(Hit(body->maxHP() - 50, 5));
    body->DoDamage(Hit(60));
    EXPECT_EQ(DamageOf(*titan).level(), 1);
    EXPECT_TRUE(titan->isAlive());
}

TEST_F(TitanDamageTest, AProtectedTitanNeitherCountsHitsNorLevelsUp) {
    auto titan = SpawnTitan();
    ASSERT_TRUE(titan);
    const auto& body = titan->destroyableObject();
    body->isImmortal(true);
    body->DoDamage(Hit(100));
    // Three times the bar would certainly level the titan up if the level check came before the
    // protection check.
    body->DoDamage(Hit(body->maxHP() * 3));
    EXPECT_EQ(DamageOf(*titan).dealtDamage(), 0);
    EXPECT_EQ(DamageOf(*titan).level(), 0);
    EXPECT_EQ(body->actualHP(), body->maxHP());
}

TEST_F(TitanDamageTest, ATitanOutsideATitanFightFailsToStart) {
    // SetUp has already selected a titan mission, so it is taken away again before the spawn, when
    // the behaviour would look for it.
    missions->SelectMission(nullptr);
    ignoredErrors.push_back("This zombie requires Titan mission");
    auto titan = spawner->SpawnZombieAtPosition({0, 0.3f, 20}, nullptr, false, nullptr, titanKind);
    auto behaviour = titan ? titan->behaviour().As<TitanBehaviourIronSkin>() : nullptr;
    // Two outcomes pass: no titan at all, or a titan whose behaviour never got its damage object.
    EXPECT_FALSE(behaviour && behaviour->titanDamage());
}

TEST_F(TitanDamageTest, AnEmpoweredEnemyThatDiesLeavesItsPooledBodyFreeToBeEmpoweredAfresh) {
    // Enough health to outlast two full rage bars and their cost. A bar takes no more than 1000
    // damage, as the 400 + 600 of the next test shows.
    titanKind->health = 5000;
    titanKind->behaviour = New<TitanBehaviourMonstrosity>();
    // The spawner joins the container ahead of the titan, so it is already there when the
    // behaviour starts.
    container->Bind(spawner);
    auto titan = SpawnTitan();
    ASSERT_TRUE(titan);
    auto monstrosity = titan->behaviour().As<TitanBehaviourMonstrosity>();
    auto walker = spawner->SpawnZombieAtPosition({3, 0.3f, 20}, nullptr, false, nullptr, kind);
    ASSERT_TRUE(walker);
    // One hit as large as the whole bar triggers the rage from any starting value, but only while
    // the titan is not already enraged.
    const auto enrage = [&] { titan->destroyableObject()->DoDamage(Hit(monstrosity->maxRageValue())); };
    enrage();
    ASSERT_TRUE(FramesUntil([&] { return monstrosity->IsBuffed(*walker); }, 200));
    EXPECT_FLOAT_EQ(walker->destroyableObject()->maxHP(), 130);
    // The body is asked about by address. Had the titan kept the dead enemy on its list, this
    // pointer would still count as empowered, and the next enemy living in the body would be
    // passed over.
    const Zombie* body = walker.get();
    walker->destroyableObject()->DoDamage(Hit(1000));
    // The next enemy in that pooled body is a stranger to the titan.
    EXPECT_FALSE(monstrosity->IsBuffed(*body));
    // Hits taken during a rage fill nothing, so a second trigger has to wait until the first rage
    // is over.
    ASSERT_TRUE(FramesUntil([&] { return !monstrosity->isEnraged(); }, 200));
    auto next = spawner->SpawnZombieAtPosition({3, 0.3f, 20}, nullptr, false, nullptr, kind);
    ASSERT_TRUE(next);
    enrage();
    ASSERT_TRUE(FramesUntil([&] { return monstrosity->IsBuffed(*next); }, 200));
    // The same 130 as the first walker reached: a boost left over in the body and applied again
    // would give a different maximum.
    EXPECT_FLOAT_EQ(next->destroyableObject()->maxHP(), 130);
}

TEST_F(TitanDamageTest, OnlyThePartysHitsFillTheRageAndEachTriggerEmpowersTheFirstThreeNotYetEmpowered) {
    // The hits of this test, about 2700 in total, and the cost of two rages must stay far from
    // emptying the bar, because the titan has to survive both triggers.
    titanKind->health = 50000;
    titanKind->behaviour = New<TitanBehaviourMonstrosity>();
    container->Bind(spawner);
    auto titan = SpawnTitan();
    ASSERT_TRUE(titan);
    auto monstrosity = titan->behaviour().As<TitanBehaviourMonstrosity>();
    std::vector<Ref<Zombie>> walkers;
    for (int i = 0; i < 4; ++i) {
        // Spawn order decides the outcome: the first trigger is expected to take walkers 0 to 2
        // and leave walker 3, which makes four the smallest number that shows the limit.
        walkers.push_back(spawner->SpawnZombieAtPosition({2.f + i, 0.3f, 18}, nullptr, false, nullptr, kind));
        ASSERT_TRUE(walkers.back());
    }
    const auto hit = [&](float amount) { titan->destroyableObject()->DoDamage(Hit(amount)); };
    hit(400);
    EXPECT_FLOAT_EQ(monstrosity->actualRageValue(), 400);
    EXPECT_FALSE(monstrosity->isEnraged());
    // The bar fills: the titan pays its cost, which itself counts for nothing, and the bar starts again.
    hit(600);
    EXPECT_TRUE(monstrosity->isEnraged());
    EXPECT_FLOAT_EQ(monstrosity->actualRageValue(), 0);
    // Damage dealt during the rage is dropped, not saved up for later: the bar still reads 0 after
    // these 700.
    hit(700);
    EXPECT_FLOAT_EQ(monstrosity->actualRageValue(), 0);
    ASSERT_TRUE(FramesUntil([&] { return !monstrosity->isEnraged(); }, 200));
    EXPECT_TRUE(monstrosity->IsBuffed(*walkers[0]) && monstrosity->IsBuffed(*walkers[1]) &&
                monstrosity->IsBuffed(*walkers[2]));
    EXPECT_FALSE(monstrosity->IsBuffed(*walkers[3]));
    // The next trigger passes over the empowered ones.
    hit(monstrosity->maxRageValue());
    ASSERT_TRUE(FramesUntil([&] { return !monstrosity->isEnraged(); }, 200));
    EXPECT_TRUE(monstrosity->IsBuffed(*walkers[3]));
    EXPECT_FLOAT_EQ(walkers[3]->destroyableObject()->maxHP(), 130);
}

TEST_F(TitanDamageTest, ALandingTitanShowsItsOwnParticleForEveryHit) {
    auto titan = SpawnTitan();
    ASSERT_TRUE(titan);
    auto effects = titan->gameObject().AddComponent<DamageEffects>();
    // Two blank entries stand in for the walker's own effects. Starting from two, a final size of
    // one can only come from replacing them; appending would give three.
    for (int i = 0; i < 2; ++i) effects->effects.emplace_back();
    auto particles = Make("Particles")->AddComponent<ParticlesSystem>();
    auto hitObject = Make("TitanHit");
    auto hit = hitObject->AddComponent<PooledParticle>();
    hitObject->SetActive(false);
    auto show = Make("TitanSkin")->AddComponent<TitanEffect>();
    Set(*show, "damageParticle", hit);
    // The particle system has to be handed over before Play, which registers a pool for the
    // titan's particle in it.
    show->Construct({particles}, {nullptr});
    show->Play(titan);
    ASSERT_EQ(effects->effects.size(), 1u) << "the walker's own effects give way";
    EXPECT_EQ(effects->effects.front().damageParticle, hit);
    EXPECT_TRUE(particles->ContainsParticlePool(hit));
}

TEST_F(TitanDamageTest, AnEmptyPoolCostsOneDroneOrMissileAndLeavesTheTitanOpenToHarm) {
    titanKind->behaviour = New<TitanBehaviourInfestedDrone>();
    container->Bind(pool);
    auto titan = SpawnTitan();
    ASSERT_TRUE(titan);
    auto infested = titan->behaviour().As<TitanBehaviourInfestedDrone>();
    // The mission's pool holds neither the drone nor the bubble.
    auto resources = New<TitanBehaviourInfestedDroneResources>();
    Set(*resources, "infestedDrone", Engine::AssetReference{"prefabs/enemies/NoDrone.xml"});
    Set(*resources, "protectionBubble", Engine::AssetReference{"prefabs/enemies/NoBubble.xml"});
    Set(*infested, "droneResources", resources);
    auto data = New<TitanInfestedDroneSpawnData>();
    auto point = Make("DronePoint", {0, 6, 20})->AddComponent<TargetPoint>();
    // With a single point, a drone that failed to appear but still claimed its place would block
    // the only place there is.
    data->infestedDroneTargetPoints = {point};
    // The resources are set before Setup, and Setup supplies the target points before the drones
    // are called.
    infested->Setup(data);
    infested->CallDrones();
    EXPECT_EQ(infested->currentDronesCount(), 0);
    EXPECT_FALSE(infested->protectionBubble());
    EXPECT_FALSE(point->occupied());
    const auto& body = titan->destroyableObject();
    // The protection belongs to the bubble. If it were switched on although no bubble could be
    // rented, nothing would be there to end it and the titan could not be harmed again.
    EXPECT_FALSE(body->isImmortal());
    body->DoDamage(Hit(100));
    EXPECT_EQ(body->actualHP(), body->maxHP() - 100);
    // A missile that cannot be rented is skipped; the titan fights on.
    ShootTitanMissile(*titan, TitanRocketSetupData(), nullptr, *pool, TitanBehaviourRocketResources(), setting.get());
    Frames(2);
    EXPECT_TRUE(titan->isAlive());
}

}  // namespace
}  // namespace MissionTests

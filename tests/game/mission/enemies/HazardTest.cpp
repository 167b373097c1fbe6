/*
 * Checks hazards that hurt or heal over time, barrels that set each other off, and the tuning
 * texts of the behaviours that leave hazards behind. The timed tests put bodies in a trigger
 * volume, start the hazard and run the clock to just before or after a tick, then compare health
 * with the number of ticks so far. Times count from a start taken right before the hazard begins,
 * since building the scene has already used up frames.
 */
#include "HazardFixture.h"
#include "engine/scene/Instantiate.h"
#include "game/mission/enemies/behaviours/bloater/BloaterBehaviour.h"
#include "game/mission/enemies/behaviours/throwers/ThrowerZombieBehaviour.h"
#include "game/mission/enemies/hazards/AcidPuddleController.h"
#include "game/mission/enemies/hazards/Barrel.h"
#include "game/mission/enemies/hazards/FireController.h"
#include "game/mission/enemies/hazards/GasCloudController.h"
#include "game/mission/enemies/hazards/OnDeathBehaviours.h"
#include "game/mission/weapons/explosions/DamageExplosion.h"

namespace MissionTests {
namespace {

TEST_F(HazardTest, AFireBurnsWhatStandsInItEveryTickUntilItsFlamesSinkAndThenGoesOut) {
    auto enemy = Enemy("Walker", {0, 0, 0}, 1000);
    auto ally = Ally("Soldier", {0.3f, 0, 0}, 1000);
    auto object = Make("Fire");
    auto fire = object->AddComponent<FireController>();
    // The volume is assigned by field name before the fire is spawned, as it is what finds the
    // bodies to burn.
    Set(*fire, "enemyDetectorVolume", Volume(*object, {4, 4, 4}));
    Frames(1);
    const double start = Engine::Time::time();
    fire->Spawn(nullptr, Vector3(0), 12, 1, 4, ElementType::Nuclear);
    Until(start + 0.25);
    EXPECT_FLOAT_EQ(enemy->actualHP(), 1000) << "the first tick comes 0.3 s after the start";
    Until(start + 0.35);
    EXPECT_NEAR(enemy->actualHP(), 1000 - 3.6f, 1e-3) << "12 a second, in ticks of 0.3 s";
    EXPECT_NEAR(ally->actualHP(), 1000 - 3.6f, 1e-3) << "the volume, not the side, says whom it burns";
    // Ticks at 0.3, 0.6 and so on up to 3.0 s make ten, so 10 * 3.6 = 36 HP are gone. The check
    // falls 0.05 s after the last one to leave room for the length of a frame.
    Until(start + 3.05);
    const float burnt = enemy->actualHP();
    EXPECT_NEAR(burnt, 1000 - 10 * 3.6f, 1e-2) << "ticks up to 3.0 s, when the volume stops";
    // The damage has ended but the fire is still enabled: the flames take the rest of its 4 s to
    // sink.
    EXPECT_TRUE(fire->enabled());
    Until(start + 4.1);
    EXPECT_FLOAT_EQ(enemy->actualHP(), burnt) << "no damage once the flames have sunk";
    EXPECT_FALSE(object->activeSelf()) << "a patch without a pool switches off at the end";
}

TEST_F(HazardTest, AcidBurnsOnlyEnemiesAndAHealingPuddleHealsEachEnemyOncePerEntry) {
    auto enemy = Enemy("Walker", {0, 0, 0});
    auto ally = Ally("Player", {0.5f, 0, 0});
    auto acidObject = Make("Acid");
    auto acid = acidObject->AddComponent<AcidPuddleController>();
    Set(*acid, "enemyDetectorVolume", Volume(*acidObject, {4, 4, 4}));
    Frames(1);
    const double start = Engine::Time::time();
    acid->Init(Vector3(0), GameFaction::Enemies, 10, 1, 10);
    Until(start + 1.55);
    // By 1.55 s five ticks have passed, at 0.3 to 1.5 s, each 10 * 0.3 = 3 HP.
    EXPECT_NEAR(enemy->actualHP(), 100 - 5 * 3.f, 1e-3);
    EXPECT_FLOAT_EQ(ally->actualHP(), 100) << "the player and allies never take acid";

    auto healObject = Make("Heal", {20, 0, 0});
    // Kept inactive until its volume is set, so the controller doesn't come to life without one.
    healObject->SetActive(false);
    auto heal = healObject->AddComponent<BloaterAcidPuddleController>();
    Set(*heal, "volume", Volume(*healObject, {4, 4, 4}));
    healObject->SetActive(true);
    // Hurt well outside the puddle, so that moving it in afterwards counts as a fresh entry.
    auto hurt = Enemy("Hurt", {40, 0, 0});
    hurt->DoDamage(Hit(50));
    heal->Init({20, 0, 0}, 0.05f, 10);
    hurt->transform().SetPosition({20, 0, 0});
    // Ten frames inside give a single heal of 5 HP, from 50 to 55; healing on each frame would
    // show up as far more.
    Frames(10);
    EXPECT_FLOAT_EQ(hurt->actualHP(), 55) << "5 % of its maximum, however long it stays";
    // It has to be outside for a few frames for the volume to notice that it left; only then does
    // the return count as a new entry and take it to 60.
    hurt->transform().SetPosition({40, 0, 0});
    Frames(3);
    hurt->transform().SetPosition({20, 0, 0});
    Frames(3);
    EXPECT_FLOAT_EQ(hurt->actualHP(), 60) << "coming back in heals again";
}

TEST_F(HazardTest, AGasCloudPoisonsBothSidesAndWeakensAsItsParticlesFade) {
    auto enemy = Enemy("Walker", {0, 0, 0}, 1000);
    auto ally = Ally("Player", {0.5f, 0, 0}, 1000);
    auto object = Make("Gas");
    auto gas = object->AddComponent<GasCloudController>();
    Set(*gas, "trigger", Volume(*object, {1, 1, 1}));
    // Half a second between ticks at 2 a second makes 1 HP a tick, so two ticks by 1.05 s leave
    // 998.
    Set(*gas, "damageInterval", 0.5f);
    Frames(1);
    const double start = Engine::Time::time();
    gas->Init(nullptr, Vector3(0), 2, 6, 4);
    Until(start + 1.05);
    EXPECT_NEAR(enemy->actualHP(), 998, 1e-3);
    EXPECT_NEAR(ally->actualHP(), 998, 1e-3);
    EXPECT_FLOAT_EQ(gas->damagePerSecond(), 2) << "without cloud particles it never fades";
    Until(start + 4.1);
    EXPECT_FALSE(object->activeSelf());
}

TEST_F(HazardTest, AShotBarrelBlowsUpHurtsAlliesAtTheFriendlyRateAndSetsOffTheNext) {
    // Builds a barrel of 15 HP that deals 100 within 5 m. The root is inactive while its parts are
    // added, and the health is filled after the maximum is set.
    auto barrel = [this](const char* name, Vector3 at) {
        auto object = Make(name, at);
        object->SetActive(false);
        auto part = Engine::GameObject::Create("Body", &object->transform());
        part->transform().SetLocalPosition({0, 0.5f, 0});
        part->AddComponent<Engine::BoxCollider>()->SetSize({0.6f, 1, 0.6f});
        object->AddComponent<Barrel>();
        auto explosion = object->AddComponent<DamageExplosion>();
        explosion->damage = 100;
        explosion->explosionRadius = 5;
        explosion->friendlyDamageRate = 0.2f;
        auto health = object->AddComponent<DestroyableObject>();
        object->SetActive(true);
        health->SetParts({part->AddComponent<DestroyablePart>()});
        health->maxHP(15);
        health->Refill(1);
        return health;
    };
    auto first = barrel("First", {0, 0, 0});
    auto second = barrel("Second", {2, 0, 0});
    auto enemy = Enemy("Walker", {0, 0, 1.5f}, 1000);
    auto ally = Ally("Soldier", {0, 0, -1.5f}, 1000);
    Frames(2);
    // 20 damage is more than the 15 HP, so one hit sets it off. The second barrel, 2 m away, is
    // within the 5 m radius.
    first->DoDamage(Hit(20));
    Frames(2);
    // A Ref to a destroyed object reads as false, so this shows that the second barrel is gone and
    // not merely empty of health.
    EXPECT_FALSE(second) << "the first blast set off the second, and both are gone";
    // One blast can take 100 at most, so a greater loss proves that both reached the enemy.
    EXPECT_LT(enemy->actualHP(), 1000 - 100) << "enemies take both blasts in full";
    EXPECT_GT(ally->actualHP(), 1000 - 2 * 100 * 0.2f - 1e-3) << "allies a fifth of each";
    // With the check above, the ally's loss lies between 20 and 40 HP: more than one blast at the
    // friendly rate gives, and no more than two.
    EXPECT_LT(ally->actualHP(), 1000 - 100 * 0.2f + 1e-3);
}

TEST_F(HazardTest, AKindsTuningTextReachesItsBehavioursSetupAndCopiesKeepIt) {
    auto molotov = New<MolotovThrowBehaviour>();
    molotov->OverrideSetup(R"({"impactDamage": 60, "fireDamagePerSecond": 20, "minTimeBetweenThrows": 4})");
    // Reading the clone shows that the overridden values travel with the copy that a life uses.
    auto copy = Engine::CloneRecord(molotov);
    EXPECT_FLOAT_EQ(copy->impactDamage, 60);
    EXPECT_FLOAT_EQ(copy->fireDamagePerSecond, 20);
    EXPECT_FLOAT_EQ(copy->minTimeBetweenThrows, 4);
    EXPECT_FLOAT_EQ(copy->fireDuration, 4) << "what the text leaves keeps its default";
    EXPECT_FLOAT_EQ(copy->projectileHealth, 120);

    auto bloater = New<BloaterBehaviour>();
    bloater->OverrideSetup(R"({"healPerSec": 0.15})");
    EXPECT_FLOAT_EQ(Engine::CloneRecord(bloater)->healPerSec, 0.15f);
    // Read from the original this time: healLength isn't in the text, so the override must have
    // left it alone.
    EXPECT_FLOAT_EQ(bloater->healLength, 10);
    auto gas = New<GasCloudOnDeathBehaviour>();
    gas->OverrideSetup(R"({"cloudRadius": 4, "duration": 12})");
    EXPECT_FLOAT_EQ(Engine::CloneRecord(gas)->cloudRadius, 4);
    EXPECT_FLOAT_EQ(gas->damagePerSecond, 1);
    auto acid = New<AcidPuddleOnDeathBehaviour>();
    acid->OverrideSetup(R"({"puddleRadius": 1.6})");
    EXPECT_FLOAT_EQ(Engine::CloneRecord(acid)->puddleRadius, 1.6f);
    EXPECT_FLOAT_EQ(acid->duration, 10);
}

}  // namespace
}  // namespace MissionTests

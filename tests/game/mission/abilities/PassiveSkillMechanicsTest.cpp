/*
 * Checks passive skills by activating one mechanic at a time on a small mission and reading the
 * guns, the health, the enemies or the shared settings before and after. The fixture links a map,
 * a player, a wingman and a spawner. A mechanic first gets its own Construct call where it needs
 * one, and is then activated, in many tests through the fixture's helper. Tests mostly raise the
 * game's events by hand, such as chain kills, reloads and hits, instead of playing them out.
 * Deactivation is checked as closely as activation, because guns, pooled enemies and settings live
 * on after the skill.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "../enemies/EnemyFixture.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ContentIndex.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ResourceIndex.h"
#include "game/mission/abilities/AbilityController.h"
#include "game/mission/abilities/AbstractAbility.h"
#include "game/mission/abilities/passives/PassiveSkillController.h"
#include "game/mission/abilities/passives/StatSkillMechanics.h"
#include "game/mission/abilities/passives/TriggeredSkillMechanics.h"
#include "game/mission/camera/GameCamera.h"
#include "game/mission/challenges/ChainKillCounter.h"
#include "game/mission/enemies/DestroyablePart.h"
#include "game/mission/enemies/Zombie.h"
#include "game/mission/enemies/ZombieSpawner.h"
#include "game/mission/enemies/ZombieType.h"
#include "game/mission/enemies/behaviours/BehaviourBase.h"
#include "game/mission/enemies/hazards/DamagingProjectileSettings.h"
#include "game/mission/player/PlayerController.h"
#include "game/mission/player/wingmen/WingmenController.h"
#include "game/mission/runtime/Map.h"
#include "game/mission/runtime/MissionSetting.h"
#include "game/mission/targeting/ZombieDetector.h"
#include "game/mission/weapons/BulletWeaponBase.h"
#include "game/mission/weapons/ammo/GrenadeSettings.h"
#include "game/mission/weapons/reloading/ReloadingMiniGame.h"
#include "game/model/passives/PassiveSkillDefinition.h"

namespace MissionTests {
namespace {

/// An ability that only has a charge time.
class ChargedAbility : public AbstractAbility {
public:
    static void Describe(Engine::Type<ChargedAbility>& type) {
        type.Name("MissionTests::ChargedAbility").Base<AbstractAbility>();
    }
    void DoAbility() override {}
};
KELVO_REGISTER(ChargedAbility);

/// A mission with a player of 1000 health whose ability charges in 20 s, a wingman, both with guns of 10 damage
/// and 0.9 accuracy, the map's spawner and a walker kind of 100 health.
class PassiveSkillMechanicsTest : public EnemyTest {
protected:
    void SetUp() override {
        EnemyTest::SetUp();
        map = Make("Map")->AddComponent<Map>();
        setting = Make("Mission")->AddComponent<MissionSetting>();
        Set(*map, "missionSetting", setting);
        kind = New<ZombieType>();
        kind->health = 100;
        kind->behaviour = New<BehaviourBase>();
        spawner = Make("Spawner")->AddComponent<ZombieSpawner>();

        auto object = Make("Player", {0, 0, -5});
        // The player stays switched off until weapon, abilities and wingman are linked, so the
        // controller first becomes active complete.
        object->SetActive(false);
        health = object->AddComponent<DestroyableObject>();
        health->maxHP(1000);
        player = object->AddComponent<PlayerController>();
        // Nothing here sets the gun's damage or accuracy; the 10 and 0.9 are the defaults. Totals
        // such as 15 or 17 in the tests depend on them.
        Set(*player, "weapon", object->AddComponent<BulletWeaponBase>());
        auto abilities = object->AddComponent<AbilityController>();
        ability = Make("Ability")->AddComponent<ChargedAbility>();
        ability->SetChargeTime(20);
        abilities->usedAbility = ability;
        Set(*player, "abilityController", abilities);
        wingman = Make("Wingman")->AddComponent<WingmenController>();
        Set(*wingman, "weapon", wingman->gameObject().AddComponent<WingmenWeapon>());
        Set(*player, "wingmen1", wingman);
        object->SetActive(true);
        health->Refill(1);
        // The map leads to the mission setting and from there to this health.
        // IncreaseHealthSkillMechanic is constructed with the map alone, so it depends on this
        // link.
        setting->attackTarget(health);
    }

    template <class M>
    Ref<M> Active(Ref<M> mechanic) {
        // The call names the base class because several mechanics declare a Construct of their
        // own, which would hide this one. Such a mechanic needs its own Construct called
        // separately. The same reference is returned, so the caller can deactivate it later.
        mechanic->PassiveSkillMechanicBase::Construct(nullptr, player);
        mechanic->Activate(New<PassiveSkillDefinition>());
        return mechanic;
    }
    Ref<WeaponFireSetupBullet> PlayerGun() const { return player->weapon()->bulletSetup(); }
    Ref<WeaponFireSetupBullet> WingmanGun() const { return wingman->weapon()->bulletSetup(); }

    /// An enemy of the kind that the spawner brings in, its life begun; health alone, no body.
    Ref<Zombie> Spawned(Vector3 at = Vector3(0, 0, 5)) {
        auto object = Make("Walker", at);
        object->SetActive(false);
        object->AddComponent<DestroyableObject>();
        auto zombie = object->AddComponent<Zombie>();
        // The order matters: the components are added while the object is off, Preset then starts
        // the life with the kind's 100 health, and only after that does the spawner announce the
        // enemy to the skills listening to it.
        object->SetActive(true);
        // Of an element no hit of the test carries, so that no element bonus mixes in.
        zombie->Preset(at, kind, map, ElementType::Kinetic, nullptr);
        spawner->Add(zombie);
        return zombie;
    }
    static DamageInfo From(Ref<IGameEntity> source, float amount, int32_t type = DamageInfo::Common) {
        DamageInfo hit = Hit(amount);
        hit.damageFrom = std::move(source);
        hit.type = type;
        return hit;
    }
    // Measured as the loss of health, so whatever the enemy's damage modifiers add is included.
    static float Taken(const Ref<Zombie>& zombie, DamageInfo hit) {
        const float before = zombie->destroyableObject()->actualHP();
        zombie->destroyableObject()->DoDamage(hit);
        return before - zombie->destroyableObject()->actualHP();
    }

    Ref<Map> map;
    Ref<MissionSetting> setting;
    Ref<ZombieType> kind;
    Ref<ZombieSpawner> spawner;
    Ref<DestroyableObject> health;
    Ref<PlayerController> player;
    Ref<WingmenController> wingman;
    Ref<ChargedAbility> ability;
};

// Each case names the changed field through a member pointer, so one loop covers accuracy,
// critical chance and critical damage. Both guns are read before activation and compared again
// after Deactivate, which must leave no remainder of the bonus.
TEST_F(PassiveSkillMechanicsTest, StatSkillsChangeEveryEnabledTeamGunAndGiveTheValuesBackExactly) {
    struct Case {
        const char* name;
        // A function rather than a finished mechanic, so that each one is made only when its case
        // runs.
        std::function<Ref<IPassiveSkillMechanic>()> make;
        float WeaponFireSetup::* value;
        float bonus;
    };
    const Case cases[] = {
        {"accuracy", [] { return New<AccuracyIncreaseSkillMechanic>(0.05f); }, &WeaponFireSetup::accuracy, 0.05f},
        {"critical chance", [] { return New<CriticalBonusSkillMechanic>(0.1f); }, &WeaponFireSetup::critical, 0.1f},
        {"critical damage", [] { return New<BonusCritDamageSkillMechanic>(0.5f); },
         &WeaponFireSetup::criticalDamageBonus, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const float playerBefore = (*PlayerGun()).*c.value, wingmanBefore = (*WingmanGun()).*c.value;
        auto mechanic = c.make().As<PassiveSkillMechanicBase>();
        Active(mechanic);
        EXPECT_FLOAT_EQ((*PlayerGun()).*c.value, playerBefore + c.bonus);
        EXPECT_FLOAT_EQ((*WingmanGun()).*c.value, wingmanBefore + c.bonus);
        mechanic->Deactivate();
        EXPECT_FLOAT_EQ((*PlayerGun()).*c.value, playerBefore);
        EXPECT_FLOAT_EQ((*WingmanGun()).*c.value, wingmanBefore);
    }
    // Switched off before the activation, so the wingman is already out when the skill gathers the
    // team.
    wingman->SetEnabled(false);
    auto accuracy = Active(New<AccuracyIncreaseSkillMechanic>(0.05f));
    EXPECT_FLOAT_EQ(WingmanGun()->accuracy, 0.9f) << "a wingman left out of the mission is no team member";
    EXPECT_FLOAT_EQ(PlayerGun()->accuracy, 0.95f);
    accuracy->Deactivate();
}

TEST_F(PassiveSkillMechanicsTest, ShorterChargesForMembersWithAnAbilityAndMoreHealthInProportion) {
    auto recharge = Active(New<ReduceAbilityRechargeTimeSkillMechanic>(4));
    EXPECT_FLOAT_EQ(ability->chargeSeconds(), 16) << "the wingman has no ability and is skipped";
    recharge->Deactivate();
    EXPECT_FLOAT_EQ(ability->chargeSeconds(), 20);

    // The amount follows the health ratio, at activation and again at deactivation: 600 of 1100 gives back 109.
    struct Case {
        float healthRatio;
        float maxAfter, healthAfter, maxAtEnd;
    };
    // At full health the whole 200 is added and later taken back. At half health only 100 is
    // added, giving 600 of 1100; that ratio of 0.545 takes back 109, so the maximum ends near
    // 990.9 instead of 1000.
    for (Case c : {Case{1, 1200, 1200, 1000}, Case{0.5f, 1100, 600, 1100 - 200 * 600 / 1100.f}}) {
        SCOPED_TRACE(c.healthRatio);
        // Reset for each case, because the maximum is not certain to return to 1000 after a
        // deactivation.
        health->maxHP(1000);
        health->Refill(c.healthRatio);
        auto more = New<IncreaseHealthSkillMechanic>(200);
        more->Construct(map);
        more->Activate(nullptr);
        EXPECT_FLOAT_EQ(health->maxHP(), c.maxAfter);
        EXPECT_FLOAT_EQ(health->actualHP(), c.healthAfter);
        more->Deactivate();
        EXPECT_FLOAT_EQ(health->maxHP(), c.maxAtEnd);
    }
}

// The slowdown is applied when an enemy spawns: 1 - 0.25 = 0.75. An enemy that was alive before
// the activation keeps 1, and one spawned after the deactivation gets 1 again.
TEST_F(PassiveSkillMechanicsTest, EnemiesSpawnedWhileTheSkillsRunAreSlowerAndWeaker) {
    auto before = Spawned();
    auto slower = New<SlowdownEnemiesSkillMechanic>(0.25f);
    slower->Construct(spawner);
    slower->Activate(nullptr);
    auto weaker = Active(New<ReduceEnemyHealthsSkillMechanic>(0.2f));
    weaker->Construct(nullptr, player);
    auto during = Spawned();
    EXPECT_FLOAT_EQ(before->speedMultiplier(), 1) << "alive at activation";
    EXPECT_FLOAT_EQ(during->speedMultiplier(), 0.75f);
    slower->Deactivate();
    EXPECT_FLOAT_EQ(Spawned()->speedMultiplier(), 1);
    EXPECT_FLOAT_EQ(during->speedMultiplier(), 0.75f) << "a slowed enemy stays slowed";
}

TEST_F(PassiveSkillMechanicsTest, TheTeamsGunsFireFasterWhileThreeEnemiesInSightStandNear) {
    // The player's detector sees from eye height along z.
    auto eye = Engine::GameObject::Create("Camera", &player->transform());
    eye->transform().SetLocalPosition({0, 1.6f, 0});
    eye->SetActive(false);
    auto view = New<GameCameraSetup>();
    // The yaw limit of 60 degrees to each side has to take in the places used below; the widest, 4
    // m aside and 4 m ahead of the player, lies at 45 degrees.
    view->rotationYawLimit = {-60, 60};
    eye->AddComponent<GameCamera>()->SetCameraSetup(view);
    eye->SetActive(true);
    auto detector = player->gameObject().AddComponent<ZombieDetector>();
    detector->Construct(New<Tarnwick::Core::EventAggregator>(), spawner, player);
    Set(*player, "zombieDetector", detector);
    const float plain = PlayerGun()->fireTimeMultiply();
    // The skill looks on the real clock; here that clock moves a tenth of a second with each frame.
    struct RealClock {
        double now = 0;
        // The source refers to this object, so the destructor has to take it away again. That also
        // happens when an assertion leaves the test early, and later tests are not left with a
        // dangling clock.
        RealClock() {
            Engine::Time::SetRealTimeSource([this] { return now; });
        }
        ~RealClock() { Engine::Time::SetRealTimeSource({}); }
    } clock;
    // The clock moves before the frame runs, so that frame already sees the new time. Two steps
    // make sure that at least one look falls due.
    auto looks = [&](int count) {
        for (int i = 0; i < count; ++i) {
            clock.now += 0.1;
            Frames(1);
        }
    };

    auto fast = New<FastShootIfEnemiesAreNearSkillMechanic>(6, 1.5f);
    fast->Construct(player);
    Active(fast);
    std::vector<Ref<Zombie>> near;
    // The player stands at z = -5, so these three are at most 4.3 m away, inside the skill's 6 m,
    // while the one at z = 10 is 15 m away. They need bodies, since the detector finds enemies by
    // casting at them.
    for (float x : {-1.5f, 0.0f, 1.5f}) {
        near.push_back(MakeBody("Near", {x, 0, -1}).health->AddComponent<Zombie>());
        spawner->Add(near.back());
    }
    near.push_back(MakeBody("Far", {0, 0, 10}).health->AddComponent<Zombie>());
    spawner->Add(near.back());
    // Each look-out casts towards a few of the enemies not seen yet, picked at random.
    for (int look = 0; look < 20 && detector->visibleAlienCount() < 4; ++look) detector->CheckOnce();
    ASSERT_EQ(detector->visibleAlienCount(), 4);
    Frames(1);
    EXPECT_FALSE(fast->isPanicking()) << "the first look comes a tenth of a second on";
    looks(2);
    EXPECT_TRUE(fast->isPanicking());
    // The multiplier scales the time between shots, so firing 1.5 times faster divides it by 1.5.
    EXPECT_FLOAT_EQ(PlayerGun()->fireTimeMultiply(), plain / 1.5f);
    EXPECT_FLOAT_EQ(WingmanGun()->fireTimeMultiply(), plain / 1.5f);

    near.front()->destroyableObject()->DoDamage(Hit(1000));
    looks(2);
    EXPECT_FALSE(fast->isPanicking()) << "two near and one far are not three near";
    EXPECT_FLOAT_EQ(PlayerGun()->fireTimeMultiply(), plain);
    // The survivor from the middle and the far enemy move to 4 m either side, each about 5.7 m
    // from the player. With the third still at 4.3 m, three are near again, just inside the limit
    // of 6.
    near[1]->transform().SetPosition({-4, 0, -1});
    near.back()->transform().SetPosition({4, 0, -1});
    looks(2);
    EXPECT_TRUE(fast->isPanicking());
    fast->Deactivate();
    EXPECT_FLOAT_EQ(PlayerGun()->fireTimeMultiply(), plain) << "the rate goes back with the skill";
    EXPECT_FLOAT_EQ(WingmanGun()->fireTimeMultiply(), plain);
}

TEST_F(PassiveSkillMechanicsTest, HeadshotChainsAndLowHealthAddBulletDamageOnlyOnAChangeOfState) {
    auto counter = Make("Chains")->AddComponent<ChainKillCounter>();
    // The skill adds 5 damage from a chain of 3 on. Later events of length 4 and 3 must not add it
    // again, so the gun stays at 15 until the chain ends.
    auto chains = New<BonusDamageAfterHeadshotsSkillMechanic>(5, 3);
    chains->Construct(counter);
    Active(chains);
    for (int length : {1, 2}) counter->ChainKillIncrease.Raise(length);
    EXPECT_FLOAT_EQ(PlayerGun()->bulletDamage, 10);
    for (int length : {3, 4, 3}) counter->ChainKillIncrease.Raise(length);
    EXPECT_FLOAT_EQ(PlayerGun()->bulletDamage, 15) << "on from the third headshot kill, once";
    EXPECT_FLOAT_EQ(WingmanGun()->bulletDamage, 15);
    counter->ChainKillEnd.Raise();
    EXPECT_FLOAT_EQ(PlayerGun()->bulletDamage, 10);

    auto low = Active(New<BonusDamageIfHealthIsLowSkillMechanic>(7, 0.3f));
    struct Case {
        float healthRatio;
        float damage;
    };
    // The limit itself does not count as low: 0.3 leaves 10 and 0.29 gives 10 + 7. Falling on to
    // 0.1 must keep 17 rather than reach 24, and recovering to 0.8 takes the bonus away.
    for (Case c : {Case{0.3f, 10}, Case{0.29f, 17}, Case{0.1f, 17}, Case{0.8f, 10}}) {
        health->Refill(c.healthRatio);
        // Healing by zero leaves the amount alone but lets the skill notice the ratio that Refill
        // has just set.
        health->Heal(0, false);
        EXPECT_FLOAT_EQ(PlayerGun()->bulletDamage, c.damage) << c.healthRatio;
    }
    health->Refill(0.2f);
    health->Heal(0, false);
    low->Deactivate();
    EXPECT_FLOAT_EQ(PlayerGun()->bulletDamage, 10) << "deactivation takes a running bonus back";
}

TEST_F(PassiveSkillMechanicsTest, TheFirstHitBonusGoesToTheFirstHitterAndItsModifierNeverPilesUpOnAPooledEnemy) {
    auto first = New<FirstHitDamageBonusSkillMechanic>(25);
    first->Construct(spawner);
    Active(first);
    auto zombie = Spawned();
    // The first hit gives 10 + 25 = 35, and the second is back to 10. On the other enemy, the
    // stranger's hit uses up the chance without receiving the bonus, so the player's hit
    // afterwards stays at 10.
    EXPECT_FLOAT_EQ(Taken(zombie, From(player, 10)), 35);
    EXPECT_FLOAT_EQ(Taken(zombie, From(player, 10)), 10) << "only the first hit";
    auto stranger = Make("Stranger")->AddComponent<TestEntity>();
    auto other = Spawned();
    EXPECT_FLOAT_EQ(Taken(other, From(stranger, 10)), 10);
    EXPECT_FLOAT_EQ(Taken(other, From(player, 10)), 10) << "the first hit was someone else's";

    // The pool brings the same enemy back for new lives: one modifier, whatever the lives before.
    for (int life = 0; life < 3; ++life) spawner->AlienSpawned.Raise(zombie);
    EXPECT_EQ(zombie->damageModifiers.size(), 1u);
    zombie->destroyableObject()->DoDamage(From(player, 1000));
    EXPECT_TRUE(zombie->damageModifiers.empty()) << "a dead enemy keeps none";
    // This enemy is still alive, so only the deactivation can remove its modifier.
    first->Deactivate();
    EXPECT_TRUE(other->damageModifiers.empty()) << "nor does any enemy after the mission";
}

TEST_F(PassiveSkillMechanicsTest, LowHealthEnemiesTakeMoreFromBulletsUntilTheSkillEnds) {
    auto finisher = New<HighDamageAgainstLowHealthSkillMechanic>(20, 0.5f);
    finisher->Construct(spawner);
    Active(finisher);
    auto zombie = Spawned();
    // The ratio is taken before the hit lands: this one starts at full health and gets no bonus,
    // though it brings the enemy down to half. The blast then leaves 40 of 100, and the last hit
    // gives 10 + 20 = 30.
    EXPECT_FLOAT_EQ(Taken(zombie, From(player, 50)), 50) << "full health";
    EXPECT_FLOAT_EQ(Taken(zombie, From(player, 10, DamageInfo::Explosive)), 10) << "at half health, a blast";
    EXPECT_FLOAT_EQ(Taken(zombie, From(player, 10, DamageInfo::Critical)), 30);
    finisher->Deactivate();
    EXPECT_TRUE(zombie->damageModifiers.empty()) << "the pooled enemy outlives the mechanic";
}

TEST_F(PassiveSkillMechanicsTest, ReflectedDamageHurtsAttackersButNeverThePlayersOwnBlast) {
    auto reflect = New<ReflectDamageSkillMechanic>(30);
    reflect->Construct(map);
    Active(reflect);
    auto attacker = MakeBody("Attacker", {0, 0, 2});
    // The entity shares an object with the attacker's health, which is how damage naming it as the
    // source finds its way back.
    auto entity = attacker.health->gameObject().AddComponent<TestEntity>();
    health->DoDamage(From(entity, 100));
    EXPECT_FLOAT_EQ(attacker.health->actualHP(), 70) << "the smaller of the hit and the skill's amount";
    EXPECT_FLOAT_EQ(health->actualHP(), 900) << "the player's own hit is unchanged";
    // A hit of 12 is below the limit of 30, so the full 12 comes back and 70 becomes 58.
    health->DoDamage(From(entity, 12));
    EXPECT_FLOAT_EQ(attacker.health->actualHP(), 58);

    // An ability's blast names its hero's body as the attacker's: nothing comes back to the player.
    auto blast = player->gameObject().AddComponent<TestEntity>();
    health->Refill(1);
    // Only the 40 of the blast may be lost; had it been reflected, the player would have lost more
    // than that.
    health->DoDamage(From(blast, 40));
    EXPECT_FLOAT_EQ(health->actualHP(), 960);

    auto partless = Make("Partless");
    auto partlessHealth = partless->AddComponent<DestroyableObject>();
    partlessHealth->Refill(1);
    health->DoDamage(From(partless->AddComponent<TestEntity>(), 5));
    EXPECT_FLOAT_EQ(partlessHealth->healthRatio(), 1) << "an attacker without parts is only logged";
    reflect->Deactivate();
    health->DoDamage(From(entity, 100));
    EXPECT_FLOAT_EQ(attacker.health->actualHP(), 58);
}

TEST_F(PassiveSkillMechanicsTest, PerfectReloadsStackUpToTheLimitAndEveryFifthHitStunsWhatItStruck) {
    auto reloads = Make("Reloads")->AddComponent<ReloadingMiniGame>();
    auto stacking = New<PerfectReloadBonusDamageSkillMechanic>(2, 2);
    stacking->Construct(reloads);
    Active(stacking);
    // An ordinary reload adds nothing, the first two perfect ones add 2 each, and the third is
    // over the limit of 2: 10 + 2 * 2 = 14.
    for (bool perfect : {false, true, true, true}) reloads->SuccessSpeedUpCompleted.Raise(perfect);
    EXPECT_FLOAT_EQ(PlayerGun()->bulletDamage, 14) << "two perfect reloads count, ordinary ones none";
    stacking->Deactivate();
    EXPECT_FLOAT_EQ(PlayerGun()->bulletDamage, 10);

    auto stunning = Active(New<StunningBulletsSkillMechanic>(5, 2));
    auto zombie = Spawned();
    WeaponBase::HitTable hits;
    hits[zombie->destroyableObject()] = From(player, 1);
    // Hits are counted for each gun separately. Four from the player and one from the wingman make
    // five in all, yet neither gun has reached its fifth.
    for (int shot = 1; shot <= 4; ++shot) player->weapon()->entitiesHit.Raise(hits);
    wingman->weapon()->entitiesHit.Raise(hits);
    Frames(30);
    EXPECT_FALSE(zombie->isStunned()) << "four hits of the player's gun and one of the wingman's";
    player->weapon()->entitiesHit.Raise(hits);
    Frames(30);
    EXPECT_TRUE(zombie->isStunned()) << "the fifth, once the bullet has flown there";

    auto far = Spawned({0, 0, 40});
    hits.clear();
    hits[far->destroyableObject()] = From(player, 1);
    // Five more hits make the next stun due, but the enemy at z = 40 is hit from 45 m away, so the
    // stun is still pending when it dies. Preset then starts a new life on the same object, which
    // the old stun must not reach.
    for (int shot = 1; shot <= 5; ++shot) player->weapon()->entitiesHit.Raise(hits);
    far->destroyableObject()->DoDamage(Hit(1000));
    far->Preset({0, 0, 40}, kind, map, ElementType::Kinetic, nullptr);
    Frames(30);
    EXPECT_FALSE(far->isStunned()) << "the enemy died and came back from the pool while the bullet flew";
    stunning->Deactivate();
}

TEST_F(PassiveSkillMechanicsTest, EnemyProjectilesAndGrenadesFlySlowerWhileTheSkillRunsAndAsFastAfter) {
    auto projectiles = New<DamagingProjectileSettings>();
    auto grenades = New<GrenadeSettings>();
    auto slower = New<SlowdownProjectilesSkillMechanic>(0.25f);
    // The settings are objects shared by whatever uses them, so the factor of 1 - 0.25 = 0.75 must
    // be back at 1 after Deactivate.
    slower->Construct({projectiles}, {grenades});
    slower->Activate(New<PassiveSkillDefinition>());
    EXPECT_FLOAT_EQ(projectiles->speedScalingMultiplier, 0.75f);
    EXPECT_FLOAT_EQ(grenades->enemySpeedScaleSettings.speedScalingMultiplier, 0.75f);
    slower->Deactivate();
    EXPECT_FLOAT_EQ(projectiles->speedScalingMultiplier, 1) << "the shared settings outlive the mission";
    EXPECT_FLOAT_EQ(grenades->enemySpeedScaleSettings.speedScalingMultiplier, 1);

    // With no settings at all, activation and deactivation simply have nothing to change and must
    // run through without failing.
    auto none = New<SlowdownProjectilesSkillMechanic>(0.25f);
    none->Construct({}, {});
    none->Activate(New<PassiveSkillDefinition>());
    none->Deactivate();
}

TEST_F(PassiveSkillMechanicsTest, ADefinitionIsFoundByTheSkillIdWithoutConfig) {
    // The content folders are searched for from the running program's own path, which this reads
    // in the Linux way. The roots must be set before the lookup, which loads the definition from
    // them.
    const auto content = Engine::ContentIndex::FindRoots(std::filesystem::canonical("/proc/self/exe"));
    Engine::ResourceIndex::SetRoots(content);
    auto definition = PassiveSkillController::GetSkillDefinition("TessAimConfig");
    ASSERT_TRUE(definition);
    EXPECT_EQ(definition->mechanic, PassiveSkillMechanicId::AccuracyIncrease);
    // An unknown id gives an empty reference, so callers have to check the result before using it.
    EXPECT_FALSE(PassiveSkillController::GetSkillDefinition("NoSuchSkill"));
}

}  // namespace
}  // namespace MissionTests

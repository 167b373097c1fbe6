/*
 * Checks where attackers may stand around a defended object and where shots at different enemies
 * are aimed. The first part reserves slots of an AttackTarget, which orders its points when it
 * starts and lets one entity hold a slot at a time. The second part obtains strategies, either
 * from a ShootingStrategies registry or straight from the zombie factory. A strategy is kept and
 * asked again as the enemy turns, loses parts or starts walking, so its answers must follow the
 * enemy's present state.
 */
#include "../enemies/EnemyFixture.h"
#include "engine/world/navigation/NavMeshAgent.h"
#include "engine/world/navigation/NavMeshSurface.h"
#include "engine/world/physics/ColliderShapes.h"
#include "game/mission/enemies/ZombieMovementBase.h"
#include "game/mission/enemies/ZombieSkin.h"
#include "game/mission/enemies/ZombieType.h"
#include "game/mission/enemies/behaviours/BehaviourBase.h"
#include "game/mission/enemies/behaviours/elite/EliteRiotBehaviour.h"
#include "game/mission/enemies/body/EnemyDestroyableBodyPart.h"
#include "game/mission/runtime/Map.h"
#include "game/mission/runtime/MissionSetting.h"
#include "game/mission/targeting/AttackTarget.h"
#include "game/mission/targeting/BossShootingStrategies.h"
#include "game/mission/targeting/ShootingStrategies.h"
#include "game/mission/weapons/BulletWeaponBase.h"

namespace MissionTests {
namespace {

/// A target at the origin with a 1-unit body and slots in front, behind and inside it.
class AttackTargetTest : public EnemyTest {
protected:
    void SetUp() override {
        EnemyTest::SetUp();
        auto object = Make("Defended");
        // Kept inactive until the points are set, so that they are in place when the object is
        // activated.
        object->SetActive(false);
        target = object->AddComponent<AttackTarget>();
        std::vector<Ref<AttackTargetPoint>> points;
        // Listed out of order, so that the ranking found by the test cannot be the order given
        // here.
        for (Vector3 at : {Vector3(0, 0, 3), Vector3(0, 0, -2), Vector3(1.5f, 0, 2), Vector3(0.2f, 0, 0)}) {
            auto point = New<AttackTargetPoint>();
            point->localPosition = at;
            points.push_back(point);
        }
        // Fills the member by its name, so renaming positions in AttackTarget means changing this
        // string too.
        Set(*target, "positions", points);
        object->SetActive(true);
    }
    Ref<TestEntity> Walker(const char* name) { return Make(name)->AddComponent<TestEntity>(); }
    Ref<AttackTarget> target;
};

TEST_F(AttackTargetTest, ASlotIsTakenOnTheTestEntitysSideByOneHolderAtATime) {
    const auto& points = target->positions();
    EXPECT_EQ(points[0]->localPosition, Vector3(0.2f, 0, 0)) << "the slot inside the body ranks first";
    EXPECT_EQ(points[0]->targetLocalNearPosition(), points[0]->localPosition);
    EXPECT_EQ(points[0]->index, 0);

    // Despite its name this accepts the slots outside the body: it turns down index 0, the one
    // within it.
    auto inside = [](const AttackTargetPoint& point) { return point.index > 0; };
    auto first = Walker("First"), second = Walker("Second");
    // The slot at (0, 0, 3) is 7 from the walker and the one at (1.5, 0, 2) about 8.1, yet the
    // second is expected first. The choice is therefore not simply the slot nearest to the walker.
    auto slot = target->ReserveNearFreePosition(first, {0, 0, 10}, 0, inside);
    ASSERT_TRUE(slot);
    EXPECT_EQ(slot->localPosition, Vector3(1.5f, 0, 2)) << "the shortest way round, never the slot behind";
    EXPECT_EQ(slot->occupiedBy(), first);
    slot->Occupy(second);
    EXPECT_EQ(slot->occupiedBy(), first) << "a held slot keeps its holder";
    // Freeing by an entity that does not hold the slot changes nothing either.
    slot->Free(second);
    EXPECT_EQ(slot->occupiedBy(), first);

    auto next = target->ReserveNearFreePosition(second, {0, 0, 10}, 0, inside);
    ASSERT_TRUE(next);
    EXPECT_EQ(next->localPosition, Vector3(0, 0, 3)) << "the held slot is skipped";
    // Two slots are still free, but the filter turns down the one in the body and the other lies
    // at z = -2, away from the walker at z = 10.
    EXPECT_FALSE(target->ReserveNearFreePosition(Walker("Third"), {0, 0, 10}, 0, inside))
        << "the slot behind the body is on the wrong side";
    slot->Free(first);
    EXPECT_TRUE(slot->isFree());

    // The area reaches 0.5 from the centre, with the border included.
    EXPECT_TRUE(target->IsInAttackArea({0.5f, 0, 0})) << "a point on the face of the area";
    EXPECT_FALSE(target->IsInAttackArea({0.6f, 0, 0}));
}

using ShootingStrategiesTest = EnemyTest;

TEST_F(ShootingStrategiesTest, AnEnemyIsAimedAtItsHeadAndAnyOtherKindAtAPointOnItsFirstHitArea) {
    auto body = MakeBody("Enemy", {0, 0, 10});
    auto zombie = body.health->AddComponent<Zombie>();
    auto other = MakeBody("Crate", {5, 0, 10});
    auto attacker = other.health->AddComponent<TestEntity>();
    ShootingStrategies strategies;
    strategies.Register<Zombie>(New<StrategyFactoryZombie>(nullptr, BodyPart::Head));

    auto head = strategies.GetShootingStrategy(zombie);
    ASSERT_TRUE(head);
    const Engine::Bounds headBox = body.head->collider()->bounds();
    for (int i = 0; i < 20; ++i) {
        const Vector3 aim = head->GetAimPoint();
        // Compared axis by axis: the point may lie anywhere in the head's box, with a small
        // allowance for rounding.
        EXPECT_TRUE(glm::all(glm::lessThanEqual(glm::abs(aim - headBox.center), headBox.extents + 1e-4f)));
    }
    EXPECT_EQ(head->GetAimPoint(), head->GetAimPoint()) << "the point is kept for a while";

    // No factory is registered for TestEntity, so this goes through the fallback, which takes the
    // torso as the area to hit.
    auto plain = strategies.GetShootingStrategy(attacker.As<IGameEntity>());
    const Engine::Bounds torso = other.torso->collider()->bounds();
    const Vector3 aim = plain->GetAimPoint();
    // The limits 0.05 and 0.45 lie 0.2 either side of a raise of 0.25.
    EXPECT_GE(aim.y, torso.center.y + 0.05f - 1e-4f) << "raised by a quarter of the height";
    EXPECT_LE(aim.y, torso.center.y + 0.45f + 1e-4f);
    // Without an entity there is no strategy, and a second factory for a registered kind is
    // refused instead of replacing the first.
    EXPECT_FALSE(strategies.GetShootingStrategy(nullptr));
    EXPECT_THROW(strategies.Register<Zombie>(New<StrategyFactoryZombie>(nullptr, BodyPart::Body)),
                 std::invalid_argument);
}

TEST_F(ShootingStrategiesTest, ARiotEnemyIsShotInTheHeadOnlyWhileFacingAndABossPartByPartUntilNoneIsLeft) {
    auto shooter = Make("Muzzle", {0, 1.5f, 0});
    StrategyFactoryZombie factory(Ref<Engine::Transform>(&shooter->transform()), BodyPart::Body);

    auto riot = MakeBody("Riot", {0, 0, 10});
    auto riotZombie = riot.health->AddComponent<Zombie>();
    auto riotKind = New<ZombieType>();
    riotKind->behaviour = New<EliteRiotBehaviour>();
    // The kind has to be set before the factory is asked, since it decides which strategy is made;
    // the cast below fails for another one.
    riotZombie->zombieType(riotKind);
    auto skin = riot.health->AddComponent<ZombieSkin>();
    Set(*skin, "headTargetingCollider", riot.head->collider());
    // Turned by 180 degrees, the enemy at z = 10 looks back along z towards the muzzle at the
    // origin.
    riot.health->transform().SetEulerAngles({0, 180, 0});
    auto riotAim = factory.CreateStrategyFor(riotZombie).As<ShootingStrategyEliteRiot>();
    ASSERT_TRUE(riotAim);
    EXPECT_EQ(riotAim->GetColliderToAttack(), riot.head->collider()) << "walking towards the shooter";
    // The same strategy object is asked again, so the facing must be read at each call and not
    // when the strategy is created.
    riot.health->transform().SetEulerAngles({0, 0, 0});
    EXPECT_EQ(riotAim->GetColliderToAttack(), riot.torso->collider()) << "seen from behind";

    auto boss = MakeBody("Boss", {5, 0, 10});
    // Each attachment has its own collider and 10 health; the strategy aims at the collider and
    // drops the part once its health is 0.
    std::vector<Ref<EnemyDestroyableBodyPart>> attachments;
    for (const char* name : {"Left", "Right"}) {
        auto object = Engine::GameObject::Create(name, &boss.health->transform());
        object->AddComponent<Engine::BoxCollider>();
        attachments.push_back(object->AddComponent<EnemyDestroyableBodyPart>());
        attachments.back()->collider(object->GetComponent<Engine::Collider>());
        attachments.back()->health(10);
    }
    auto manager = boss.health->AddComponent<ZombieDestroyableBodyPartManager>();
    Set(*manager, "bodyParts", attachments);
    auto bossZombie = boss.health->AddComponent<Zombie>();
    auto bossKind = New<ZombieType>();
    bossKind->enemyCharacterType = ZombieType::EnemyCharacterType::Boss;
    bossZombie->zombieType(bossKind);
    auto bossAim = factory.CreateStrategyFor(bossZombie).As<ShootingStrategyZombieBoss>();
    ASSERT_TRUE(bossAim);
    const auto first = bossAim->GetColliderToAttack();
    EXPECT_EQ(bossAim->GetColliderToAttack(), first) << "the aimed attachment stays chosen";
    // The test does not assume which attachment is picked first, so it finds the part by its
    // collider.
    for (auto& part : attachments)
        if (part->collider() == first) part->health(0);
    const auto second = bossAim->GetColliderToAttack();
    EXPECT_NE(second, first);
    // With both parts at zero the strategy falls back on the body part given to the factory.
    for (auto& part : attachments) part->health(0);
    EXPECT_EQ(bossAim->GetColliderToAttack(), boss.torso->collider()) << "no attachment left: the body";
}

TEST_F(ShootingStrategiesTest, AWalkingEnemyIsLedByItsWalkOverTheBulletsFlightAndAStandingOneIsNot) {
    // One unit thick and centred at -0.5, the ground has its top at y = 0, where the enemies
    // stand. The navigation surface is added once it exists.
    Make("Ground", {0, -0.5f, 0})->AddComponent<Engine::BoxCollider>()->SetSize({60, 1, 60});
    Make("Navigation")->AddComponent<Engine::NavMeshSurface>();
    auto map = Make("Map")->AddComponent<Map>();
    Set(*map, "missionSetting", Make("Mission")->AddComponent<MissionSetting>());
    auto kind = New<ZombieType>();
    kind->behaviour = New<BehaviourBase>();
    kind->movementSpeed = 2;
    auto body = MakeBody("Walker", {0, 0, 20});
    body.health->AddComponent<Engine::NavMeshAgent>();
    auto zombie = body.health->AddComponent<Zombie>();
    zombie->Preset({0, 0, 20}, kind, map, ElementType::Kinetic, nullptr);
    auto weapon = Make("Gun", {0, 1, 0})->AddComponent<BulletWeaponBase>();
    weapon->projectileSpawnPoint(Ref<Engine::Transform>(&weapon->transform()));
    weapon->bulletSetup()->bulletSpeed = 40;
    ShootingStrategies strategies;
    strategies.Register<Zombie>(New<StrategyFactoryZombie>(nullptr, BodyPart::Body));
    auto aim = strategies.GetShootingStrategy(zombie);
    // Comparing two calls works because the aim point is kept between them; with no velocity the
    // lead adds nothing.
    EXPECT_EQ(aim->GetAimPoint(weapon), aim->GetAimPoint()) << "standing still";

    zombie->navMeshAgent()->SetDestination({0, 0, -20});
    Frames(60);
    const Vector3 velocity = zombie->movement()->velocity();
    // Needed for the comparison below to mean something: without movement, both the lead and the
    // expected value would be zero.
    ASSERT_GT(glm::length(velocity), 1.0f) << "the walker is under way";
    const Vector3 point = aim->GetAimPoint();
    // Distance divided by the bullet speed of 40. A point 20 away takes 0.5 s, in which a walk of
    // 2 units a second moves the enemy by 1.
    const float flight = glm::distance(weapon->transform().position(), point) / 40;
    // Both calls must fall within the time the aim point is kept, or the difference would contain
    // a change of point as well as the lead.
    const Vector3 lead = aim->GetAimPoint(weapon) - point;
    EXPECT_NEAR(glm::distance(lead, velocity * flight), 0, 1e-3f);
    EXPECT_LT(lead.z, 0) << "ahead of it, along its walk";
}

}  // namespace
}  // namespace MissionTests

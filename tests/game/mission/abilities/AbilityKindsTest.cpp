/*
 * Exercises several kinds of ability and the blasts they set off, checking where an effect lands,
 * when it arrives and how much damage it does. Geometry such as carpets, scatter, fans and drops
 * is tested through static functions with plain vectors. The rest build a small world on the enemy
 * fixture, hand the ability a holder and an item through Init where it needs them, and step frames
 * so that delayed missiles, blows and animations can happen. Objects are placed before those
 * frames run, and expected numbers follow from the positions given.
 */
#include <gtest/gtest.h>

#include "../../model/items/ItemsFixture.h"
#include "../enemies/EnemyFixture.h"
#include "engine/inject/Container.h"
#include "engine/world/navigation/NavMeshSurface.h"
#include "framework/core/sound/SoundsManager.h"
#include "game/mission/abilities/AbilityReferenceHolder.h"
#include "game/mission/abilities/kinds/AirStrikeAbility.h"
#include "game/mission/abilities/kinds/BackstabAbility.h"
#include "game/mission/abilities/kinds/BeamAbility.h"
#include "game/mission/abilities/kinds/BigBoomAbility.h"
#include "game/mission/abilities/kinds/GrenadeThrowAbility.h"
#include "game/mission/abilities/kinds/RocketAbility.h"
#include "game/mission/abilities/props/MobilePhone.h"
#include "game/mission/camera/GameCamera.h"
#include "game/mission/effects/ParticlesSystem.h"
#include "game/mission/enemies/Zombie.h"
#include "game/mission/enemies/ZombieSpawner.h"
#include "game/mission/player/PlayerController.h"
#include "game/mission/runtime/KelvoLayers.h"
#include "game/mission/runtime/KelvoPool.h"
#include "game/mission/targeting/AlienTargeting.h"
#include "game/mission/weapons/ammo/Grenades.h"
#include "game/mission/weapons/ammo/Missile.h"
#include "game/mission/weapons/explosions/DamageExplosion.h"
#include "game/model/items/abilities/AbilityDefinition.h"
#include "game/model/tables/abilities/AbilityDamageConfig.h"

namespace MissionTests {
namespace {

using Kelvo::AirStrikeAbility;
using Kelvo::AirStrikeTarget;
using Kelvo::GrenadeThrowAbility;

/// One of the player's side, standing where a blast goes off.
class AllyEntity : public Engine::Component, public IGameEntity {
public:
    static void Describe(Engine::Type<AllyEntity>& type) {
        type.Name("MissionTests::AllyEntity").Base<Engine::Component>().Interface<IGameEntity>();
    }
    // Looked up at each call, so the health may be added to the object after this component, which
    // is the order Body uses.
    Ref<DestroyableObject> destroyableObject() const override { return GetComponent<DestroyableObject>(); }
    GameFaction gameFaction() const override { return GameFaction::Allies; }
};
KELVO_REGISTER(AllyEntity);

TEST(AirStrikeCarpetTest, RowsRunAcrossTheLineOfSightAndTheMiddleColumnIsMarked) {
    struct Case {
        int rows, inRow;
        size_t bombs;
        // One bomb in each row is marked, so this equals the number of rows: 2 rows of 4 give 8
        // bombs and 2 marks.
        int centres;
    };
    for (Case c : {Case{3, 3, 9, 3}, Case{1, 1, 1, 1}, Case{2, 4, 8, 2}}) {
        SCOPED_TRACE(std::to_string(c.rows) + "x" + std::to_string(c.inRow));
        Kelvo::AirStrikeAbilitySetupBase setup;
        setup.explosionRows = c.rows;
        setup.explosionsInRow = c.inRow;
        // The player looks along +z from the origin at a point 20 m ahead.
        const auto points = AirStrikeAbility::CarpetPoints(setup, {0, 0, 0}, {0, 0, 20});
        ASSERT_EQ(points.size(), c.bombs);
        EXPECT_EQ(std::count_if(points.begin(), points.end(), [](const AirStrikeTarget& t) { return t.centre; }),
                  c.centres);
        // Each point is divided by the count as it is added, so the sum is already the average.
        Vector3 mean(0);
        for (const auto& point : points) mean += point.point / static_cast<float>(points.size());
        EXPECT_NEAR(glm::distance(mean, Vector3(0, 0, 20)), 0, 1e-4f) << "the carpet is centred on its point";
        // With an odd number in a row the marked column lies on the line of sight at x = 0. With 4
        // no column falls on that line, and the marked one is a metre to its side at x = -1.
        for (const auto& point : points)
            if (point.centre) EXPECT_NEAR(point.point.x, c.inRow % 2 ? 0.0f : -1.0f, 1e-4f) << "a column across z";
    }
}

/// An air strike of the mission's enemies, as auto-play weighs it.
class AirStrikeAutoPlayTest : public EnemyTest {
protected:
    // The ability item is built on this hero, so the hero lets go of its items before the base
    // fixture takes the world down.
    void TearDown() override {
        hero->DropItems();
        EnemyTest::TearDown();
    }
    Ref<AirStrikeAbility> Strike(const Ref<Kelvo::ZombieSpawner>& spawner) {
        auto holder = New<Kelvo::AbilityReferenceHolder>();
        // The strike counts enemies through the spawner's own targeting, so adding a zombie to
        // that spawner is enough for the strike to see it.
        holder->alienTargeting = spawner->alienTargeting();
        auto definition = New<Kelvo::AirstrikeAbilityDefinition>();
        definition->abilitySetup = New<Kelvo::AirStrikeAbilitySetupBase>();
        Kelvo::AbilityItemSetup item;
        item.id = "Strike";
        item.definition = definition;
        item.config = TablesTests::Filled<Kelvo::AbilityDamageConfig>(
            {{"itemLevel", "cardId", "cardCount", "softCost", "power", "rechargeTime", "damage"},
             {"1", "", "0", "0", "1", "10", "50"}});
        auto strike = Make("Strike")->AddComponent<AirStrikeAbility>();
        // Init comes last, once the holder, the definition with its setup and the config row are
        // filled in.
        strike->Init(holder, New<Kelvo::DamageAbilityItem>(*hero, item), nullptr);
        return strike;
    }

    Ref<ItemsTests::TestHero> hero = New<ItemsTests::TestHero>();
};

TEST_F(AirStrikeAutoPlayTest, AutoPlayHoldsTheStrikeUntilFiveEnemiesLive) {
    auto spawner = Make("Spawner")->AddComponent<Kelvo::ZombieSpawner>();
    auto strike = Strike(spawner);
    std::vector<Ref<Zombie>> enemies;
    for (int i = 0; i < 5; ++i) {
        enemies.push_back(MakeBody("Walker", {static_cast<float>(i), 0, 10}).health->AddComponent<Zombie>());
        spawner->Add(enemies.back());
        // Asked after each enemy is added, so four living still give no and the fifth turns the
        // answer to yes.
        EXPECT_EQ(strike->CanBeUsedByAutoPlay(), i == 4) << i + 1 << " living";
    }
    // The test does not take the dead enemy out of the spawner, so the answer has to depend on who
    // is alive and not on how many were added.
    enemies.front()->destroyableObject()->DoDamage(Hit(1000));
    EXPECT_FALSE(strike->CanBeUsedByAutoPlay()) << "one of the five died";
}

TEST(GrenadeScatterTest, FurtherGrenadesLandInMirroredPairsAboutTheAim) {
    const Vector3 aim(0, 0, 10);
    for (int count = 1; count <= 4; ++count) {
        SCOPED_TRACE(count);
        const auto points = GrenadeThrowAbility::ScatterPoints(aim, 2.0f, count);
        ASSERT_EQ(static_cast<int>(points.size()), count);
        EXPECT_EQ(points[0], aim) << "the first goes to the aim point";
        for (const auto& point : points) {
            EXPECT_LE(glm::distance(point, aim), 2.0f + 1e-4f);
            EXPECT_FLOAT_EQ(point.y, aim.y) << "laid flat";
        }
        // Two points mirrored about the aim add up to twice the aim: (1, 0, 11) and (-1, 0, 9)
        // give (0, 0, 20). Checking the sum leaves the direction of the pair open. Below three
        // grenades there is no pair to compare.
        if (count >= 3)
            EXPECT_NEAR(glm::length(points[1] + points[2] - 2.0f * aim), 0, 1e-4f) << "mirror of the second";
    }
    EXPECT_TRUE(GrenadeThrowAbility::ScatterPoints(aim, 2, 0).empty());
}

class LaunchPointTest : public EnemyTest {};

// The launch point is picked in order: the muzzle of a launcher that is rented out, then the throw
// point, then a spot worked out from the view. The test takes these away one after another.
TEST_F(LaunchPointTest, ThrowsLeaveTheLauncherInTheHandAndTheThrowPointOnceItIsBackInItsPool) {
    auto camera = Make("Camera", {0, 1.6f, 0});
    auto throwPoint = Make("Throw point", {0.3f, 1.4f, 0.5f});
    auto launcher = Make("Launcher", {-0.3f, 1.3f, 0.6f})->AddComponent<Kelvo::GrenadeLauncher>();
    auto muzzle = Engine::GameObject::Create("Muzzle", &launcher->transform());
    // The launcher stands at z = 0.6, so the muzzle comes out at z = 1.0 in the world.
    muzzle->transform().SetLocalPosition({0, 0, 0.4f});
    Set(*launcher, "launchPoint", Ref<Engine::Transform>(&muzzle->transform()));
    using Kelvo::ThrowAiming;
    const Engine::Transform& view = camera->transform();
    // Renting is what puts the launcher in the hand. The pointer stays valid after the return
    // below, so the choice must rest on this state and not on the pointer being set.
    launcher->OnRented();
    EXPECT_NEAR(glm::distance(ThrowAiming::LaunchPoint(launcher.get(), &throwPoint->transform(), view),
                              Vector3(-0.3f, 1.3f, 1.0f)),
                0, 1e-4f)
        << "the muzzle of the launcher in the hand";
    // The pool takes the launcher back to where it keeps its objects; a throw during a reload comes after.
    launcher->OnReturned();
    // Far below the scene, so a launch point wrongly taken from the returned launcher misses by
    // some 50 m.
    launcher->transform().SetPosition({0, -50, 0});
    EXPECT_NEAR(glm::distance(ThrowAiming::LaunchPoint(launcher.get(), &throwPoint->transform(), view),
                              Vector3(0.3f, 1.4f, 0.5f)),
                0, 1e-4f)
        << "not from where the pool keeps it";
    // From an eye at (0, 1.6, 0) looking along +z this is 0.2 m to the side, 0.2 m down and 0.4 m
    // ahead.
    EXPECT_NEAR(glm::distance(ThrowAiming::LaunchPoint(nullptr, nullptr, view), Vector3(0.2f, 1.4f, 0.4f)), 0, 1e-4f)
        << "just before the eye without either";
}

class ExplosionTest : public EnemyTest {
protected:
    /// A body of 1000 HP with a 1 m torso, on the enemies' side or the player's.
    Ref<DestroyableObject> Body(const char* name, Vector3 at, bool ally) {
        auto root = Make(name, at);
        if (ally)
            root->AddComponent<AllyEntity>();
        else
            root->AddComponent<TestEntity>();
        auto torso = Engine::GameObject::Create("Torso", &root->transform());
        // The box spans y from 0.5 to 1.5 and reaches 0.2 m in front of the root, so a body at z =
        // 0.5 has its near face at 0.3.
        torso->transform().SetLocalPosition({0, 1, 0});
        torso->AddComponent<Engine::BoxCollider>()->SetSize({0.6f, 1, 0.4f});
        auto health = root->AddComponent<DestroyableObject>();
        health->SetParts({torso->AddComponent<DestroyablePart>()});
        Set(*health, "maxHP", 1000.0f);
        // Raising maxHP does not by itself fill the body; the refill to the full share brings the
        // actual HP up to 1000.
        health->Refill(1);
        return health;
    }
};

TEST_F(ExplosionTest, ABlastFallsOffWithDistanceAndSparesTheSourcesSideAtFriendlyRateZero) {
    // The torsos' near faces lie 0.3 m, 2 m and 2.5 m from the centre: a tenth, two thirds and 0.83 of the radius.
    auto near = Body("Near", {0, 0, 0.5f}, false);
    auto middle = Body("Middle", {0, 0, 2.2f}, false);
    auto far = Body("Far", {0, 0, 2.7f}, false);
    // The nearest corner of this torso is about 0.78 m from the centre, a quarter of the radius
    // and well within the full band. Untouched HP can therefore come from the side alone, not from
    // distance.
    auto ally = Body("Ally", {0.8f, 0, -0.8f}, true);
    // The source is on the player's side, which makes the ally friendly and the other three bodies
    // opponents.
    auto source = Make("Source")->AddComponent<AllyEntity>();
    auto blast = Make("Blast")->AddComponent<Kelvo::DamageExplosion>();
    blast->damage = 100;
    blast->explosionRadius = 3;
    blast->friendlyDamageRate = 0;
    Frames(1);
    blast->ExplodeAtPlace({0, 1, 0}, source, Kelvo::ElementType::None, DamageInfo::Explosive);
    EXPECT_FLOAT_EQ(near->actualHP(), 900) << "in full near the centre";
    EXPECT_FLOAT_EQ(middle->actualHP(), 950) << "half between the full band and the edge";
    EXPECT_FLOAT_EQ(far->actualHP(), 975) << "a quarter at the edge";
    EXPECT_FLOAT_EQ(ally->actualHP(), 1000) << "the player's side is spared";
}

TEST_F(ExplosionTest, NoSideOnEitherEndIsOneSideAndABodyIsStruckThroughTheLastColliderMet) {
    auto blast = Make("Blast")->AddComponent<Kelvo::DamageExplosion>();
    blast->friendlyDamageRate = 0.5f;
    blast->opponentDamageRate = 1;
    struct Case {
        Kelvo::GameFaction source, target;
        // The relative distance is a share of the radius, and the factor is the side's rate times
        // the band's share. On the same side at 0.8 that is 0.5 * 0.5 = 0.25, and at 0.85 it is
        // 0.5 * 0.25 = 0.125. Two equal sides take the friendly rate, None with None included,
        // while Allies on None take the opponent rate.
        float relative, factor;
    };
    using Kelvo::GameFaction;
    for (Case c : {Case{GameFaction::None, GameFaction::None, 0.6f, 0.5f},
                   Case{GameFaction::Allies, GameFaction::Enemies, 0.7f, 0.5f},
                   Case{GameFaction::Enemies, GameFaction::Enemies, 0.8f, 0.25f},
                   Case{GameFaction::Enemies, GameFaction::Enemies, 0.85f, 0.125f},
                   Case{GameFaction::Allies, GameFaction::None, 0.2f, 1}})
        EXPECT_FLOAT_EQ(blast->DamageFactor(c.source, c.target, c.relative), c.factor)
            << static_cast<int>(c.source) << " on " << static_cast<int>(c.target) << " at " << c.relative;

    // A torso within the full band and a leg out at the edge: the leg, met last, decides the band.
    auto body = Body("Body", {0, 0, 0.9f}, false);
    auto leg = Engine::GameObject::Create("Leg", &body->transform());
    // In the world the leg is centred at z = 2.6 with its near face at 2.5, which is 0.83 of the
    // radius and so in the quarter band. The torso is about 0.76 m away.
    leg->transform().SetLocalPosition({0, 0.2f, 1.7f});
    leg->AddComponent<Engine::BoxCollider>()->SetSize({0.2f, 0.2f, 0.2f});
    // SetParts is given the whole list, so the torso's part is passed again next to the leg's.
    body->SetParts({body->destroyableParts()[0], leg->AddComponent<DestroyablePart>()});
    blast->damage = 100;
    blast->explosionRadius = 3;
    Frames(1);
    // A blast without a source counts as another side than the body's, so the rate is 1 and the
    // damage 100 * 0.25 = 25. Striking both parts would cost 125.
    blast->ExplodeAtPlace({0, 0.2f, 0}, {}, Kelvo::ElementType::None, DamageInfo::Explosive);
    EXPECT_FLOAT_EQ(body->actualHP(), 975) << "struck once, at the leg's quarter";
}

}  // namespace
}  // namespace MissionTests

namespace MissionTests {
namespace {

using Kelvo::BigBoomAbility;
using Kelvo::RocketAbility;

TEST(RocketVolleyTest, MissilesAlternateSidesFromTheStartSideAndTheFanHasNoWidthAtAStepOfZero) {
    struct Case {
        int side, index;
        // The sign follows side plus index: an even sum gives 1 and an odd one -1, so side 1 with
        // missile 3 is back at 1.
        float x;
    };
    for (Case c : {Case{0, 0, 1}, Case{0, 1, -1}, Case{0, 2, 1}, Case{1, 0, -1}, Case{1, 1, 1}, Case{1, 3, 1}}) {
        const Vector3 offset = RocketAbility::LaunchOffset(c.side, c.index);
        EXPECT_FLOAT_EQ(offset.x, c.x) << "side " << c.side << " missile " << c.index;
        EXPECT_FLOAT_EQ(offset.y, 0.25f);
    }
    // The first two missiles fly straight and the next two turn one step to either side.
    EXPECT_FLOAT_EQ(RocketAbility::FanTurn(10, 0), 0);
    EXPECT_FLOAT_EQ(RocketAbility::FanTurn(10, 1), 0);
    EXPECT_FLOAT_EQ(RocketAbility::FanTurn(10, 2), 10);
    EXPECT_FLOAT_EQ(RocketAbility::FanTurn(10, 3), -10);
    EXPECT_FLOAT_EQ(RocketAbility::FanTurn(0, 5), 0);
    EXPECT_FLOAT_EQ(RocketAbility::TrailRate(20), 5);
    EXPECT_TRUE(std::isfinite(RocketAbility::TrailRate(0))) << "a target touching the launch point";
}

/// A rocket ability set up for a barrage, with the mission's pool of missiles, a camera and a field of no enemies.
class RocketBarrageTest : public EnemyTest {
protected:
    void TearDown() override {
        hero->DropItems();
        EnemyTest::TearDown();
    }
    // Builds the ability with its surroundings. The services are bound before the pool is given
    // their container, and the prefab is added after that, so missiles from the pool can be
    // injected. The spawner stays empty, which leaves the targeting nothing to find.
    Ref<Kelvo::RocketAbility> Barrage(int rockets) {
        pool = Make("Pool")->AddComponent<Kelvo::KelvoPool>();
        // The services the missiles and their blasts are injected with.
        auto services = New<Engine::Container>();
        services->Bind(Make("Sounds")->AddComponent<Tarnwick::Core::SoundsManager>());
        services->Bind(Make("Player")->AddComponent<Kelvo::PlayerController>());
        services->Bind(Make("Particles")->AddComponent<Kelvo::ParticlesSystem>());
        pool->Construct({}, services);
        auto missile = Make("Missile");
        missile->AddComponent<Kelvo::DamageExplosion>();
        auto prefab = missile->AddComponent<Kelvo::Missile>();
        // The prefab is a pattern for the pool's missiles and is switched off so that it takes no
        // part in the scene itself.
        missile->SetActive(false);
        pool->AddPrefabToPool(prefab, "");
        // Only the camera's place and facing are read: it looks along +z from eye height.
        auto view = Make("View", {0, 1.6f, 0});
        view->SetActive(false);
        auto holder = New<Kelvo::AbilityReferenceHolder>();
        holder->mainPool = pool;
        holder->gameCamera = view->AddComponent<Kelvo::GameCamera>();
        holder->alienTargeting = New<Kelvo::AlienTargeting>(Make("Spawner")->AddComponent<Kelvo::ZombieSpawner>());
        auto setup = New<Kelvo::RocketAbilitySetup>();
        setup->barrage = true;
        setup->rocketsAmount = rockets;
        auto definition = New<Kelvo::RocketAbilityDefinition>();
        definition->abilitySetup = setup;
        Kelvo::AbilityItemSetup item;
        item.id = "Volley";
        item.definition = definition;
        item.config = TablesTests::Filled<Kelvo::AbilityDamageConfig>(
            {{"itemLevel", "cardId", "cardCount", "softCost", "power", "rechargeTime", "damage"},
             {"1", "", "0", "0", "1", "10", "50"}});
        auto rocket = Make("Rocket")->AddComponent<Kelvo::RocketAbility>();
        rocket->Init(holder, New<Kelvo::DamageAbilityItem>(*hero, item), nullptr);
        return rocket;
    }
    /// Where the missiles in flight are headed.
    std::vector<Vector3> Aims() const {
        std::vector<Vector3> aims;
        // Missiles in use are found beneath the pool's own object, and the flying check leaves out
        // those that are idle.
        for (const auto& missile : pool->GetComponentsInChildren<Kelvo::Missile>())
            if (missile->flying()) aims.push_back(missile->targetPosition());
        return aims;
    }

    Ref<ItemsTests::TestHero> hero = New<ItemsTests::TestHero>();
    Ref<Kelvo::KelvoPool> pool;
};

TEST_F(RocketBarrageTest, ABarrageThatFindsNoTargetFliesStraightAheadOfTheViewAsASalvoDoes) {
    auto rocket = Barrage(2);
    Frames(1);
    rocket->DoAbility();
    auto aims = Aims();
    ASSERT_EQ(aims.size(), 1u) << "the first missile leaves at once";
    Frames(12);
    // Only an aim that differs from the first is added, so a first missile still in flight is not
    // counted twice. The loop runs over a fresh list, so growing aims does not disturb it.
    for (const Vector3& aim : Aims())
        if (glm::distance(aim, aims.front()) > 1e-3f) aims.push_back(aim);
    ASSERT_EQ(aims.size(), 2u) << "the second leaves after the barrage's pause";
    for (const Vector3& aim : aims) {
        EXPECT_NEAR(aim.z, 1, 1e-3f) << "a metre ahead of where it left, not at a point of an earlier flight";
        // Eye height 1.6 plus the launch offset of 0.25.
        EXPECT_NEAR(aim.y, 1.85f, 1e-3f);
    }
    // The test does not fix which side fires first, so it compares the two as mirror images and
    // then checks the distance.
    EXPECT_NEAR(aims[0].x, -aims[1].x, 1e-3f) << "from either side of the view";
    EXPECT_NEAR(std::abs(aims[0].x), 1, 1e-3f);
    // The streamed text is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST(BigBoomDropTest, UnderARoofTheDropSlidesTowardsTheCamerasLineUntilTheGroundIsNearTheTargetsHeight) {
    const Vector3 camera(0, 0, 0), forward(0, 0, 1), target(20, 0, 30);
    struct Case {
        const char* what;
        // A count of 99 outlasts the slide, which then ends on the camera's line at x = 0 and does
        // not cross it.
        int roofSteps;  // the first casts meet a roof 6 m up
        float x;
    };
    for (Case c : {Case{"clear at the first step", 0, 18}, Case{"roof over two steps", 2, 12},
                   Case{"roof all the way", 99, 0}}) {
        int casts = 0;
        // The probe answers by the number of calls, not by place: the first roofSteps calls report
        // 6 and later ones 0, the target's own height. The counter is declared inside the loop, so
        // each case starts afresh.
        const auto ground = [&](Vector3) -> std::optional<float> { return ++casts <= c.roofSteps ? 6.0f : 0.0f; };
        const Vector3 drop = BigBoomAbility::FindClearSpot(target, camera, forward, ground);
        EXPECT_NEAR(drop.x, c.x, 1e-4f) << c.what;
        // The slide is sideways only; the distance along the view stays that of the target.
        EXPECT_FLOAT_EQ(drop.z, 30) << c.what;
    }
    // A probe that meets nothing stops the slide at once.
    EXPECT_NEAR(BigBoomAbility::FindClearSpot(target, camera, forward, [](Vector3) { return std::nullopt; }).x, 18,
                1e-4f);
}

TEST(BigBoomDropTest, WithoutAGroupTheBombFallsAheadOrShortOfTheFirstObstacle) {
    const Vector3 camera(0, 0, 0), ahead(0, 0, 15);
    EXPECT_FLOAT_EQ(BigBoomAbility::ShortOfObstacle(camera, ahead, std::nullopt).z, 15);
    EXPECT_FLOAT_EQ(BigBoomAbility::ShortOfObstacle(camera, ahead, 10.0f).z, 7.5f) << "2.5 m before it";
    // Taking 2.5 from 4 would leave 1.5, so the floor of 0.7 * 4 = 2.8 applies. At 10 the floor is
    // 7 and the plain 7.5 stands.
    EXPECT_FLOAT_EQ(BigBoomAbility::ShortOfObstacle(camera, ahead, 4.0f).z, 2.8f) << "never under 70 percent";
    EXPECT_FLOAT_EQ(BigBoomAbility::TrailRate(16.25f, 5), 100.0f / 15);
    // The line above shows 1.25 being taken off the height, since 16.25 gives 100 / 15. These
    // heights would make that divisor zero or negative, yet the rate must stay finite and
    // positive.
    for (float height : {1.25f, 0.0f, -20.0f}) {
        const float rate = BigBoomAbility::TrailRate(height, 5);
        EXPECT_TRUE(std::isfinite(rate) && rate > 0) << "a target far above the camera, " << height;
    }
}

class BeamTest : public EnemyTest {};

TEST_F(BeamTest, TheImpactShrinksAwayWhenTheSweepEndsAndIsWholeAgainForTheNextUse) {
    auto beam = Make("Beam");
    auto impact = Engine::GameObject::Create("Impact", &beam->transform());
    auto component = beam->AddComponent<Kelvo::BeamAbilityComponent>();
    Set(*component, "particleTransform", impact);
    auto finish = component->StartRoutine(component->AnimationFinish());
    // Six frames are 0.2 s, which catches the scale partway: already under 0.7 but not yet gone.
    Frames(6);
    EXPECT_LT(impact->transform().localScale().x, 0.7f) << "shrinking";
    EXPECT_GT(impact->transform().localScale().x, 0.01f);
    Frames(10);
    EXPECT_FALSE(finish.IsRunning());
    // The routine has to restore the scale as it ends; left near zero, the impact would be
    // invisible at the next use.
    EXPECT_FLOAT_EQ(impact->transform().localScale().x, 1) << "ready for the next sweep";
}

TEST_F(BeamTest, TheBeamLandsOnSolidGroundElseOnTheWalkableMeshAndNowhereOverAVoid) {
    // Walkable ground that the beam's downward ray does not meet, as the streets have, with a crate on it.
    auto ground = Make("Ground", {0, -0.5f, 0});
    // On this layer the ground is passed over by the beam's ray while the navigation mesh still
    // covers it. Its top is at y = 0.
    ground->SetLayer(Kelvo::KelvoLayers::shootableObstacle);
    ground->AddComponent<Engine::BoxCollider>()->SetSize({20, 1, 20});
    Make("Crate", {4, 0.5f, 4})->AddComponent<Engine::BoxCollider>()->SetSize({1, 1, 1});
    // The surface is added after the ground and the crate, and a frame runs before the first query
    // needs the mesh.
    Make("Navigation")->AddComponent<Engine::NavMeshSurface>();
    Frames(1);
    const auto onCrate = Kelvo::BeamAbility::PointOfImpact({4, 1, 4});
    ASSERT_TRUE(onCrate);
    EXPECT_NEAR(onCrate->y, 1, 1e-3f) << "on what the ray meets first";
    const auto onMesh = Kelvo::BeamAbility::PointOfImpact({-3, 1, 2});
    ASSERT_TRUE(onMesh) << "the walkable ground without colliders of its own";
    // The ray finds nothing here, so the point comes from the mesh, which follows the ground only
    // roughly; hence the wide tolerance.
    EXPECT_NEAR(glm::distance(*onMesh, Vector3(-3, 0, 2)), 0, 0.3f);
    // The ground reaches 10 m from the origin each way, so at 60 neither the ray nor the mesh has
    // an answer.
    EXPECT_FALSE(Kelvo::BeamAbility::PointOfImpact({60, 1, 60})) << "over a void";
}

}  // namespace
}  // namespace MissionTests

namespace MissionTests {
namespace {

class BackstabTest : public EnemyTest {};

TEST_F(BackstabTest, AStabLandsATenthOfASecondLaterAndMarksALethalVictimDoomedAtOnce) {
    auto ability = Make("Backstab")->AddComponent<Kelvo::BackstabAbility>();
    auto weak = MakeBody("Weak", {0, 0, 8});
    auto strong = MakeBody("Strong", {2, 0, 8});
    auto weakEnemy = weak.health->AddComponent<TestEntity>();
    auto strongEnemy = strong.health->AddComponent<TestEntity>();
    Set(*strong.health, "maxHP", 1000.0f);
    strong.health->Refill(1);
    // Between the two bodies: more than the weak one's 100 HP and far less than the strong one's
    // 1000.
    ability->damage = 150;
    Frames(1);
    EXPECT_FALSE(ability->BackStab(Ref<IGameEntity>())) << "no victim, no stab";
    EXPECT_TRUE(ability->BackStab(weakEnemy));
    EXPECT_TRUE(ability->BackStab(strongEnemy));
    EXPECT_FLOAT_EQ(weak.health->actualHP(), 100) << "the blow is still on its way";
    // The death is planned in the call itself, before a frame has run, by weighing the damage
    // against the HP left.
    EXPECT_TRUE(weak.health->havePlannedDeath()) << "so a quick series passes the victim over";
    EXPECT_FALSE(strong.health->havePlannedDeath());
    // Four frames are 0.133 s, just past the delay of 0.1 s; three would land right on it.
    Frames(4);
    EXPECT_FALSE(weak.health->isAlive());
    EXPECT_FLOAT_EQ(strong.health->actualHP(), 850) << "a survivor takes the damage once";
}

}  // namespace
}  // namespace MissionTests

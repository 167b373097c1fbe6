/*
 * Checks how elite and boss enemies deal, filter, reflect and answer damage, and how they show it.
 * Enemy() wraps a behaviour in a ZombieType and begins a life with Preset, and the tests then talk
 * to the behaviour that the zombie hands back. Combatant() builds bystanders of either side, and
 * Lost() reads what a blast or a reflected hit took from them. Deaths, blasts and reflected hits
 * play out over frames of the virtual clock, so tests run Frames() between causing them and
 * checking the outcome.
 */
#include "EnemyFixture.h"
#include "engine/render/Material.h"
#include "engine/world/rendering/MeshRenderer.h"
#include "game/mission/effects/damage/DamageEffects.h"
#include "game/mission/enemies/Zombie.h"
#include "game/mission/enemies/ZombieType.h"
#include "game/mission/enemies/behaviours/bloater/BloaterBehaviour.h"
#include "game/mission/enemies/behaviours/elite/KamikazeBehaviour.h"
#include "game/mission/enemies/bosses/BloaterBossBehaviour.h"
#include "game/mission/enemies/bosses/EliteRiotBossBehaviour.h"
#include "game/mission/enemies/bosses/ShadowBossBehaviour.h"
#include "game/mission/runtime/Map.h"
#include "game/mission/runtime/MissionSetting.h"

namespace MissionTests {
namespace {

/// A combatant of the player's side: what a blast aimed at the player hurts and what a reflected hit goes back to.
class TestAlly : public Engine::Component, public IGameEntity {
public:
    static void Describe(Engine::Type<TestAlly>& type) {
        type.Name("MissionTests::TestAlly").Base<Engine::Component>().Interface<IGameEntity>();
    }
    // Looked up at each call, so the health may be added after this component, as Combatant()
    // does.
    Ref<DestroyableObject> destroyableObject() const override { return GetComponent<DestroyableObject>(); }
    GameFaction gameFaction() const override { return GameFaction::Allies; }
};
KELVO_REGISTER(TestAlly);

/// Enemies of one behaviour, alone on a map without navigation: their health, their rules and what they hit.
class EliteAndBossTest : public EnemyTest {
protected:
    void SetUp() override {
        EnemyTest::SetUp();
        map = Make("Map")->AddComponent<Map>();
        // Set casts the field to the type of the value without a check, so missionSetting has to
        // be declared as exactly a Ref<MissionSetting>.
        Set(*map, "missionSetting", Make("Mission")->AddComponent<MissionSetting>());
    }

    /// An enemy of the behaviour with the health, its life begun at the place.
    template <class T>
    std::pair<Ref<Zombie>, Ref<T>> Enemy(
        Ref<T> behaviour, float health, Vector3 at = Vector3(0),
        ZombieType::EnemyCharacterType character = ZombieType::EnemyCharacterType::Elite) {
        // Each call makes a kind of its own, so changing the health or character for one enemy
        // can't reach another in the same test.
        auto kind = New<ZombieType>();
        kind->health = health;
        kind->enemyCharacterType = character;
        kind->behaviour = behaviour;
        auto object = Make("Enemy", at);
        object->AddComponent<DestroyableObject>();
        auto zombie = object->AddComponent<Zombie>();
        zombie->Preset(at, kind, map, ElementType::None, nullptr);
        // The behaviour is read back from the zombie instead of returning the argument, so the
        // checks look at the one this life runs. As<T>() gives it back in its concrete type, which
        // the tests need for its own getters.
        return {zombie, zombie->behaviour().As<T>()};
    }

    /// A body of 1000 HP of a side at the place, a box a metre across and two high, that blasts find.
    template <class Side>
    Body Combatant(const char* name, Vector3 at) {
        auto root = Make(name, at);
        // The root stays inactive while it is put together, so its components come to life at the
        // SetActive(true) below with the hit area and its list of parts already in place.
        root->SetActive(false);
        root->AddComponent<Side>();
        auto box = Engine::GameObject::Create("Torso", &root->transform());
        // The box is centred one metre up and is two metres high, so it spans 0 to 2 m above the
        // root and half a metre to either side. A body placed 3.9 m away therefore has its near
        // face at 3.4 m.
        box->transform().SetLocalPosition({0, 1, 0});
        box->AddComponent<Engine::BoxCollider>()->SetSize({1, 2, 1});
        Body body;
        body.torso = box->AddComponent<DestroyablePart>();
        body.health = root->AddComponent<DestroyableObject>();
        body.health->SetParts({body.torso});
        root->SetActive(true);
        // The maximum is set before the refill because Refill takes a share of it. In the other
        // order the body could begin below 1000, and Lost() would count damage that nobody dealt.
        body.health->maxHP(1000);
        body.health->Refill(1);
        return body;
    }
    Body Ally(Vector3 at) { return Combatant<TestAlly>("Ally", at); }

    // Measured from the maximum, so it is the damage since the last full refill, not that of the
    // last hit alone.
    static float Lost(const Body& body) { return body.health->maxHP() - body.health->actualHP(); }

    Ref<Map> map;
};

TEST_F(EliteAndBossTest, AKamikazeHurtsThePlayersSideMostWhenItBlowsItselfUpAndTheEnemiesMostWhenShotDown) {
    struct Case {
        const char* how;
        bool selfDestruction;
        int32_t type;
        float allyLoss, enemyLoss;
    };
    // Bodies lie at the blast's edge, a quarter of the blast: 100 self-destructing, 200 shot down.
    for (const Case& c : {Case{"blown up at the player", true, DamageInfo::Explosive, 100 * 1.0f / 4, 100 * 0.5f / 4},
                          Case{"shot down", false, DamageInfo::Common, 200 * 0.5f / 4, 200 * 1.0f / 4},
                          Case{"killed outright", false, DamageInfo::InstantKill, 0, 0}}) {
        // The primary damage belongs to a self-destruction and the secondary one to being shot
        // down, and the minor and major rates change sides between the two. Blown up, the ally
        // loses 100 * 1 / 4 = 25 and the other enemy 12.5; shot down, they lose 200 * 0.5 / 4 = 25
        // and 50. The ally's loss is the same both times, so the enemy's loss is what tells the
        // two apart.
        auto tuned = New<KamikazeBehaviour>();
        tuned->primaryDamage = 100;
        tuned->secondaryDamage = 200;
        tuned->minorDamage = 0.5f;
        tuned->majorDamage = 1;
        auto [kamikaze, behaviour] = Enemy(tuned, 50);
        ASSERT_TRUE(behaviour && behaviour->explosive()) << c.how;
        EXPECT_EQ(behaviour->explosionRadius(), 4);
        // The two bodies stand equally far away on opposite sides, so distance weakens the blast
        // alike for both and the losses differ by the rates alone.
        const Body ally = Ally(Vector3(3.9f, 0, 0));
        const Body other = Combatant<TestEntity>("Other enemy", Vector3(-3.9f, 0, 0));
        DamageInfo death;
        // Either amount is far above the 50 HP, so the kamikaze dies in all three cases. What
        // differs is the type of the hit and whom it comes from: the kamikaze itself or the ally.
        death.damageAmount = c.selfDestruction ? std::numeric_limits<float>::max() : 1000;
        death.type = c.type;
        death.damageFrom = c.selfDestruction ? Ref<IGameEntity>(kamikaze) : Ref<IGameEntity>(ally.health->owner());
        kamikaze->destroyableObject()->DoDamage(death);
        Frames(2);
        EXPECT_FALSE(kamikaze->isAlive()) << c.how;
        // An instant kill ends the life without a blast, which is why that row expects no loss on
        // either side.
        EXPECT_EQ(kamikaze->dieParams.explode, c.type != DamageInfo::InstantKill) << c.how;
        EXPECT_FLOAT_EQ(Lost(ally), c.allyLoss) << c.how;
        EXPECT_FLOAT_EQ(Lost(other), c.enemyLoss) << c.how;
        // The next case puts new bodies in the same places. These have to go at once, or they
        // would still stand in its blast.
        for (auto* object : {&kamikaze->gameObject(), &ally.health->gameObject(), &other.health->gameObject()})
            Engine::DestroyImmediate(*object);
    }
}

// The same object lives twice through Preset, as an enemy from a pool does. The splash is added at
// the start of a life and taken off after the death; if it stayed, the second life would begin
// with three effects instead of two.
TEST_F(EliteAndBossTest, ABloatersSplashLeadsItsEnemysHitEffectsForOneLifeAndNeverStacks) {
    auto kind = New<ZombieType>();
    kind->health = 100;
    auto bloater = New<BloaterBehaviour>();
    Set(*bloater, "bloaterResources", New<BloaterBehaviourResources>());
    kind->behaviour = bloater;
    auto object = Make("Bloater");
    object->AddComponent<DestroyableObject>();
    auto effects = object->AddComponent<DamageEffects>();
    // One effect of the enemy's own is there from the start, to show that the clean-up removes the
    // splash and nothing else.
    DamageEffects::DamageEffect authored;
    authored.damageType = DamageInfo::Common;
    effects->effects.push_back(authored);
    auto zombie = object->AddComponent<Zombie>();
    // The splash is recognised by its damage type of -1, which the authored effect, of type
    // Common, can't match.
    auto splashes = [&] {
        return std::count_if(effects->effects.begin(), effects->effects.end(),
                             [](const auto& effect) { return effect.damageType == -1; });
    };
    for (int life = 0; life < 2; ++life) {
        zombie->Preset(Vector3(0), kind, map, ElementType::None, nullptr);
        Frames(1);
        ASSERT_EQ(effects->effects.size(), 2u) << "life " << life;
        EXPECT_EQ(effects->effects.front().damageType, -1) << "its splash comes first, for every kind of hit";
        EXPECT_EQ(splashes(), 1) << "life " << life;
        zombie->destroyableObject()->ForceKill();
        Frames(2);
        ASSERT_EQ(effects->effects.size(), 1u) << "the burst takes the splash off the pooled enemy";
        EXPECT_EQ(effects->effects.front().damageType, DamageInfo::Common) << "what the enemy had stays";
    }
}

// Asks the filter directly instead of dealing the hits, so neither elements nor the boss's
// remaining health enter the numbers.
TEST_F(EliteAndBossTest, TheBloaterBossTakesAFullHitOnlyFromTheBlastOfAnEnemyAndATenthOfAnyOther) {
    auto [boss, behaviour] = Enemy(New<BloaterBossBehaviour>(), 1000, Vector3(0), ZombieType::EnemyCharacterType::Boss);
    auto [walker, unused] = Enemy(New<BehaviourBase>(), 100, Vector3(6, 0, 0));
    const Body player = Ally(Vector3(0, 0, -8));
    struct Case {
        const char* what;
        int32_t type;
        Ref<IGameEntity> from;
        float dealt;
    };
    // The rows cross the type of hit with the side it comes from. An explosion or an enemy source
    // alone still gives 100 * 0.1 = 10; both together let the full 100 through.
    for (const Case& c : {Case{"a rifle shot", DamageInfo::Common, player.health->owner(), 10},
                          Case{"the player's grenade", DamageInfo::Explosive, player.health->owner(), 10},
                          Case{"an enemy's shot", DamageInfo::Common, walker, 10},
                          Case{"an enemy's blast", DamageInfo::Explosive, walker, 100}}) {
        DamageInfo hit;
        hit.damageAmount = 100;
        hit.type = c.type;
        hit.damageFrom = c.from;
        EXPECT_FLOAT_EQ(behaviour->FilterDamage(hit).damageAmount, c.dealt) << c.what;
    }
    EXPECT_FALSE(boss->destroyableObject()->isTargetable()) << "auto-aim and heroes leave it alone";
    boss->destroyableObject()->ForceKill();
    Frames(1);
    EXPECT_TRUE(boss->destroyableObject()->isTargetable());
    DamageInfo after;
    after.damageAmount = 100;
    EXPECT_FLOAT_EQ(behaviour->FilterDamage(after).damageAmount, 10) << "the filter itself is unchanged";
    // The list may keep its slots after the death, so the check is that none of them still holds a
    // function, not that the list is empty.
    EXPECT_TRUE(std::none_of(boss->damageModifiers.begin(), boss->damageModifiers.end(), [](const auto& f) {
        return static_cast<bool>(f);
    })) << "dead, it takes its filter off the enemy";
}

// Thresholds start at 900 of 1000 HP and drop by 100 with each warp. A warp moves the threshold
// one step only, however far the health has already fallen below it.
TEST_F(EliteAndBossTest, TheShadowBossShowsItselfOnlyToPlainHitsAndIsForcedToWarpOncePerThresholdCrossed) {
    auto [boss, shadow] = Enemy(New<ShadowBossBehaviour>(), 1000, Vector3(0), ZombieType::EnemyCharacterType::Boss);
    ASSERT_TRUE(shadow);
    EXPECT_FALSE(shadow->isVisible());
    EXPECT_FLOAT_EQ(shadow->nextHpTeleportation(), 900);
    auto health = boss->destroyableObject();
    // Takes the damage that should arrive and works back to the amount to send: for 300 it sends
    // 240, which the factor of 1.25 turns into 300 again.
    const auto hit = [&](float dealt, int32_t type) {
        DamageInfo info;
        info.damageAmount = dealt / 1.25f;  // an element-less hit on an element-less enemy counts a quarter more
        info.type = type;
        health->DoDamage(info);
        Frames(1);
    };
    // From 1000 to 950 HP: still above 900, so no warp is due and the check is about visibility
    // alone.
    hit(50, DamageInfo::Explosive);
    EXPECT_FALSE(shadow->isVisible()) << "a blast alone leaves it hidden";
    EXPECT_FLOAT_EQ(shadow->nextHpTeleportation(), 900);
    hit(300, DamageInfo::Common);  // 950 to 650: one warp, and the next threshold is 800
    EXPECT_FLOAT_EQ(health->actualHP(), 650);
    EXPECT_FLOAT_EQ(shadow->nextHpTeleportation(), 800);
    EXPECT_EQ(shadow->warps(), 1);
    // From 650 to 640 HP, below the 800 that the first warp left. The second warp lowers the
    // threshold to 700, which is still above the health.
    hit(10, DamageInfo::Common);  // still below the threshold: it warps again
    EXPECT_FLOAT_EQ(shadow->nextHpTeleportation(), 700);
    EXPECT_EQ(shadow->warps(), 2);
}

TEST_F(EliteAndBossTest, TheShadowBossLeansIntoItsWarpAlongTheWholeWayThere) {
    auto boss = Make("Shadow", Vector3(0));
    struct Case {
        Vector3 destination;
        float forward, right;
    } cases[] = {{{0, 0, 10}, 1, 0}, {{0, -10, 10}, 0.70710677f, 0}, {{-4, 3, 0}, 0, -0.8f}, {{0, 0, 0}, 0, 0}};
    // The result holds the forward share in x and the sideways share in y, both divided by the
    // full distance, height included. For (0, -10, 10) that is 10 / 14.14 = 0.707 forward, and for
    // (-4, 3, 0) it is -4 / 5 = -0.8 to the right. A destination equal to the boss's own place has
    // no length to divide by and must give zero.
    for (const Case& c : cases) {
        const auto direction = ShadowBossBehaviour::WarpDirection(boss->transform(), c.destination);
        EXPECT_NEAR(direction.x, c.forward, 1e-5f)
            << c.destination.x << " " << c.destination.y << " " << c.destination.z;
        EXPECT_NEAR(direction.y, c.right, 1e-5f) << c.destination.x << " " << c.destination.y << " " << c.destination.z;
    }
}

TEST_F(EliteAndBossTest, TheRiotBossSendsAShareOfAShieldHitBackToThePlayersSideOnly) {
    auto [boss, riot] = Enemy(New<EliteRiotBossBehaviour>(), 2000, Vector3(0), ZombieType::EnemyCharacterType::Boss);
    auto [walker, unused] = Enemy(New<BehaviourBase>(), 100, Vector3(6, 0, 0));
    const Body player = Ally(Vector3(0, 0, -8));
    struct Case {
        const char* from;
        Ref<IGameEntity> source;
        float reflected;
    };
    // A tenth of the 200 goes back, but to the player's side alone. A hit from another enemy or
    // without a source must cost the player nothing, and a null source must be accepted.
    for (const Case& c :
         {Case{"the player", player.health->owner(), 20}, Case{"an enemy", walker, 0}, Case{"nobody", nullptr, 0}}) {
        // Each row starts from full health, or the 20 lost in the first one would be counted again
        // in the others.
        player.health->Refill(1);
        DamageInfo hit;
        hit.damageAmount = 200;
        hit.type = DamageInfo::Common;
        hit.damageFrom = c.source;
        EXPECT_FLOAT_EQ(riot->ReflectDamageBack(hit).damageAmount, 200) << "the shield's own hit passes unchanged";
        // At 30 frames a second four frames are 0.13 s, enough for the delayed hit to land.
        Frames(4);  // the hit back lands 0.05 s later
        EXPECT_FLOAT_EQ(Lost(player), c.reflected) << c.from;
    }
}

TEST_F(EliteAndBossTest, TheRiotShieldGlowsBrighterWhileReflectingAndFadesBackToItsOwnMaterialsColour) {
    auto [boss, riot] = Enemy(New<EliteRiotBossBehaviour>(), 2000, Vector3(0), ZombieType::EnemyCharacterType::Boss);
    auto skin = Make("Skin");
    auto shield = Engine::GameObject::Create("ZombieShield", &skin->transform());
    auto renderer = shield->AddComponent<Engine::MeshRenderer>();
    auto material = New<Engine::Material>();
    // Deliberately not white, so that a fade that ends at a default white would differ from it.
    const Engine::Color authored{0.2f, 0.3f, 0.8f, 1};
    material->SetColor(authored);
    renderer->SetMesh(nullptr, {material});
    // The skin is handed over before Activate, so the shield's renderer and its material's colour
    // are there when the glow begins.
    riot->Initialize(boss, nullptr, skin->AddComponent<ZombieSkin>());
    riot->Activate();
    // Reads the colour from the renderer's overrides, where the glow is applied, not from the
    // material.
    const auto shown = [&] { return renderer->overrides().GetColor("_Color"); };
    Frames(90);  // 3 s: reflecting, at the full glow
    EXPECT_TRUE(riot->isReflectingDamage());
    EXPECT_NE(shown(), authored);
    Frames(105);  // 6.5 s: the phase and its fade back are over
    EXPECT_FALSE(riot->isReflectingDamage());
    EXPECT_EQ(shown(), authored) << "the rest colour is the shield's own, not white";
}

}  // namespace
}  // namespace MissionTests

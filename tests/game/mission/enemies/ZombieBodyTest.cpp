/*
 * Checks how an enemy's body takes damage: which part a hit belongs to, how parts and attachments
 * lose health beside their owner, when pieces come off and how they fly. It also covers what a
 * reused skin, a killer and a kind without data start from. The part tests build an enemy with
 * MakeEnemy and AddPart and then call Begin, which hands the parts their share of the health, so
 * parts have to be added before it. Other tests call static functions such as ShouldDetach and
 * ThrowDirection with plain values. Errors logged during a test are gathered in one list, which
 * several tests read as their result.
 */
#include "EnemyFixture.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/world/physics/ColliderShapes.h"
#include "game/mission/enemies/ArmorProtection.h"
#include "game/mission/enemies/EnemyKiller.h"
#include "game/mission/enemies/ZombieType.h"
#include "game/mission/enemies/animation/SpecialKindAnimators.h"
#include "game/mission/enemies/animation/ThrowAnimationSupport.h"
#include "game/mission/enemies/body/EnemyDestroyableBodyPart.h"
#include "game/mission/enemies/body/ZombieDestroyableLimb.h"
#include "game/mission/enemies/drops/DropItem.h"
#include "game/mission/enemies/drops/DropItemsInfo.h"
#include "game/mission/runtime/KelvoPool.h"

namespace MissionTests {
namespace {

/// An enemy of 100 HP with body parts on objects of their own, routed by a part manager.
class ZombieBodyTest : public EnemyTest {
protected:
    // Listening starts after the base is set up, so errors logged by the base's own set-up are not
    // in the list. Other levels are dropped, which lets tests compare the whole list with what
    // they expect.
    void SetUp() override {
        EnemyTest::SetUp();
        m_Listener = Engine::Log::Listen([this](Engine::LogLevel level, std::string_view line) {
            if (level == Engine::LogLevel::Error) errors.emplace_back(line);
        });
    }
    // The listener holds a pointer to this fixture, so it has to be taken off before the fixture
    // is gone. It goes before the base tears down, and errors logged from there on are not
    // recorded.
    void TearDown() override {
        Engine::Log::Unlisten(m_Listener);
        EnemyTest::TearDown();
    }

    struct Enemy {
        Ref<DestroyableObject> health;
        Ref<ZombieDestroyableBodyPartManager> manager;
    };

    // Health and part manager share one object, and the parts hang below it as children.
    Enemy MakeEnemy() {
        auto root = Make("Enemy");
        Enemy enemy;
        enemy.health = root->AddComponent<DestroyableObject>();
        enemy.manager = root->AddComponent<ZombieDestroyableBodyPartManager>();
        return enemy;
    }

    // The ratio is the part's share of the enemy's maximum health: 0.3 of 100 HP gives a part of
    // 30. The position is local to the enemy, and tests use it to decide which part a hit is near.
    template <class T = EnemyDestroyableBodyPart>
    Ref<T> AddPart(Enemy& enemy, const char* name, Vector3 at, float ratio) {
        auto object = Engine::GameObject::Create(name, &enemy.health->transform());
        object->transform().SetLocalPosition(at);
        auto box = object->AddComponent<Engine::BoxCollider>();
        box->SetSize(Vector3(0.2f));
        auto part = object->AddComponent<T>();
        part->collider(box);
        Set(*part, "healthRatio", ratio);
        return part;
    }

    /// Begins the enemy's life: parts collected, modifiers on, everything full.
    void Begin(Enemy& enemy) {
        // The maximum is set before Refill(1), which fills to the whole of it. The parts get their
        // health by the same call, so a ratio of 0.5 reads as 50 only once this has run.
        enemy.manager->Preset(nullptr);
        enemy.health->BeginActive();
        enemy.health->maxHP(100);
        enemy.health->Refill(1);
    }

    // Kept in the order logged. A test that counts errors twice clears the list in between.
    std::vector<std::string> errors;
    int m_Listener = 0;

    static DamageInfo HitAt(float amount, Vector3 at, int32_t type = DamageInfo::Common) {
        DamageInfo hit;
        hit.damageAmount = amount;
        hit.hitPosition = at;
        hit.type = type;
        return hit;
    }
};

// The leg holds 0.3 of 100, that is 30. The hit at 0.8 takes 10 from both leg and enemy, and the
// one at 0.9 takes 10 from the enemy alone, so the leg ends at 20 and the enemy at 80.
TEST_F(ZombieBodyTest, AHitReachesThePartNearestItWithinReachAndThePartBooksItsShare) {
    auto enemy = MakeEnemy();
    auto leg = AddPart(enemy, "Leg", {0, 0, 0}, 0.3f);
    Begin(enemy);
    ASSERT_FLOAT_EQ(leg->health(), 30);
    EXPECT_TRUE(leg->shootable());
    // Within about 0.866 of the part's middle the hit is the part's; farther off it is the body's alone.
    enemy.health->DoDamage(HitAt(10, {0.8f, 0, 0}, DamageInfo::None));
    EXPECT_FLOAT_EQ(leg->health(), 20);
    enemy.health->DoDamage(HitAt(10, {0.9f, 0, 0}, DamageInfo::None));
    EXPECT_FLOAT_EQ(leg->health(), 20);
    EXPECT_FLOAT_EQ(enemy.health->actualHP(), 80) << "the enemy takes each hit in full";
    int destroyed = 0;
    leg->PartDestroyed.Add(this, [&](const Ref<EnemyDestroyableBodyPart>&) { ++destroyed; });
    // The blow of 50 is more than the 20 the leg has left. Its health stops at zero instead of
    // going negative, and the event is raised once.
    enemy.health->DoDamage(HitAt(50, {0, 0, 0}, DamageInfo::None));
    EXPECT_FLOAT_EQ(leg->health(), 0);
    EXPECT_EQ(destroyed, 1);
    EXPECT_FALSE(leg->shootable());
    // A spent part makes a hit on its own collider harmless, even from out of reach.
    DamageInfo late = HitAt(10, {5, 0, 0}, DamageInfo::None);
    // Naming the part ties the hit to the leg without any search by distance; five units off, the
    // position alone would leave it to the body.
    late.part = leg;
    const float before = enemy.health->actualHP();
    enemy.health->DoDamage(late);
    EXPECT_FLOAT_EQ(enemy.health->actualHP(), before);
    // The refill also brings back a part that was already destroyed: the leg goes from 0 to its
    // full 30.
    enemy.health->Refill(1);
    EXPECT_FLOAT_EQ(leg->health(), 30) << "a refill of the enemy refills its parts";
}

TEST_F(ZombieBodyTest, AGuardedPartShrugsHitsOffUntilItsGuardFalls) {
    auto enemy = MakeEnemy();
    auto head = AddPart(enemy, "Head", {0, 0, 0}, 0.5f);
    // Three units from the head is beyond a part's reach, so each hit below concerns just one of
    // the two.
    auto helmet = AddPart(enemy, "Helmet", {0, 3, 0}, 0.2f);
    Set(*head, "killFirstParts", std::vector<Ref<EnemyDestroyableBodyPart>>{helmet});
    Begin(enemy);
    EXPECT_FALSE(head->shootable());
    auto critical = HitAt(40, {0, 0, 0}, DamageInfo::Critical);
    // ModifyDamage changes the hit in place, so its outcome is read from the same object: no
    // damage, marked immune, and its kind lowered.
    head->ModifyDamage(critical);
    EXPECT_EQ(critical.damageAmount, 0);
    EXPECT_TRUE(critical.immune);
    EXPECT_EQ(critical.type, DamageInfo::Common) << "a guarded part's critical hit counts as common";
    EXPECT_FLOAT_EQ(head->health(), 50);
    // The helmet holds 0.2 of 100, so a hit of 20 spends it exactly. The same hit on the head then
    // counts and leaves 50 - 20 = 30.
    enemy.health->DoDamage(HitAt(20, {0, 3, 0}, DamageInfo::None));
    EXPECT_FLOAT_EQ(helmet->health(), 0);
    enemy.health->DoDamage(HitAt(20, {0, 0, 0}, DamageInfo::None));
    EXPECT_FLOAT_EQ(head->health(), 30) << "with the helmet gone the head takes damage";
}

TEST_F(ZombieBodyTest, AnAttachmentWearsItsOwnHealthAndIsDestroyedWithIt) {
    auto enemy = MakeEnemy();
    auto helmet = AddPart<ZombieDestroyableAttachment>(enemy, "Helmet", {0, 2, 0}, 0.1f);
    // The attachment carries a health object of its own beside the part, and its 10 HP are 0.1 of
    // the enemy's 100.
    helmet->gameObject().AddComponent<DestroyableObject>();
    Begin(enemy);
    ASSERT_FLOAT_EQ(helmet->health(), 10);
    std::vector<float> booked;
    int destroyed = 0;
    helmet->PartDamaged.Add(this,
                            [&](const Ref<EnemyDestroyableBodyPart>&, float amount) { booked.push_back(amount); });
    helmet->PartDestroyed.Add(this, [&](const Ref<EnemyDestroyableBodyPart>&) { ++destroyed; });
    enemy.health->DoDamage(HitAt(4, {0, 2, 0}, DamageInfo::None));
    EXPECT_FLOAT_EQ(helmet->health(), 6);
    EXPECT_EQ(booked.size(), 2u) << "once from its own health, once after the hit";
    // Far more than the 6 left, yet the helmet is reported destroyed once. The enemy still pays in
    // full for both hits: 100 - 4 - 50 = 46.
    enemy.health->DoDamage(HitAt(50, {0, 2, 0}, DamageInfo::None));
    EXPECT_EQ(destroyed, 1);
    EXPECT_FLOAT_EQ(enemy.health->actualHP(), 46);
}

// All the cases fit one rule: a piece goes when the armour ratio is at most (attached - 1) /
// total. With 3 of 4 left the mark is 0.5, so 0.7 keeps the piece and 0.5 drops it. The last piece
// holds until the ratio is exactly 0, and with none attached nothing more can go.
TEST_F(ZombieBodyTest, ArmourPiecesComeOffInStepWithTheArmourLost) {
    const struct {
        float ratio;
        int attached, total;
        bool detaches;
    } cases[] = {{1, 4, 4, false},     {0.75f, 4, 4, true}, {0.7f, 3, 4, false}, {0.5f, 3, 4, true},
                 {0.01f, 1, 4, false}, {0, 1, 4, true},     {0, 0, 4, false}};
    for (const auto& c : cases)
        EXPECT_EQ(ZombieArmorAttachments::ShouldDetach(c.ratio, c.attached, c.total), c.detaches)
            << c.ratio << " with " << c.attached << " of " << c.total;
}

TEST_F(ZombieBodyTest, APieceIsThrownUpAroundTheWoundAndHarderByABlastThanByAHeadshot) {
    DamageInfo hit;
    hit.normal = Vector3(1, 0, 0);
    hit.force = Vector3(0, 0, 10);
    // The two zeros replace the random spread, so each direction is exact and can be compared for
    // equality.
    const auto upright = [&](int32_t type, bool headshot) {
        hit.type = type;
        hit.headshot = headshot;
        return DropItem::ThrowDirection(hit, 0, 0);
    };
    EXPECT_EQ(upright(DamageInfo::None, false), Vector3(0, 1, 0)) << "straight up at the middle of both ranges";
    // A blast passes on the whole force, 10 along z, while a critical hit passes on a fifth of it,
    // 2. A headshot adds no push and lowers the upward part to 0.7.
    EXPECT_EQ(upright(DamageInfo::Explosive, false), Vector3(0, 1, 10));
    EXPECT_EQ(upright(DamageInfo::Critical, false), Vector3(0, 1, 2));
    EXPECT_EQ(upright(DamageInfo::Common, true), Vector3(0, 0.7f, 0));
    EXPECT_EQ(upright(DamageInfo::Critical | DamageInfo::HeroAbility, false), Vector3(0, 1, 0))
        << "a combination of kinds is none of them";
}

// The material instance is kept per glow colour: asking twice for green gives the same object,
// while red gets its own with the colour written into it.
TEST_F(ZombieBodyTest, EnemiesOfOneGlowShareTheirPiecesMaterialAndADeathByHeadshotCountsItsOwn) {
    auto type = New<DropType>();
    type->material = New<Engine::Material>();
    const Engine::Color green{0, 1, 0, 1}, red{1, 0, 0, 1};
    auto first = type->GetMaterialInstance(green);
    EXPECT_EQ(type->GetMaterialInstance(green), first);
    auto other = type->GetMaterialInstance(red);
    EXPECT_NE(other, first);
    EXPECT_EQ(other->properties.GetColor("_MKGlowColor"), red);
    // Without the pieces' pool nothing flies and the burst stops at the first rent, which says why.
    auto template_ = Make("Gibs")->AddComponent<DropItem>();
    type->itemSkin = template_;
    auto info = New<DropItemsInfo>();
    info->dropTypeDeath = type;
    info->dropItemsOnDeath = 5;
    info->dropItemsOnHeadshotDeath = 1;
    auto drop = Make("Enemy")->AddComponent<ImpactDrop>();
    auto pool = Make("Pool")->AddComponent<KelvoPool>();
    DamageInfo headshot;
    headshot.headshot = true;
    drop->Killed(headshot, pool, info, nullptr);
    EXPECT_EQ(errors.size(), 1u) << "one piece asked for, even though a plain death drops five";
    // Cleared so that the plain death is counted by itself: five pieces are wanted, but a single
    // error is logged.
    errors.clear();
    drop->Killed(DamageInfo{}, pool, info, nullptr);
    EXPECT_EQ(errors.size(), 1u) << "the first failed rent ends the burst";
}

TEST_F(ZombieBodyTest, AKillerThatWaitsToBeMovedKillsOnlyOnceItHasMovedHalfAMetre) {
    auto body = MakeBody("Victim");
    body.torso->gameObject().SetLayer(30);
    auto killerObject = Make("Wreck");
    // Switched off while the component is added, so that the killer becomes active with
    // activateOnMove already set.
    killerObject->SetActive(false);
    auto killer = killerObject->AddComponent<EnemyKiller>();
    killer->activateOnMove = true;
    killerObject->SetActive(true);
    auto& collider = *body.torso->collider();
    killerObject->transform().SetPosition(Vector3(0.4f, 0, 0));
    Frames(1);
    killer->Strike(collider, nullptr);
    EXPECT_TRUE(body.health->isAlive()) << "0.4 m on it is still harmless";
    // Now 0.6 from where it started, past the half metre, so the same strike on the same collider
    // kills.
    killerObject->transform().SetPosition(Vector3(0.6f, 0, 0));
    Frames(1);
    killer->Strike(collider, nullptr);
    EXPECT_FALSE(body.health->isAlive());
    // The killer is live by now, so the layer alone decides: 30 was struck above and 0 is passed
    // over.
    auto outside = MakeBody("Elsewhere");
    outside.torso->gameObject().SetLayer(0);
    killer->Strike(*outside.torso->collider(), nullptr);
    EXPECT_TRUE(outside.health->isAlive()) << "a hit area off the killer's layers is ignored";
}

TEST_F(ZombieBodyTest, AThrowCutShortByADeathLeavesTheNextLifeReadyToThrow) {
    auto skin = Make("Skin");
    auto throwing = skin->AddComponent<ThrowAnimationSupport>();
    throwing->RippingFramePlayed();
    EXPECT_TRUE(throwing->IsLifting());
    // Asking for a new throw while one is under way logs an error and does not start it.
    throwing->Pickup();
    EXPECT_EQ(errors, std::vector<std::string>{"Previous throw hasn't ended. Cannot play throw animation yet."});
    // The animator sits on the same object as the throw support, and its Reset is what returns the
    // throw to idle.
    auto animator = skin->AddComponent<ZombieAnimator>();
    animator->Reset(nullptr, 1);
    EXPECT_TRUE(throwing->IsIdle()) << "a new life of the skin begins with no throw under way";
}

TEST_F(ZombieBodyTest, TheJetFlamesOnlyInFlightAndGrowsWithSpeedAndTakeOffIsAnnouncedOnce) {
    EXPECT_EQ(JetPackerAnimator::JetAt(0, false).emissionMultiplier, 0);
    EXPECT_EQ(JetPackerAnimator::JetAt(0, true).emissionMultiplier, 10);
    EXPECT_EQ(JetPackerAnimator::JetAt(3, true).emissionMultiplier, 30);
    EXPECT_EQ(JetPackerAnimator::JetAt(3, true).startSpeed, 3);
    auto jet = Make("Jet")->AddComponent<JetPackerAnimator>();
    std::vector<bool> heard;
    jet->FlyingChanged.Add(this, [&](bool flying) { heard.push_back(flying); });
    // The second take-off changes nothing, so nobody is told. Reset ends the flight and reports
    // that once, which gives true and then false.
    jet->TakeOff();
    jet->TakeOff();
    jet->Reset(nullptr, 1);
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

TEST_F(ZombieBodyTest, AKindWithoutItsRowFallsBackOnTheDefaultsAndTheCatalogueKeepsOrdinalOrder) {
    auto kind = New<ZombieType>();
    kind->SetIdentity("Ghoul");
    // A value put in beforehand shows that loading without a row overwrites the field with the
    // default of 50 instead of leaving it alone.
    kind->health = 400;
    kind->Load(nullptr).Forget();
    EXPECT_EQ(errors, std::vector<std::string>{"missing alien config row for Ghoul"});
    EXPECT_EQ(kind->health, 50);
    EXPECT_EQ(kind->armor, 0);
    EXPECT_EQ(kind->damage, 1);
    EXPECT_EQ(kind->movementSpeed, 1);
    EXPECT_FLOAT_EQ(kind->attackDistance, 2.75f);
    EXPECT_FLOAT_EQ(kind->attackDuration, 1.47f);
    EXPECT_TRUE(kind->behaviourSetup.empty());

    auto catalogue = New<ZombieTypesConfiguration>();
    std::vector<Ref<ZombieType>> kinds;
    for (const char* name : {"walker", "Walker", "Brute", "ZombieRunner_r"}) {
        kinds.push_back(New<ZombieType>());
        kinds.back()->SetIdentity(name);
        catalogue->AddZombieType(kinds.back());
    }
    // Adding the same kind again does not list it twice. Ordinal order puts capitals before small
    // letters, so "walker" comes last, and names differing only in case are separate kinds, in the
    // lookup too.
    catalogue->AddZombieType(kinds[1]);
    std::vector<std::string> names;
    for (const auto& listed : catalogue->zombieTypes()) names.push_back(listed->name());
    EXPECT_EQ(names, (std::vector<std::string>{"Brute", "Walker", "ZombieRunner_r", "walker"}));
    EXPECT_EQ(catalogue->GetZombieType("Walker"), kinds[1]);
    EXPECT_FALSE(catalogue->GetZombieType("WALKER"));
}

}  // namespace
}  // namespace MissionTests

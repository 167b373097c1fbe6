/*
 * Checks the life of a body's health: hits pass through modifiers and armour, may wait before
 * landing, and end in a death that is reported once. Other tests cover healing limits, forced
 * death, target marks, damage over time and hit positions that follow a part. Watch writes the
 * hits and deaths into heard, so order can be compared as text. Bodies start with 100 health, and
 * time passes only through Frames, at 30 frames a second.
 */
#include "EnemyFixture.h"
#include "engine/core/Time.h"
#include "engine/scene/Transform.h"
#include "game/mission/enemies/ArmorProtection.h"

namespace MissionTests {
namespace {

using DestroyableObjectTest = EnemyTest;

TEST_F(DestroyableObjectTest, ModifiersRunInPriorityOrderTheLastAddedFirstAndAnImmortalBodyStillSpendsItsArmour) {
    auto body = MakeBody("Enemy");
    std::vector<std::string> order;
    // Makes a modifier that records its name and returns the hit unchanged, so the order can be
    // seen without affecting the damage.
    auto note = [&order](const char* name) {
        return [&order, name](DamageInfo hit) {
            order.emplace_back(name);
            return hit;
        };
    };
    // Added first yet run last: lower numbers run earlier, and within the same number the newest
    // goes first.
    body.health->AddDamageModifier(200, note("tutorial"));
    body.health->AddDamageModifier(50, note("element, first"));
    body.health->AddDamageModifier(50, note("element, second"));
    auto armour = body.health->AddComponent<ArmorProtection>();
    armour->Preset(body.health, 30);
    body.health->isImmortal(true);
    Watch(*body.health);

    DamageInfo seen;
    body.health->HealthChanged.Add(this, [&seen](const std::optional<DamageInfo>& hit) { seen = *hit; });
    // DoDamage returns whether the hit kills, so a hit on an immortal body gives false. The armour
    // takes all 20, which leaves 30 - 20 = 10.
    EXPECT_FALSE(body.health->DoDamage(Hit(20)));
    EXPECT_EQ(order, (std::vector<std::string>{"element, second", "element, first", "tutorial"}));
    EXPECT_FLOAT_EQ(armour->actualArmor(), 10) << "armour runs before the immortality check";
    EXPECT_TRUE(seen.immune);
    EXPECT_FLOAT_EQ(seen.damageAmount, 0);
    EXPECT_FLOAT_EQ(seen.damageAbsorbed, 20);
    EXPECT_EQ(seen.part, body.torso) << "a hit naming no part lands on the first";
    EXPECT_FLOAT_EQ(body.health->actualHP(), 100);
    EXPECT_EQ(heard, std::vector<std::string>{"hit 0"});

    body.health->RemoveDamageModifier(200, nullptr);
    order.clear();
    body.health->DoDamage(Hit(1));
    EXPECT_EQ(order, (std::vector<std::string>{"element, second", "element, first"}));
}

TEST_F(DestroyableObjectTest, AKillingHitThatWaitsReportsTheKillAtOnceAndLandsLaterWithHealthBeforeDeath) {
    auto body = MakeBody("Enemy");
    Watch(*body.health);
    EXPECT_FALSE(body.health->DoDamage(Hit(30)));
    // The second argument is the wait in seconds. Health is 100 - 30 = 70, so this hit is known to
    // kill as soon as it is dealt, though health stays at 70 until it lands.
    EXPECT_TRUE(body.health->DoDamage(Hit(70, 2)));
    EXPECT_FALSE(body.torso->collider()->enabled()) << "the body leaves play with the kill, not the landing";
    EXPECT_FALSE(body.head->collider()->enabled());
    EXPECT_TRUE(body.health->havePlannedDeath());
    EXPECT_FLOAT_EQ(body.health->actualHP(), 70);
    EXPECT_FLOAT_EQ(body.health->GetFutureDamage(), 70);

    // While the death is planned nothing else lands and heals do nothing.
    EXPECT_FALSE(body.health->DoDamage(Hit(5)));
    // If this heal worked, health would rise from 70 to 100 and the waiting 70 would no longer
    // kill a body already reported as killed.
    body.health->Heal(50, false);
    EXPECT_EQ(heard, std::vector<std::string>{"hit 30"});

    Frames(45);
    EXPECT_EQ(heard, std::vector<std::string>{"hit 30"}) << "not yet due at 1.5 s";
    // Now 2.5 seconds have passed, beyond the wait of 2.
    Frames(30);
    EXPECT_EQ(heard, (std::vector<std::string>{"hit 30", "hit 70", "dead"}));
    EXPECT_FALSE(body.health->isAlive());
    EXPECT_FLOAT_EQ(body.health->healthRatio(), 0);

    body.health->DoDamage(Hit(10));
    EXPECT_EQ(heard.size(), 3u) << "a dead body takes nothing and dies once";
    EXPECT_NEAR(body.health->GetCenterPosition().y, 0, 1e-5f) << "its hit areas are off: centred on itself";
    body.health->transform().SetPosition({3, 0, 4});
    EXPECT_EQ(body.health->GetCenterPosition(), Vector3(3, 0, 4)) << "not on the world's origin";
    EXPECT_EQ(body.torso->GetCenterPoint(), body.torso->transform().position());

    // A refill also revives: half of 100 health, the planned death cleared and the hit areas
    // switched on again.
    body.health->Refill(0.5f);
    EXPECT_TRUE(body.health->isAlive() && body.health->isValid() && !body.health->havePlannedDeath());
    EXPECT_FLOAT_EQ(body.health->actualHP(), 50);
    EXPECT_TRUE(body.torso->collider()->enabled());
}

TEST_F(DestroyableObjectTest, ABodyNeverEnabledDropsAWaitingHitButStillPlansTheDeath) {
    auto root = Make("Crate");
    // Switched off before the component is added, so the component is never enabled and cannot run
    // the wait.
    root->SetActive(false);
    auto health = root->AddComponent<DestroyableObject>();
    Watch(*health);
    EXPECT_TRUE(health->DoDamage(Hit(10, 1)));
    EXPECT_TRUE(health->havePlannedDeath());
    // The waiting hit is gone, so no damage is due, but the kill has been reported. The next hit
    // therefore returns false instead of reporting a second kill.
    EXPECT_FLOAT_EQ(health->GetFutureDamage(), 0);
    EXPECT_FALSE(health->DoDamage(Hit(10)));
    EXPECT_TRUE(heard.empty());
}

TEST_F(DestroyableObjectTest, HealthIsCappedAtTwiceTheMaximumAndKeepsItsRatioWhenRescaled) {
    struct Case {
        const char* what;
        std::function<void(DestroyableObject&)> act;
        float hp, max;
    };
    // The cap is 2 * 100 = 200. Rescaling keeps the ratio: 50 of 100 becomes 150 of 300. The ratio
    // counts as at most 1, so 150 of 100 becomes 300 and not 450.
    const Case cases[] = {
        {"refill to 3 stops at the overheal cap", [](auto& h) { h.Refill(3); }, 200, 100},
        {"overheal stops at the cap", [](auto& h) { h.Heal(500, true); }, 200, 100},
        {"a plain heal stops at the maximum", [](auto& h) { h.Heal(500, false); }, 100, 100},
        {"half health scaled to 300",
         [](auto& h) {
             h.DoDamage(Hit(50));
             h.ScaleHealthLinearly(300);
         },
         150, 300},
        {"an overhealed body scales from a ratio of 1",
         [](auto& h) {
             h.Heal(50, true);
             h.ScaleHealthLinearly(300);
         },
         300, 300},
    };
    for (const auto& c : cases) {
        auto body = MakeBody("Enemy");
        c.act(*body.health);
        EXPECT_FLOAT_EQ(body.health->actualHP(), c.hp) << c.what;
        EXPECT_FLOAT_EQ(body.health->maxHP(), c.max) << c.what;
    }
}

TEST_F(DestroyableObjectTest, SuicideRespectsImmortalityForceKillDoesNotAndTargetMarksNest) {
    auto body = MakeBody("Enemy");
    Watch(*body.health);
    body.health->isImmortal(true);
    // An immortal body reports this as a hit of 0 and lives on. ForceKill below first takes the
    // immortality away, which is why isImmortal is false afterwards.
    body.health->Suicide(nullptr);
    EXPECT_TRUE(body.health->isAlive());
    body.health->ForceKill();
    EXPECT_FALSE(body.health->isAlive());
    EXPECT_FALSE(body.health->isImmortal());
    EXPECT_EQ(heard, (std::vector<std::string>{"hit 0", "hit max", "dead"}));

    // Each false adds a mark and each true removes one; the body can be targeted only with no
    // marks left. Two marks less one still leaves one.
    body.health->MakeTargetable(false);
    body.health->MakeTargetable(false);
    body.health->MakeTargetable(true);
    EXPECT_FALSE(body.health->isTargetable());
    body.health->MakeTargetable(true);
    // One call more than there are marks. If the count fell to -1 here, the next false would bring
    // it back to 0 and the body would wrongly stay targetable.
    body.health->MakeTargetable(true);
    EXPECT_TRUE(body.health->isTargetable());
    body.health->MakeTargetable(false);
    EXPECT_FALSE(body.health->isTargetable()) << "the count never went below 0";

    Ref<DestroyablePart> part;
    EXPECT_TRUE(body.health->TryGetDestroyablePart(1, part));
    EXPECT_EQ(part, body.head);
    // The index equal to the count is the first one out of range. A failed lookup also clears the
    // output, which still held the head from the call above.
    EXPECT_FALSE(body.health->TryGetDestroyablePart(body.health->destroyablePartsCount(), part));
    EXPECT_FALSE(part);
}

TEST_F(DestroyableObjectTest, DamageOverTimeTicksAtOnceThenEachIntervalUntilItsDurationAndRestartsWhenAddedAgain) {
    auto body = MakeBody("Enemy");
    std::vector<int> ticks;
    body.health->HealthChanged.Add(this, [&ticks](const std::optional<DamageInfo>&) {
        // Time in tenths of a second, rounded so that small errors in the frame times do not
        // matter.
        ticks.push_back(static_cast<int>(Engine::Time::time() * 10 + 0.5));
    });
    // Five damage at intervals of 1 second for 3 seconds. Ticks come at 0, 1 and 2 seconds, and
    // 100 - 3 * 5 leaves 85.
    DamageOverTime poison{Hit(5), 1, 3};
    poison.damagePerHit.part = body.head;
    body.health->AddDamageOverTime(poison);
    Frames(150);
    EXPECT_EQ(ticks, (std::vector<int>{0, 10, 20})) << "ticks while less than 3 s have passed";
    EXPECT_FLOAT_EQ(body.health->actualHP(), 85);

    ticks.clear();
    body.health->AddDamageOverTime(poison);
    Frames(15);
    // Added again after half a second, it ticks at once and starts its interval anew. The next
    // tick falls 1.5 seconds after the first start; had the first effect lived on, it would have
    // added one at 1 second.
    body.health->AddDamageOverTime(poison);
    Frames(45);
    EXPECT_EQ(ticks.size(), 3u) << "two starts and the restart's tick a second later; the first effect is gone";
    body.health->RemoveDamageOverTime(poison);
    // Without the removal the restarted effect would tick again within these 3 seconds, as it had
    // one tick left.
    Frames(90);
    EXPECT_EQ(ticks.size(), 3u) << "removed";

    ticks.clear();
    body.health->AddDamageOverTime(DamageOverTime{Hit(1), 0, 2});
    Frames(90);
    EXPECT_EQ(ticks.size(), 1u) << "an effect without a rate hits once, not every frame";
}

TEST_F(DestroyableObjectTest, AHitPositionMovesWithThePartItStruck) {
    auto body = MakeBody("Enemy");
    DamageInfo seen;
    body.health->HealthChanged.Add(this, [&seen](const std::optional<DamageInfo>& hit) { seen = *hit; });
    auto hit = Hit(1);
    hit.part = body.head;
    // The head sits at height 1.8, so in its own space this point is {0.1, 0.1, -0.15}, the value
    // used for the expected position below.
    hit.hitPosition = {0.1f, 1.9f, -0.15f};
    body.health->DoDamage(hit);
    Vector3 now;
    ASSERT_TRUE(seen.TryGetCurrentHitPosition(now));
    EXPECT_NEAR(glm::distance(now, hit.hitPosition), 0, 1e-5f);

    body.health->transform().SetPosition({5, 0, 0});
    // Turned as well as moved, so that keeping only a world offset from the part would give the
    // wrong point.
    body.health->transform().SetEulerAngles({0, 90, 0});
    seen.TryGetCurrentHitPosition(now);
    const Vector3 expected = body.head->transform().TransformPoint(Vector3(0.1f, 0.1f, -0.15f));
    EXPECT_NEAR(glm::distance(now, expected), 0, 1e-4f);

    // A hit that names no part still has a position to give, here the zero it was made with.
    EXPECT_TRUE(Hit(1).TryGetCurrentHitPosition(now));
    EXPECT_EQ(now, Vector3(0));
}

}  // namespace
}  // namespace MissionTests

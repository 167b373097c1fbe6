/*
 * Checks two components that work beside a body's health. Armour takes its share of a hit before
 * health does and reports what it blocked. The trigger volume watches hit areas but reports whole
 * bodies, as they enter and as they are lost. The trigger tests move bodies or parts, run two
 * frames so that physics can notice, and compare the events gathered in heard.
 */
#include "EnemyFixture.h"
#include "engine/world/physics/Rigidbody.h"
#include "game/mission/enemies/ArmorProtection.h"
#include "game/mission/enemies/DestroyableObjectsTrigger.h"

namespace MissionTests {
namespace {

using ArmorProtectionTest = EnemyTest;

TEST_F(ArmorProtectionTest, ArmourTakesTheHitFirstAndIsRefilledWithItsBody) {
    struct Case {
        float armour, hit;
        float armourLeft, hpLeft, absorbed;
        int events;
    };
    // In the first case 30 of the 100 damage is absorbed and 70 reaches the body, leaving 100 - 70
    // = 30 health. The last two show that armour raises no event when it absorbs nothing, either
    // because the hit is 0 or because the armour is.
    const Case cases[] = {
        {30, 100, 0, 30, 30, 1},
        {30, 10, 20, 100, 10, 1},
        {30, 0, 30, 100, 0, 0},
        {0, 40, 0, 60, 0, 0},
    };
    for (const auto& c : cases) {
        auto body = MakeBody("Enemy");
        auto armour = body.health->AddComponent<ArmorProtection>();
        armour->Preset(body.health, c.armour);
        int blocked = 0, changed = 0;
        armour->DamageBlocked.Add(this, [&blocked](const DamageInfo&) { ++blocked; });
        armour->ArmorChanged.Add(this, [&changed](const std::optional<DamageInfo>&) { ++changed; });
        DamageInfo landed;
        // The optional is read unchecked, which holds here because the only change this body goes
        // through is a hit.
        body.health->HealthChanged.Add(this, [&landed](const std::optional<DamageInfo>& hit) { landed = *hit; });
        body.health->DoDamage(Hit(c.hit));
        EXPECT_FLOAT_EQ(armour->actualArmor(), c.armourLeft) << c.armour << " against " << c.hit;
        EXPECT_FLOAT_EQ(body.health->actualHP(), c.hpLeft) << c.armour << " against " << c.hit;
        EXPECT_FLOAT_EQ(landed.damageAbsorbed, c.absorbed) << c.armour << " against " << c.hit;
        EXPECT_EQ(blocked, c.events);
        EXPECT_EQ(changed, c.events);
    }

    auto body = MakeBody("Enemy");
    auto armour = body.health->AddComponent<ArmorProtection>();
    armour->Preset(body.health, 100);
    body.health->DoDamage(Hit(90));
    // The hit of 90 left 10 armour, and 50 more makes 60. The hit of 40 then leaves 20, which
    // becomes 70, and the third refill stops at the maximum of 100 instead of 120.
    armour->Refill(50);
    EXPECT_FLOAT_EQ(armour->actualArmor(), 60);
    body.health->DoDamage(Hit(40));
    armour->Refill(50);
    EXPECT_FLOAT_EQ(armour->actualArmor(), 70);
    armour->Refill(50);
    EXPECT_FLOAT_EQ(armour->actualArmor(), 100);
    body.health->DoDamage(Hit(100));
    // The hit of 100 used up the armour and left the health whole. Refilling the body must restore
    // the armour too, without a call to the armour itself.
    body.health->Refill(1);
    EXPECT_FLOAT_EQ(armour->actualArmor(), 100);
    EXPECT_FLOAT_EQ(armour->ratio(), 1);
}

/// A volume that a test moves bodies into and out of.
class DestroyableObjectsTriggerTest : public EnemyTest {
protected:
    void SetUp() override {
        EnemyTest::SetUp();
        auto zone = Make("Zone", {0, 1, 10});
        // Kept off while it is put together, so that the trigger becomes active only once its
        // collider, body and field are set.
        zone->SetActive(false);
        auto box = zone->AddComponent<Engine::BoxCollider>();
        // Centred on {0, 1, 10}, the box covers x from -2 to 2, y from -1 to 3 and z from 8 to 12.
        box->SetSize({4, 4, 4});
        zone->AddComponent<Engine::Rigidbody>()->SetKinematic(true);
        trigger = zone->AddComponent<DestroyableObjectsTrigger>();
        Set(*trigger, "trigger", Ref<Engine::Collider>(box));
        zone->SetActive(true);
        trigger->StartDetecting();
        trigger->ObjectDetected.Add(this, [this](const Ref<DestroyableObject>& object, const Vector3&) {
            heard.push_back("in " + object->gameObject().name());
        });
        trigger->ObjectLost.Add(this, [this](const Ref<DestroyableObject>& object) {
            heard.push_back("out " + object->gameObject().name());
        });
    }
    Ref<DestroyableObjectsTrigger> trigger;
};

TEST_F(DestroyableObjectsTriggerTest, ABodyIsInWhileAnyOfItsPartsIsAndIsLostAtOnceWhenItDies) {
    auto walker = MakeBody("Walker", {0, 0, 0});
    auto runner = MakeBody("Runner", {0, 0, 30});
    Frames(2);
    EXPECT_TRUE(heard.empty());

    walker.health->transform().SetPosition({0, 0, 10});
    Frames(2);
    EXPECT_EQ(heard, std::vector<std::string>{"in Walker"}) << "head and torso together count once";
    // The body stands at z = 10, so a local z of -8 puts the torso at 2, outside the box.
    walker.torso->transform().SetLocalPosition({0, 1, -8});
    Frames(2);
    EXPECT_EQ(heard.size(), 1u) << "the head is still inside";
    walker.head->transform().SetLocalPosition({0, 1.8f, -8});
    Frames(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"in Walker", "out Walker"}));

    heard.clear();
    runner.health->transform().SetPosition({0, 0, 10});
    Frames(2);
    runner.health->DoDamage(Hit(500));
    // No frame runs between the killing hit and this check, so the loss has to be reported during
    // DoDamage and not by a later physics step.
    EXPECT_EQ(heard, (std::vector<std::string>{"in Runner", "out Runner"}));
    Frames(2);
    EXPECT_EQ(heard.size(), 2u) << "its colliders switched off cause nothing more";
}

TEST_F(DestroyableObjectsTriggerTest, OnlyHitAreasOnTheDetectedLayerCountAndStoppingLosesEachBodyOnce) {
    // The crate has a collider inside the volume but is no destroyable body; the ghost is a proper
    // body whose hit areas are on another layer. Neither may be reported.
    auto crate = Make("Crate", {0, 0, 10});
    crate->AddComponent<Engine::BoxCollider>();
    auto wrongLayer = MakeBody("Ghost", {0, 0, 10});
    for (auto* part : {wrongLayer.torso.get(), wrongLayer.head.get()}) part->gameObject().SetLayer(4);
    auto one = MakeBody("One", {1, 0, 10});
    auto two = MakeBody("Two", {-1, 0, 10});
    Frames(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"in One", "in Two"}));
    EXPECT_EQ(trigger->detectedObjects().size(), 2u);

    heard.clear();
    trigger->StartDetecting();
    EXPECT_TRUE(heard.empty()) << "starting again while detecting changes nothing";
    // Stopping reports the bodies still inside as lost, so a listener that pairs each entry with a
    // loss is left with none open.
    trigger->StopDetecting();
    EXPECT_EQ(heard, (std::vector<std::string>{"out One", "out Two"}));
    EXPECT_TRUE(trigger->detectedObjects().empty());
}

}  // namespace
}  // namespace MissionTests

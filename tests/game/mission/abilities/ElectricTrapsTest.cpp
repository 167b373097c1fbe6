/*
 * Checks how an electric trap fits its parts to a rectangle and how it hurts an enemy standing in
 * it over time. The fixture builds the trap switched off, links its collider, trigger, posts and
 * strips by field name, and then switches it on. One test calls Match alone and reads the geometry
 * back; the other spawns the trap over a victim and lets frames pass, comparing the recorded hits.
 */
#include <gtest/gtest.h>

#include "../enemies/EnemyFixture.h"
#include "engine/world/physics/Rigidbody.h"
#include "game/mission/abilities/kinds/ElectricTraps.h"
#include "game/mission/enemies/DestroyableObjectsTrigger.h"

namespace MissionTests {
namespace {

/// A trap as the template builds it: a box that hears the enemies' layer, four posts and four strips.
class ElectricTrapsTest : public EnemyTest {
protected:
    void SetUp() override {
        EnemyTest::SetUp();
        auto object = Make("Trap");
        object->SetActive(false);
        box = object->AddComponent<Engine::BoxCollider>();
        box->SetTrigger(true);
        object->AddComponent<Engine::Rigidbody>()->SetKinematic(true);
        auto trigger = object->AddComponent<DestroyableObjectsTrigger>();
        Set(*trigger, "trigger", Ref<Engine::Collider>(box));
        trap = object->AddComponent<ElectricTraps>();
        std::vector<Ref<Engine::Transform>> corners, strips;
        for (int i = 0; i < 4; ++i) {
            // Posts and strips are told apart only by their index in these lists, and the geometry
            // test relies on that order.
            corners.emplace_back(&Engine::GameObject::Create("Post", &object->transform())->transform());
            strips.emplace_back(&Engine::GameObject::Create("Strip", &object->transform())->transform());
        }
        Set(*trap, "corners", corners);
        Set(*trap, "particles", strips);
        Set(*trap, "boxCollider", box);
        Set(*trap, "destroyableObjectsTrigger", trigger);
        object->SetActive(true);
    }

    /// A body whose hit areas are on the enemies' layer, as the trap's trigger wants them.
    Body Victim(const char* name, Vector3 at) {
        Body body = MakeBody(name, at);
        body.torso->gameObject().SetLayer(30);
        body.head->gameObject().SetLayer(30);
        body.health->maxHP(1000);
        body.health->Refill(1);
        return body;
    }

    Ref<Engine::BoxCollider> box;
    Ref<ElectricTraps> trap;
};

TEST_F(ElectricTrapsTest, APlaceScaledTwoBySixGivesItsRectangleAndATriggerHalfAMetreLarger) {
    // The second vector holds half sizes, so (1, 0.5, 3) is a place of 2 by 1 by 6. The trigger
    // gains half a metre along x and z, a quarter on each side, and keeps its height of 1.
    trap->Match(Engine::Bounds{Vector3(0), Vector3(1, 0.5f, 3)});
    EXPECT_EQ(box->size(), Vector3(2.5f, 1, 6.5f));
    // The lists are read through the type description. The cast from the untyped address must name
    // the field's exact type, or the read is undefined.
    const auto& corners = *static_cast<std::vector<Ref<Engine::Transform>>*>(
        Engine::TypeOf<ElectricTraps>().FindField("corners")->At(trap.get()));
    const auto& strips = *static_cast<std::vector<Ref<Engine::Transform>>*>(
        Engine::TypeOf<ElectricTraps>().FindField("particles")->At(trap.get()));
    EXPECT_EQ(corners[0]->localPosition(), Vector3(-1, 0, -3));
    EXPECT_EQ(corners[1]->localPosition(), Vector3(-1, 0, 3));
    EXPECT_EQ(corners[2]->localPosition(), Vector3(1, 0, -3));
    EXPECT_EQ(corners[3]->localPosition(), Vector3(1, 0, 3));
    // Strips do not follow the order of the posts: strip 1 lies at post 1, but strip 3 starts at
    // post 2. They sit 0.2 m above the ground.
    EXPECT_EQ(strips[1]->localPosition(), Vector3(-1, 0.2f, 3));
    EXPECT_FLOAT_EQ(strips[0]->localScale().x, 2) << "along x, as wide as the rectangle";
    EXPECT_EQ(strips[3]->localPosition(), Vector3(1, 0.2f, -3));
    EXPECT_FLOAT_EQ(strips[3]->localScale().x, 6) << "turned along z, as long as the rectangle";
}

TEST_F(ElectricTrapsTest, AnEnemyInsideIsHitOnEntryAndAtEachFullSecondTillTheTimeIsOver) {
    auto inside = Victim("Inside", {0, 0, 0});
    auto outside = Victim("Outside", {0, 0, 20});
    // Watching begins before the trap is spawned, so that the hit on entry is recorded too.
    Watch(*inside.health);
    Frames(1);
    // Half sizes of 2 make a place that ends 2 m from the middle, so the second victim at z = 20
    // stays well outside. The trap works for 2.5 s and deals 40 a hit.
    trap->Spawn(nullptr, Vector3(0), Engine::Quaternion(1, 0, 0, 0), Engine::Bounds{Vector3(0, 1, 0), Vector3(2)}, 2.5f,
                40);
    Frames(3);
    EXPECT_EQ(heard, std::vector<std::string>{"hit 40"}) << "on entry";
    // Four seconds at 30 frames a second, long enough to show that no hit follows the one at 3 s.
    Frames(30 * 4);
    // 2.5 s of work: ticks at 1, 2 and 3 s, the last one after the end time.
    EXPECT_EQ(heard, (std::vector<std::string>{"hit 40", "hit 40", "hit 40", "hit 40"}));
    EXPECT_FALSE(trap->working());
    EXPECT_FLOAT_EQ(outside.health->actualHP(), 1000);
}

}  // namespace
}  // namespace MissionTests

/*
 * Checks how a glass pane breaks, by a shot or by a body entering its trigger volume, and what
 * happens to its shards afterwards. SetUp builds the pane, shards and trigger under an inactive
 * root and activates it once the Glass fields are filled. Breaking switches the pane's collider
 * off, frees the shards' rigidbodies and starts their fade, which the tests follow by running
 * frames at 30 to the second.
 */
#include <gtest/gtest.h>

#include "../enemies/EnemyFixture.h"
#include "engine/render/MaterialProperties.h"
#include "engine/world/physics/Rigidbody.h"
#include "engine/world/rendering/MeshRenderer.h"
#include "game/mission/level/Glass.h"
#include "game/mission/runtime/KelvoLayers.h"
#include "game/mission/runtime/TriggerEnterTrigger.h"
#include "game/mission/weapons/ammo/Bullet.h"
#include "game/mission/weapons/ammo/BulletSetup.h"

namespace MissionTests {

/// A pane across the z axis at z = 5 with two shards and a trigger volume, as the level's prefab builds it.
class GlassTest : public EnemyTest {
protected:
    // The root is activated last, because Glass collects its shards from the children and needs
    // both fields assigned when it starts.
    void SetUp() override {
        EnemyTest::SetUp();
        auto root = Make("Pane", {0, 0, 5});
        root->SetActive(false);
        auto box = root->AddComponent<Engine::BoxCollider>();
        box->SetSize({2, 2, 0.05f});
        // With a height of 2, a centre at 1 makes the pane span y from 0 to 2, standing on its
        // root.
        box->SetCenter({0, 1, 0});
        for (float x : {-0.5f, 0.5f}) {
            auto shard = Make("Shard", {x, 1, 5});
            shard->transform().SetParent(&root->transform());
            shard->SetLayer(KelvoLayers::transparentFX);
            shard->AddComponent<Engine::BoxCollider>()->SetSize({0.4f, 0.8f, 0.04f});
            shard->AddComponent<Engine::Rigidbody>();
            shard->AddComponent<Engine::MeshRenderer>();
            shards.push_back(shard);
        }
        auto volume = Make("Trigger", {0, 0, 5});
        volume->transform().SetParent(&root->transform());
        volume->SetLayer(KelvoLayers::ignoreRaycast);
        auto area = volume->AddComponent<Engine::BoxCollider>();
        // The volume is 0.6 deep against the pane's 0.05, so it reaches out on both sides and a
        // body enters it before touching the glass.
        area->SetSize({2, 2, 0.6f});
        area->SetCenter({0, 1, 0});
        area->SetTrigger(true);
        trigger = volume->AddComponent<TriggerEnterTrigger>();
        glass = root->AddComponent<Glass>();
        Set(*glass, "m_BoxCollider", box);
        Set(*glass, "m_CollisionTrigger", trigger);
        root->SetActive(true);
        Frames(1);
        pane = box;
    }

    // The damage of 10 is what the body behind the pane must report as "hit 10".
    Ref<BulletSetup> Shot() {
        auto setup = New<BulletSetup>();
        setup->damage = 10;
        setup->bulletSpeed = 80;
        setup->castObjectsLayerMask = static_cast<int32_t>(KelvoLayers::Masks::AllShootableByPlayerSide);
        return setup;
    }

    Ref<Glass> glass;
    Ref<Engine::BoxCollider> pane;
    Ref<TriggerEnterTrigger> trigger;
    // Kept here so that a test can see each reference turn false once its object is destroyed.
    std::vector<Ref<Engine::GameObject>> shards;
};

TEST_F(GlassTest, AWholePaneIsASolidWallOnTheGlassLayerWithStillShards) {
    EXPECT_EQ(glass->gameObject().layer(), KelvoLayers::glass);
    EXPECT_TRUE(pane->enabled());
    EXPECT_FALSE(pane->isTrigger());
    ASSERT_EQ(glass->parts().size(), 2u) << "the shards are found among the children";
    for (const GlassPart& part : glass->parts()) EXPECT_TRUE(part.rigidbody->isKinematic());
}

TEST_F(GlassTest, AShotBreaksThePaneGoesThroughAndHitsTheBodyBehind) {
    auto body = MakeBody("Behind", {0, 0, 8});
    // The hit expected below relies on the shot's mask including this layer.
    for (auto* part : {&body.torso, &body.head}) (*part)->gameObject().SetLayer(KelvoLayers::destroyableObjects);
    Watch(*body.health);
    // At x = 0 and y = 1 the shot crosses the pane but passes between the shards, which start 0.3
    // to either side.
    Make("Bullet")->AddComponent<Bullet>()->Fire({}, {0, 1, 0}, {0, 1, 10}, Shot());
    // No frame has run yet, so the pane has to break within Fire itself.
    EXPECT_TRUE(glass->isBroken());
    EXPECT_FALSE(pane->enabled()) << "a broken pane blocks nothing";
    // At a speed of 80 and 30 frames a second the bullet covers about 2.7 m a frame, so five
    // frames take it past the body at z = 8.
    Frames(5);
    EXPECT_EQ(heard, std::vector<std::string>{"hit 10"});
    EXPECT_FALSE(trigger) << "its trigger volume is gone";
    for (const GlassPart& part : glass->parts()) EXPECT_FALSE(part.rigidbody->isKinematic());
}

TEST_F(GlassTest, TheShardsFadeForTwoSecondsThenAreGoneAndASecondBreakDoesNothing) {
    glass->DestroyGlass({0, 0, 3});
    Frames(30);  // one second
    const Engine::Color half = glass->parts()[0].meshRenderer->overrides().GetColor("_Color");
    // One of two seconds has passed, so alpha is halfway from 1 to 0; the tolerance covers a frame
    // or so of rounding.
    EXPECT_NEAR(half.a, 0.5f, 0.05f);
    // If this second call restarted the fade, the shards would last until frame 90 and the check
    // at frame 62 would fail.
    glass->DestroyGlass({0, 0, 3});
    // 30 + 32 frames is two more than the 60 of the full fade, which leaves room for the
    // destruction to take effect.
    Frames(32);
    for (const auto& shard : shards) EXPECT_FALSE(shard) << "each shard's object is destroyed";
}

TEST_F(GlassTest, AFallingBodyBreaksThePaneAndAnyOtherColliderDoesNot) {
    auto crate = Make("Crate");
    auto box = crate->AddComponent<Engine::BoxCollider>();
    // The event is raised by hand, so the test depends on the collider's layer and not on physics
    // overlaps.
    trigger->TriggerEntered.Raise(*box);
    crate->SetLayer(KelvoLayers::destroyableObjects);
    trigger->TriggerEntered.Raise(*box);
    EXPECT_FALSE(glass->isBroken()) << "a destroyable object that is no enemy's";
    crate->SetLayer(KelvoLayers::ragdoll);
    // The same collider now breaks the pane, so the ragdoll layer alone is enough, without any
    // enemy component.
    trigger->TriggerEntered.Raise(*box);
    EXPECT_TRUE(glass->isBroken());
}

}  // namespace MissionTests

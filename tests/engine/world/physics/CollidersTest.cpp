/*
 * Checks that colliders, bodies and ragdolls keep in step with their scene objects. The query test
 * changes an object and casts a ray at once, with no frame between, while the trigger and falling
 * tests run frames of 1/30 s and then read what a Listener noted or where a transform ended up.
 * Queries and bodies cross scene borders, so objects of scenes loaded together meet.
 */
#include "../WorldFixture.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/world/physics/ColliderShapes.h"
#include "engine/world/physics/Physics.h"
#include "engine/world/physics/RagdollComponent.h"
#include "engine/world/physics/Rigidbody.h"
#include "engine/world/rendering/ModelRenderer.h"

namespace Engine::Testing {
namespace {

/// Writes what its object's colliders hear.
class Listener : public Component, public IPhysicsListener {
public:
    static void Describe(Type<Listener>& type) { type.Name("Engine::Testing::Listener").Base<Component>(); }
    void OnTriggerEnter(Collider& other) override { heard.push_back("enter " + other.gameObject().name()); }
    void OnTriggerExit(Collider& other) override { heard.push_back("exit " + other.gameObject().name()); }
    void OnCollisionEnter(const Collision& collision) override {
        heard.push_back("touch " + collision.collider->gameObject().name());
        // A collision may come without contacts; the normal then keeps its last value, which is
        // zero at first.
        if (!collision.contacts.empty()) normal = collision.contacts[0].normal;
    }
    std::vector<std::string> heard;
    Vector3 normal{0};
};

using CollidersTest = WorldTest;

TEST_F(CollidersTest, ACollidersTransformMovedThisFrameIsWhereTheNextRayLooks) {
    Ref<GameObject> crate = Make("Crate", {0, 0, 10});
    Ref<BoxCollider> box = crate->AddComponent<BoxCollider>();
    auto down = [](float x) { return Physics::Raycast(Vector3(x, 5, 10), Vector3(0, -1, 0), 20); };
    ASSERT_TRUE(down(0));
    EXPECT_EQ(down(0)->collider, box);

    crate->transform().SetPosition({6, 0, 10});
    EXPECT_FALSE(down(0));
    ASSERT_TRUE(down(6));
    // The box is one unit high about its centre, so its top is at 0.5; with the scale of 4 on y
    // further down it is at 2.
    EXPECT_NEAR(down(6)->point.y, 0.5f, 1e-3f);

    // Re-layered, scaled and switched off: each seen by the next query.
    crate->SetLayer(4);
    // The mask has one bit per layer, and ~(1u << 4) asks for every layer except 4, where the
    // crate now is, so the ray passes it by.
    EXPECT_FALSE(Physics::Raycast(Vector3(6, 5, 10), Vector3(0, -1, 0), 20, ~(1u << 4)));
    crate->transform().SetLocalScale({1, 4, 1});
    EXPECT_NEAR(down(6)->point.y, 2.0f, 1e-3f);
    box->SetEnabled(false);
    EXPECT_FALSE(down(6));
    // A collider that is switched off reports default bounds, not the last ones it had.
    EXPECT_EQ(box->bounds(), Bounds{});
    EXPECT_TRUE(errors.empty());
}

TEST_F(CollidersTest, ATriggerMovedByItsTransformReportsEnterAndExit) {
    Ref<GameObject> wall = Make("Wall", {0, 0, 0});
    wall->AddComponent<BoxCollider>()->SetSize({2, 2, 2});
    Ref<GameObject> zone = Make("Zone", {10, 0, 0});
    Ref<SphereCollider> sphere = zone->AddComponent<SphereCollider>();
    sphere->SetTrigger(true);
    Ref<Listener> zoneHears = zone->AddComponent<Listener>();
    Ref<Listener> wallHears = wall->AddComponent<Listener>();
    Frames(2);
    EXPECT_TRUE(zoneHears->heard.empty());

    // Neither object has a Rigidbody, so the overlap must be noticed from the moved transform
    // alone. The wall spans -1 to 1 on x and so holds the sphere's centre at 0.5. Both sides hear
    // of it, though only the sphere is a trigger.
    zone->transform().SetPosition({0.5f, 0, 0});
    Frames(2);
    EXPECT_EQ(zoneHears->heard, (std::vector<std::string>{"enter Wall"}));
    EXPECT_EQ(wallHears->heard, (std::vector<std::string>{"enter Zone"}));

    zone->transform().SetPosition({10, 0, 0});
    Frames(2);
    EXPECT_EQ(zoneHears->heard, (std::vector<std::string>{"enter Wall", "exit Wall"}));
}

TEST_F(CollidersTest, AFallingBodyTouchesTheGroundAndMovesItsTransform) {
    Ref<GameObject> ground = Make("Ground", {0, -0.5f, 0});
    ground->AddComponent<BoxCollider>()->SetSize({20, 1, 20});
    Ref<GameObject> ball = Make("Ball", {0, 3, 0});
    ball->AddComponent<SphereCollider>()->SetRadius(0.5f);
    Ref<Rigidbody> body = ball->AddComponent<Rigidbody>();
    Ref<Listener> hears = ball->AddComponent<Listener>();
    // Sixty frames are two seconds, enough to fall and come to rest. The ground's top is at -0.5 +
    // 0.5 = 0, so the ball's centre settles one radius above it, at 0.5.
    Frames(60);
    EXPECT_NEAR(ball->transform().position().y, 0.5f, 0.05f);
    ASSERT_FALSE(hears->heard.empty());
    EXPECT_EQ(hears->heard.front(), "touch Ground");
    EXPECT_GT(hears->normal.y, 0.9f) << "the normal points away from what was touched";
}

TEST_F(CollidersTest, ScenesLoadedSideBySideAreOnePlaceForQueriesAndBodies) {
    // A body of this scene falls onto the ground of a street loaded beside it, and a blast there finds it.
    Ref<GameObject> ball = Make("Ball", {0, 3, 0});
    ball->AddComponent<SphereCollider>()->SetRadius(0.5f);
    ball->AddComponent<Rigidbody>();
    Ref<Scene> street = SceneManager::Create("street");
    // Make puts its objects into the active scene, so the ground belongs to the street and is
    // unloaded with it, while the ball stays in the first scene.
    SceneManager::SetActive(*street);
    Make("Ground", {0, -0.5f, 0})->AddComponent<BoxCollider>()->SetSize({20, 1, 20});
    Frames(60);
    EXPECT_NEAR(ball->transform().position().y, 0.5f, 0.05f);
    // The ball's centre is 1 unit from the probe's and the ground's top 0.5 below it, both within
    // the radius of 1.2.
    const auto found = Physics::OverlapSphere(Vector3(1, 0.5f, 0), 1.2f);
    EXPECT_EQ(found.size(), 2u) << "the ball and the ground";
    SceneManager::Unload(*street);
    EXPECT_EQ(Physics::OverlapSphere(Vector3(1, 0.5f, 0), 1.2f).size(), 1u) << "the street's ground went with it";
}

TEST_F(CollidersTest, AHitOnABoneTurnsTheFigureIntoARagdoll) {
    if (!HasArt()) GTEST_SKIP() << "the art's models are not built";
    Ref<GameObject> zombie = Make("Zombie", {0, 0, 5});
    zombie->transform().SetRotation(Quaternions::Euler(0, 180, 0));
    // Both components are given their model before the object is switched on, so neither is
    // enabled without one.
    zombie->SetActive(false);
    zombie->AddComponent<ModelRenderer>()->SetModel("art/models/zombie");
    Ref<RagdollComponent> ragdoll = zombie->AddComponent<RagdollComponent>();
    ragdoll->SetModel("art/models/zombie");
    zombie->SetActive(true);
    ASSERT_FALSE(zombie->GetComponent<ModelRenderer>()->model() == nullptr);
    Frames(1);
    ASSERT_TRUE(ragdoll->isBuilt());

    std::optional<PhysicsHit> hit = Physics::Raycast(Vector3(0, 1.3f, 0), Vector3(0, 0, 1), 20);
    ASSERT_TRUE(hit);
    // The collider that was hit sits on an object below the figure, so the ragdoll is looked for
    // up through the parents. Being hit by a ray changes nothing by itself; only Fall lets the
    // body go.
    EXPECT_TRUE(hit->collider->GetComponentInParent<RagdollComponent>() == ragdoll)
        << hit->collider->gameObject().name();
    EXPECT_FALSE(ragdoll->isRagdoll());

    Transform* hip = zombie->GetComponent<ModelRenderer>()->FindNode("Hip");
    ASSERT_TRUE(hip);
    // Copied before the fall, because the hip's transform moves with the body and the standing
    // height could not be read afterwards.
    float standing = hip->position().y;
    ragdoll->Fall(Vector3(0, 0, 40), hit->point);
    EXPECT_TRUE(ragdoll->isRagdoll());
    Frames(60);
    EXPECT_LT(hip->position().y, standing - 0.4f) << "the body falls";
    EXPECT_GT(hip->position().z, 5.0f) << "pushed along the shot";
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
}  // namespace Engine::Testing

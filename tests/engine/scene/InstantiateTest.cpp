/*
 * Checks how Instantiate and CloneRecord duplicate object graphs: which references lead to fresh
 * copies, which are redirected inside the copied tree and which keep their original target. The
 * small registered types describe their members through Field or Owned, and that choice decides
 * how a copy treats each reference. The tests build a template with New, which leaves it outside
 * any scene, fill it, copy it, and compare both sides by identity as well as by value. Awake is
 * expected on active copies only, never on the template.
 */
#include "SceneFixture.h"
#include "engine/scene/Instantiate.h"

namespace Engine {
namespace {

struct Rifle : Component {
    static void Describe(Type<Rifle>& type) {
        type.Name("InstantiateTest::TestRifle").Base<Component>().Field("damage", &Rifle::damage);
    }
    int damage = 1;
};
KELVO_REGISTER(Rifle);

// Covers the cases a plain Field reference can meet: a component, a GameObject, a list of
// references, and a target outside the copied tree. The awoken flag is not described, so a true
// value on a copy comes from its own Awake.
struct Holder : Component {
    static void Describe(Type<Holder>& type) {
        type.Name("InstantiateTest::TestHolder")
            .Base<Component>()
            .Field("rifle", &Holder::rifle)
            .Field("hand", &Holder::hand)
            .Field("spares", &Holder::spares)
            .Field("outside", &Holder::outside);
    }
    Ref<Rifle> rifle;
    Ref<GameObject> hand;
    std::vector<Ref<Rifle>> spares;
    Ref<GameObject> outside;
    bool awoken = false;
    void Awake() override { awoken = true; }
};
KELVO_REGISTER(Holder);

using InstantiateTest = SceneTest;

/// Tunable numbers of a behaviour; each copy of the behaviour has its own.
struct Tuning : Object {
    static void Describe(Type<Tuning>& type) {
        type.Name("InstantiateTest::TestTuning").Field("speed", &Tuning::speed);
    }
    float speed = 1;
};
KELVO_REGISTER(Tuning);

// All three members refer to Tuning, so only the description tells them apart: setup and phases
// are Owned and get cloned, while shared is a Field and stays the same object in both copies.
struct Behaviour : Object {
    static void Describe(Type<Behaviour>& type) {
        type.Name("InstantiateTest::TestBehaviour")
            .Owned("setup", &Behaviour::setup)
            .Owned("phases", &Behaviour::phases)
            .Field("shared", &Behaviour::shared);
    }
    Ref<Tuning> setup;
    std::vector<Ref<Tuning>> phases;
    Ref<Tuning> shared;
};
KELVO_REGISTER(Behaviour);

// Owns its Behaviour, which in turn owns Tuning records, so instantiating an object with this
// component has to clone through two levels of ownership.
struct Brain : Component {
    static void Describe(Type<Brain>& type) {
        type.Name("InstantiateTest::TestBrain").Base<Component>().Owned("behaviour", &Brain::behaviour);
    }
    Ref<Behaviour> behaviour;
};
KELVO_REGISTER(Brain);

TEST_F(InstantiateTest, CopiesGetTheirOwnCopiesOfOwnedRecordsAndShareTheRest) {
    auto authored = New<Behaviour>();
    authored->setup = New<Tuning>();
    authored->setup->speed = 3;
    authored->phases = {New<Tuning>(), New<Tuning>()};
    authored->shared = New<Tuning>();
    auto working = CloneRecord(authored);
    ASSERT_TRUE(working && working->setup);
    EXPECT_NE(working->setup, authored->setup);
    EXPECT_EQ(working->setup->speed, 3);
    working->setup->speed = 5;  // an override changes this copy only
    EXPECT_EQ(authored->setup->speed, 3);
    ASSERT_EQ(working->phases.size(), 2u);
    // The second element is checked so that a clone which handled just the first entry of an owned
    // list would fail.
    EXPECT_NE(working->phases[1], authored->phases[1]);
    EXPECT_EQ(working->shared, authored->shared);

    auto original = New<GameObject>("zombie");
    original->AddComponent<Brain>()->behaviour = authored;
    auto copy = Instantiate(*original);
    // Binds to the member inside the copied component, so copy has to stay alive while copied is
    // in use.
    const Ref<Behaviour>& copied = copy->GetComponent<Brain>()->behaviour;
    ASSERT_TRUE(copied && copied->setup);
    EXPECT_NE(copied, authored);
    EXPECT_NE(copied->setup, authored->setup);  // owned all the way down
    EXPECT_EQ(copied->shared, authored->shared);
    EXPECT_TRUE(errors.empty());
}

TEST_F(InstantiateTest, CopiesATreeRemappingInnerReferencesAndKeepingOuterOnes) {
    auto world = GameObject::Create("world");
    auto original = New<GameObject>("soldier");
    original->SetTag("Enemy");
    original->SetLayer(9);
    // The rifle goes on a child and the holder on the root, so the references between them cross
    // levels of the tree and can be remapped only if the whole hierarchy is treated as one unit.
    auto hand = GameObject::Create("hand", &original->transform());
    hand->transform().SetLocalPosition({1, 2, 3});
    auto rifle = hand->AddComponent<Rifle>();
    rifle->damage = 7;
    auto holder = original->AddComponent<Holder>();
    holder->rifle = rifle;
    holder->hand = hand;
    holder->spares = {rifle};
    holder->outside = world;

    auto copy = Instantiate(*original, nullptr);
    auto copied = copy->GetComponent<Holder>();
    ASSERT_TRUE(copied);
    EXPECT_TRUE(copied->awoken);
    EXPECT_FALSE(holder->awoken);  // the template is outside any scene
    EXPECT_EQ(copy->tag(), "Enemy");
    EXPECT_EQ(copy->layer(), 9);
    Ref<Rifle> copiedRifle = copy->GetComponentInChildren<Rifle>();
    ASSERT_TRUE(copiedRifle);
    EXPECT_NE(copiedRifle, rifle);
    EXPECT_EQ(copiedRifle->damage, 7);
    EXPECT_EQ(copied->rifle, copiedRifle);
    EXPECT_EQ(copied->spares.at(0), copiedRifle);
    // The hand reference must name the very object that carries the copied rifle; another copy of
    // the hand, made just for this field, would fail here.
    EXPECT_EQ(copied->hand.get(), &copiedRifle->gameObject());
    // The world object is not below the soldier, so there is no copy to redirect to and the
    // reference is kept.
    EXPECT_EQ(copied->outside, world);
    EXPECT_EQ(copiedRifle->transform().localPosition(), Vector3(1, 2, 3));
}

TEST_F(InstantiateTest, ACopyOfAnInactiveTemplateStaysAsleep) {
    auto original = New<GameObject>("pooled");
    original->SetActive(false);
    original->AddComponent<Holder>();
    auto parent = GameObject::Create("pool");
    auto copy = Instantiate(*original, &parent->transform());
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_FALSE(copy->GetComponent<Holder>()->awoken);
    // Activation, not instantiation, is what triggers Awake on a copy of an inactive template.
    copy->SetActive(true);
    EXPECT_TRUE(copy->GetComponent<Holder>()->awoken);
}

TEST_F(InstantiateTest, ScenesMadeAndUnloadedLeaveNoObjectsBehind) {
    auto original = New<GameObject>("template");
    original->AddComponent<Holder>();
    GameObject::Create("child", &original->transform())->AddComponent<Rifle>();
    // Called before the baseline is taken, so that anything this first access creates is already
    // counted and does not look like a leak.
    SceneManager::active();
    const int64_t before = Object::LiveCount();
    for (int i = 0; i < 100; ++i) {
        Ref<Scene> scene = SceneManager::Create("round");
        // Instantiate gets no parent here, so the new scene is made active first for the copy to
        // be placed in it and go away with the unload.
        SceneManager::SetActive(*scene);
        auto copy = Instantiate(*original);
        copy->GetComponent<Holder>()->hand = copy;  // a cycle that destruction must break
        SceneManager::Unload(*scene);
    }
    // Must precede the count, or objects whose destruction is still queued would be taken for
    // leaked ones.
    DestroyPending();
    EXPECT_EQ(Object::LiveCount(), before);
}

}  // namespace
}  // namespace Engine

/*
 * Exercises the dependency container with small classes whose Construct parameters state what they
 * need. Describe gives each class its name, bases and interfaces, a test binds instances or
 * factories, and Create, InjectEach, AddComponent or Instantiate then passes the matching objects
 * in. The injected classes record what arrived, and in some cases when, so the tests can check
 * lookup order, parent and child containers, and injection before waking.
 */
#include <gtest/gtest.h>

#include "engine/inject/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneManager.h"

namespace Engine {
namespace {

struct Sound {
    virtual ~Sound() = default;
};
// No test binds an Ads, so it stands for a dependency that is absent.
struct Ads {
    virtual ~Ads() = default;
};

// Naming Sound as an interface in the description lets a plain Bind of a Mixer also answer
// requests for Sound.
struct Mixer : Object, Sound {
    static void Describe(Type<Mixer>& type) { type.Name("ContainerTest::TestMixer").Interface<Sound>(); }
};
KELVO_REGISTER(Mixer);

struct Chime : Object, Sound {
    static void Describe(Type<Chime>& type) { type.Name("ContainerTest::TestChime").Interface<Sound>(); }
};
KELVO_REGISTER(Chime);

// Declared ahead because Enemies and Waves each name the other in their Construct.
struct Waves;
struct Enemies : Object {
    static void Describe(Type<Enemies>& type) { type.Name("ContainerTest::TestEnemies"); }
    void Construct(Ref<Waves> waves) { m_Waves = waves; }
    Ref<Waves> m_Waves;
};
KELVO_REGISTER(Enemies);

struct Waves : Object {
    static void Describe(Type<Waves>& type) { type.Name("ContainerTest::TestWaves"); }
    // Shows three kinds of request: one object, a list of every binding of an interface, and an
    // optional one that is left empty when nothing is bound.
    void Construct(Ref<Enemies> enemies, std::vector<Ref<Sound>> sounds, Optional<Ref<Ads>> ads) {
        m_Enemies = enemies;
        m_Sounds = sounds;
        m_Ads = ads.value;
    }
    // Weak, so Waves does not keep alive the Enemies that already owns it.
    Weak<Enemies> m_Enemies;
    std::vector<Ref<Sound>> m_Sounds;
    Ref<Ads> m_Ads;
};
KELVO_REGISTER(Waves);

struct BaseManager : Object {
    static void Describe(Type<BaseManager>& type) { type.Name("ContainerTest::TestBaseManager"); }
    void Construct(Ref<Mixer> mixer) { order += "base:" + std::string(mixer ? "mixer " : "none "); }
    // Each injection method appends to this text, so it shows both which ones ran and in what
    // order.
    std::string order;
};

struct DerivedManager : BaseManager {
    static void Describe(Type<DerivedManager>& type) {
        type.Name("ContainerTest::TestDerivedManager").Base<BaseManager>();
    }
    // Hides the base's Construct rather than overriding it, so the base's dependencies arrive only
    // if the container calls both methods.
    void Construct(Ref<Enemies> enemies) { order += "derived:" + std::string(enemies ? "enemies" : "none"); }
};
KELVO_REGISTER(DerivedManager);

// Names Prepare as its injection method in the description, in place of a method called Construct.
struct OtherwiseNamedManager : BaseManager {
    static void Describe(Type<OtherwiseNamedManager>& type) {
        type.Name("ContainerTest::TestOtherwiseNamedManager")
            .Base<BaseManager>()
            .Injection(&OtherwiseNamedManager::Prepare);
    }
    void Prepare(Ref<Enemies> enemies) { order += "named:" + std::string(enemies ? "enemies" : "none"); }
};
KELVO_REGISTER(OtherwiseNamedManager);

TEST(Container, CyclesListsAndOptionalsResolveFromBoundInstances) {
    auto container = New<Container>();
    auto enemies = New<Enemies>();
    auto waves = New<Waves>();
    auto mixer = New<Mixer>();
    auto chime = New<Chime>();
    // All four are bound before any injection, so each side of the cycle already exists when the
    // other asks for it.
    for (const Ref<Object>& each : {enemies.As<Object>(), waves.As<Object>(), mixer.As<Object>(), chime.As<Object>()})
        container->Bind(each);
    container->InjectEach({enemies.As<Object>(), waves.As<Object>()});
    EXPECT_EQ(enemies->m_Waves, waves);
    EXPECT_EQ(waves->m_Enemies.Lock(), enemies);
    ASSERT_EQ(waves->m_Sounds.size(), 2u);  // every binding of the interface, in binding order
    EXPECT_EQ(waves->m_Sounds[0].object(), mixer.object());
    EXPECT_EQ(waves->m_Sounds[1].object(), chime.object());
    EXPECT_FALSE(waves->m_Ads);
    // With two sounds bound, a request for a single one gets the first.
    EXPECT_EQ(container->Resolve<Sound>().object(), mixer.object());
    enemies->m_Waves.Reset();  // break the cycle
}

/// A window found only when first needed, as a menu hands them out.
struct Screen : Object {};
// Remembers the container rather than the object. Value looks the object up anew on each call, so
// a binding made later is still found, and it gives an empty reference while there is none.
template <class T>
struct LateRef : Object {
    Ref<Container> container;
    Ref<T> Value() { return container->ResolveOne(typeid(T), true).template As<T>(); }
};

struct Shop : Object {
    static void Describe(Type<Shop>& type) { type.Name("ContainerTest::TestShop"); }
    void Construct(Ref<LateRef<Screen>> screen, Ref<LateRef<Mixer>> mixer) {
        m_Screen = screen;
        m_Mixer = mixer;
    }
    Ref<LateRef<Screen>> m_Screen;
    Ref<LateRef<Mixer>> m_Mixer;
};
KELVO_REGISTER(Shop);

// Both makers are bound in the project container while the shops are created from its child. The
// mixer bound later in the scene is found only because a maker receives the container that asked,
// not the one it was bound in.
TEST(Container, FactoriesMakeAFreshObjectForEachRequestThatResolvesLate) {
    auto project = New<Container>();
    int made = 0;
    project->BindFactory<LateRef<Screen>>([&made](Container& asked) {
        ++made;
        auto reference = New<LateRef<Screen>>();
        reference->container = Ref<Container>(&asked);
        return reference;
    });
    // One function serves a whole family of types: it compares the wanted type and returns empty
    // for those it does not make.
    project->BindFamily([](const std::type_info& wanted, Container& asked) -> Ref<Object> {
        if (wanted != typeid(LateRef<Mixer>)) return {};
        auto reference = New<LateRef<Mixer>>();
        reference->container = Ref<Container>(&asked);
        return reference;
    });
    EXPECT_EQ(made, 0);  // nothing is made at binding
    auto scene = project->CreateChild();
    auto first = scene->Create<Shop>();
    auto second = scene->Create<Shop>();
    // One screen reference for each of the two shops; the family's mixer references are not
    // counted.
    EXPECT_EQ(made, 2);
    EXPECT_NE(first->m_Screen, second->m_Screen);
    ASSERT_TRUE(first->m_Mixer);
    EXPECT_FALSE(first->m_Mixer->Value());  // bound after the reference was made, and found then
    auto mixer = New<Mixer>();
    scene->Bind(mixer);
    EXPECT_EQ(first->m_Mixer->Value(), mixer);
    EXPECT_FALSE(scene->ResolveOne(typeid(LateRef<Ads>), true));  // outside the family

    project->UnbindAll();
    // The makers are gone with the project's bindings, and a Shop's references are not optional,
    // so creating one throws.
    EXPECT_THROW(scene->Create<Shop>(), InjectionError);
    scene->UnbindAll();
    first.Reset();
    second.Reset();
}

TEST(Container, AChildSeesItsParentAndBaseAndDerivedConstructBothRun) {
    auto parent = New<Container>();
    auto child = parent->CreateChild();
    parent->Bind(New<Mixer>());
    auto local = New<Enemies>();
    child->Bind(local);
    auto manager = child->Create<DerivedManager>();
    // The base writes "base:mixer " first, with its trailing space, and the derived class adds
    // "derived:enemies". The mixer comes from the parent and the enemies from the child.
    EXPECT_EQ(manager->order, "base:mixer derived:enemies");
    EXPECT_EQ(child->Create<OtherwiseNamedManager>()->order, "base:mixer named:enemies")
        << "a class may name its injection otherwise; it still runs after its base's";
    // Lookup goes from child to parent and not back, so the parent does not see what the child has
    // bound.
    EXPECT_FALSE(parent->Resolve<Enemies>());
    child->UnbindAll();
    EXPECT_FALSE(child->Resolve<Enemies>());
    // Unbinding the child leaves the parent's mixer in reach.
    EXPECT_TRUE(child->Resolve<Mixer>());
}

TEST(Container, AnExactBindingAnswersForItsRuntimeClassAlone) {
    Container container;
    // Held as a plain Object, so the binding has to take its class from the instance and not from
    // the type of the reference.
    const Ref<Object> mixer = New<Mixer>();
    container.BindExactly(mixer);
    EXPECT_EQ(container.Resolve<Mixer>(), mixer);
    EXPECT_FALSE(container.Resolve<Sound>());
    EXPECT_TRUE(container.ResolveAllOf<Sound>().empty());
}

TEST(Container, ExplicitArgumentsComeBeforeBindingsAndAMissingOneFails) {
    auto container = New<Container>();
    auto bound = New<Waves>();
    container->Bind(bound);
    auto own = New<Waves>();
    auto enemies = container->Create<Enemies>(own);
    // A Waves is bound too, but the one passed to Create wins.
    EXPECT_EQ(enemies->m_Waves, own);
    auto empty = New<Container>();
    EXPECT_THROW(empty->Create<Enemies>(), InjectionError);
}

struct Health : Component {
    static void Describe(Type<Health>& type) { type.Name("ContainerTest::TestHealth").Base<Component>(); }
    // True only if the mixer arrived while Awake had not yet run; injection that came late or
    // brought no mixer leaves it false.
    void Construct(Ref<Mixer> mixer) { injectedBeforeWake = !awoken && mixer; }
    void Awake() override { awoken = true; }
    bool awoken = false, injectedBeforeWake = false;
};
KELVO_REGISTER(Health);

TEST(Container, ComponentsAndPrefabCopiesAreInjectedBeforeTheyWake) {
    auto container = New<Container>();
    container->Bind(New<Mixer>());
    auto object = GameObject::Create("hero");
    auto health = container->AddComponent<Health>(*object);
    EXPECT_TRUE(health->injectedBeforeWake);

    // The template's Health is added directly, without the container, so a true flag on the copy
    // must come from Instantiate injecting it.
    auto prefab = New<GameObject>("prefab");
    prefab->AddComponent<Health>();
    auto copy = container->Instantiate(*prefab, nullptr);
    EXPECT_TRUE(copy->GetComponent<Health>()->injectedBeforeWake);
    EXPECT_FALSE(prefab->GetComponent<Health>()->awoken);  // the template sleeps
    SceneManager::UnloadAll();
    DestroyPending();
}

}  // namespace
}  // namespace Engine

/*
 * Checks how XML content becomes live scenes, prefabs and shared data assets, and how the scene
 * manager loads, frees and replaces them. The types at the top are small content classes that
 * describe their fields by name, so that the reader can fill them from elements and attributes.
 * The fixture points content lookup at the test folder, clears the shared hook journal and binds
 * the managers of a loading scene to the container before injection. Tests then load a file by its
 * key or hand literal XML straight to the reader. Some compare the count of live objects before
 * and after, so that references left behind show up as a difference.
 */
#include "ContentFixture.h"
#include "engine/inject/Container.h"
#include "engine/scene/ContentError.h"
#include "engine/scene/DataAsset.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/TypeName.h"

namespace SceneContentTest {
using namespace Engine;

// Shared by the manager components, which have no link to the running test. It outlives a test, so
// SetUp clears it; otherwise the exact comparison of hook lines would also see an earlier test's
// hooks.
Journal g_Hooks;

enum class Rarity { Common, Rare };
// Ties the spellings used in content to the values. The same names serve a plain field and the
// keys of a map, as rarity and loot in TestZombie show.
void Describe(EnumType<Rarity>& type) { type.Value("Common", Rarity::Common).Value("Rare", Rarity::Rare); }

// Base for the entries of a polymorphic list. TestZombie holds them by Ref, so an entry keeps its
// derived class and can be asked for it with Is and As.
struct TestCondition : Object {
    static void Describe(Type<TestCondition>& type) { type.Name("SceneContentTest::TestCondition"); }
};
struct TestHealthBelow : TestCondition {
    static void Describe(Type<TestHealthBelow>& type) {
        type.Name("SceneContentTest::TestHealthBelow")
            .Base<TestCondition>()
            .Field("fraction", &TestHealthBelow::fraction);
    }
    // Zero differs from the 0.5 that the battle scene test expects, so a field skipped in reading
    // cannot pass.
    float fraction = 0;
};
KELVO_REGISTER(TestHealthBelow);

// A record shared by path: asking twice for the same path gives the same instance. CloneRecord
// makes a separate copy for code that wants to change the values.
struct TestHeroDefinition : DataAsset {
    static void Describe(Type<TestHeroDefinition>& type) {
        type.Name("SceneContentTest::TestHeroDefinition")
            .Base<DataAsset>()
            .Field("power", &TestHeroDefinition::power)
            .Field("title", &TestHeroDefinition::title);
    }
    int power = 0;
    std::string title;
};
KELVO_REGISTER(TestHeroDefinition);

// Held by value and without a base class, so its fields are filled in place inside the component
// that contains it.
struct TestStats {
    static void Describe(Type<TestStats>& type) {
        type.Name("SceneContentTest::TestStats").Field("armor", &TestStats::armor).Field("regen", &TestStats::regen);
    }
    int armor = 0;
    float regen = 0;
};

// Gathers many field shapes in one component: numbers, an enum, polymorphic records, an object
// reference, a map with enum keys, a class name, a shared asset, a colour, a nested struct and a
// plain list.
struct TestZombie : Component {
    static void Describe(Type<TestZombie>& type) {
        type.Name("SceneContentTest::TestZombie")
            .Base<Component>()
            .Field("speed", &TestZombie::speed)
            .Field("health", &TestZombie::health)
            .Field("rarity", &TestZombie::rarity)
            .Field("conditions", &TestZombie::conditions)
            .Field("target", &TestZombie::target)
            .Field("loot", &TestZombie::loot)
            .Field("behaviour", &TestZombie::behaviour)
            .Field("hero", &TestZombie::hero)
            .Field("tint", &TestZombie::tint)
            .Field("stats", &TestZombie::stats)
            .Field("waves", &TestZombie::waves);
    }
    // The defaults of speed, health and rarity differ from the values expected after loading (3,
    // 100 and Common), so a field left unread shows up as a mismatch.
    float speed = 1;
    int health = 1;
    Rarity rarity = Rarity::Rare;
    std::vector<Ref<TestCondition>> conditions;
    Ref<GameObject> target;
    std::map<Rarity, int> loot;
    TypeName behaviour;
    Ref<TestHeroDefinition> hero;
    Color tint;
    TestStats stats;
    std::vector<int> waves;
};
KELVO_REGISTER(TestZombie);

struct TestLamp : Component {
    static void Describe(Type<TestLamp>& type) {
        // Content calls this field type, not kind. That is also the attribute which can name a
        // component's class, and the lamp test settles which meaning applies.
        type.Name("SceneContentTest::TestLamp").Base<Component>().Field("type", &TestLamp::kind);
    }
    std::string kind = "point";
};
KELVO_REGISTER(TestLamp);

/// Notes its hooks, so that the order across the managers shows.
struct TestManager : Component {
    static void Describe(Type<TestManager>& type) { type.Name("SceneContentTest::TestManager").Base<Component>(); }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    // GetType gives the class of the actual object, so hooks inherited from this base are
    // journalled under the derived manager's name. The name comes without its namespace, as the
    // expected lines show.
    void Note(const char* hook) { g_Hooks.Write(GetType().name + ":" + hook); }
};

// Declared ahead because the two managers take each other in Construct, so neither can be defined
// wholly before the other is named.
struct TestEnemyManager;
struct TestWaveManager : TestManager {
    static void Describe(Type<TestWaveManager>& type) {
        type.Name("SceneContentTest::TestWaveManager").Base<TestManager>();
    }
    // Called by injection, ahead of Awake. The reference is kept weakly while TestEnemyManager
    // keeps strong ones back, so the two do not hold each other alive.
    void Construct(Ref<TestEnemyManager> enemies) {
        m_Enemies = enemies;
        Note("Construct");
    }
    Weak<TestEnemyManager> m_Enemies;
};
KELVO_REGISTER(TestWaveManager);

struct TestEnemyManager : TestManager {
    static void Describe(Type<TestEnemyManager>& type) {
        type.Name("SceneContentTest::TestEnemyManager")
            .Base<TestManager>()
            .Field("enemyPrefab", &TestEnemyManager::enemyPrefab)
            .Field("waves", &TestEnemyManager::waves);
    }
    // Receives the wave manager from the container. The field waves gets the same component from
    // the scene file, and the load test compares both routes.
    void Construct(Ref<TestWaveManager> injected) {
        m_Injected = injected;
        Note("Construct");
    }
    Ref<GameObject> enemyPrefab;
    Ref<TestWaveManager> waves;
    // Missing from the field list, so content cannot fill it; a value here proves that injection
    // ran.
    Ref<TestWaveManager> m_Injected;
};
KELVO_REGISTER(TestEnemyManager);

struct TestButton : Component {
    static void Describe(Type<TestButton>& type) {
        type.Name("SceneContentTest::TestButton")
            .Base<Component>()
            .Field("label", &TestButton::label)
            .Field("color", &TestButton::color);
    }
    // Buttons whose label is checked read "?", "Quiet" or "go" after loading, so this word showing
    // up would mean that neither a style nor a prefab reached the field.
    std::string label = "button";
    Color color;
};
KELVO_REGISTER(TestButton);

/// A button that also glows, standing in for its base in a prefab's override.
struct TestGlowButton : TestButton {
    // Lists just its own field; label and color come through the base, which lets values set for a
    // TestButton carry over when this class takes its place.
    static void Describe(Type<TestGlowButton>& type) {
        type.Name("SceneContentTest::TestGlowButton").Base<TestButton>().Field("glow", &TestGlowButton::glow);
    }
    float glow = 0;
};
KELVO_REGISTER(TestGlowButton);

struct TestWindow : Component {
    static void Describe(Type<TestWindow>& type) {
        type.Name("SceneContentTest::TestWindow")
            .Base<Component>()
            .Field("closeButton", &TestWindow::closeButton)
            .Field("tabs", &TestWindow::tabs);
    }
    // This reference asks for a component, while the list below asks for objects, so both kinds of
    // binding are covered.
    Ref<TestButton> closeButton;
    std::vector<Ref<GameObject>> tabs;
};
KELVO_REGISTER(TestWindow);

// An object has one transform, so this class has to stand in as that transform instead of joining
// it as a further component.
struct TestRect : Transform {
    static void Describe(Type<TestRect>& type) {
        type.Name("SceneContentTest::TestRect").Base<Transform>().Field("width", &TestRect::width);
    }
    float width = 0;
};
KELVO_REGISTER(TestRect);

class SceneContent : public ContentTest {
protected:
    // The base goes first because it sets the content roots and forgets cached prefabs, assets and
    // styles; a scene loaded before that would read other content.
    void SetUp() override {
        ContentTest::SetUp();
        g_Hooks.Clear();
        // The scene's installer: managers are bound before anything is injected.
        SceneManager::Installing.Add(this, [](Scene& scene, Container& container) {
            // The argument true includes components on inactive objects, so a sleeping manager can
            // be injected too. The container is given a plain Object, yet Construct asks for the
            // derived managers, so binding goes by the object's real class.
            for (const Ref<GameObject>& root : scene.roots())
                for (const Ref<TestManager>& manager : root->GetComponentsInChildren<TestManager>(true))
                    container.Bind(manager.As<Object>());
        });
    }
    // Installing outlives the fixture, so the handler registered under this has to go, or loads in
    // later tests would still run it.
    void TearDown() override {
        SceneManager::Installing.RemoveAll(this);
        ContentTest::TearDown();
    }
};

TEST_F(SceneContent, ASceneWithAPrefabOverridesRecordsAndACycleOfManagersLoads) {
    Ref<Scene> scene = SceneManager::Load("scenes/battle", LoadSceneMode::Single);
    ASSERT_TRUE(scene) << (errors.empty() ? "" : errors.front());
    // Start and Update need a frame; without it the list below would end after the OnEnable lines.
    Frames(1);
    // Both Construct calls come before the first Awake, so an Awake may already use an injected
    // manager even when the two need each other. Awake and OnEnable then run as a pair for each
    // component, and both Starts precede the first Update.
    EXPECT_EQ(g_Hooks.lines,
              (std::vector<std::string>{"TestWaveManager:Construct", "TestEnemyManager:Construct",
                                        "TestWaveManager:Awake", "TestWaveManager:OnEnable", "TestEnemyManager:Awake",
                                        "TestEnemyManager:OnEnable", "TestWaveManager:Start", "TestEnemyManager:Start",
                                        "TestWaveManager:Update", "TestEnemyManager:Update"}));

    auto enemies = GameObject::Find("Managers")->GetComponent<TestEnemyManager>();
    auto waves = GameObject::Find("Managers")->GetComponent<TestWaveManager>();
    // Compares identity, not contents: the injected manager, the one named in the scene file and
    // the one found on the object must be a single component.
    EXPECT_EQ(enemies->m_Injected, waves);
    EXPECT_EQ(waves->m_Enemies.Lock(), enemies);
    EXPECT_EQ(enemies->waves, waves);
    ASSERT_TRUE(enemies->enemyPrefab);
    EXPECT_EQ(enemies->enemyPrefab->name(), "Zombie");
    EXPECT_FALSE(enemies->enemyPrefab->activeInHierarchy());  // the template sleeps

    auto boss = GameObject::Find("Boss");
    ASSERT_TRUE(boss);
    EXPECT_EQ(boss->tag(), "Enemy");
    auto zombie = boss->GetComponent<TestZombie>();
    EXPECT_EQ(zombie->speed, 3.0f);  // overridden
    EXPECT_EQ(zombie->health, 100);  // from the prefab
    EXPECT_EQ(zombie->rarity, Rarity::Common);
    // An ASSERT, because the next line indexes the list and would read past its end if it were
    // short.
    ASSERT_EQ(zombie->conditions.size(), 2u);
    ASSERT_TRUE(zombie->conditions[1].Is<TestHealthBelow>());
    EXPECT_EQ(zombie->conditions[1].As<TestHealthBelow>()->fraction, 0.5f);
    EXPECT_EQ(zombie->target.get(), &boss->transform().Find("Body/Head")->gameObject());  // remapped into the copy
    EXPECT_FALSE(zombie->target->activeSelf());
    // An object given in an override joins the prefab's object at that path, after its own children.
    const Transform& body = *boss->transform().Find("Body");
    EXPECT_EQ(body.GetChild(body.childCount() - 1).gameObject().name(), "Helmet");
    EXPECT_EQ(zombie->loot, (std::map<Rarity, int>{{Rarity::Common, 5}, {Rarity::Rare, 2}}));
    // The class name was resolved to its Type while reading. Comparing addresses is enough, as
    // TypeOf refers to the same Type object for the class.
    EXPECT_EQ(zombie->behaviour.type(), &TypeOf<TestHealthBelow>());
    ASSERT_TRUE(zombie->hero);
    EXPECT_EQ(zombie->hero->power, 42);
    // The name follows the last part of the asset's path; the title is a separate field with
    // another text.
    EXPECT_EQ(zombie->hero->name(), "Kara Blade");
    EXPECT_EQ(zombie->tint, (Color{1, 0, 0, 1}));
    EXPECT_EQ(zombie->stats.armor, 3);
    EXPECT_EQ(zombie->stats.regen, 0.5f);
    EXPECT_EQ(zombie->waves, (std::vector<int>{1, 2, 5}));

    auto window = GameObject::Find("Window")->GetComponent<TestWindow>();
    ASSERT_TRUE(window->closeButton);
    EXPECT_EQ(window->closeButton->label, "?");  // from the shared style
    // The green channel is a byte divided by 255: 0xE8 is 232, and 232 / 255 is about 0.91. The
    // tolerance allows for float rounding.
    EXPECT_NEAR(window->closeButton->color.g, 0xE8 / 255.0f, 1e-6);
    ASSERT_EQ(window->tabs.size(), 2u);
    EXPECT_EQ(window->tabs[0]->name(), "Close");
    auto other = window->tabs[1]->GetComponent<TestButton>();
    EXPECT_EQ(other->label, "Quiet");  // the object's style
    EXPECT_EQ(other->color, (Color{0, 0, 1, 1}));
}

TEST_F(SceneContent, ABadFileNamesItsFileLineAndField) {
    struct Case {
        const char* key;
        const char* where;
        const char* says;
    };
    // The message must contain both strings of its row. For broken/field that means the file with
    // its line, "broken/field.xml:3:", and the phrase "has no field 'size'".
    for (const Case& c : {Case{"broken/field", "broken/field.xml:3:", "has no field 'size'"},
                          Case{"broken/class", "broken/class.xml:4:", "no class named 'NoSuchComponent'"},
                          Case{"broken/bind", "broken/bind.xml:5:", "bind 'missingField'"},
                          Case{"broken/value", "broken/value.xml:3:", "field 'speed': 'fast' is no number"},
                          Case{"broken/reference", "broken/reference.xml:3:", "no id 'nobody'"},
                          Case{"broken/syntax", "broken/syntax.xml:3:", ""},
                          Case{"broken/loop", "broken/loop.xml:2:", "the prefab contains itself"}}) {
        try {
            SceneFile::Read(c.key);
            // Reached only when nothing was thrown. ADD_FAILURE records that without leaving the
            // test, so the remaining rows are still tried.
            ADD_FAILURE() << c.key << " was read";
        } catch (const ContentError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find(c.where), std::string::npos) << message;
            EXPECT_NE(message.find(c.says), std::string::npos) << message;
        }
    }
    // Read throws, but a load through the scene manager turns the same fault into an empty result
    // and one logged error, so callers have to test the result.
    EXPECT_FALSE(SceneManager::Load("broken/field"));
    EXPECT_EQ(errors.size(), 1u);
}

// An element named after the class leaves the attribute type free to be a field. On the generic
// Component element that attribute picks the class, so the field of the same name is given as a
// child element.
TEST_F(SceneContent, AFieldNamedTypeIsReadWhereTypeDoesNotNameTheClass) {
    auto roots = ContentReader::ReadObjects("lamps.xml", R"(<Scene>
        <Object name="Named"><TestLamp type="spot"/></Object>
        <Object name="ByType"><Component type="SceneContentTest::TestLamp"><type>area</type></Component></Object>
    </Scene>)");
    ASSERT_EQ(roots.size(), 2u);
    EXPECT_EQ(roots[0]->GetComponent<TestLamp>()->kind, "spot");
    EXPECT_EQ(roots[1]->GetComponent<TestLamp>()->kind, "area");
}

// A marked child moves ahead of its siblings wherever it stands in the text: Title, Body, Rays,
// Close becomes Rays, Title, Body, Close. Giving false leaves a child in its written place.
TEST_F(SceneContent, AnObjectMarkedBehindStandsBeforeItsSiblings) {
    auto roots = ContentReader::ReadObjects("decor.xml", R"(<Scene>
        <Object name="Frame"><Object name="Title"/><Object name="Body"/><Object name="Rays" behind="true"/>
            <Object name="Close" behind="false"/></Object>
    </Scene>)");
    ASSERT_EQ(roots.size(), 1u);
    const Transform& frame = roots[0]->transform();
    ASSERT_EQ(frame.childCount(), 4u);
    std::vector<std::string> order;
    for (size_t i = 0; i < frame.childCount(); ++i) order.push_back(frame.GetChild(i).gameObject().name());
    EXPECT_EQ(order, (std::vector<std::string>{"Rays", "Title", "Body", "Close"}));
    // A word such as yes is an error and is not quietly read as false.
    EXPECT_THROW(ContentReader::ReadObjects("decor.xml", R"(<Scene><Object><Object behind="yes"/></Object></Scene>)"),
                 ContentError);
}

TEST_F(SceneContent, ADerivedTransformComesFromContentAndSurvivesCopying) {
    auto roots = ContentReader::ReadObjects("panel.xml", R"(<Scene>
        <Object name="Panel"><TestRect width="300" position="0 1 0"/><Object name="Label"/></Object>
    </Scene>)");
    ASSERT_EQ(roots.size(), 1u);
    // The cast gives null if the object still has an ordinary transform, so the assertion below
    // tells whether the TestRect took its place.
    auto* rect = dynamic_cast<TestRect*>(&roots[0]->transform());
    ASSERT_TRUE(rect);
    EXPECT_EQ(rect->width, 300);
    EXPECT_EQ(rect->localPosition(), Vector3(0, 1, 0));
    // The child must hang from the derived transform itself, not from one that it replaced.
    EXPECT_EQ(roots[0]->transform().Find("Label")->parent(), rect);
    // Copying has to go by the transform's real class; a copy made as a plain Transform would lose
    // width.
    auto copy = Clone(*roots[0]);
    auto* copiedRect = dynamic_cast<TestRect*>(&copy->transform());
    ASSERT_TRUE(copiedRect);
    EXPECT_EQ(copiedRect->width, 300);
    EXPECT_EQ(copy->transform().childCount(), 1u);
}

// The same class is placed in three ways. Inside Set or directly under Prefab it replaces the
// prefab's TestButton, while in a plain Object it is added beside the one already there.
TEST_F(SceneContent, ADerivedComponentInAnOverrideTakesItsBasesPlaceWithItsFields) {
    auto roots = ContentReader::ReadObjects("glowing.xml", R"(<Scene>
        <Prefab ref="prefabs/labelled_button" name="Glowing"><Set><TestGlowButton glow="0.5"/></Set></Prefab>
        <Prefab ref="prefabs/labelled_button" name="Twice"><TestGlowButton glow="1"/></Prefab>
        <Object name="Added"><TestButton/><TestGlowButton/></Object>
    </Scene>)");
    ASSERT_EQ(roots.size(), 3u);
    for (size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(roots[i]->name());
        // GetComponents also counts derived classes, so a glow button added next to its base would
        // give 2 here.
        ASSERT_EQ(roots[i]->GetComponents<TestButton>().size(), 1u) << "the base gave its place";
        auto glowing = roots[i]->GetComponent<TestGlowButton>();
        ASSERT_TRUE(glowing);
        EXPECT_EQ(glowing->label, "go") << "the prefab's fields came along";
        EXPECT_FLOAT_EQ(glowing->glow, i == 0 ? 0.5f : 1.0f);
    }
    EXPECT_EQ(roots[2]->GetComponents<TestButton>().size(), 2u) << "an object's own components are only added";
}

TEST_F(SceneContent, DefinitionAssetsAreSharedAndGiveNoneForAMissingPathOrAnotherClass) {
    auto hero = DefinitionAssets::Load<TestHeroDefinition>("definitions/heroes/Kara Blade");
    ASSERT_TRUE(hero);
    EXPECT_EQ(hero->title, "Kara of the Blade");
    EXPECT_EQ(hero->path(), "definitions/heroes/Kara Blade");
    // Compares identity, so a second instance read from the same file would fail.
    EXPECT_EQ(DefinitionAssets::Load<TestHeroDefinition>("definitions/heroes/Kara Blade"), hero);
    auto working = CloneRecord(hero);
    ASSERT_TRUE(working);
    EXPECT_NE(working, hero);
    EXPECT_EQ(working->power, 42);
    // An unknown path, a class the asset does not have and a path that climbs out of the root all
    // give an empty result without a logged error. The last one leads back to the same file, since
    // the root folder is itself named content, so a missing file is not the reason for its
    // refusal.
    EXPECT_FALSE(DefinitionAssets::Load<TestHeroDefinition>("definitions/heroes/Nobody"));
    EXPECT_FALSE(DefinitionAssets::Load<TestCondition>("definitions/heroes/Kara Blade"));
    EXPECT_FALSE(DefinitionAssets::Load<TestHeroDefinition>("../content/definitions/heroes/Kara Blade"));
    EXPECT_TRUE(errors.empty());
}

TEST_F(SceneContent, FreeingUnusedAssetsKeepsWhatIsHeldTheSameAndLetsTheRestGo) {
    auto hero = DefinitionAssets::Load<TestHeroDefinition>("definitions/heroes/Kara Blade");
    Ref<Scene> scene = SceneManager::Load("scenes/battle");
    ASSERT_TRUE(scene);
    // A weak reference watches the template without holding it. The Ref returned by Prefab ends
    // with this statement, so the test itself does not keep the template alive.
    Weak<GameObject> zombie(SceneFile::Prefab("prefabs/enemies/zombie").get());
    SceneManager::FreeUnusedAssets();
    EXPECT_EQ(SceneFile::Prefab("prefabs/enemies/zombie").get(), zombie.Lock().get());  // the scene holds it
    SceneManager::Unload(*scene);
    // Destroyed components keep their references until the frame ends, so a frame must pass before
    // the scene's hold on the template is gone.
    Frames(1);
    {
        // A hold on a component of the template's root keeps the template.
        Ref<TestZombie> part = zombie.Lock()->GetComponent<TestZombie>();
        SceneManager::FreeUnusedAssets();
        EXPECT_TRUE(part);
        EXPECT_EQ(SceneFile::Prefab("prefabs/enemies/zombie").get(), zombie.Lock().get());
    }
    // The hold named part ended with the block above, so the next call is free to drop the
    // template.
    Frames(1);
    int released = 0;
    // The callback refers to a local, so it is replaced by an empty one straight after the call it
    // counts.
    SceneManager::SetUnusedAssetsReleaser([&released] { ++released; });
    SceneManager::FreeUnusedAssets();
    SceneManager::SetUnusedAssetsReleaser({});
    EXPECT_FALSE(zombie.Lock());
    EXPECT_EQ(released, 1);
    // The asset was held by hero throughout, so the cache must still hand out that instance and
    // not read a second one.
    EXPECT_EQ(DefinitionAssets::Load<TestHeroDefinition>("definitions/heroes/Kara Blade"), hero);
}

TEST_F(SceneContent, AForgottenTemplateWhosePartsPointAtItGoesFromMemory) {
    // Taken before the prefab is read, so the template and its parts count as new objects that
    // have to be gone at the end.
    const int64_t before = Object::LiveCount();
    {
        Ref<GameObject> looped = SceneFile::Prefab("prefabs/enemies/looped");
        ASSERT_TRUE(looped);
        // The component points at the root of the object that owns it, a cycle which reference
        // counting alone would never free.
        ASSERT_EQ(looped->GetComponent<TestZombie>()->target.get(), looped.get());
    }
    // The test's own Ref ended with the block, so forgetting the prefab has to break the cycle and
    // free the parts.
    SceneFile::ForgetPrefabs();
    EXPECT_EQ(Object::LiveCount(), before);
}

TEST_F(SceneContent, LoadingAndUnloadingAScene100TimesLeavesTheLiveCount) {
    SceneManager::Unload(*SceneManager::Load("scenes/battle"));  // the first load reads the prefab and the asset
    // Finishes pending destruction now, so that objects of the warm-up scene are not part of the
    // baseline.
    DestroyPending();
    const int64_t before = Object::LiveCount();
    // Repetition makes a small leak plain: one object left behind per load would end as a
    // difference of 100.
    for (int i = 0; i < 100; ++i) {
        Ref<Scene> scene = SceneManager::Load("scenes/battle");
        ASSERT_TRUE(scene);
        Frames(1);
        SceneManager::Unload(*scene);
    }
    // The last scene was unloaded after its frame, so it needs one more to go completely.
    Frames(1);
    EXPECT_EQ(Object::LiveCount(), before);
}

TEST_F(SceneContent, LoadsAsynchronouslyWithProgressAndFailure) {
    std::vector<float> progress;
    Task<Ref<Scene>> load =
        SceneManager::LoadAsync("scenes/battle", LoadSceneMode::Additive, [&](float p) { progress.push_back(p); });
    // The call returns before the scene is there; the load is completed by the next frame.
    EXPECT_FALSE(load.IsDone());
    Frames(1);
    ASSERT_TRUE(load.IsDone());
    EXPECT_TRUE(load.Result());
    // The exact comparison also rules out repeated or missing reports on the way from 0 to 1.
    EXPECT_EQ(progress, (std::vector<float>{0, 0.9f, 1}));
    EXPECT_EQ(SceneManager::Find("battle"), load.Result());
    EXPECT_EQ(SceneManager::Find("scenes/battle"), load.Result());  // loaders ask by key
    Task<Ref<Scene>> missing = SceneManager::LoadAsync("scenes/missing");
    Frames(1);
    // A missing scene does not make LoadAsync itself throw. The task becomes faulted, and the
    // error comes out when its result is asked for.
    ASSERT_TRUE(missing.IsFaulted());
    EXPECT_THROW(missing.Result(), ContentError);

    // A load that an ending game leaves behind never opens its scene in the next one.
    Task<Ref<Scene>> orphan = SceneManager::LoadAsync("scenes/battle");
    // Ends the pending load as well as the open scenes, so the task is canceled and not faulted.
    SceneManager::UnloadAll();
    Frames(1);
    EXPECT_TRUE(orphan.IsCanceled());
    EXPECT_FALSE(SceneManager::Find("battle"));
}

TEST_F(SceneContent, ASingleLoadReplacesScenesButKeepsObjectsMarkedToOutliveThem) {
    int freed = 0;
    std::vector<std::string> notices;
    SceneManager::SetUnusedAssetsReleaser([&] { ++freed; });
    SceneManager::Loaded.Add(this, [&](Scene& scene) { notices.push_back("loaded " + scene.name()); });
    SceneManager::Unloaded.Add(this, [&](Scene& scene) { notices.push_back("unloaded " + scene.name()); });
    auto first = SceneManager::Load("scenes/battle");
    auto kept = GameObject::Create("Kept");
    // The mark has to come before the single load, which would otherwise take the object away with
    // the old scenes.
    SceneManager::DontDestroyOnLoad(*kept);
    auto second = SceneManager::Load("scenes/battle", LoadSceneMode::Single);
    // The releaser and both handlers refer to locals of this test, so they come off before it
    // returns.
    SceneManager::SetUnusedAssetsReleaser({});
    SceneManager::Loaded.RemoveAll(this);
    SceneManager::Unloaded.RemoveAll(this);
    // The old scene is reported as unloaded before its successor is reported as loaded, although
    // both have the same name.
    EXPECT_EQ(notices, (std::vector<std::string>{"loaded battle", "unloaded battle", "loaded battle"}));
    EXPECT_FALSE(first->isLoaded());
    EXPECT_TRUE(second->isLoaded());
    EXPECT_EQ(&SceneManager::active(), second.get());
    EXPECT_TRUE(kept->activeInHierarchy());
    EXPECT_EQ(freed, 1);
}

TEST_F(SceneContent, TheSceneClockStartsAtEachLoadWhileGameTimeCountsFromStart) {
    // Five frames of 0.1 s put game time at 0.5 before the load. The scene clock restarts at 0,
    // and two more frames bring it to 0.2 while game time goes on to 0.7.
    Frames(5, 0.1f);
    ASSERT_TRUE(SceneManager::Load("scenes/battle", LoadSceneMode::Single));
    EXPECT_DOUBLE_EQ(Time::sceneTime(), 0);
    Frames(2, 0.1f);
    EXPECT_NEAR(Time::sceneTime(), 0.2, 1e-6);
    EXPECT_NEAR(Time::time(), 0.7, 1e-6);
}

}  // namespace SceneContentTest

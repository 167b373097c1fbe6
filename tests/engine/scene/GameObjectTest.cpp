/*
 * Checks the life of game objects and components: the order of hooks, switching on and off,
 * searching, destroying and the freeing of memory. Small component classes act as probes that
 * write to a journal or through pointers into the test, where results stay readable after the
 * component has gone. Adding a component to an active object wakes it at once, so tests that must
 * set it up first build the object detached and then add it to the scene. Destroy waits for the
 * end of the frame, while DestroyImmediate acts within the call. A Ref reads as empty once its
 * object is destroyed, though object() can still reach what is left.
 */
#include <map>

#include "SceneFixture.h"
#include "engine/scene/ComponentUpdates.h"
#include "engine/tasks/Wait.h"

namespace Engine {
namespace {

// One journal serves all recorders, which are told apart by their label. SetUp clears it, because
// the tests compare its lines exactly.
Journal g_Journal;

struct Recorder : Component {
    std::string label = "r";
    bool disableOnAwake = false, disableOnStart = false;
    // The hook is noted before the switch, so an OnDisable caused by the switch lands after it in
    // the journal. With the flag left false, the call enables a component that is already enabled
    // and brings no further hook.
    void Awake() override { Note("Awake"), SetEnabled(!disableOnAwake); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"), SetEnabled(!disableOnStart); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    // Notes the object's own active flag too, which shows that destruction does not clear it
    // first.
    void OnDestroy() override { Note(gameObject().activeSelf() ? "OnDestroy(active)" : "OnDestroy(inactive)"); }
    void Note(const char* hook) { g_Journal.Write(label + ":" + hook); }
};

// The reference missing is left empty, so Update throws when it is used. The count goes up before
// that and shows that the hook was entered.
struct Thrower : Component {
    Ref<Recorder> missing;
    int updates = 0;
    void Update() override {
        ++updates;
        missing->label = "never";
    }
};

// Registered under a name, which lets AddComponent find it by a string as well as by its type.
struct Marker : Component {
    static void Describe(Type<Marker>& type) { type.Name("GameObjectTestMarker").Base<Component>(); }
};
KELVO_REGISTER(Marker);

using Lines = std::vector<std::string>;

class GameObjectTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        g_Journal.Clear();
    }

    /// The live objects once a scene has come and gone and a frame has run: what the first of them makes once for
    /// the whole process is made by then, so that a count taken after it tells only what a test leaves behind.
    int64_t LiveCountAfterAFirstScene() {
        {
            // The Ref to the scene ends with this block, so the scene itself is not kept alive
            // into the count.
            Ref<Scene> first = SceneManager::Create("first");
            SceneManager::SetActive(*first);
            GameObject::Create("warm")->AddComponent<Marker>();
            SceneManager::Unload(*first);
        }
        // Finishes what the unload began; a count taken earlier could include objects still on
        // their way out.
        Frames(1);
        return Object::LiveCount();
    }
};

TEST_F(GameObjectTest, HooksRunInOrderAndStartOnceBeforeTheFirstUpdate) {
    auto object = GameObject::Create("hero");
    object->AddComponent<Recorder>();
    // Both hooks ran inside AddComponent, before a frame; Start waits for the first one.
    EXPECT_EQ(g_Journal.lines, (Lines{"r:Awake", "r:OnEnable"}));
    Frames(2);
    // Off and on again brings OnDisable and OnEnable but no second Awake or Start, as the full
    // list below shows.
    object->SetActive(false);
    object->SetActive(true);
    Frames(1);
    Destroy(object);
    EXPECT_TRUE(object);  // destruction waits for the end of the frame
    Frames(1);
    EXPECT_FALSE(object);
    EXPECT_EQ(g_Journal.lines, (Lines{"r:Awake", "r:OnEnable", "r:Start", "r:Update", "r:LateUpdate", "r:Update",
                                      "r:LateUpdate", "r:OnDisable", "r:OnEnable", "r:Update", "r:LateUpdate",
                                      "r:Update", "r:LateUpdate", "r:OnDisable", "r:OnDestroy(active)"}));
}

TEST_F(GameObjectTest, AnInactiveTreeSleepsUntilActivatedAndCostsNoUpdates) {
    auto parent = GameObject::Create("parent");
    parent->SetActive(false);
    auto child = GameObject::Create("child", &parent->transform());
    auto recorder = child->AddComponent<Recorder>();
    // The recorder sits under an inactive parent and is not in this count, so waking the parent
    // must raise it by exactly 1.
    const size_t before = ComponentUpdates::Count(ComponentUpdates::Update);
    Frames(3);
    EXPECT_TRUE(g_Journal.lines.empty());
    EXPECT_FALSE(child->activeInHierarchy());
    // The child's own flag stays true; its state in the hierarchy is false because of the parent.
    EXPECT_TRUE(child->activeSelf());
    parent->SetActive(true);  // wakes the child inside the call
    EXPECT_EQ(g_Journal.lines, (Lines{"r:Awake", "r:OnEnable"}));
    Frames(1);
    EXPECT_EQ(ComponentUpdates::Count(ComponentUpdates::Update), before + 1);
    parent->SetActive(false);
    Frames(1);
    EXPECT_EQ(ComponentUpdates::Count(ComponentUpdates::Update), before);
}

TEST_F(GameObjectTest, WakeAndStartHooksMayDisableTheirOwnComponent) {
    struct Case {
        bool onAwake, onStart;
        Lines expected;
    };
    // Disabled in Awake, the component gets neither OnEnable nor Start. Disabled in Start, it was
    // already enabled, so OnDisable follows and the Update of the same frame is left out.
    for (const Case& c :
         {Case{true, false, {"r:Awake"}}, Case{false, true, {"r:Awake", "r:OnEnable", "r:Start", "r:OnDisable"}}}) {
        g_Journal.Clear();
        // Made outside the scene, so that Awake does not run before the two flags are set; AddRoot
        // wakes it.
        auto object = New<GameObject>("detached");
        auto recorder = object->AddComponent<Recorder>();
        recorder->disableOnAwake = c.onAwake;
        recorder->disableOnStart = c.onStart;
        SceneManager::active().AddRoot(*object);
        Frames(2);
        EXPECT_EQ(g_Journal.lines, c.expected);
        EXPECT_FALSE(recorder->isActiveAndEnabled());
        // Ends the object within its round. What its OnDestroy writes is cleared at the top of the
        // next one.
        DestroyImmediate(*object);
    }
}

TEST_F(GameObjectTest, ADisabledComponentStopsOnlyItsOwnUpdates) {
    auto object = GameObject::Create("a");
    auto first = object->AddComponent<Recorder>();
    auto second = object->AddComponent<Recorder>();
    second->label = "s";
    Frames(1);
    g_Journal.Clear();
    // OnDisable runs within this call, before the frame, and so stands first in the list.
    first->SetEnabled(false);
    Frames(1);
    EXPECT_EQ(g_Journal.lines, (Lines{"r:OnDisable", "s:Update", "s:LateUpdate"}));
}

TEST_F(GameObjectTest, AnEmptyReferenceInAHookLogsOneErrorAndTheFrameGoesOn) {
    auto object = GameObject::Create("a");
    auto thrower = object->AddComponent<Thrower>();
    object->AddComponent<Recorder>();
    Frames(1);
    // The error is caught for the one hook that threw it, so the thrower loses that update while
    // the recorder beside it runs as usual.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("empty reference"), std::string::npos);
    EXPECT_EQ(thrower->updates, 1);
    EXPECT_EQ(g_Journal.lines.back(), "r:LateUpdate");  // the other component still ran
}

TEST_F(GameObjectTest, FindsComponentsDepthFirstByClassAndInterface) {
    auto root = GameObject::Create("root");
    auto a = GameObject::Create("a", &root->transform());
    auto a1 = GameObject::Create("a1", &a->transform());
    auto b = GameObject::Create("b", &root->transform());
    // This marker is two levels down in the first branch, the next one a single level down in the
    // second. Depth-first order finds this one first, where a search level by level would find the
    // other.
    auto deep = a1->AddComponent<Marker>();
    auto late = b->AddComponent<Marker>();
    EXPECT_EQ(root->GetComponentInChildren<Marker>(), deep);
    EXPECT_EQ(root->GetComponentsInChildren<Marker>(), (std::vector<Ref<Marker>>{deep, late}));
    // The search upwards begins at the component's own object, so it gives the transform of a1 and
    // not that of a.
    EXPECT_EQ(deep->GetComponentInParent<Transform>().get(), &a1->transform());
    // An inactive object hides its whole branch from a search, unless true is passed to include
    // inactive ones.
    a->SetActive(false);
    EXPECT_EQ(root->GetComponentInChildren<Marker>(), late);
    EXPECT_EQ(root->GetComponentInChildren<Marker>(true), deep);
    EXPECT_EQ(root->GetComponentInChildren(TypeOf<Marker>(), true), deep);
    EXPECT_EQ(GameObject::Find("root/a/a1"), a1);
    EXPECT_FALSE(GameObject::Find("root/nobody"));
}

TEST_F(GameObjectTest, AddsComponentsByClassNameAndRefusesOthers) {
    auto object = GameObject::Create("a");
    EXPECT_TRUE(object->AddComponent("GameObjectTestMarker"));
    EXPECT_FALSE(object->AddComponent("Engine::Transform"));  // one transform an object
    EXPECT_FALSE(object->AddComponent("NoSuchClass"));
    EXPECT_FALSE(object->AddComponent("Engine::Scene"));
    // Each refusal gives an empty reference and logs one error; the accepted class logs none.
    EXPECT_EQ(errors.size(), 3u);
}

TEST_F(GameObjectTest, LayersOutsideTheRangeAreRefused) {
    auto object = GameObject::Create("a");
    object->SetLayer(31);
    // A refused value leaves the layer as it was and logs an error, so 31 is still there after 32
    // and -1.
    object->SetLayer(32);
    object->SetLayer(-1);
    EXPECT_EQ(object->layer(), 31);
    EXPECT_EQ(errors.size(), 2u);
}

TEST_F(GameObjectTest, DestroyingAChildTearsDownItsTreeAndKeepsTheParent) {
    auto parent = GameObject::Create("parent");
    auto child = GameObject::Create("child", &parent->transform());
    auto grandchild = GameObject::Create("grandchild", &child->transform());
    auto recorder = grandchild->AddComponent<Recorder>();
    Destroy(child);
    // A second request in the same frame is allowed and changes nothing about the result.
    Destroy(child);
    Frames(1);
    EXPECT_FALSE(child);
    EXPECT_FALSE(grandchild);
    EXPECT_FALSE(recorder);
    EXPECT_TRUE(parent);
    EXPECT_EQ(parent->transform().childCount(), 0u);
    // Using a Ref to a destroyed component throws, so stale use shows up at the access.
    EXPECT_THROW(recorder->gameObject(), NullReferenceError);
    EXPECT_EQ(g_Journal.lines.back(), "r:OnDestroy(active)");
}

TEST_F(GameObjectTest, DestroyingAComponentLeavesTheObject) {
    auto object = GameObject::Create("a");
    auto recorder = object->AddComponent<Recorder>();
    Destroy(*recorder);
    // The request for the transform is refused with an error, while the recorder asked for just
    // before it does go.
    Destroy(object->transform());
    Frames(1);
    EXPECT_FALSE(recorder);
    EXPECT_TRUE(object);
    EXPECT_FALSE(object->GetComponent<Recorder>());
    EXPECT_EQ(errors.size(), 1u);  // the transform stays
}

// Destroys its own object from inside an event it listens to, so OnDisable removes the handler
// while the event is still being raised. The pointer hit must be set before the component is
// enabled, as OnEnable uses it at once.
struct SelfDestroyer : Component {
    Event<int>* hit = nullptr;
    int* seen = nullptr;
    void OnEnable() override { hit->Add(this, &SelfDestroyer::OnHit); }
    void OnDisable() override { hit->Remove(this, &SelfDestroyer::OnHit); }
    void OnHit(int) {
        // Counted before the destruction; after it the handler touches nothing of this component.
        ++*seen;
        DestroyImmediate(gameObject());
    }
    void Update() override { ++*seen; }
};

// Counts through a pointer into the test, so the number can be read after the component has gone.
// The pointer must be set before the first frame that updates it.
struct Ticker : Component {
    int* updates = nullptr;
    void Update() override { ++*updates; }
};

/// Leaves something behind when it goes: an effect at the place of death, whose updates the test counts.
struct LeavesAnEffect : Component {
    Ref<GameObject>* effect = nullptr;
    int* effectUpdates = nullptr;
    // Runs while the scene is being torn down, so the new object joins a scene that is already
    // unloading.
    void OnDestroy() override {
        *effect = GameObject::Create("effect");
        (*effect)->AddComponent<Ticker>()->updates = effectUpdates;
    }
};

/// Reads a service of another object as it is switched off, as a window lets go of a manager's events.
struct LetsGoOfAService : Component {
    Ref<Component> service;
    bool* serviceWasThere = nullptr;
    // Records whether the reference was still alive at this moment, in a variable of the test that
    // outlasts the component.
    void OnDisable() override { *serviceWasThere = static_cast<bool>(service); }
};

TEST_F(GameObjectTest, EveryObjectOfAnUnloadingSceneIsSwitchedOffBeforeAnyIsDestroyed) {
    struct Case {
        const char* what;
        bool serviceInAnEarlierScene;
    };
    // In both rows the service stands before the widget, so destroying objects one by one in order
    // would take it first. Switching all of them off beforehand lets an OnDisable still reach what
    // it uses, even in another scene.
    for (const Case& c :
         {Case{"a service among the roots before", false}, Case{"a service in a scene loaded before", true}}) {
        Ref<Scene> core = SceneManager::Create("core");
        Ref<Scene> menu = c.serviceInAnEarlierScene ? SceneManager::Create("menu") : core;
        SceneManager::SetActive(*core);
        // No frame runs before the unload, so the Ticker's unset counter is not written through.
        auto service = GameObject::Create("manager")->AddComponent<Ticker>();
        SceneManager::SetActive(*menu);
        auto widget = GameObject::Create("widget")->AddComponent<LetsGoOfAService>();
        bool serviceWasThere = false;
        widget->service = service;
        widget->serviceWasThere = &serviceWasThere;
        if (c.serviceInAnEarlierScene)
            SceneManager::UnloadAll();
        else
            SceneManager::Unload(*core);
        EXPECT_TRUE(serviceWasThere) << c.what;
        EXPECT_FALSE(service) << c.what;
        EXPECT_FALSE(widget) << c.what;
        EXPECT_TRUE(errors.empty()) << c.what;
    }
}

TEST_F(GameObjectTest, AnObjectMadeWhileItsSceneUnloadsGoesWithIt) {
    Ref<Scene> level = SceneManager::Create("level");
    SceneManager::SetActive(*level);
    Ref<GameObject> effect;
    int effectUpdates = 0;
    auto boss = GameObject::Create("boss")->AddComponent<LeavesAnEffect>();
    boss->effect = &effect;
    boss->effectUpdates = &effectUpdates;
    SceneManager::Unload(*level);
    Frames(2);
    // A destroyed object still gives a pointer here, so this proves that the effect was made at
    // all. The empty Ref below then shows that it went again, and the count of 0 that it never
    // updated.
    ASSERT_TRUE(effect.object());
    EXPECT_EQ(effectUpdates, 0);
    EXPECT_FALSE(effect);
    EXPECT_TRUE(level->roots().empty());
}

/// Points at its neighbours through described fields, so that a pair of them forms a cycle of references.
struct Neighbour : Component {
    struct Link {
        static void Describe(Type<Link>& type) { type.Name("GameObjectTestLink").Field("to", &Link::to); }
        Ref<Neighbour> to;
    };
    static void Describe(Type<Neighbour>& type) {
        type.Name("GameObjectTestNeighbour")
            .Base<Component>()
            .Field("other", &Neighbour::other)
            .Field("all", &Neighbour::all)
            .Field("links", &Neighbour::links)
            .Field("byName", &Neighbour::byName);
    }
    // These fields hold references in four ways: directly, in a list, in structs within a list and
    // as the values of a map. Each has to let go, or the cycle would keep the components in
    // memory.
    Ref<Neighbour> other;
    std::vector<Ref<Neighbour>> all;
    std::vector<Link> links;
    std::map<std::string, Ref<Component>> byName;
};
KELVO_REGISTER(Neighbour);

TEST_F(GameObjectTest, ADestroyedScenesComponentsAreFreedEvenWhenTheyPointAtEachOther) {
    const int64_t before = LiveCountAfterAFirstScene();
    {
        Ref<Scene> level = SceneManager::Create("level");
        SceneManager::SetActive(*level);
        auto a = GameObject::Create("a")->AddComponent<Neighbour>();
        auto b = GameObject::Create("b", &a->transform())->AddComponent<Neighbour>();
        a->other = b;
        b->other = a;
        // The list holds b itself besides a, so cycles of one and of two components are both
        // present.
        b->all = {a, b};
        a->links = {{b}, {a}};
        b->byName = {{"a", a}, {"transform", Ref<Component>(&a->transform())}};
        SceneManager::Unload(*level);
        // Until the frame ends a destroyed component still holds what it held, for code that runs on in it.
        EXPECT_FALSE(b);
        // The Ref to b reads as empty, but get still reaches the component, whose own fields are
        // untouched so far.
        EXPECT_EQ(b.get()->other.get(), a.get());
    }
    // The local references ended with the block, and the end of this frame makes the destroyed
    // components let go of each other.
    Frames(1);
    EXPECT_EQ(Object::LiveCount(), before);
}

/// Holds its neighbour and a plain object through members that no field list names, as injected ones are.
struct HoldsUndescribed : Component {
    Ref<HoldsUndescribed> neighbour;
    Ref<Object> payload;
};

TEST_F(GameObjectTest, AHeldDestroyedComponentLetsGoOfWhatItHoldsAtTheEndOfItsFrame) {
    const int64_t before = LiveCountAfterAFirstScene();
    Ref<HoldsUndescribed> kept;
    // Weak, so that watching the payload does not keep it alive; the component is its one holder.
    Weak<Object> payloadSeen;
    {
        Ref<Scene> level = SceneManager::Create("level");
        SceneManager::SetActive(*level);
        auto a = GameObject::Create("a")->AddComponent<HoldsUndescribed>();
        auto b = GameObject::Create("b")->AddComponent<HoldsUndescribed>();
        a->neighbour = b;
        b->neighbour = a;
        a->payload = New<Object>();
        payloadSeen = a->payload;
        // This Ref outlives the block, so the component is destroyed while something still holds
        // it.
        kept = a;
        SceneManager::Unload(*level);
    }
    Frames(1);
    // Only the husk of the held one is left: it reads as gone, and so does anything made from it.
    EXPECT_FALSE(payloadSeen);
    EXPECT_FALSE(kept);
    EXPECT_TRUE(kept.object()->IsHollow());
    EXPECT_FALSE(kept.As<Component>());
    EXPECT_FALSE(kept.Is<Component>());
    EXPECT_FALSE(Weak<Object>(kept.object()));
    EXPECT_EQ(Object::LiveCount(), before);
    // The access throws before the member is reached, so the emptied component is not read.
    EXPECT_THROW(kept->neighbour.Reset(), NullReferenceError);
    // The husk had already left the live count while it was held, so letting go of it must not
    // lower the count a second time.
    kept.Reset();
    EXPECT_EQ(Object::LiveCount(), before);
}

/// Takes its whole object down when it is switched off.
struct TakesItsObjectAlong : Component {
    int* destroyed = nullptr;
    // Destroys the object while this component's own destruction is under way, so tearing down the
    // object meets the component again.
    void OnDisable() override { DestroyImmediate(gameObject()); }
    void OnDestroy() override { ++*destroyed; }
};

TEST_F(GameObjectTest, AComponentWhoseDisableDestroysItsObjectIsDestroyedOnce) {
    int destroyed = 0;
    auto object = GameObject::Create("a");
    auto component = object->AddComponent<TakesItsObjectAlong>();
    // Can be set after AddComponent, unlike the pointer hit of SelfDestroyer, because nothing
    // reads it before OnDestroy.
    component->destroyed = &destroyed;
    Destroy(*component);
    Frames(1);
    EXPECT_EQ(destroyed, 1);
    EXPECT_FALSE(object);
    EXPECT_TRUE(errors.empty());
}

TEST_F(GameObjectTest, DestroyingInsideItsOwnEventHandlerIsCleanAndNothingOfItRunsAfterwards) {
    Event<int> hit;
    // Detached, so that both pointers are in place when AddRoot runs OnEnable.
    auto object = New<GameObject>("victim");
    int seen = 0;
    auto destroyer = object->AddComponent<SelfDestroyer>();
    destroyer->hit = &hit;
    destroyer->seen = &seen;
    SceneManager::active().AddRoot(*object);
    Frames(1);
    // The first raise destroys the listener from within its own handler. The second must find
    // nobody, and the frames after it must bring no further Update.
    hit.Raise(1);
    hit.Raise(2);
    Frames(2);
    EXPECT_EQ(seen, 2);  // one update, one hit
    EXPECT_FALSE(object);
    EXPECT_TRUE(hit.Empty());
}

struct Walker : Component {
    int steps = 0;
    // Counted outside too, where it can be read after the walker has gone.
    int* stepsSeen = nullptr;
    // Each enabling starts a new routine from the beginning; an ended one is not resumed.
    void OnEnable() override { StartRoutine(Walk()); }
    // Has no end of its own. It lasts until the object is deactivated or destroyed, which drops it
    // while it waits at the co_await.
    Task<> Walk() {
        while (true) {
            co_await Wait::Seconds(0.05);
            ++steps;
            if (stepsSeen) ++*stepsSeen;
        }
    }
};

TEST_F(GameObjectTest, RoutinesEndWithDeactivationAndDestructionEvenInMidWait) {
    auto object = GameObject::Create("walker");
    auto walker = object->AddComponent<Walker>();
    Frames(6);  // 0.12 s
    EXPECT_EQ(walker->steps, 2);
    walker->SetEnabled(false);  // stops its updates, not its routines
    // Brings the time to 0.18 s, enough for a third wait of 0.05 s to end although the component
    // is disabled.
    Frames(3);
    EXPECT_EQ(walker->steps, 3);
    object->SetActive(false);
    Frames(6);
    EXPECT_EQ(walker->steps, 3);
    // Enabled while the object is still inactive, so OnEnable waits for SetActive and one routine
    // is started.
    walker->SetEnabled(true);
    object->SetActive(true);  // a fresh routine
    // Three frames of 0.02 s make 0.06 s, so the new routine completes one wait and adds one step.
    Frames(3);
    EXPECT_EQ(walker->steps, 4);
    int stepsAfter = 0;
    // Set just before the Destroy, so the steps taken earlier are not in this count.
    walker->stepsSeen = &stepsAfter;
    Destroy(object);
    Frames(10);
    EXPECT_EQ(stepsAfter, 0);
    EXPECT_FALSE(walker);
}

TEST_F(GameObjectTest, FocusPauseAndQuitReachActiveComponents) {
    struct Listener : Component {
        std::vector<std::string> seen;
        void OnApplicationFocus(bool focused) override { seen.push_back(focused ? "focus" : "blur"); }
        void OnApplicationPause(bool paused) override { seen.push_back(paused ? "pause" : "resume"); }
        void OnApplicationQuit() override { seen.push_back("quit"); }
    };
    auto awake = GameObject::Create("a")->AddComponent<Listener>();
    auto asleep = GameObject::Create("b");
    auto sleeper = asleep->AddComponent<Listener>();
    // Switched off after it had been awake, so being inactive is what keeps the broadcasts from
    // it.
    asleep->SetActive(false);
    SceneManager::BroadcastFocus(false);
    SceneManager::BroadcastPause(true);
    SceneManager::BroadcastQuit();
    // The focus was already lost here, so quitting adds no second blur. In the run below it is
    // still held, and a blur comes before the quit.
    EXPECT_EQ(awake->seen, (std::vector<std::string>{"blur", "pause", "quit"}));
    EXPECT_TRUE(sleeper->seen.empty());

    awake->seen.clear();
    SceneManager::BroadcastFocus(true);
    SceneManager::BroadcastQuit();  // a window closed while it had the focus
    EXPECT_EQ(awake->seen, (std::vector<std::string>{"focus", "blur", "quit"}));
}

}  // namespace
}  // namespace Engine

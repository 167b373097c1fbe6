/*
 * Exercises the object pools from renting and returning up to their disposal, together with the
 * cache of shared collections. The fixture builds a template item and a holder, and MakePool fills
 * in a pool's settings before Init starts its preload. That preload goes on over later frames, so
 * tests look at a pool both before and after running frames. The GUI tests build a scene with
 * bindings first, because a GuiPool is handed that scene and its rows are expected to receive it.
 * Small components count enables, hides and living objects, which turns the pools' side effects
 * into numbers.
 */
#include "FrameworkFixture.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "framework/core/pools/AddressableObjectPool.h"
#include "framework/core/pools/BasicObjectPool.h"
#include "framework/core/pools/CollectionsPool.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/core/scenes/SceneInstaller.h"

namespace FrameworkTests {
using namespace Tarnwick::Core;
using Engine::New;
using Engine::Ref;

/// A pooled item that counts its activations and knows its pool.
class PooledItem : public Engine::Component, public IPooledObject {
public:
    static void Describe(Engine::Type<PooledItem>& type) {
        type.Name("FrameworkTests::PooledItem").Base<Engine::Component>().Interface<IPooledObject>();
    }
    // Locks the weak reference, so the result is empty once the pool is gone. The item never keeps
    // its pool alive, unlike PoolKeepingItem below.
    Ref<ObjectPool> pool() const override { return m_Pool.Lock(); }
    void SetPool(const Ref<ObjectPool>& pool) override { m_Pool = Engine::Weak<ObjectPool>(pool); }
    void OnEnable() override { ++enables; }
    int enables = 0;

private:
    Engine::Weak<ObjectPool> m_Pool;
};

/// A UI row: notes its parent when it wakes, and what was injected.
class GuiRow : public Engine::Component {
public:
    static void Describe(Engine::Type<GuiRow>& type) { type.Name("FrameworkTests::GuiRow").Base<Engine::Component>(); }
    // No test calls this directly. The rental test expects the scene to be here on a rented row,
    // which shows that the instance was injected.
    void Construct(Ref<Scene> scene) { injected = scene; }
    void OnEnable() override {
        // The parent is noted at the moment of enabling, not when a test looks, so the text tells
        // whether the row was moved under its new parent before it was activated. A row without a
        // parent gives "none".
        parentWhenEnabled = transform().parent() ? transform().parent()->gameObject().name() : "none";
    }
    Ref<Scene> injected;
    std::string parentWhenEnabled;
};
/// A pooled item that holds its pool, as the missions' bullets and missiles do to give themselves back.
class PoolKeepingItem : public Engine::Component, public IPooledObject {
public:
    static void Describe(Engine::Type<PoolKeepingItem>& type) {
        type.Name("FrameworkTests::PoolKeepingItem").Base<Engine::Component>().Interface<IPooledObject>();
    }
    // The template is counted as well as its copies: two preloaded instances make 3. The count is
    // static and the tests compare it with absolute numbers, so an item left over from an earlier
    // test would upset a later one.
    PoolKeepingItem() { ++alive; }
    ~PoolKeepingItem() override { --alive; }
    Ref<ObjectPool> pool() const override { return m_Pool; }
    // A strong reference. The pool holds its instances and each instance holds the pool, a cycle
    // that the disposal tests below are about.
    void SetPool(const Ref<ObjectPool>& pool) override { m_Pool = pool; }
    static inline int alive = 0;

private:
    Ref<ObjectPool> m_Pool;
};
/// A UI row that counts the times it is told it leaves the view.
class HidingRow : public Engine::Component {
public:
    static void Describe(Engine::Type<HidingRow>& type) {
        type.Name("FrameworkTests::HidingRow").Base<Engine::Component>();
    }
    // Called on the way back through ReturnItem or ReturnItems, once for each return.
    void BeforeHide() { ++hides; }
    int hides = 0;
};
KELVO_REGISTER(PooledItem);
KELVO_REGISTER(HidingRow);
KELVO_REGISTER(PoolKeepingItem);
KELVO_REGISTER(GuiRow);

class PoolsTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        templateObject = Ref<Engine::GameObject>(new Engine::GameObject("Item"));
        item = templateObject->AddComponent<PooledItem>();
        holder = Engine::GameObject::Create("Holder");
    }
    // A limit of zero or less makes an unlimited pool. The settings have to be in place before
    // Init, because Init already begins the preload with them; the pool is therefore returned
    // while it may still be preloading.
    Ref<BasicObjectPool> MakePool(int preload, int limit) {
        auto pool = New<BasicObjectPool>(item.As<Engine::Component>());
        pool->preloadCount = preload;
        pool->limitedSize = limit > 0;
        pool->maximalPoolSize = limit;
        pool->Init(&holder->transform(), {});
        return pool;
    }

    /// A scene whose installer binds what its GUI pools hand out.
    static Ref<Scene> MakeGuiScene() {
        Ref<Engine::Scene> engineScene = Engine::SceneManager::Create("Gui Test");
        Engine::SceneManager::SetActive(*engineScene);
        Ref<Engine::GameObject> root = Engine::GameObject::Create("Scene Root");
        // The root is switched off before the two components are added, so both are attached to an
        // inactive object. The bindings are then installed by the direct call below.
        root->SetActive(false);
        Ref<Scene> scene = root->AddComponent<Scene>();
        root->AddComponent<SceneInstaller>()->InstallBindings(*engineScene, *engineScene->container());
        return scene;
    }

    Ref<Engine::GameObject> templateObject;
    Ref<PooledItem> item;
    Ref<Engine::GameObject> holder;
};

TEST_F(PoolsTest, ALimitedPoolPreloadsUpToItsLimitAndRentsNoMore) {
    // Five instances are asked for and three allowed, so the preload stops at three although five
    // frames are run.
    Ref<BasicObjectPool> pool = MakePool(5, 3);
    RunFrames(5);
    EXPECT_EQ(pool->instances().size(), 3u);
    EXPECT_EQ(pool->idleCount(), 3u);
    EXPECT_EQ(pool->activeObjects(), 0);
    // An instance's name is the template's name, a space and its index from zero, so the third is
    // "Item 2".
    EXPECT_EQ(pool->instances()[2]->gameObject().name(), "Item 2");
    EXPECT_EQ(pool->instances()[0].As<IPooledObject>()->pool(), pool);

    std::vector<Ref<Engine::Component>> rented;
    for (int i = 0; i < 3; ++i) rented.push_back(pool->Rent());
    // A pool at its limit answers with an empty reference and does not throw, so a caller has to
    // test what it rents.
    EXPECT_FALSE(pool->Rent());
    for (const auto& each : rented) EXPECT_TRUE(each->gameObject().activeSelf());
    pool->Return(rented[0]);
    EXPECT_FALSE(rented[0]->gameObject().activeSelf());
    Ref<Engine::Component> again = pool->Rent();
    // The other two are still rented, so the returned instance is the single idle one and must be
    // the one that comes back.
    EXPECT_EQ(again, rented[0]);
    // The enable hook runs at each rent.
    EXPECT_EQ(again.As<PooledItem>()->enables, 2);
}

TEST_F(PoolsTest, RentalsDuringThePreloadCountAgainstTheLimitAndTheyMakeNoExtraInstances) {
    Ref<BasicObjectPool> pool = MakePool(3, 3);
    ASSERT_TRUE(pool->preloading());
    // The first instance is there as soon as Init returns, so this rent succeeds before a frame
    // has run.
    Ref<Engine::Component> first = pool->Rent();
    EXPECT_TRUE(first);
    EXPECT_FALSE(pool->Rent());  // one rented and two preloads still to come
    RunFrames(4);
    EXPECT_FALSE(pool->preloading());
    EXPECT_EQ(pool->instances().size(), 3u);
    EXPECT_EQ(pool->activeObjects(), 1);
    // Three instances with one already out leave two to rent. The third call is refused, which
    // shows that the early rental took a preloaded instance and did not add a fourth.
    EXPECT_TRUE(pool->Rent());
    EXPECT_TRUE(pool->Rent());
    EXPECT_FALSE(pool->Rent());
}

TEST_F(PoolsTest, ReturnsAreTakenAsTheyComeAndAMissingInstanceIsRefused) {
    Ref<BasicObjectPool> pool = MakePool(0, 0);
    // Nothing was preloaded, so the pool makes this instance on demand.
    Ref<Engine::Component> one = pool->Rent();
    pool->Return(one);
    // A return is not compared with earlier ones. The instance given back twice is queued twice,
    // and the next two rents both hand out the same object.
    pool->Return(one);
    EXPECT_EQ(pool->Rent(), one);
    EXPECT_EQ(pool->Rent(), one);
    // An empty reference is the one return that is refused, by an exception.
    EXPECT_THROW(pool->Return(Ref<Engine::Component>()), std::invalid_argument);
    Ref<BasicObjectPool> stopped = MakePool(4, 0);
    // The first of the four was made within Init, before the cancellation. The other three never
    // follow, however many of the frames below are run.
    stopped->CancelActivePreloadTask();
    RunFrames(3);
    EXPECT_EQ(stopped->instances().size(), 1u);
}

TEST_F(PoolsTest, AHidingPoolParksActiveInstancesAtItsHidingPlaceUnderTheParentChosenFirst) {
    Ref<Engine::GameObject> chosen = Engine::GameObject::Create("Chosen");
    auto pool = New<HideObjectPool>(item.As<Engine::Component>());
    pool->hidePosition = Engine::Vector3(0, -100, 0);
    pool->preloadCount = 1;
    // The parent set before Init wins over the holder passed to Init, as the check on the parked
    // instance shows.
    pool->SetParent(&chosen->transform());
    pool->Init(&holder->transform(), {});
    // No frame has been run, so this also relies on the first preloaded instance being made inside
    // Init.
    Ref<Engine::Component> parked = pool->instances().at(0);
    EXPECT_TRUE(parked->gameObject().activeSelf());
    EXPECT_EQ(parked->transform().parent(), &chosen->transform());
    Ref<Engine::Component> rented = pool->Rent();
    ASSERT_EQ(rented, parked);
    // Moved away first, so that the position checked after the return can only come from the pool.
    rented->transform().SetPosition(Engine::Vector3(5, 0, 0));
    pool->Return(rented);
    // This pool hides by position: the instance stays active, where a BasicObjectPool switches it
    // off.
    EXPECT_TRUE(rented->gameObject().activeSelf());
    EXPECT_EQ(rented->transform().position(), Engine::Vector3(0, -100, 0));
    EXPECT_TRUE(templateObject->activeSelf());
}

TEST_F(PoolsTest, TheGuiPoolRentsByClassUnderTheNewParentAndReportsItsConfiguration) {
    Ref<Scene> scene = MakeGuiScene();

    Ref<Engine::GameObject> rowTemplate(new Engine::GameObject("Row"));
    Ref<GuiRow> row = rowTemplate->AddComponent<GuiRow>();
    Ref<Engine::GameObject> menu = Engine::GameObject::Create("Menu");
    // The menu is turned so that the check of the holder's rotation below means something; under
    // an unturned parent it would pass by itself.
    menu->transform().SetEulerAngles(Engine::Vector3(0, 0, 30));
    Ref<GuiPool> guiPool = menu->AddComponent<GuiPool>();
    auto rows = New<BasicGuiPool>(row.As<Engine::Component>());
    rows->preloadCount = 1;
    // Four kinds of entry: a good pool, a second pool for the same class, an empty reference, and
    // a pool without a prefab. Construct reports the last three and carries on, so the good one
    // still works.
    guiPool->pools = {rows, New<BasicGuiPool>(row.As<Engine::Component>()), Ref<BasicGuiPool>(), New<BasicGuiPool>()};
    guiPool->Construct(scene);
    EXPECT_EQ(CountLines("GuiPool already contains type: FrameworkTests::GuiRow"), 1u);
    EXPECT_EQ(CountLines("GuiPool null pool at PAGE: 1 NUMBER: 3 (TOTAL: 3)"), 1u);
    EXPECT_EQ(CountLines("GuiPool null prefab in pool at PAGE: 1 NUMBER: 4 (TOTAL: 4)"), 1u);
    // Positions count from one, with six to a page. The sixth entry ends page 1 and the seventh is
    // number 1 of page 2.
    EXPECT_EQ(GuiPool::PositionText(6), "PAGE: 1 NUMBER: 6 (TOTAL: 6)");
    EXPECT_EQ(GuiPool::PositionText(7), "PAGE: 2 NUMBER: 1 (TOTAL: 7)");
    ASSERT_EQ(menu->transform().childCount(), 2u);
    EXPECT_EQ(menu->transform().GetChild(0).gameObject().name(), "FrameworkTests::GuiRow Pool");
    const Engine::Quaternion holderTurn = menu->transform().GetChild(0).rotation();
    // No rotation has a w of 1 or -1, both standing for the same turn, hence the absolute value.
    // Had the holder inherited the menu's 30 degrees, w would be cos 15°, about 0.966.
    EXPECT_NEAR(std::abs(holderTurn.w), 1.0f, 1e-5f);

    Ref<Engine::GameObject> list = Engine::GameObject::Create("List");
    Ref<GuiRow> rented = guiPool->Rent<GuiRow>(&list->transform());
    ASSERT_TRUE(rented);
    // The row saw "List" when it woke, so the pool sets the parent before it activates the
    // instance.
    EXPECT_EQ(rented->parentWhenEnabled, "List");
    EXPECT_EQ(rented->injected, scene);
    // GetPrefab gives the template itself, not one of its copies.
    EXPECT_EQ(guiPool->GetPrefab<GuiRow>(), row);
    // Asking for a class without a pool gives an empty reference and one log line, not an
    // exception.
    EXPECT_FALSE(guiPool->Rent<PooledItem>(nullptr));
    EXPECT_EQ(CountLines("GuiPool doesn't contain type: FrameworkTests::PooledItem"), 1u);

    guiPool->Return(rented.As<Engine::Component>());
    EXPECT_FALSE(rented->gameObject().activeSelf());
    // The return only switches the row off. It stays under the list and is not moved back to the
    // pool's holder.
    EXPECT_EQ(rented->transform().parent(), &list->transform());
    guiPool->Return(item.As<Engine::Component>());  // a class without a pool is ignored
}

TEST_F(PoolsTest, ReturnedItemsAreToldTheyLeaveAndGoBackToThePoolOfTheFirstClassTheyCarry) {
    Ref<Scene> scene = MakeGuiScene();
    Ref<Engine::GameObject> hidingTemplate(new Engine::GameObject("Hiding"));
    Ref<Engine::GameObject> plainTemplate(new Engine::GameObject("Plain"));
    Ref<GuiPool> guiPool = Engine::GameObject::Create("Menu")->AddComponent<GuiPool>();
    guiPool->pools = {New<BasicGuiPool>(hidingTemplate->AddComponent<HidingRow>().As<Engine::Component>()),
                      New<BasicGuiPool>(plainTemplate->AddComponent<GuiRow>().As<Engine::Component>())};
    guiPool->Construct(scene);
    Ref<Engine::GameObject> list = Engine::GameObject::Create("List");
    auto rentHiding = [&] { return guiPool->Rent<HidingRow>(&list->transform()); };

    // A grid's item: the first named class it carries decides; one it lacks, or no item, changes nothing.
    Ref<HidingRow> hiding = rentHiding();
    Ref<GuiRow> plain = guiPool->Rent<GuiRow>(&list->transform());
    ASSERT_TRUE(hiding && plain);
    // This item carries a HidingRow but no GuiRow, so no named class fits and it stays active.
    guiPool->ReturnItem<GuiRow>(Ref<Engine::GameObject>(&hiding->gameObject()));
    guiPool->ReturnItem<HidingRow>(Ref<Engine::GameObject>());
    EXPECT_TRUE(hiding->gameObject().activeSelf());
    // The plain row has no HidingRow, so the search passes on to the second class and finds the
    // GuiRow pool.
    guiPool->ReturnItem<HidingRow, GuiRow>(Ref<Engine::GameObject>(&plain->gameObject()));
    EXPECT_FALSE(plain->gameObject().activeSelf());
    guiPool->ReturnItem<GuiRow, HidingRow>(Ref<Engine::GameObject>(&hiding->gameObject()));
    EXPECT_FALSE(hiding->gameObject().activeSelf());
    EXPECT_EQ(hiding->hides, 1);
    EXPECT_EQ(rentHiding(), hiding);

    // A held element, and a list: each told once and given back, the handle and the list left empty.
    Ref<HidingRow> held = hiding;
    // ReturnItem empties the handle it is given. A copy is passed, so that the original still
    // reaches the row for the checks below.
    guiPool->ReturnItem(held);
    EXPECT_FALSE(held);
    EXPECT_EQ(hiding->hides, 2);
    // The gap in the middle must be skipped without stopping the rows after it from going back.
    std::vector<Ref<HidingRow>> rows = {rentHiding(), Ref<HidingRow>(), rentHiding()};
    ASSERT_TRUE(rows[0] && rows[2]);
    // ReturnItems clears the list it is given, so the rows are kept in a copy for checking.
    const std::vector<Ref<HidingRow>> shown = rows;
    guiPool->ReturnItems(rows);
    EXPECT_TRUE(rows.empty());
    for (const Ref<HidingRow>& row : {shown[0], shown[2]}) {
        EXPECT_FALSE(row->gameObject().activeSelf());
        // The row used before has been told twice already and reaches 3; the other is told for the
        // first time here.
        EXPECT_EQ(row->hides, row == hiding ? 3 : 1);
    }
}

TEST_F(PoolsTest, ACataloguePoolCopiesItsLoadedTemplateAndGivesItBack) {
    Engine::Assets::ResetForTests();
    // The loader ignores the request and answers with the fixture's template, whatever the key is.
    Engine::Assets::RegisterLoader<Engine::GameObject>([this](const Engine::AssetRequest&) { return templateObject; });
    Engine::Assets::Initialize({{FixtureRoot()}, {}, {}});
    auto pool = New<AddressableObjectPool>();
    pool->asset.key = "framework/Probe Settings.xml";
    pool->parent = Engine::Weak<Engine::Transform>(&holder->transform());
    Engine::Task<> preload = pool->PreloadAssetAsync();
    // No frame is run in between: this preload is complete when the call returns.
    ASSERT_TRUE(preload.IsSucceeded());
    Ref<Engine::Component> first = pool->Rent();
    Ref<Engine::Component> second = pool->Rent();
    ASSERT_TRUE(first && second);
    // Copies are numbered from zero without a space, unlike the "Item 2" of a BasicObjectPool.
    EXPECT_EQ(first->gameObject().name(), "Item0");
    EXPECT_EQ(second->gameObject().name(), "Item1");
    EXPECT_EQ(first->transform().parent(), &holder->transform());
    EXPECT_EQ(first->GetComponent<PooledItem>()->pool(), pool);
    pool->Release();
    // Release gives back the one load the preload had taken, so the count for the key falls to
    // zero.
    EXPECT_EQ(Engine::Assets::LoadCount<Engine::GameObject>("framework/Probe Settings.xml"), 0);

    auto missing = New<AddressableObjectPool>();
    missing->asset.key = "framework/none.xml";
    Engine::Task<> failed = missing->PreloadAssetAsync();
    // The registered loader would answer any request, so the fault comes from the key that cannot
    // be found.
    EXPECT_TRUE(failed.IsFaulted());
    (void)failed.error();
    // The registered loader captures this fixture, so it must not outlive the test.
    Engine::Assets::ResetForTests();
}

TEST_F(PoolsTest, ADisposedPoolAndTheInstancesThatHoldItLetEachOtherGo) {
    auto keeperTemplate = Ref<Engine::GameObject>(new Engine::GameObject("Keeper"));
    auto pool = New<BasicObjectPool>(keeperTemplate->AddComponent<PoolKeepingItem>().As<Engine::Component>());
    pool->preloadCount = 2;
    pool->Init(&holder->transform(), {});
    RunFrames(3);
    ASSERT_EQ(pool->instances().size(), 2u);
    ASSERT_EQ(PoolKeepingItem::alive, 3);
    // One instance is now out and one idle, so both kinds are covered when the holder goes.
    pool->Rent();

    // The pool's owner goes with its scene, and the instances with it; each of them still holds the pool.
    Engine::DestroyImmediate(*holder);
    // Reference counts alone cannot clear the cycle between the pool and its instances. Once the
    // pool is disposed, the test's own handle dropped and a frame run, only the template may be
    // left in the count.
    pool->Dispose();
    pool.Reset();
    RunFrames(1);
    EXPECT_EQ(PoolKeepingItem::alive, 1) << "only the template is left";
}

TEST_F(PoolsTest, InstancesThatGoWithTheirSceneAreFreedAndNeverRentedAgainThoughThePoolLivesOn) {
    auto keeperTemplate = Ref<Engine::GameObject>(new Engine::GameObject("Keeper"));
    auto pool = New<BasicObjectPool>(keeperTemplate->AddComponent<PoolKeepingItem>().As<Engine::Component>());
    pool->preloadCount = 2;
    pool->Init(&holder->transform(), {});
    RunFrames(3);
    Ref<Engine::Component> rented = pool->Rent();
    ASSERT_EQ(PoolKeepingItem::alive, 3);

    // The instances' parent goes, but the pool stays with an owner elsewhere and is never disposed.
    Engine::DestroyImmediate(*holder);
    // The test's own handle would keep the destroyed item in memory, and the count below would
    // stay above 1.
    rented.Reset();
    RunFrames(1);
    EXPECT_EQ(PoolKeepingItem::alive, 1) << "only the template is left";
    EXPECT_TRUE(pool->instances().empty());
    EXPECT_EQ(pool->idleCount(), 0u);

    // Both earlier instances and their parent are gone, so the pool has to make a new one, which
    // arrives active.
    Ref<Engine::Component> fresh = pool->Rent();
    ASSERT_TRUE(fresh);
    EXPECT_TRUE(fresh->gameObject().activeSelf());
}

TEST(CollectionsPoolTest, ListsComeBackEmptiedAndArraysAsTheyWere) {
    // The collections are static and shared by the whole program, so the test starts by emptying
    // the cache.
    CollectionsPool::Clear();
    std::vector<int>& list = CollectionsPool::GetList<int>();
    list.push_back(4);
    // There is one list for each element type, cleared at every request. A caller's contents last
    // only until the next request for the same type, wherever that is made.
    EXPECT_EQ(&CollectionsPool::GetList<int>(), &list);
    EXPECT_TRUE(list.empty());
    EXPECT_GE(list.capacity(), CollectionsPool::kListCapacity);
    auto& array = CollectionsPool::GetArray<int>();
    array[3] = 7;
    // Arrays are not cleared on request: the 7 is still there, so a user must not count on zeros.
    EXPECT_EQ(CollectionsPool::GetArray<int>()[3], 7);
    auto& map = CollectionsPool::GetDictionary<int, std::string>();
    map[1] = "one";
    EXPECT_TRUE((CollectionsPool::GetDictionary<int, std::string>().empty()));
    // Key and value type together choose the dictionary, so the same key type with another value
    // type gives a different object.
    EXPECT_NE(static_cast<void*>(&CollectionsPool::GetDictionary<int, float>()), static_cast<void*>(&map));
}

}  // namespace FrameworkTests

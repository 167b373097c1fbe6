/*
 * Runs the mission runtime classes one by one on objects built by hand, moving time with RunFrames
 * at 0.02 s a frame. Conditions report through a callback that appends to the shared reports list,
 * so a test checks the exact sequence of changes and not just the last state. Several conditions
 * are initialised, destroyed and initialised again, because one asset serves many missions and
 * must not carry anything over. Tests that subscribe with references to local counters unsubscribe
 * before those go away.
 */
#include <gtest/gtest.h>

#include <limits>
#include <set>

#include "../../../framework/core/FrameworkFixture.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "framework/core/scenes/Scene.h"
#include "framework/core/scenes/SceneInstaller.h"
#include "game/mission/checkpoints/KillTargetsCheckPoint.h"
#include "game/mission/checkpoints/NoRetreatPoint.h"
#include "game/mission/effects/PooledParticle.h"
#include "game/mission/enemies/Zombie.h"
#include "game/mission/player/TimeScaler.h"
#include "game/mission/runtime/KeepOutZoneController.h"
#include "game/mission/runtime/KelvoLayers.h"
#include "game/mission/runtime/KelvoPool.h"
#include "game/mission/runtime/Map.h"
#include "game/mission/runtime/PauseManager.h"
#include "game/mission/runtime/SeededRandom.h"
#include "game/mission/runtime/TimedMission.h"
#include "game/mission/runtime/ZombieSkinPool.h"
#include "game/mission/runtime/conditions/MissionEndConditions.h"
#include "game/start/missionrun/KelvoGameManager.h"

namespace MissionRuntimeTests {
using namespace Kelvo;
using Engine::New;
using Engine::Ref;

/// A condition whose truth a test sets.
class SwitchCondition : public IMissionEndCondition {
public:
    static void Describe(Engine::Type<SwitchCondition>& type) {
        type.Name("MissionRuntimeTests::SwitchCondition").Base<IMissionEndCondition>();
    }
    // Opens the base's Report to the tests, so a condition can be flipped without any mission
    // behind it.
    void Set(bool holds) { Report(holds); }
};
KELVO_REGISTER(SwitchCondition);

/// A pooled template that counts how often the registry tells it of a rent and a return.
class Puddle : public Engine::Component, public IKelvoPooledObject {
public:
    static void Describe(Engine::Type<Puddle>& type) {
        type.Name("MissionRuntimeTests::Puddle").Base<Engine::Component>().Interface<IKelvoPooledObject>();
    }
    // Reports no pool and ignores the one it is given, since the tests look only at the two
    // counters.
    Ref<Tarnwick::Core::ObjectPool> pool() const override { return {}; }
    void SetPool(const Ref<Tarnwick::Core::ObjectPool>&) override {}
    void OnRented() override { ++rents; }
    void OnReturned() override { ++returns; }
    int rents = 0, returns = 0;
};
// Adds nothing to Puddle but a type of its own. That lets a test ask for the base type and see
// that a pool of the derived one is not found.
class BigPuddle : public Puddle {
public:
    static void Describe(Engine::Type<BigPuddle>& type) { type.Name("MissionRuntimeTests::BigPuddle").Base<Puddle>(); }
};
KELVO_REGISTER(Puddle);
KELVO_REGISTER(BigPuddle);

class MissionRuntimeTest : public FrameworkTests::FrameworkTest {
protected:
    // Time scale and preload speed are static and outlive a test: a scale left at 0.5 would make
    // the next test's timers run at half speed. They are put back before the base fixture tears
    // down.
    void TearDown() override {
        Engine::Time::SetTimeScale(1);
        Tarnwick::Core::BasicObjectPool::preloadSpeed = 1;
        FrameworkTest::TearDown();
    }
    // Writes a field by its reflected name. Nothing checks the cast, so the value must have the
    // exact declared type, as in the explicitly spelled vectors below.
    template <class T, class V>
    static void Set(T& object, const char* field, V value) {
        *static_cast<V*>(Engine::TypeOf<T>().FindField(field)->At(&object)) = std::move(value);
    }
    /// A map whose chosen description has a timer of the given length.
    Ref<TimerExpiredCondition> Timer(float seconds) {
        // The chosen description is written straight into the map, so the timer finds its duration
        // without a mission being loaded. The timer comes back constructed but not initialised:
        // callers start it themselves, after any changes of their own.
        auto managers = Engine::GameObject::Create("Managers");
        auto setting = Engine::GameObject::Create("Mission")->AddComponent<MissionSetting>();
        setting->gameObject().AddComponent<TimedMission>()->duration(seconds);
        auto map = managers->AddComponent<Map>();
        Set(*map, "missionSetting", setting);
        auto timer = New<TimerExpiredCondition>();
        timer->Construct(map, managers->AddComponent<KelvoGameManager>());
        timer->ConditionStateChanged = [this](bool holds) { reports.push_back(holds); };
        return timer;
    }

    std::vector<bool> reports;
};

TEST_F(MissionRuntimeTest, LayersRefuseNumbersOutsideTheirRangeAndTheWeaponMaskIsTheSignBit) {
    auto object = Engine::GameObject::Create("Effect");
    auto child = Engine::GameObject::Create("Spark", &object->transform());
    KelvoLayers::Set(*object, KelvoLayers::transparentFX, true);
    EXPECT_EQ(child->layer(), KelvoLayers::transparentFX);
    // Both refused numbers log a line, hence two, and leave the layer as it was.
    for (int bad : {32, -1}) KelvoLayers::Set(*object, bad, true);
    EXPECT_EQ(CountLines("Attempted to set layer id out of range [0-31]."), 2u);
    EXPECT_EQ(object->layer(), KelvoLayers::transparentFX);
    // With false the child keeps its old layer, as the check on it shows; the call with true above
    // had reached it.
    KelvoLayers::Set(*object, KelvoLayers::weapon, false);
    EXPECT_TRUE(KelvoLayers::HasLayer(*object, KelvoLayers::Mask::weapon));
    EXPECT_FALSE(KelvoLayers::HasLayer(*child, KelvoLayers::Mask::weapon));
    EXPECT_EQ(static_cast<int32_t>(KelvoLayers::Masks::AllShootableByPlayerSide), 1140850945);
}

TEST_F(MissionRuntimeTest, ASeedGivesTheSameDrawsEverywhereAndDrawsStayBelowOne) {
    SeededRandom first(42), second(42), other(43);
    bool differs = false;
    for (int i = 0; i < 1000; ++i) {
        const float a = first.NextFloat();
        EXPECT_EQ(a, second.NextFloat());
        EXPECT_GE(a, 0.0f);
        EXPECT_LT(a, 1.0f);
        // A single equal draw from two seeds could be chance, so the seeds need to differ just
        // once in the thousand draws.
        differs |= a != other.NextFloat();
    }
    EXPECT_TRUE(differs);
    // Pinned, so a change of algorithm that would split two devices' versus matches shows here.
    EXPECT_EQ(SeededRandom(1).NextUInt(), 2693262067u);
}

TEST_F(MissionRuntimeTest, ATimerCountsWholeSecondsOfGameTime) {
    // The fraction is dropped: 30.9 counts as 30. After 2950 frames 29.5 s of game time have
    // passed, and 100 more make 30.5. A report by then proves the limit is 30, as 30.9 has not
    // been reached.
    auto timer = Timer(30.9f);
    timer->Initialize();
    Engine::Time::SetTimeScale(0.5f);
    RunFrames(2950, 0.02f);  // 59 s of real time, 29.5 s of game time
    EXPECT_TRUE(reports.empty());
    RunFrames(100, 0.02f);
    EXPECT_EQ(reports, std::vector<bool>{true});
    EXPECT_TRUE(timer->conditionHolds());
}

TEST_F(MissionRuntimeTest, AnUnlimitedTimerNeverRunsOutAndAStoppedOneNeverReports) {
    auto unlimited = Timer(std::numeric_limits<float>::infinity());
    unlimited->Initialize();
    RunFrames(50);
    EXPECT_TRUE(reports.empty());
    auto stopped = Timer(1);
    // One second is the limit, and the 100 frames after Destroy last two, so a timer that kept
    // running would have reported.
    stopped->Initialize();
    stopped->tutorialMission = true;
    stopped->Destroy();
    RunFrames(100);
    EXPECT_TRUE(reports.empty());
    // A restart runs the full time again.
    stopped->Initialize();
    // 0.8 s is short of the limit and 20 more frames make 1.2 s. The time spent before and after
    // the stop does not count.
    RunFrames(40);
    EXPECT_TRUE(reports.empty());
    RunFrames(20);
    EXPECT_EQ(reports, std::vector<bool>{true});
}

TEST_F(MissionRuntimeTest, ACombinationHoldsWhenAllItsChildrenDoAndAReplayStartsFromNothing) {
    auto combined = New<AndCombinedConditions>();
    auto first = New<SwitchCondition>(), second = New<SwitchCondition>();
    combined->ConditionsToCombine = {first, second};
    combined->ConditionStateChanged = [this](bool holds) { reports.push_back(holds); };
    combined->Initialize();
    first->Set(true);
    EXPECT_TRUE(reports.empty());
    second->Set(true);
    // Losing one child is enough to end the combination, and that change is reported too.
    first->Set(false);
    EXPECT_EQ(reports, (std::vector<bool>{true, false}));
    first->Set(true);
    combined->Destroy();
    // The asset is shared by missions: the next one must report its own holding.
    reports.clear();
    // The children change while the combination is destroyed, and the exact list checked at the
    // end shows that none of this was reported.
    first->Set(false);
    second->Set(false);
    combined->Initialize();
    EXPECT_FALSE(combined->conditionHolds());
    first->Set(true);
    second->Set(true);
    EXPECT_EQ(reports, std::vector<bool>{true});

    auto empty = New<AndCombinedConditions>();
    empty->ConditionStateChanged = [this](bool holds) { reports.push_back(holds); };
    // With no child to wait for, the combination holds at once and reports from within Initialize.
    // This is the second true in the list.
    empty->Initialize();
    EXPECT_EQ(reports, (std::vector<bool>{true, true}));
}

TEST_F(MissionRuntimeTest, PoolsAreFoundByExactTypeAndNameAndTellTheirInstances) {
    auto registryObject = Engine::GameObject::Create("Pools");
    // The registry sleeps until its pools are filled in, because activating it starts the preload.
    registryObject->SetActive(false);
    auto registry = registryObject->AddComponent<KelvoPool>();
    auto prefabObject = Ref<Engine::GameObject>(new Engine::GameObject("Puddle"));
    auto prefab = prefabObject->AddComponent<BigPuddle>();
    auto pool = New<Tarnwick::Core::BasicObjectPool>(prefab.As<Engine::Component>());
    pool->poolName = "acid";
    pool->preloadCount = 40;
    auto unnamed = New<Tarnwick::Core::BasicObjectPool>(prefab.As<Engine::Component>());
    // Three entries: a named pool, an unnamed one of the same prefab, and a null one. The null is
    // logged and left out, which is why two pools are counted at the end.
    Set(*registry, "pools", std::vector<Ref<Tarnwick::Core::BasicObjectPool>>{pool, unnamed, {}});
    KelvoPool::Init();
    registryObject->SetActive(true);
    EXPECT_EQ(CountLines("KelvoPool Null prefab in pool \"Pools\" in scene"), 1u);
    // Fifteen a frame.
    EXPECT_EQ(pool->instances().size(), 15u);
    // 15 were made at activation, the next frame brings 30, and the one after stops at the 40
    // asked for instead of 45.
    RunFrames(2);
    EXPECT_EQ(pool->instances().size(), 40u);

    Ref<BigPuddle> rented = registry->Rent<BigPuddle>("acid");
    ASSERT_TRUE(rented);
    EXPECT_EQ(rented->rents, 1);
    EXPECT_TRUE(registry->Rent<BigPuddle>());
    // The pool holds BigPuddle, and asking for its base finds nothing: types match exactly, not by
    // inheritance.
    EXPECT_FALSE(registry->Rent<Puddle>("acid"));
    EXPECT_EQ(CountLines("KelvoPool doesn't contain type: MissionRuntimeTests::Puddle"), 1u);
    EXPECT_FALSE(registry->Rent<BigPuddle>("oil"));
    EXPECT_EQ(CountLines("KelvoPoolMissionRuntimeTests::BigPuddle doesn't contain name oil"), 1u);
    registry->Return(rented.As<Engine::Component>(), "acid");
    EXPECT_EQ(rented->returns, 1);
    EXPECT_FALSE(rented->gameObject().activeSelf());
    // The name is right but the component is a plain Puddle, so the pool refuses it with a log
    // line instead of taking in a foreign instance.
    registry->Return(registryObject->AddComponent<Puddle>().As<Engine::Component>(), "acid");
    EXPECT_EQ(CountLines("KelvoPool failed return acid(MissionRuntimeTests::Puddle) - wrong type"), 1u);
    EXPECT_EQ((registry->Get<Tarnwick::Core::BasicObjectPool, BigPuddle>().size()), 2u);
}

}  // namespace MissionRuntimeTests

namespace MissionRuntimeTests {

TEST_F(MissionRuntimeTest, PausingTwiceTellsOnceAndStopsGameTimeUntilTheResume) {
    auto managers = Engine::GameObject::Create("Managers");
    auto scaler = managers->AddComponent<TimeScaler>();
    auto pause = managers->AddComponent<PauseManager>();
    pause->Construct(scaler, {}, {}, {}, {});
    std::vector<bool> told;
    pause->PauseChanged.Add(this, [&told](bool paused) { told.push_back(paused); });
    // Resuming a game that is not paused tells nobody, so the list of reports begins with the
    // pause.
    pause->SetPause(false);
    pause->SetPause(true);
    pause->SetPause(true);
    EXPECT_EQ(Engine::Time::timeScale(), 0.0f);
    pause->SetPause(false);
    EXPECT_EQ(told, (std::vector<bool>{true, false}));
    EXPECT_EQ(Engine::Time::timeScale(), 1.0f);
    // The handler refers to the local list, so it must be gone before the list is.
    pause->PauseChanged.RemoveAll(this);
}

TEST_F(MissionRuntimeTest, AnEffectWithoutParticlesLivesTwoSecondsAndAnAttachedOneEndsWithItsTarget) {
    auto effect = Engine::GameObject::Create("Smoke")->AddComponent<PooledParticle>();
    int begun = 0;
    effect->BeginPlay.Add(this, [&begun] { ++begun; });
    effect->Play();
    EXPECT_FLOAT_EQ(effect->remainingLifetime(), 2.0f);
    EXPECT_EQ(begun, 0);
    // 1.8 s, inside the two-second life; 20 more frames make 2.2 s. The reference then reads false
    // because its object is destroyed.
    RunFrames(90, 0.02f);
    EXPECT_TRUE(effect);
    RunFrames(20, 0.02f);
    EXPECT_FALSE(effect) << "an effect of no pool removes itself";

    auto target = Engine::GameObject::Create("Hand");
    target->transform().SetPosition({1, 2, 3});
    auto attached = Engine::GameObject::Create("Spark")->AddComponent<PooledParticle>();
    attached->ConfigureSnap(&target->transform(), Engine::Quaternion(1, 0, 0, 0));
    // Ten seconds is far longer than the test runs, so it is the target's deactivation that ends
    // this effect, not its own lifetime.
    attached->Play(10.0f);
    target->transform().SetPosition({4, 5, 6});
    RunFrames(1);
    EXPECT_EQ(attached->transform().position(), Engine::Vector3(4, 5, 6));
    target->SetActive(false);
    RunFrames(2);
    EXPECT_FALSE(attached);
}

}  // namespace MissionRuntimeTests

namespace MissionRuntimeTests {

TEST_F(MissionRuntimeTest, TheRouteIsDoneASecondAfterItsLastCountedCheckpoint) {
    auto setting = Engine::GameObject::Create("Mission")->AddComponent<MissionSetting>();
    auto list = setting->gameObject().AddComponent<CheckPoints>();
    for (int i = 0; i < 2; ++i)
        list->checkPoints.push_back(Engine::GameObject::Create("Checkpoint")->AddComponent<KillTargetsCheckPoint>());
    // The third checkpoint is a no-retreat point, which the condition does not count. Triggering
    // it below must neither finish the route nor stand in for the missing second one.
    list->checkPoints.push_back(Engine::GameObject::Create("No retreat")->AddComponent<NoRetreatPoint>());
    setting->checkPoints = list;
    auto map = Engine::GameObject::Create("Map")->AddComponent<Map>();
    Set(*map, "missionSetting", setting);
    auto condition = New<AllCheckpointsTriggeredCondition>();
    condition->Construct(map);
    condition->ConditionStateChanged = [this](bool holds) { reports.push_back(holds); };
    condition->Initialize();
    list->checkPoints[0]->Triggered.Raise();
    list->checkPoints[2]->Triggered.Raise();
    RunFrames(100);
    EXPECT_TRUE(reports.empty());
    list->checkPoints[1]->Triggered.Raise();
    // 0.9 s after the last trigger there is no report yet; ten more frames make 1.1 s and pass the
    // one-second delay.
    RunFrames(45);
    EXPECT_TRUE(reports.empty());
    RunFrames(10);
    EXPECT_EQ(reports, std::vector<bool>{true});
    // A checkpoint triggered again after the end must not start the delay anew, or the mission
    // would be reported done twice.
    list->checkPoints[1]->Triggered.Raise();
    RunFrames(60);
    EXPECT_EQ(reports.size(), 1u);
}

}  // namespace MissionRuntimeTests

namespace MissionRuntimeTests {

TEST_F(MissionRuntimeTest, AnEnemyInTheKeepOutZoneHurtsItOnceAndDiesLater) {
    auto zoneObject = Engine::GameObject::Create("Zone");
    zoneObject->SetActive(false);
    auto health = zoneObject->AddComponent<DestroyableObject>();
    auto controller = zoneObject->AddComponent<KeepOutZoneController>();
    Set(*controller, "destroyableObject", health);
    zoneObject->SetActive(true);
    controller->SetHpAndRefill(250);
    int reached = 0, captured = 0;
    controller->EnemyReachedZone.Add(this, [&reached] { ++reached; });
    controller->ZoneCaptured.Add(this, [&captured] { ++captured; });
    EXPECT_FALSE(controller->enabled()) << "the zone waits for its condition";

    auto walker = Engine::GameObject::Create("Walker");
    walker->SetTag("Enemy");
    auto walkerHealth = walker->AddComponent<DestroyableObject>();
    walkerHealth->maxHP(100);
    walkerHealth->Refill(1);
    auto enemy = walker->AddComponent<Zombie>();
    auto body = walker->AddComponent<Engine::BoxCollider>();
    Engine::IPhysicsListener& zone = *controller;
    // The callback is called directly, so it runs without any physics step and although the
    // controller is still disabled.
    zone.OnTriggerEnter(*body);
    EXPECT_FLOAT_EQ(health->actualHP(), 250 - enemy->damage()) << "the zone loses the enemy's damage";
    EXPECT_EQ(reached, 1);
    // Its death is already planned: a second touch changes nothing.
    zone.OnTriggerEnter(*body);
    EXPECT_EQ(reached, 1);
    // 1.8 s after the touch the enemy still lives, and at 2.2 s it is dead. In between it stays in
    // the zone, which is why repeated touches have to be ignored.
    RunFrames(90);
    EXPECT_TRUE(walkerHealth->isAlive());
    RunFrames(20);
    EXPECT_FALSE(walkerHealth->isAlive());
    zone.OnTriggerEnter(*body);
    EXPECT_EQ(reached, 1) << "a dead enemy is ignored";
    EXPECT_EQ(captured, 0);
    controller->EnemyReachedZone.RemoveAll(this);
    controller->ZoneCaptured.RemoveAll(this);
}

}  // namespace MissionRuntimeTests

namespace MissionRuntimeTests {

/// An enemy of the given character for the boss condition: a kind, a body that can die.
Ref<Zombie> Enemy(const char* name, ZombieType::EnemyCharacterType character) {
    auto object = Engine::GameObject::Create(name);
    // The object stays inactive until its health limit and kind are set, so the enemy does not
    // wake without a kind. Health is refilled after the activation.
    object->SetActive(false);
    auto health = object->AddComponent<DestroyableObject>();
    health->maxHP(100);
    auto enemy = object->AddComponent<Zombie>();
    auto kind = New<ZombieType>();
    kind->enemyCharacterType = character;
    enemy->zombieType(kind);
    object->SetActive(true);
    health->Refill(1);
    return enemy;
}

void Kill(const Ref<Zombie>& enemy) {
    DamageInfo hit;
    // Ten times the 100 that Enemy gives, so one hit kills.
    hit.damageAmount = 1000;
    enemy->destroyableObject()->DoDamage(hit);
}

TEST_F(MissionRuntimeTest, TheBossConditionHoldsAtTheDeathOfTheBossItTracksAndAReplayTracksAgain) {
    auto spawner = Engine::GameObject::Create("Spawner")->AddComponent<ZombieSpawner>();
    auto condition = New<BossDiedCondition>();
    condition->Construct(spawner);
    condition->ConditionStateChanged = [this](bool holds) { reports.push_back(holds); };
    condition->Initialize();
    auto walker = Enemy("Walker", ZombieType::EnemyCharacterType::Regular);
    auto first = Enemy("First Boss", ZombieType::EnemyCharacterType::Boss);
    auto second = Enemy("Second Boss", ZombieType::EnemyCharacterType::Boss);
    // The order matters: the condition takes the first boss announced to it, passing over the
    // walker before it and the second boss after it.
    for (const auto& enemy : {walker, first, second}) spawner->AlienSpawned.Raise(enemy);
    Kill(walker);
    Kill(second);
    EXPECT_TRUE(reports.empty()) << "only the first boss is tracked";
    Kill(first);
    EXPECT_EQ(reports, std::vector<bool>{true});

    // The asset serves the next mission: it starts from nothing held and tracks that mission's boss.
    condition->Destroy();
    // Announced between Destroy and Initialize, when the condition does not listen. Its later
    // death therefore adds nothing, and the final list gains one true, from the next boss.
    auto untracked = Enemy("Boss Of The Last Mission", ZombieType::EnemyCharacterType::Boss);
    spawner->AlienSpawned.Raise(untracked);
    condition->Initialize();
    EXPECT_FALSE(condition->conditionHolds());
    Kill(untracked);
    auto next = Enemy("Next Boss", ZombieType::EnemyCharacterType::Boss);
    spawner->AlienSpawned.Raise(next);
    Kill(next);
    EXPECT_EQ(reports, (std::vector<bool>{true, true}));
    condition->Destroy();
}

}  // namespace MissionRuntimeTests

namespace MissionRuntimeTests {

/// A kind whose one skin is already in memory.
class SkinnedKind : public ZombieType {
public:
    static void Describe(Engine::Type<SkinnedKind>& type) {
        type.Name("MissionRuntimeTests::SkinnedKind").Base<ZombieType>();
    }
    // Returns a finished task, so filling the pool does not wait for a load and the first bodies
    // appear within the call itself.
    Engine::Task<> LoadSkinAssetsAsync() override { return Engine::CompletedTask(); }
};
KELVO_REGISTER(SkinnedKind);

TEST_F(MissionRuntimeTest, TheSkinPoolMakesEveryBodyItIsAskedForAheadThreeAFrame) {
    auto skinPool = Engine::GameObject::Create("Skins")->AddComponent<ZombieSkinPool>();
    auto prefabObject = Ref<Engine::GameObject>(new Engine::GameObject("Walker Skin"));
    auto skin = prefabObject->AddComponent<ZombieSkin>();
    auto kind = New<SkinnedKind>(), sharing = New<SkinnedKind>();
    for (const auto& each : {kind, sharing}) each->zombieSkins = {skin};
    // The kinds share a skin and ask for 7 and 2 bodies. The pool is made once with the first
    // count, so 7 are expected, not 9 or 2.
    kind->preloadCountInMission = 7;
    sharing->preloadCountInMission = 2;
    // The scene object sleeps: only its installer's container is wanted.
    auto sceneObject = Engine::GameObject::Create("Game Scene");
    sceneObject->SetActive(false);
    auto scene = sceneObject->AddComponent<Tarnwick::Core::Scene>();
    auto installer = sceneObject->AddComponent<Tarnwick::Core::SceneInstaller>();
    auto container = Engine::Container::project().CreateChild();
    // The bindings are installed by hand into a child of the project container, since the sleeping
    // scene does not do it.
    installer->InstallBindings(*sceneObject->scene(), *container);
    scene->SetInstaller(installer);
    skinPool->FillAlienSkinPoolAsync(scene, {kind, sharing}).Forget();
    // Three bodies exist before any frame has run. Three more frames could bring the total to 12,
    // but it stops at 7.
    EXPECT_EQ(skinPool->transform().childCount(), 3u);
    RunFrames(3);
    EXPECT_EQ(skinPool->transform().childCount(), 7u) << "one pool for the shared skin, at the first kind's count";
    std::set<Engine::Component*> rented;
    // A set drops duplicates, so a size of 7 proves that no body was handed out twice.
    for (int i = 0; i < 7; ++i) rented.insert(skinPool->Rent(skin.As<Engine::Component>()).get());
    EXPECT_EQ(rented.size(), 7u);
    EXPECT_EQ(skinPool->transform().childCount(), 7u) << "the bodies were made ahead, not at the rent";
}

}  // namespace MissionRuntimeTests

#pragma once
#include <string>
#include <vector>

#include "../EnemyFixture.h"
#include "engine/inject/Container.h"
#include "engine/world/navigation/NavMeshAgent.h"
#include "engine/world/navigation/NavMeshSurface.h"
#include "framework/core/pools/BasicObjectPool.h"
#include "game/mission/enemies/SpawnPoints.h"
#include "game/mission/enemies/Zombie.h"
#include "game/mission/enemies/ZombieSpawner.h"
#include "game/mission/enemies/ZombieType.h"
#include "game/mission/enemies/spawning/ISpawnProvider.h"
#include "game/mission/enemies/spawning/SpawnPoint.h"
#include "game/mission/enemies/spawning/SpawnPointArea.h"
#include "game/mission/runtime/KelvoPool.h"
#include "game/mission/runtime/Map.h"
#include "game/mission/runtime/MissionSetting.h"

namespace MissionTests {

/// A provider that drives the points a test gives it and stops only its schedule.
class TestProvider : public Engine::Object, public ISpawnProvider {
public:
    static void Describe(Engine::Type<TestProvider>& type) { type.Name("MissionTests::TestProvider"); }
    void Spawn() override { ++spawns; }
    void StopSpawning() override { ++stops; }
    const std::vector<Ref<SpawnPointBase>>& spawningPoints() const override { return points; }
    const std::vector<Ref<SpawnPointBase>>& allSpawnPoints() const override { return points; }

    std::vector<Ref<SpawnPointBase>> points;
    int spawns = 0;
    int stops = 0;
};

/// Writes down what spawn points report, one line each.
class ReportLog : public ISpawnPointDebugger {
public:
    void ReportAlienSpawned(const Ref<SpawnPointBase>&, const Ref<Zombie>&) override { lines.emplace_back("spawned"); }
    void ReportQuotaWaitStarted(const Ref<SpawnPointBase>&, int32_t required) override {
        lines.push_back("quota wait " + std::to_string(required));
    }
    void ReportQuotaWaitEnded(const Ref<SpawnPointBase>&) override {}
    void ReportWaveDelayStarted(const Ref<SpawnPointBase>&, float) override { lines.emplace_back("delay"); }
    void ReportWaveDelayEnded(const Ref<SpawnPointBase>&) override {}
    void ReportWaveStarting(const Ref<SpawnPointBase>&, const WaveConfig&, int32_t index) override {
        lines.push_back("wave " + std::to_string(index));
    }
    size_t Count(const std::string& line) const {
        return static_cast<size_t>(std::count(lines.begin(), lines.end(), line));
    }

    std::vector<std::string> lines;
};

/// A flat street baked into the navigation mesh, a pool of plain enemies of 100 HP, a map whose mission has the
/// enemies attack a target at the origin, and the spawner over them.
class SpawningTest : public EnemyTest {
protected:
    void SetUp() override {
        EnemyTest::SetUp();
        // The kinds made here wear no skin: these tests are about rules, not bodies.
        ignoredErrors = {"has no skin to wear"};
        auto ground = Make("Ground", {0, -0.5f, 0});
        ground->AddComponent<Engine::BoxCollider>()->SetSize({80, 1, 80});
        Make("Navigation")->AddComponent<Engine::NavMeshSurface>();
        map = Make("Map")->AddComponent<Map>();
        setting = Make("Mission")->AddComponent<MissionSetting>();
        setting->attackTarget(Make("Target")->AddComponent<DestroyableObject>());
        Set(*map, "missionSetting", setting);
        kind = Kind("Walker");
        // A plain pool: the test's enemies need no injection.
        auto pools = Make("Pool");
        pools->SetActive(false);
        pool = pools->AddComponent<KelvoPool>();
        pool->Construct(nullptr, nullptr);
        Set(*pool, "pools",
            std::vector<Ref<Tarnwick::Core::BasicObjectPool>>{New<Tarnwick::Core::BasicObjectPool>(EnemyTemplate())});
        pools->SetActive(true);
        spawner = Make("Spawner")->AddComponent<ZombieSpawner>();
        spawner->Construct(pool, nullptr);
        provider = New<TestProvider>();
        auto mode = New<MissionModeSettings>();
        mode->spawnMethod = provider;
        setting->missionModeSettings = mode;
    }

    static Ref<ZombieType> Kind(const char* name,
                                ZombieType::EnemyCharacterType character = ZombieType::EnemyCharacterType::Regular) {
        auto made = New<ZombieType>();
        made->health = 100;
        made->behaviour = nullptr;
        made->enemyCharacterType = character;
        made->SetIdentity(name);
        return made;
    }

    /// The pooled enemy: health, an agent and the entity, on an inactive template.
    Ref<Engine::Component> EnemyTemplate() {
        auto object = Make("Enemy");
        object->AddComponent<DestroyableObject>();
        object->AddComponent<Engine::NavMeshAgent>();
        auto zombie = object->AddComponent<Zombie>();
        object->SetActive(false);
        return zombie;
    }

    /// A point on the street with a disc area of its own, under the mission's collection.
    template <class T>
    Ref<T> Point(const char* name, Vector3 at = {0, 0, 20}) {
        if (!points) points = Make("Spawn Points")->AddComponent<SpawnPoints>();
        auto object = Make(name, at);
        object->transform().SetParent(&points->transform());
        object->AddComponent<SpawnPointArea>()->m_Radius = 2;
        auto point = object->template AddComponent<T>();
        point->RegisterDebugger(&reports);
        return point;
    }

    static Ref<SpawnGroup> Group(std::vector<GroupStats> rows, bool spawnAtOnce = false, Ref<ZombieType> leader = {}) {
        auto group = New<SpawnGroup>();
        group->groups = std::move(rows);
        group->spawnAtOnce = spawnAtOnce;
        group->leader = leader;
        group->useFormation = leader != nullptr;
        return group;
    }

    static WaveConfig Wave(Ref<SpawnGroup> group, float delay = 0) {
        WaveConfig wave;
        wave.spawnGroup = std::move(group);
        wave.delay = delay;
        return wave;
    }

    /// Runs frames until the condition holds; false when it never did within the limit.
    template <class F>
    bool FramesUntil(F&& condition, int limit = 3000) {
        for (int i = 0; i < limit; ++i) {
            if (condition()) return true;
            Frames(1);
        }
        return condition();
    }

    void KillAll() {
        const auto alive = spawner->aliens();
        for (const auto& zombie : alive)
            if (zombie->isAlive()) zombie->destroyableObject()->DoDamage(Hit(1000));
    }

    /// Starts spawning with the test provider's copy driving these points.
    Ref<TestProvider> StartWith(std::vector<Ref<SpawnPointBase>> driven) {
        spawner->StartSpawning(map);
        auto bound = spawner->spawnProvider().As<TestProvider>();
        bound->points = std::move(driven);
        return bound;
    }

    int32_t Total() const { return static_cast<int32_t>(spawner->aliens().size()) + spawner->usedQuota(); }

    Ref<Map> map;
    Ref<MissionSetting> setting;
    Ref<ZombieType> kind;
    Ref<KelvoPool> pool;
    Ref<ZombieSpawner> spawner;
    Ref<TestProvider> provider;
    Ref<SpawnPoints> points;
    ReportLog reports;
};

}  // namespace MissionTests

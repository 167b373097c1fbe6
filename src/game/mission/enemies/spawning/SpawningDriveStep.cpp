#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Time.h"
#include "engine/drive/DriveSession.h"
#include "engine/drive/DriveSteps.h"
#include "engine/drive/Scenario.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/mission/effects/PooledParticle.h"
#include "game/mission/enemies/DestroyableObject.h"
#include "game/mission/enemies/ZombieSpawner.h"
#include "game/mission/enemies/ZombieType.h"
#include "game/mission/enemies/spawning/SpawnPointBase.h"
#include "game/mission/enemies/spawning/SpawnPointPreload.h"
#include "game/mission/player/PlayerController.h"
#include "game/mission/runtime/MissionSetting.h"

// The scenario step that watches the spawn points of a running mission, as a level designer tuning it would:
//   spawning watch                 from now on counts what each spawn point of the mission places and how full the
//                                  enemy limit gets (waits for the map's points to load)
//   spawning placed POINT N        the spawn point of that object name has placed at least N enemies
//   spawning placed POINT none     it has placed none
//   spawning limit                 enemies alive plus the room reserved never went above the limit since the watch
//   spawning limit N               the limit is N, and enemies alive plus the room reserved reached it without
//                                  going above it: the points were held back
//   spawning risen N               within a minute, N enemies have arrived from points that are not preload
//                                  points, each hidden at first and growing inside a burst of its element's
//                                  colour; fails on one that arrives without
//   spawning stop                  the mission stops spawning, as a level object that halts it does
//   spawning quota N               the spawn points hold N places of the limit reserved
//   spawning grown                 every living enemy that arrived a second ago or more stands at its full size
//   spawning hurt boss             the player's shot takes a third of the living boss's health
namespace Kelvo {

namespace {

using Engine::DriveFailure;
using Engine::Ref;

struct SpawningWatch {
    std::map<std::string, int> placed;
    /// When each enemy a watched point placed arrived, by its object.
    std::map<const Zombie*, double> arrived;
    int mostTotal = 0;
    int limit = 0;
    std::vector<Ref<SpawnPointBase>> points;
    Ref<ZombieSpawner> spawner;
    /// The enemies that arrived from points that show an arrival, while `spawning risen` watches, and the frame.
    std::vector<std::pair<Ref<Zombie>, int64_t>> arriving;
};

SpawningWatch& TheSpawningWatch() {
    static SpawningWatch watch;
    return watch;
}

/// The spawner and whatever it and its points report; a class so that the events know their owner.
class SpawningListener : public Engine::Object {
public:
    void OnSpawned(const Ref<SpawnPointBase>& point, const Ref<Zombie>& zombie) {
        ++TheSpawningWatch().placed[point ? point->gameObject().name() : std::string()];
        TheSpawningWatch().arrived[zombie.get()] = Engine::Time::time();
        // A preload point's enemies stand there from the start, without an arrival.
        if (zombie && !point.Is<SpawnPointPreload>())
            TheSpawningWatch().arriving.emplace_back(zombie, Engine::Time::frameCount());
    }
    void OnAlienSpawned(const Ref<Zombie>& /*zombie*/) {
        SpawningWatch& watch = TheSpawningWatch();
        // The new enemy is not listed yet; its place is still held by the point that placed it.
        const int total = static_cast<int>(watch.spawner->aliens().size()) + watch.spawner->usedQuota();
        watch.mostTotal = std::max(watch.mostTotal, total);
        watch.limit = watch.spawner->maxAliens();
    }
};

Ref<SpawningListener>& TheSpawningListener() {
    static Ref<SpawningListener> listener = Engine::New<SpawningListener>();
    return listener;
}

Ref<ZombieSpawner> RunningSpawner() {
    auto spawner = Engine::DriveSteps::FromLoadedScenes<ZombieSpawner>();
    if (!spawner) throw DriveFailure("spawning: the game has no spawner");
    return spawner;
}

void UnwatchSpawning() {
    SpawningWatch& watch = TheSpawningWatch();
    for (const auto& point : watch.points)
        if (point) point->Spawned.RemoveAll(TheSpawningListener().get());
    if (watch.spawner) watch.spawner->AlienSpawned.RemoveAll(TheSpawningListener().get());
    watch = {};
}

/// Every spawn point of the loaded maps, there from the map's load, before its preload points place anything.
std::vector<Ref<SpawnPointBase>> LoadedSpawnPoints() {
    std::vector<Ref<SpawnPointBase>> found;
    for (const Ref<Engine::Scene>& scene : Engine::SceneManager::loaded())
        for (const Ref<Engine::GameObject>& root : scene->roots())
            for (Ref<SpawnPointBase>& point : root->GetComponentsInChildren<SpawnPointBase>(true))
                found.push_back(std::move(point));
    return found;
}

void WatchSpawning(Engine::DriveSession& session) {
    UnwatchSpawning();
    std::vector<Ref<SpawnPointBase>> points = LoadedSpawnPoints();
    for (int frame = 0; frame < 600 && points.empty(); ++frame) {
        session.Frame();
        points = LoadedSpawnPoints();
    }
    if (points.empty()) throw DriveFailure("spawning watch: no loaded map has spawn points");
    SpawningWatch& watch = TheSpawningWatch();
    watch.spawner = RunningSpawner();
    watch.points = points;
    watch.spawner->AlienSpawned.Add(TheSpawningListener().get(), &SpawningListener::OnAlienSpawned);
    for (const auto& point : watch.points)
        point->Spawned.Add(TheSpawningListener().get(), &SpawningListener::OnSpawned);
}

void CheckPlaced(const std::string& name, const std::string& count) {
    const SpawningWatch& watch = TheSpawningWatch();
    const bool known = std::any_of(watch.points.begin(), watch.points.end(),
                                   [&](const auto& point) { return point && point->gameObject().name() == name; });
    if (!known) throw DriveFailure("spawning placed: the mission has no spawn point \"" + name + "\"");
    auto found = watch.placed.find(name);
    const int placed = found == watch.placed.end() ? 0 : found->second;
    if (count == "none") {
        if (placed != 0) throw DriveFailure("spawning placed: \"" + name + "\" placed " + std::to_string(placed));
        return;
    }
    int wanted = 0;
    try {
        wanted = std::stoi(count);
    } catch (const std::exception&) {
        throw DriveFailure("spawning placed: \"" + count + "\" is not a number");
    }
    if (placed < wanted) throw DriveFailure("spawning placed: \"" + name + "\" placed only " + std::to_string(placed));
}

void CheckLimit(const std::string& reached) {
    const SpawningWatch& watch = TheSpawningWatch();
    if (!watch.spawner) throw DriveFailure("spawning limit: nothing is watched");
    if (watch.mostTotal == 0) throw DriveFailure("spawning limit: no enemy was placed");
    if (watch.mostTotal > watch.limit)
        throw DriveFailure("spawning limit: " + std::to_string(watch.mostTotal) + " alive and reserved over " +
                           std::to_string(watch.limit));
    if (reached.empty()) return;
    if (std::to_string(watch.limit) != reached)
        throw DriveFailure("spawning limit: the limit is " + std::to_string(watch.limit));
    if (watch.mostTotal < watch.limit)
        throw DriveFailure("spawning limit: at most " + std::to_string(watch.mostTotal) + " were alive and reserved");
}

/// A burst of the element's colour is showing at the enemy's feet.
bool BurstAt(const Zombie& alien) {
    const std::string burst = "Spawn" + Engine::TypeOf<ElementType>().EnumName(static_cast<int>(alien.elementType()));
    const Engine::Vector3 feet = alien.transform().position();
    for (const Ref<Engine::Scene>& scene : Engine::SceneManager::loaded())
        for (const Ref<Engine::GameObject>& root : scene->roots())
            for (const Ref<PooledParticle>& particle : root->GetComponentsInChildren<PooledParticle>(false)) {
                const Engine::Vector3 at = particle->transform().position();
                if (particle->gameObject().name().starts_with(burst) &&
                    glm::length(Engine::Vector2(at.x - feet.x, at.z - feet.z)) < 1.5f)
                    return true;
            }
    return false;
}

/// Checks each enemy the frame after it arrived: the arrival hides it first and shows its element's burst.
void CheckRisen(Engine::DriveSession& session, const std::string& count) {
    int wanted = 0;
    try {
        wanted = std::stoi(count);
    } catch (const std::exception&) {
        throw DriveFailure("spawning risen: \"" + count + "\" is not a number");
    }
    SpawningWatch& watch = TheSpawningWatch();
    if (!watch.spawner) throw DriveFailure("spawning risen: nothing is watched");
    watch.arriving.clear();
    int risen = 0;
    for (double left = 60; left > 0 && risen < wanted; left -= std::max(Engine::Time::deltaTime(), 1.f / 30)) {
        session.Frame();
        for (auto& [alien, frame] : std::exchange(watch.arriving, {})) {
            if (frame == Engine::Time::frameCount()) {
                watch.arriving.emplace_back(alien, frame);
                continue;
            }
            if (!alien || !alien->isAlive()) continue;
            const std::string name = alien->gameObject().name();
            if (alien->scale().y > 0.2f) throw DriveFailure("spawning risen: " + name + " arrived at its full size");
            if (!BurstAt(*alien))
                throw DriveFailure("spawning risen: " + name + " arrived without its element's burst");
            ++risen;
        }
    }
    if (risen < wanted) throw DriveFailure("spawning risen: only " + std::to_string(risen) + " enemies arrived");
}

void CheckQuota(const std::string& count) {
    const int used = RunningSpawner()->usedQuota();
    if (std::to_string(used) != count) throw DriveFailure("spawning quota: " + std::to_string(used) + " are reserved");
}

void CheckGrown() {
    const SpawningWatch& watch = TheSpawningWatch();
    for (const Ref<Zombie>& alien : RunningSpawner()->aliens()) {
        if (!alien || !alien->isAlive() || !alien->zombieType()) continue;
        // A spawn effect takes under a second; one that arrived just now is still rising, as it should.
        auto arrived = watch.arrived.find(alien.get());
        if (arrived != watch.arrived.end() && Engine::Time::time() - arrived->second < 1.0) continue;
        // The kind's size is the enemy's own scale; its body grows back to its natural one.
        if (alien->scale().y < 0.99f)
            throw DriveFailure("spawning grown: " + alien->gameObject().name() + " is still growing");
    }
}

void HurtBoss() {
    auto player = Engine::DriveSteps::FromLoadedScenes<PlayerController>();
    for (const Ref<Zombie>& alien : RunningSpawner()->aliens()) {
        if (!alien || !alien->isAlive() || !alien->zombieType()) continue;
        if (alien->zombieType()->enemyCharacterType != ZombieType::EnemyCharacterType::Boss) continue;
        auto body = alien->destroyableObject();
        DamageInfo hit;
        hit.damageAmount = body->maxHP() / 3;
        hit.type = DamageInfo::Common;
        hit.hitPosition = body->GetCenterPosition();
        hit.damageFrom = player;
        body->DoDamage(hit);
        return;
    }
    throw DriveFailure("spawning hurt boss: no boss lives");
}

void SpawningStep(Engine::DriveSession& session, const Engine::ScenarioStep& step) {
    const std::string verb = step.words.empty() ? std::string() : step.Word(0).text;
    if (verb == "watch" && step.words.size() == 1) return WatchSpawning(session);
    if (verb == "placed" && step.words.size() == 3) return CheckPlaced(step.Word(1).text, step.Word(2).text);
    if (verb == "limit" && step.words.size() <= 2)
        return CheckLimit(step.words.size() == 2 ? step.Word(1).text : std::string());
    if (verb == "risen" && step.words.size() == 2) return CheckRisen(session, step.Word(1).text);
    if (verb == "stop" && step.words.size() == 1) return RunningSpawner()->StopSpawning();
    if (verb == "quota" && step.words.size() == 2) return CheckQuota(step.Word(1).text);
    if (verb == "grown" && step.words.size() == 1) return CheckGrown();
    if (verb == "hurt" && step.words.size() == 2 && step.Word(1).text == "boss") return HurtBoss();
    throw DriveFailure("spawning: watch, placed POINT N, limit [N], risen N, stop, quota N, grown or hurt boss");
}

const Engine::DriveStepRegistration g_SpawningStep{
    "spawning",
    "spawning watch | spawning placed POINT N|none | spawning limit [N] | spawning risen N | spawning stop | "
    "spawning quota N | "
    "spawning grown | spawning hurt boss",
    SpawningStep};

}  // namespace

}  // namespace Kelvo

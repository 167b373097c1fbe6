/*
 * Brings enemies into a mission and keeps the count of them. StartSpawning takes a provider from
 * the map's mode and lets it run; SpawnZombieAtPosition rents, places and announces an enemy, and
 * Announce ties it to the kill and health events that later take it off the lists and add to the
 * totals. Enemies stand in both the alien and the entity list, other entities in the second alone.
 * Quota reservations and the completion checks read the same alien list, so it has to stay in step
 * with spawns and kills.
 */
#include "game/mission/enemies/ZombieSpawner.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Quaternions.h"
#include "engine/scene/Instantiate.h"
#include "engine/world/navigation/Navigation.h"
#include "game/mission/enemies/DestroyableObject.h"
#include "game/mission/enemies/behaviours/IAlienTaskAssigner.h"
#include "game/mission/enemies/formation/PlacedEnemyGroup.h"
#include "game/mission/enemies/spawning/ISpawnProvider.h"
#include "game/mission/enemies/spawning/SpawnPointBase.h"
#include "game/mission/runtime/KelvoPool.h"
#include "game/mission/runtime/Map.h"
#include "game/mission/runtime/MissionSetting.h"
#include "game/mission/targeting/AlienTargeting.h"

namespace Kelvo {

using Engine::Log;
using Engine::Ref;

KELVO_REGISTER(ZombieSpawner);

namespace {

// The getters below return references, so the empty answer needs an object that outlives the call.
const ZombieSpawner::Points kNoPoints;

}  // namespace

ZombieSpawner::ZombieSpawner() = default;

ZombieSpawner::~ZombieSpawner() = default;

void ZombieSpawner::Construct(Ref<KelvoPool> pool, Ref<Tarnwick::Core::EventAggregator> eventAggregator) {
    m_KelvoPool = std::move(pool);
    m_EventAggregator = std::move(eventAggregator);
}

void ZombieSpawner::Awake() { m_AlienTargeting = Engine::New<AlienTargeting>(Ref<ZombieSpawner>(this)); }

void ZombieSpawner::Start() {
    // The enemies placed under the spawner in a scene count as spawned.
    for (auto& alien : GetComponentsInChildren<Zombie>(false)) Add(alien);
}

void ZombieSpawner::OnDisable() { Log::Info("ZombieSpawner: OnDisable"); }

// The map is stored before the provider is taken because spawning reads its mission setting. A
// provider already held is kept, so a later start runs the same one again, even with another map.
void ZombieSpawner::StartSpawning(Ref<Map> map) {
    m_Map = std::move(map);
    m_Spawning = true;
    if (!m_SpawnProvider) TakeProvider(m_Map);
    if (m_SpawnProvider) m_SpawnProvider->Spawn();
}

void ZombieSpawner::TakeProvider(const Ref<Map>& map) {
    auto mode = map ? map->modeSettings() : nullptr;
    if (!mode || !mode->spawnMethod) return;
    // The mode's asset is shared by every run of the mission: each run gets a provider of its own.
    auto provider = Engine::CloneRecord(mode->spawnMethod);
    m_SpawnProvider = provider.As<ISpawnProvider>();
    // The cast result is what is kept, so a wrong asset leaves no provider, and the next
    // StartSpawning tries again.
    if (!m_SpawnProvider) {
        Log::Error("ZombieSpawner: the mode's spawn method is no spawn provider");
        return;
    }
    // Injection has to come before StartSpawning calls Spawn, which may need the injected
    // services.
    if (map->diContainer()) map->diContainer()->Inject(*provider);
}

void ZombieSpawner::StopSpawning() {
    Log::Info("ZombieSpawner: StopSpawning");
    // Cleared even when there is no provider to stop. The provider itself is kept, so its points
    // still answer the completion checks.
    m_Spawning = false;
    if (!m_SpawnProvider) return;
    m_SpawnProvider->StopSpawning();
    // Whatever the provider, no point it started spawns on after a stop.
    for (const auto& point : m_SpawnProvider->spawningPoints())
        if (point && point->isSpawning()) point->StopSpawning();
}

Ref<Zombie> ZombieSpawner::SpawnZombieAtPosition(Engine::Vector3 position, Ref<Navigation::Formation> formation,
                                                 bool isLeader, Ref<IAlienTaskAssigner> taskAssigner,
                                                 Ref<ZombieType> zombieType) {
    // Tested before anything is drawn or rented, so a null type costs neither an element nor a
    // pooled enemy.
    if (!zombieType) {
        Log::Error("ZombieSpawner Wants to spawn null zombie type");
        return {};
    }
    const auto hit = Engine::Navigation::SamplePosition(position, kNavMeshSnapDistance, kSpawnAreaMask);
    // Drawn before the place is looked at, so a failed spawn spends it as well.
    auto setting = m_Map ? m_Map->missionSetting() : nullptr;
    const ElementType element = setting ? setting->GetRandomAlienElementType() : ElementType::None;
    if (!hit) {
        Log::Error("Failed to spawn alien. Given position is too far away from NavMesh.");
        return {};
    }
    auto zombie = m_KelvoPool ? m_KelvoPool->Rent<Zombie>() : nullptr;
    if (!zombie) {
        // A limited or missing pool gives nothing: the spawn fails as one off the mesh does.
        Log::Error("ZombieSpawner: the pool gave no enemy for {}", zombieType->name());
        return {};
    }
    // The enemy stands at the snapped point on the mesh, not at the position asked for. Preset,
    // facing and formation come before Announce, so handlers of the spawn events receive an enemy
    // that is already set up.
    zombie->Preset(hit->position, zombieType, m_Map, element, Ref<ZombieSpawner>(this));
    zombie->transform().SetRotation(Engine::Quaternions::LookRotation(FacingFrom(hit->position)));
    JoinFormationAndTask(zombie, formation, isLeader, taskAssigner.get());
    Announce(zombie);
    return zombie;
}

// Looks towards the attack target on the level: from the origin, a target at (3, 2, 4) gives (3,
// 0, 4), not normalised. With no target, or one straight above or below, the direction would be
// missing or zero, which gives no rotation, so it falls back to (0, 0, -1).
Engine::Vector3 ZombieSpawner::FacingFrom(Engine::Vector3 position) const {
    auto setting = m_Map ? m_Map->missionSetting() : nullptr;
    auto target = setting ? setting->attackTarget() : nullptr;
    Engine::Vector3 direction = target ? target->transform().position() - position : Engine::Vector3(0, 0, -1);
    direction.y = 0;
    return glm::dot(direction, direction) > 1e-8f ? direction : Engine::Vector3(0, 0, -1);
}

void ZombieSpawner::Add(Ref<Zombie> alien) { Announce(alien); }

// Handlers of the two spawn events run before the enemy is on the lists, so counts read there do
// not include it yet. The enemy must not be null.
void ZombieSpawner::Announce(const Ref<Zombie>& zombie) {
    AlienSpawned.Raise(zombie);
    EntitySpawned.Raise(zombie);
    // Removing first keeps a single subscription when a pooled enemy is announced again; a double
    // one would count its kill twice.
    zombie->Killed.Remove(this, &ZombieSpawner::OnAlienKilled);
    zombie->Killed.Add(this, &ZombieSpawner::OnAlienKilled);
    FollowHits(zombie, true);
    m_Aliens.push_back(zombie);
    m_GameEntities.push_back(zombie);
}

void ZombieSpawner::OnAlienKilled(const Ref<IKillableEntity>& entity, const std::optional<DamageInfo>& damage) {
    auto zombie = entity.As<Zombie>();
    if (!zombie) return;
    zombie->Killed.Remove(this, &ZombieSpawner::OnAlienKilled);
    FollowHits(zombie, false);
    ++m_ZombiesKilledTotal;
    const DamageInfo hit = damage.value_or(DamageInfo{});
    // Asked while the dead enemy is still listed, so the check relies on its isAlive already being
    // false. With other enemies alive or points not depleted, the callback is not made.
    if (lastEnemyKill && didCompleteAllSpawnPoints()) lastEnemyKill(zombie, hit);
    // Taken off both lists before the events, so their handlers see the remaining enemies; the
    // local reference keeps this one alive until they are done.
    std::erase(m_Aliens, zombie);
    std::erase(m_GameEntities, zombie);
    AlienKilled.Raise(zombie);
    EntityKilled.Raise(zombie, hit);
}

// Keeps the last known health in the handler and adds each loss to the damage total. Old handlers
// go first, so a reused enemy is not counted twice.
void ZombieSpawner::FollowHits(const Ref<Zombie>& zombie, bool follow) {
    const auto health = zombie->destroyableObject();
    if (!health) return;
    health->HealthChanged.RemoveAll(this);
    if (!follow) return;
    // The health an enemy loses counts, not the hit's size: a killing blow takes only what was left.
    health->HealthChanged.Add(this, [this, object = health.get(),
                                     known = health->actualHP()](const std::optional<DamageInfo>& damage) mutable {
        const float now = std::max(object->actualHP(), 0.0f);
        // With 30 known and a hit leaving -70, health is clamped to 0 and 30 is added. Healing or
        // a change without damage adds nothing but still moves the known value, so the next loss
        // is measured from there.
        if (damage && now < known) m_DamageDealtTotal += known - now;
        known = now;
    });
}

// Unlike enemies, an entity is listed before its event is raised. One without health gets no death
// handler, so OnEntityDead never takes it off the list.
void ZombieSpawner::SpawnEntity(Ref<IGameEntity> entity) {
    if (!entity) return;
    m_GameEntities.push_back(entity);
    if (auto health = entity->destroyableObject()) health->Dead.Add(this, &ZombieSpawner::OnEntityDead);
    EntitySpawned.Raise(entity);
}

void ZombieSpawner::OnEntityDead(const Ref<DestroyableObject>& object, const DamageInfo& damage) {
    object->Dead.Remove(this, &ZombieSpawner::OnEntityDead);
    // The owner is the listed entity; with none there is nothing to remove or report.
    auto owner = object->owner();
    if (!owner) return;
    std::erase(m_GameEntities, owner);
    EntityKilled.Raise(owner, damage);
}

// Living and reserved places both count against the limit. With a limit of 20, 5 reserved and 12
// listed, 3 are free: a request for 4 is refused and changes nothing, one for 3 raises the
// reserved count to 8. Spawning does not release a reservation, so its holder must call
// ReleaseReservedQuota.
bool ZombieSpawner::TryReserveQuota(const Engine::Object* owner, int32_t alienCount) {
    const int32_t free = maxAliens() - m_UsedQuota - static_cast<int32_t>(m_Aliens.size());
    if (free < alienCount) return false;
    m_QuotaReservations[owner] += alienCount;
    m_UsedQuota += alienCount;
    return true;
}

void ZombieSpawner::ReleaseReservedQuota(const Engine::Object* owner, int32_t alienCount) {
    auto found = m_QuotaReservations.find(owner);
    const int32_t held = found == m_QuotaReservations.end() ? 0 : found->second;
    int32_t released = alienCount;
    // Clamped to what the owner holds, so nobody frees another's places: holding 3 and releasing 5
    // frees 3 and leaves an entry of 0. An unknown owner holds 0.
    if (held < alienCount) {
        Log::Error("Your quota is {}, but you are trying to release {}. Clamping.", held, alienCount);
        released = held;
    }
    if (found != m_QuotaReservations.end()) found->second = held - released;
    m_UsedQuota -= released;
}

const ZombieSpawner::Points& ZombieSpawner::spawningPoints() const {
    return m_SpawnProvider ? m_SpawnProvider->spawningPoints() : kNoPoints;
}

const ZombieSpawner::Points& ZombieSpawner::allSpawnPoints() const {
    return m_SpawnProvider ? m_SpawnProvider->allSpawnPoints() : kNoPoints;
}

// Null points count as depleted and an empty list gives true, so without a provider completion
// depends on living enemies alone.
bool ZombieSpawner::AllDepleted(const Points& points) {
    return std::all_of(points.begin(), points.end(), [](const auto& point) { return !point || point->depleted(); });
}

bool ZombieSpawner::AnyAlive() const {
    return std::any_of(m_Aliens.begin(), m_Aliens.end(), [](const auto& alien) { return alien && alien->isAlive(); });
}

// Covers the points now spawning, while the next check covers every point of the provider; both
// also wait for the last living enemy.
bool ZombieSpawner::didCompleteActiveSpawnPoints() const { return AllDepleted(spawningPoints()) && !AnyAlive(); }

bool ZombieSpawner::didCompleteAllSpawnPoints() const { return AllDepleted(allSpawnPoints()) && !AnyAlive(); }

}  // namespace Kelvo

#pragma once
#include <functional>
#include <map>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/mission/enemies/Zombie.h"

namespace Tarnwick::Core {
class EventAggregator;
}

namespace Kelvo {

class AlienTargeting;
class IAlienTaskAssigner;
class ISpawnProvider;
class KelvoPool;
class Map;
class SpawnPointBase;
namespace Navigation {
class Formation;
}

/// Puts the mission's enemies into the running game and keeps the list of those alive. The mission mode's spawn
/// provider decides when its spawn points start; each point asks the spawner to place its enemies. The spawner
/// also keeps the number of living enemies plus the room points have reserved under a limit, so that a group is
/// never cut in half by it.
class ZombieSpawner : public Engine::Component {
public:
    using Points = std::vector<Engine::Ref<SpawnPointBase>>;
    /// Areas 0 and 3: the ground enemies may be placed on.
    static constexpr uint32_t kSpawnAreaMask = 9;
    /// How far from the navigation mesh a place may lie and still be taken, moved onto the mesh.
    static constexpr float kNavMeshSnapDistance = 0.5f;

    static void Describe(Engine::Type<ZombieSpawner>& type) {
        type.Name("Kelvo::ZombieSpawner")
            .Base<Engine::Component>()
            .Field("m_MaxAliens", &ZombieSpawner::m_MaxAliens)
            .Field("limitAliens", &ZombieSpawner::limitAliens);
    }
    ZombieSpawner();
    ~ZombieSpawner() override;
    void Construct(Engine::Ref<KelvoPool> pool, Engine::Ref<Tarnwick::Core::EventAggregator> eventAggregator);

    /// Takes the map's provider the first time, injected by the map's container, and starts it.
    void StartSpawning(Engine::Ref<Map> map);
    void StopSpawning();
    /// One enemy of the kind on the navigation mesh near the position, facing what the enemies attack; none when
    /// it cannot be placed.
    Engine::Ref<Zombie> SpawnZombieAtPosition(Engine::Vector3 position, Engine::Ref<Navigation::Formation> formation,
                                              bool isLeader, Engine::Ref<IAlienTaskAssigner> taskAssigner,
                                              Engine::Ref<ZombieType> zombieType);
    /// An enemy placed in the map by hand, which presets itself: it counts as spawned.
    void Add(Engine::Ref<Zombie> alien);
    /// Another combatant: a boss's extra body, a barrel, a projectile, an allied soldier.
    void SpawnEntity(Engine::Ref<IGameEntity> entity);

    /// Reserves room for the owner's enemies; false, changing nothing, when it does not fit.
    bool TryReserveQuota(const Engine::Object* owner, int32_t alienCount);
    void ReleaseReservedQuota(const Engine::Object* owner, int32_t alienCount);

    const std::vector<Engine::Ref<Zombie>>& aliens() const { return m_Aliens; }
    /// Every combatant of the mission on the enemies' side: the enemies and what else was registered.
    const std::vector<Engine::Ref<IGameEntity>>& gameEntities() const { return m_GameEntities; }
    /// The one targeting service of the mission.
    const Engine::Ref<AlienTargeting>& alienTargeting() const { return m_AlienTargeting; }
    const Engine::Ref<ISpawnProvider>& spawnProvider() const { return m_SpawnProvider; }
    int32_t zombiesKilledTotal() const { return m_ZombiesKilledTotal; }
    /// The health every listed enemy lost, while it was listed.
    float damageDealtTotal() const { return m_DamageDealtTotal; }
    int32_t usedQuota() const { return m_UsedQuota; }
    const std::map<const Engine::Object*, int32_t>& quotaReservations() const { return m_QuotaReservations; }
    int32_t maxAliens() const { return limitAliens ? m_MaxAliens : 100; }
    bool hasReachedSpawnLimit() const { return static_cast<int32_t>(m_Aliens.size()) + m_UsedQuota >= maxAliens(); }
    bool isSpawning() const { return m_Spawning; }
    const Points& spawningPoints() const;
    const Points& allSpawnPoints() const;
    bool didCompleteActiveSpawnPoints() const;
    bool didCompleteAllSpawnPoints() const;

    bool limitAliens = true;
    /// Called when the enemy that dies is the mission's last.
    std::function<void(const Engine::Ref<Zombie>&, const DamageInfo&)> lastEnemyKill;

    /// Each enemy placed, before it is listed.
    Engine::Event<const Engine::Ref<Zombie>&> AlienSpawned;
    Engine::Event<const Engine::Ref<IGameEntity>&> EntitySpawned;
    /// Each listed enemy that dies.
    Engine::Event<const Engine::Ref<Zombie>&> AlienKilled;
    Engine::Event<const Engine::Ref<IGameEntity>&, const DamageInfo&> EntityKilled;

private:
    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void TakeProvider(const Engine::Ref<Map>& map);
    Engine::Vector3 FacingFrom(Engine::Vector3 position) const;
    void Announce(const Engine::Ref<Zombie>& zombie);
    void OnAlienKilled(const Engine::Ref<IKillableEntity>& entity, const std::optional<DamageInfo>& damage);
    void OnEntityDead(const Engine::Ref<DestroyableObject>& object, const DamageInfo& damage);
    void FollowHits(const Engine::Ref<Zombie>& zombie, bool follow);
    static bool AllDepleted(const Points& points);
    bool AnyAlive() const;

    int32_t m_MaxAliens = 18;
    std::vector<Engine::Ref<Zombie>> m_Aliens;
    std::vector<Engine::Ref<IGameEntity>> m_GameEntities;
    Engine::Ref<ISpawnProvider> m_SpawnProvider;
    Engine::Ref<AlienTargeting> m_AlienTargeting;
    int32_t m_ZombiesKilledTotal = 0;
    float m_DamageDealtTotal = 0;
    int32_t m_UsedQuota = 0;
    std::map<const Engine::Object*, int32_t> m_QuotaReservations;
    bool m_Spawning = false;
    Engine::Ref<KelvoPool> m_KelvoPool;
    Engine::Ref<Map> m_Map;
    Engine::Ref<Tarnwick::Core::EventAggregator> m_EventAggregator;
};

}  // namespace Kelvo

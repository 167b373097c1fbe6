#pragma once
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/mission/enemies/Zombie.h"

namespace Kelvo {

class AlienTargeting;
class Map;

/// The enemies of a mission: it spawns them along the map's waves and keeps the living ones.
// TODO(enemies): waves and spawn points; until then it spawns nothing and lists the enemies it is given.
class ZombieSpawner : public Engine::Component {
public:
    static void Describe(Engine::Type<ZombieSpawner>& type) {
        type.Name("Kelvo::ZombieSpawner").Base<Engine::Component>();
    }
    ZombieSpawner();
    ~ZombieSpawner() override;

    const std::vector<Engine::Ref<Zombie>>& aliens() const { return m_Aliens; }
    /// Every combatant of the mission on the enemies' side: the enemies and what they fire.
    const std::vector<Engine::Ref<IGameEntity>>& gameEntities() const { return m_GameEntities; }
    /// The one targeting service of the mission.
    const Engine::Ref<AlienTargeting>& alienTargeting() const { return m_AlienTargeting; }
    void Add(Engine::Ref<Zombie> alien);
    /// Another combatant on the enemies' side: a projectile, a boss part.
    void AddEntity(Engine::Ref<IGameEntity> entity) { m_GameEntities.push_back(std::move(entity)); }
    /// A combatant that is not a spawned enemy (an allied soldier, a barrel): listed among the entities until its
    /// health object dies, and announced by `EntitySpawned`.
    void SpawnEntity(Engine::Ref<IGameEntity> entity);
    void StartSpawning(Engine::Ref<Map> /*map*/) { m_Spawning = true; }
    void StopSpawning() { m_Spawning = false; }
    bool isSpawning() const { return m_Spawning; }
    /// Every spawn point is depleted and no enemy of the spawner lives.
    // TODO(enemies): the spawn points' depletion; until then only the enemies count.
    bool didCompleteAllSpawnPoints() const;

    /// Each enemy the spawner adds.
    Engine::Event<const Engine::Ref<Zombie>&> AlienSpawned;
    /// Each of its enemies that dies.
    Engine::Event<const Engine::Ref<Zombie>&> AlienKilled;
    /// Each enemy right after `AlienSpawned`, and each entity given to `SpawnEntity`.
    Engine::Event<const Engine::Ref<IGameEntity>&> EntitySpawned;

private:
    void Awake() override;
    void Start() override;
    void OnEntityDead(const Engine::Ref<DestroyableObject>& object, const DamageInfo& damage);

    std::vector<Engine::Ref<Zombie>> m_Aliens;
    std::vector<Engine::Ref<IGameEntity>> m_GameEntities;
    Engine::Ref<AlienTargeting> m_AlienTargeting;
    bool m_Spawning = false;
};

}  // namespace Kelvo

#pragma once
#include <vector>

#include "engine/core/Event.h"

#include "engine/scene/Component.h"
#include "game/mission/enemies/Zombie.h"

namespace Kelvo {

class Map;

/// The enemies of a mission: it spawns them along the map's waves and keeps the living ones.
// TODO(mission): waves and spawn points; until then it spawns nothing and lists the enemies it is given.
class ZombieSpawner : public Engine::Component {
public:
    static void Describe(Engine::Type<ZombieSpawner>& type) {
        type.Name("Kelvo::ZombieSpawner").Base<Engine::Component>();
    }

    const std::vector<Engine::Ref<Zombie>>& aliens() const { return m_Aliens; }
    void Add(Engine::Ref<Zombie> alien) {
        m_Aliens.push_back(alien);
        AlienSpawned.Raise(alien);
    }
    /// Every spawn point is depleted and no enemy of the spawner lives.
    bool didCompleteAllSpawnPoints() const {
        for (const auto& alien : m_Aliens)
            if (alien && alien->isAlive()) return false;
        return true;
    }

    Engine::Event<const Engine::Ref<Zombie>&> AlienSpawned;
    Engine::Event<const Engine::Ref<Zombie>&> AlienKilled;
    void StartSpawning(Engine::Ref<Map> /*map*/) { m_Spawning = true; }
    void StopSpawning() { m_Spawning = false; }
    bool isSpawning() const { return m_Spawning; }

private:
    void Start() override;

    std::vector<Engine::Ref<Zombie>> m_Aliens;
    bool m_Spawning = false;
};

}  // namespace Kelvo

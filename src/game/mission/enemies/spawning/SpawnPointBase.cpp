/*
 * Holds what the kinds of spawn point share: finding the helper components, ordering by name, and
 * placing one enemy. SpawnAlien takes a position from the area, has the spawner create the enemy,
 * and then tells the listeners of Spawned.
 */
#include "game/mission/enemies/spawning/SpawnPointBase.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/mission/enemies/ZombieSpawner.h"
#include "game/mission/enemies/behaviours/IAlienTaskAssigner.h"
#include "game/mission/enemies/behaviours/SpawnDataAssigner.h"
#include "game/mission/enemies/formation/Formation.h"
#include "game/mission/enemies/spawning/SpawnPointArea.h"

namespace Kelvo {

void SpawnPointBase::Describe(Engine::Type<SpawnPointBase>& type) {
    type.Name("Kelvo::SpawnPointBase").Base<Engine::Component>().Field("taskAssigner", &SpawnPointBase::m_TaskAssigner);
}

void SpawnPointBase::Awake() {
    m_SpawnPointArea = GetComponent<SpawnPointArea>();
    m_SpawnDataAssigner = GetComponent<SpawnDataAssigner>();
    // Not fatal: SpawnAlien then uses the object's own position.
    if (!m_SpawnPointArea) Engine::Log::Error("Please assign spawn point area to {}", gameObject().name());
}

int SpawnPointBase::CompareTo(const SpawnPointBase& other) const {
    return gameObject().name().compare(other.gameObject().name());
}

void SpawnPointBase::UnregisterDebugger(ISpawnPointDebugger* debugger) {
    auto found = std::find(m_Debuggers.begin(), m_Debuggers.end(), debugger);
    // An unknown debugger is ignored. A known one is overwritten by the last entry, so the order
    // of the others may change.
    if (found == m_Debuggers.end()) return;
    *found = m_Debuggers.back();
    m_Debuggers.pop_back();
}

Engine::Ref<IAlienTaskAssigner> SpawnPointBase::taskAssigner() const { return m_TaskAssigner.As<IAlienTaskAssigner>(); }

Engine::Ref<Zombie> SpawnPointBase::SpawnAlien(const Engine::Ref<ZombieSpawner>& spawner,
                                               const Engine::Ref<ZombieType>& kind, bool isLeader,
                                               const Engine::Ref<Navigation::Formation>& formation) {
    const Engine::Vector3 position = m_SpawnPointArea ? m_SpawnPointArea->GetSpawnPosition() : transform().position();
    auto zombie = spawner->SpawnZombieAtPosition(position, formation, isLeader, taskAssigner(), kind);
    // Callers must check for null. Neither the event nor the assigner sees a failed spawn.
    if (!zombie) {
        Engine::Log::Error("SpawnPointBase SpawnPoint \"{}\" failed to spawn zombie.", gameObject().name());
        return {};
    }
    // Raised before the spawn data is assigned, so listeners must not rely on anything Assign
    // sets.
    Spawned.Raise(self(), zombie);
    if (m_SpawnDataAssigner) m_SpawnDataAssigner->Assign(zombie);
    return zombie;
}

}  // namespace Kelvo

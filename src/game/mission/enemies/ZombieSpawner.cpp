#include "game/mission/enemies/ZombieSpawner.h"

#include "game/mission/enemies/DestroyableObject.h"
#include "game/mission/targeting/AlienTargeting.h"

namespace Kelvo {

KELVO_REGISTER(ZombieSpawner);

ZombieSpawner::ZombieSpawner() = default;

ZombieSpawner::~ZombieSpawner() = default;

void ZombieSpawner::Add(Engine::Ref<Zombie> alien) {
    m_GameEntities.push_back(alien);
    m_Aliens.push_back(alien);
    alien->Killed.Add(
        this, [this, weak = Engine::Weak<Zombie>(alien.get())](const Engine::Ref<IGameEntity>&, const DamageInfo&) {
            if (auto killed = weak.Lock()) AlienKilled.Raise(killed);
        });
    AlienSpawned.Raise(alien);
    EntitySpawned.Raise(alien);
}

void ZombieSpawner::SpawnEntity(Engine::Ref<IGameEntity> entity) {
    if (!entity) return;
    m_GameEntities.push_back(entity);
    if (auto health = entity->destroyableObject()) health->Dead.Add(this, &ZombieSpawner::OnEntityDead);
    EntitySpawned.Raise(entity);
}

void ZombieSpawner::OnEntityDead(const Engine::Ref<DestroyableObject>& object, const DamageInfo& /*damage*/) {
    if (!object) return;
    object->Dead.Remove(this, &ZombieSpawner::OnEntityDead);
    std::erase(m_GameEntities, object->owner());
}

bool ZombieSpawner::didCompleteAllSpawnPoints() const {
    for (const auto& alien : m_Aliens)
        if (alien && alien->isAlive()) return false;
    return true;
}

void ZombieSpawner::Awake() { m_AlienTargeting = Engine::New<AlienTargeting>(Engine::Ref<ZombieSpawner>(this)); }

void ZombieSpawner::Start() {
    // The enemies placed under the spawner in a scene count as spawned.
    for (auto& alien : GetComponentsInChildren<Zombie>(false)) Add(alien);
}

}  // namespace Kelvo

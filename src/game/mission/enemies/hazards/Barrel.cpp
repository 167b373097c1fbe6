/*
 * Turns a destroyed barrel into an explosion tuned by a table row. Construct only stores the
 * services it is given; Start looks up the row, sets the health, subscribes to Dead and registers
 * the barrel with the spawner. When the health is gone, OnDead copies the row into the explosion,
 * sets it off and destroys the object. Without a row, the template's health and blast stand.
 */
#include "game/mission/enemies/hazards/Barrel.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "framework/config/ConfigurationsModule.h"
#include "game/mission/enemies/DestroyableObject.h"
#include "game/mission/enemies/ZombieSpawner.h"
#include "game/mission/enemies/hazards/SpawnerRegistration.h"
#include "game/mission/player/PlayerController.h"
#include "game/mission/runtime/Map.h"
#include "game/mission/runtime/MissionSetting.h"
#include "game/mission/weapons/explosions/DamageExplosion.h"
#include "game/model/tables/enemies/BarrelsConfig.h"
#include "game/start/missionrun/KelvoGameManager.h"

namespace Kelvo {

KELVO_REGISTER(Barrel);

void Barrel::Describe(Engine::Type<Barrel>& type) {
    type.Name("Kelvo::Barrel")
        .Base<Engine::Component>()
        .Interface<IGameEntity>()
        .Field("configId", &Barrel::m_ConfigId)
        .Field("damageExplosion", &Barrel::m_DamageExplosion);
}

void Barrel::Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::ConfigurationsModule>> configs,
                       Engine::Optional<Engine::Ref<KelvoGameManager>> kelvoGameManager,
                       Engine::Optional<Engine::Ref<ZombieSpawner>> zombieSpawner) {
    m_KelvoGameManager = std::move(kelvoGameManager.value);
    m_ZombieSpawner = std::move(zombieSpawner.value);
    m_Configurations = std::move(configs.value);
}

// Health is looked up on each object rather than read from m_DestroyableObject, which stays empty
// until Start has run, so this also works on barrels that have not started yet. Barrels without
// health are left out.
std::vector<Engine::Ref<DestroyableObject>> Barrel::BarrelsUnder(const Engine::GameObject& root) {
    std::vector<Engine::Ref<DestroyableObject>> barrels;
    for (const Engine::Ref<Barrel>& barrel : root.GetComponentsInChildren<Barrel>())
        if (auto health = barrel->GetComponent<DestroyableObject>()) barrels.push_back(std::move(health));
    return barrels;
}

void Barrel::Start() {
    auto table = m_Configurations ? m_Configurations->GetConfig<BarrelsConfig>("BarrelsConfig") : nullptr;
    m_ConfigRow = table ? table->GetRow(m_ConfigId) : nullptr;
    m_DestroyableObject = GetComponent<DestroyableObject>();
    if (!m_DamageExplosion) m_DamageExplosion = GetComponent<DamageExplosion>();
    if (!m_DestroyableObject) return Engine::Log::Error("Barrel '{}' has no health", gameObject().name());
    m_DestroyableObject->Dead.Add(this, &Barrel::OnDead);
    // A barrel without its row keeps the health and blast its template gives.
    if (m_ConfigRow)
        m_DestroyableObject->maxHP(m_ConfigRow->health());
    else
        Engine::Log::Error("Barrel '{}': \"BarrelsConfig\" has no row \"{}\"", gameObject().name(), m_ConfigId);
    // Comes after the maximum is set, so that the barrel starts with the row's health and not the
    // template's.
    m_DestroyableObject->Refill(1);
    // By now destroyableObject() has its value, so the spawner gets an entity with health; a
    // barrel without any returned earlier and stays unregistered.
    RegisterWithSpawner(m_ZombieSpawner, Engine::Ref<IGameEntity>(this));
}

void Barrel::OnDestroy() {
    if (m_DestroyableObject) m_DestroyableObject->Dead.Remove(this, &Barrel::OnDead);
}

float Barrel::explosionRadius() const { return m_DamageExplosion ? m_DamageExplosion->explosionRadius : 0.f; }

float Barrel::enemiesHpCoefficient() const {
    auto setting = m_KelvoGameManager ? m_KelvoGameManager->missionSetting() : nullptr;
    return setting ? setting->enemiesHpCoefficient() : 1.f;
}

void Barrel::OnDead(const Engine::Ref<DestroyableObject>& /*object*/, const DamageInfo& /*damage*/) {
    if (m_DamageExplosion) {
        if (m_ConfigRow) {
            // The mission's enemy health factor is read at the moment of death, so the blast keeps
            // pace with tougher enemies: a row damage of 100 at a factor of 1.5 gives 150. Without
            // a mission setting the factor is 1.
            m_DamageExplosion->damage = m_ConfigRow->damage() * enemiesHpCoefficient();
            m_DamageExplosion->explosionRadius = m_ConfigRow->range();
            m_DamageExplosion->friendlyDamageRate = m_ConfigRow->friendlyFireRate();
        }
        m_DamageExplosion->opponentDamageRate = 1;
        m_DamageExplosion->Explode(Engine::Ref<IGameEntity>(this), ElementType::None, DamageInfo::Explosive);
    }
    Engine::Destroy(gameObject());
}

}  // namespace Kelvo

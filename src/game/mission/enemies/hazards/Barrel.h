#pragma once
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/mission/enemies/DamageInfo.h"
#include "game/mission/enemies/IGameEntity.h"

namespace Tarnwick::Core {
class ConfigurationsModule;
}

namespace Kelvo {

class BarrelsConfigRow;
class DamageExplosion;
class KelvoGameManager;
class ZombieSpawner;

/// An explosive barrel standing in a level. Shot to pieces, by either side, it blows up and hurts everything
/// around it: enemies in full, the player's side at the table's friendly rate, so one barrel can set off the
/// next. It counts as the allies' and is known to the spawner, so enemies can watch it.
class Barrel : public Engine::Component, public IGameEntity {
public:
    static void Describe(Engine::Type<Barrel>& type);
    /// The health of every active barrel on the object and below it, such as those a mission's map holds.
    static std::vector<Engine::Ref<DestroyableObject>> BarrelsUnder(const Engine::GameObject& root);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::ConfigurationsModule>> configs,
                   Engine::Optional<Engine::Ref<KelvoGameManager>> kelvoGameManager,
                   Engine::Optional<Engine::Ref<ZombieSpawner>> zombieSpawner);

    Engine::Ref<DestroyableObject> destroyableObject() const override { return m_DestroyableObject; }
    GameFaction gameFaction() const override { return GameFaction::Allies; }
    float explosionRadius() const;
    const Engine::Ref<BarrelsConfigRow>& configRow() const { return m_ConfigRow; }

private:
    void Start() override;
    void OnDestroy() override;
    void OnDead(const Engine::Ref<DestroyableObject>& object, const DamageInfo& damage);
    float enemiesHpCoefficient() const;

    std::string m_ConfigId = "regularBarrel";
    Engine::Ref<DamageExplosion> m_DamageExplosion;
    Engine::Ref<Tarnwick::Core::ConfigurationsModule> m_Configurations;
    Engine::Ref<BarrelsConfigRow> m_ConfigRow;
    Engine::Ref<KelvoGameManager> m_KelvoGameManager;
    Engine::Ref<ZombieSpawner> m_ZombieSpawner;
    Engine::Ref<DestroyableObject> m_DestroyableObject;
};

}  // namespace Kelvo

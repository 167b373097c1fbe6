#pragma once
#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"

namespace Kelvo {

class WeaponBase;

/// Fires a weapon with several barrels from each in turn: after every shot the projectiles leave from the next
/// barrel. The first shot leaves from the weapon's own spawn point.
class WeaponChangeBarrels : public Engine::Component {
public:
    static void Describe(Engine::Type<WeaponChangeBarrels>& type);

    const std::vector<Engine::Ref<Engine::Transform>>& projectileSpawnPositions() const {
        return m_ProjectileSpawnPositions;
    }
    void projectileSpawnPositions(std::vector<Engine::Ref<Engine::Transform>> positions) {
        m_ProjectileSpawnPositions = std::move(positions);
    }

private:
    void Awake() override;
    void OnDestroy() override;
    void NextBarrel(WeaponBase* weapon, Engine::Vector3 aimPosition);

    std::vector<Engine::Ref<Engine::Transform>> m_ProjectileSpawnPositions;
    int32_t m_BarrelIndex = 0;
    Engine::Ref<WeaponBase> m_Weapon;
};

}  // namespace Kelvo

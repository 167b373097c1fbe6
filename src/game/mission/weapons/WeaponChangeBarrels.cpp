/*
 * Listens to the Fired event of the weapon on the same object and moves its projectile spawn point
 * to the next barrel in the list.
 */
#include "game/mission/weapons/WeaponChangeBarrels.h"

#include "game/mission/weapons/WeaponBase.h"

namespace Kelvo {

KELVO_REGISTER(WeaponChangeBarrels);

void WeaponChangeBarrels::Describe(Engine::Type<WeaponChangeBarrels>& type) {
    type.Name("Kelvo::WeaponChangeBarrels")
        .Base<Engine::Component>()
        .Field("projectileSpawnPositions", &WeaponChangeBarrels::m_ProjectileSpawnPositions);
}

void WeaponChangeBarrels::Awake() {
    m_Weapon = GetComponent<WeaponBase>();
    if (m_Weapon) m_Weapon->Fired.Add(this, &WeaponChangeBarrels::NextBarrel);
}

void WeaponChangeBarrels::OnDestroy() {
    if (m_Weapon) m_Weapon->Fired.Remove(this, &WeaponChangeBarrels::NextBarrel);
}

void WeaponChangeBarrels::NextBarrel(WeaponBase* /*weapon*/, Engine::Vector3 /*aimPosition*/) {
    if (m_ProjectileSpawnPositions.empty() || !m_Weapon) return;
    // The index steps before it is used and wraps at the end: with three barrels the shots after
    // the first leave from 1, 2, 0, 1. The empty check above keeps the modulo from dividing by
    // zero.
    m_BarrelIndex = (m_BarrelIndex + 1) % static_cast<int32_t>(m_ProjectileSpawnPositions.size());
    m_Weapon->projectileSpawnPoint(m_ProjectileSpawnPositions[static_cast<size_t>(m_BarrelIndex)]);
}

}  // namespace Kelvo

/*
 * Fires the player's shotgun by renting one shell from the named pool and counting the kills it
 * reports at once.
 */
#include "game/mission/weapons/WeaponShotgun.h"

#include "game/mission/runtime/KelvoPool.h"
#include "game/mission/weapons/ammo/ShotgunSetup.h"

namespace Kelvo {

KELVO_REGISTER(WeaponShotgun);

void WeaponShotgun::Initialize() {
    PlayerWeapon::Initialize();
    if (m_Pools && shellPrefab && !m_Pools->PoolContainsObject(*shellPrefab))
        m_Pools->AddPrefabToPool(shellPrefab, kPoolName);
}

// Overrides the overload without arguments, so the shell gets the spawn point and the stored aim
// directly, without passing through the overload that takes a shot position.
int32_t WeaponShotgun::FireBullet() {
    if (!weaponSetup) return 0;
    auto shell = m_Pools ? m_Pools->Rent<BulletShotgun>(kPoolName) : Engine::Ref<BulletShotgun>();
    if (!shell) return 0;
    auto setup = weaponSetup->Setup(m_DmgBonus).As<ShotgunSetup>();
    if (!setup) return 0;
    setup->elementType = elementType();
    const auto& killed = shell->Fire(Engine::Ref<IWeapon>(this), SpawnPosition(), m_AimPosition, setup);
    return static_cast<int32_t>(killed.size());
}

}  // namespace Kelvo

#pragma once
#include "game/mission/weapons/PlayerWeapon.h"
#include "game/mission/weapons/ammo/BulletShotgun.h"

namespace Kelvo {

/// The player's shotgun: each shot is one shell of pellets from the scene's "bulletShotgun" pool, aimed without a
/// spread of the weapon's own.
class WeaponShotgun : public PlayerWeapon {
public:
    static constexpr int m_MaxVisualPellets = 6;
    static constexpr const char* kPoolName = "bulletShotgun";

    static void Describe(Engine::Type<WeaponShotgun>& type) {
        type.Name("Kelvo::WeaponShotgun").Base<PlayerWeapon>().Field("shellPrefab", &WeaponShotgun::shellPrefab);
    }
    /// Also makes the scene's shell pool from `shellPrefab` when the scene has none.
    void Initialize() override;

    /// The shell this weapon's shots rent, for scenes whose pools do not hold one yet.
    Engine::Ref<BulletShotgun> shellPrefab;

protected:
    int32_t FireBullet() override;
    using PlayerWeapon::FireBullet;
};

}  // namespace Kelvo

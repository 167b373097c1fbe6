#pragma once
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/mission/weapons/effects/WeaponTemporaryEffectBase.h"

namespace Kelvo {

class WeaponController;

/// Sharper shots for a while: the player's weapon gains critical chance and fires a bigger, green flash. It adds
/// itself to the weapon controller's effects and takes its changes back when removed.
class WeaponCriticalEffect : public WeaponTemporaryEffectBase {
public:
    static void Describe(Engine::Type<WeaponCriticalEffect>& type) {
        type.Name("Kelvo::WeaponCriticalEffect").Base<WeaponTemporaryEffectBase>();
    }
    WeaponCriticalEffect(Engine::Ref<WeaponController> weaponController, float critical, float muzzleFlashScale);

    /// Undoes the bonus and the flash, once; a weapon that is gone meanwhile is left alone.
    void Remove();
    bool removed() const { return m_Removed; }

private:
    void ScaleFlash(float factor) const;

    Engine::Weak<WeaponController> m_WeaponController;
    float m_Critical = 0;
    float m_MuzzleFlashScale = 1;
    bool m_Removed = false;
};

}  // namespace Kelvo

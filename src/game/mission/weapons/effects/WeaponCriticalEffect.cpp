/*
 * Gives a weapon extra critical chance and a larger green flash until Remove is called. The
 * constructor adds to the fire setup and multiplies the flash scale; Remove subtracts the same
 * amount and multiplies by the inverse. Working relative to the current values keeps changes that
 * others make to them in the meantime.
 */
#include "game/mission/weapons/effects/WeaponCriticalEffect.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "game/menu/presets/KelvoColors.h"
#include "game/mission/weapons/PlayerWeapon.h"
#include "game/mission/weapons/controllers/WeaponController.h"
#include "game/mission/weapons/effects/MuzzleFlash.h"
#include "game/mission/weapons/fire/WeaponFireSetup.h"

namespace Kelvo {

KELVO_REGISTER(WeaponCriticalEffect);

WeaponCriticalEffect::WeaponCriticalEffect(Engine::Ref<WeaponController> weaponController, float critical,
                                           float muzzleFlashScale)
    : m_WeaponController(weaponController), m_Critical(critical), m_MuzzleFlashScale(muzzleFlashScale) {
    if (!weaponController) return;
    // The controller's list holds a strong reference to the effect, while the effect keeps only a
    // weak one back, so the two do not keep each other alive.
    weaponController->weaponTemporaryEffects.push_back(Engine::Ref<WeaponTemporaryEffectBase>(this));
    auto weapon = weaponController->playerWeapon();
    if (!weapon) return;
    if (auto setup = weapon->fireSetup()) setup->critical += m_Critical;
    if (auto flash = weapon->muzzleFlash()) flash->color(KelvoColors::green());
    ScaleFlash(m_MuzzleFlashScale);
}

void WeaponCriticalEffect::ScaleFlash(float factor) const {
    auto controller = m_WeaponController.Lock();
    auto weapon = controller ? controller->playerWeapon() : Engine::Ref<PlayerWeapon>();
    if (!weapon || factor == 0) return;
    // The scale is kept on the weapon and then copied to the flash. A factor of 2 doubles it here,
    // and 0.5 from Remove brings it back.
    weapon->muzzleFlashScale = weapon->muzzleFlashScale * factor;
    if (auto flash = weapon->muzzleFlash()) flash->transform().SetLocalScale(weapon->muzzleFlashScale);
}

void WeaponCriticalEffect::Remove() {
    if (m_Removed) return;
    // Set before anything is undone, so a second call cannot subtract the bonus twice.
    m_Removed = true;
    auto controller = m_WeaponController.Lock();
    if (!controller) return;
    std::erase_if(controller->weaponTemporaryEffects,
                  [this](const Engine::Ref<WeaponTemporaryEffectBase>& effect) { return effect.get() == this; });
    auto weapon = controller->playerWeapon();
    if (!weapon) return;
    if (auto setup = weapon->fireSetup()) setup->critical -= m_Critical;
    if (auto flash = weapon->muzzleFlash()) flash->ResetColor();
    ScaleFlash(1.0f / m_MuzzleFlashScale);
}

}  // namespace Kelvo

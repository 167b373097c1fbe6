/*
 * Applies timed boosts to the player's weapon and takes them back. Constructing an effect lists it
 * on the controller and changes the weapon at once. Contributions that add or multiply, such as
 * critical chance and flash size, are undone by each effect for itself. Shared switches, such as
 * flash colour or unlimited ammo, are reset through `Disable` when the last effect of the same
 * class leaves the list.
 */
#include "game/mission/weapons/effects/WeaponTemporaryEffects.h"

#include <algorithm>
#include <typeinfo>

#include "game/menu/presets/KelvoColors.h"
#include "game/mission/weapons/PlayerWeapon.h"
#include "game/mission/weapons/controllers/WeaponController.h"
#include "game/mission/weapons/controllers/WeaponControllerSniper.h"
#include "game/mission/weapons/effects/MuzzleFlash.h"
#include "game/mission/weapons/fire/WeaponFireSetup.h"

namespace Kelvo {

KELVO_REGISTER(WeaponTemporaryEffectBase);
KELVO_REGISTER(WeaponCriticalEffect);
KELVO_REGISTER(WeaponFrenzyEffect);

namespace {
Engine::Ref<MuzzleFlash> FlashOf(const Engine::Ref<PlayerWeapon>& weapon) {
    return weapon ? weapon->muzzleFlash() : Engine::Ref<MuzzleFlash>();
}

Engine::Ref<WeaponFireSetup> SetupOf(const Engine::Ref<PlayerWeapon>& weapon) {
    return weapon ? weapon->fireSetup() : Engine::Ref<WeaponFireSetup>();
}

void SetFlashColor(const Engine::Ref<PlayerWeapon>& weapon, Engine::Color color) {
    if (auto flash = FlashOf(weapon)) flash->color(color);
}

void ResetFlashColor(const Engine::Ref<PlayerWeapon>& weapon) {
    if (auto flash = FlashOf(weapon)) flash->ResetColor();
}

// Multiplying lets effects overlap and leave in any order: from 1, factors 2 and 1.5 give 3, and
// removing the first multiplies by 1/2 and leaves 1.5. A factor of 0 could not be undone.
void ScaleFlash(const Engine::Ref<PlayerWeapon>& weapon, float factor) {
    if (weapon) weapon->muzzleFlashScale *= factor;
}

Engine::Ref<WeaponControllerSniper> SniperOf(const Engine::Ref<WeaponController>& controller) {
    return controller ? controller.As<WeaponControllerSniper>() : Engine::Ref<WeaponControllerSniper>();
}
}  // namespace

WeaponTemporaryEffectBase::WeaponTemporaryEffectBase(Engine::Ref<WeaponController> controller)
    : m_WeaponController(std::move(controller)) {
    // Without a controller the effect is not listed and `m_PlayerWeapon` stays empty, so the
    // helpers called by the derived constructors do nothing.
    if (!m_WeaponController) return;
    m_PlayerWeapon = m_WeaponController->playerWeapon();
    m_WeaponController->weaponTemporaryEffects.push_back(Engine::Ref<WeaponTemporaryEffectBase>(this));
}

void WeaponTemporaryEffectBase::Remove() {
    if (!m_WeaponController) return;
    auto& list = m_WeaponController->weaponTemporaryEffects;
    std::erase_if(list, [this](const Engine::Ref<WeaponTemporaryEffectBase>& effect) { return effect.get() == this; });
    // `typeid` on a polymorphic object gives its runtime class, so critical and frenzy effects are
    // counted separately. The effect must already be out of the list here, or it would find itself
    // and `Disable` would not run.
    const auto& kind = typeid(*this);
    const bool lastOfKind = std::none_of(list.begin(), list.end(), [&kind](const auto& effect) {
        return effect && typeid(*effect) == kind;
    });
    if (lastOfKind) Disable();
}

WeaponCriticalEffect::WeaponCriticalEffect(Engine::Ref<WeaponController> controller, float critical,
                                           float muzzleFlashScale)
    : WeaponTemporaryEffectBase(std::move(controller)), m_Critical(critical), m_MuzzleFlashScale(muzzleFlashScale) {
    SetFlashColor(m_PlayerWeapon, KelvoColors::green());
    // Critical chance is a sum, so each effect later subtracts exactly its own `m_Critical`,
    // whichever others are still active.
    if (auto setup = SetupOf(m_PlayerWeapon)) setup->critical += m_Critical;
    ScaleFlash(m_PlayerWeapon, m_MuzzleFlashScale);
}

void WeaponCriticalEffect::Remove() {
    WeaponTemporaryEffectBase::Remove();
    ScaleFlash(m_PlayerWeapon, 1 / m_MuzzleFlashScale);
    if (auto setup = SetupOf(m_PlayerWeapon)) setup->critical -= m_Critical;
}

void WeaponCriticalEffect::Disable() { ResetFlashColor(m_PlayerWeapon); }

WeaponFrenzyEffect::WeaponFrenzyEffect(Engine::Ref<WeaponController> controller, float rateOfFireMultiplier,
                                       float muzzleFlashScale)
    : WeaponTemporaryEffectBase(std::move(controller)),
      m_RateOfFireIncrease(rateOfFireMultiplier),
      m_MuzzleFlashScale(muzzleFlashScale) {
    SetFlashColor(m_PlayerWeapon, KelvoColors::redDefeat());
    auto setup = SetupOf(m_PlayerWeapon);
    if (setup) {
        setup->unlimitedAmmo = true;
        setup->ReportAmmo();
    }
    if (m_WeaponController) m_WeaponController->shootWithoutTarget(true);
    // Dividing the current time makes stacked frenzies compound: a charge of 3 with multiplier 1.5
    // becomes 2, and a second frenzy with multiplier 2 makes it 1. A multiplier of 0 or less
    // selects the initial time and avoids the division.
    if (auto sniper = SniperOf(m_WeaponController))
        sniper->maximumChargeTime(m_RateOfFireIncrease <= 0 ? sniper->initialMaximumChargeTime()
                                                            : sniper->maximumChargeTime() / m_RateOfFireIncrease);
    if (setup) setup->ChangeRateOfFireModifier(m_RateOfFireIncrease, true);
    ScaleFlash(m_PlayerWeapon, m_MuzzleFlashScale);
    if (m_PlayerWeapon) m_PlayerWeapon->cameraRecoilEnabled(false);
}

void WeaponFrenzyEffect::Remove() {
    WeaponTemporaryEffectBase::Remove();
    // Hands back the same multiplier that the constructor passed with `true`, so
    // `m_RateOfFireIncrease` must not change during the effect's life.
    if (auto setup = SetupOf(m_PlayerWeapon)) setup->ChangeRateOfFireModifier(m_RateOfFireIncrease, false);
    ScaleFlash(m_PlayerWeapon, 1 / m_MuzzleFlashScale);
}

void WeaponFrenzyEffect::Disable() {
    ResetFlashColor(m_PlayerWeapon);
    if (auto setup = SetupOf(m_PlayerWeapon)) {
        setup->unlimitedAmmo = false;
        setup->ReportAmmo();
    }
    if (m_WeaponController) m_WeaponController->shootWithoutTarget(false);
    if (auto sniper = SniperOf(m_WeaponController)) sniper->maximumChargeTime(sniper->initialMaximumChargeTime());
    if (m_PlayerWeapon) m_PlayerWeapon->cameraRecoilEnabled(true);
}

}  // namespace Kelvo

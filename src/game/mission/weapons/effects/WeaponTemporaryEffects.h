#pragma once
#include "game/mission/weapons/effects/WeaponTemporaryEffectBase.h"

namespace Kelvo {

/// A critical boost: more critical chance, a larger green muzzle flash.
class WeaponCriticalEffect : public WeaponTemporaryEffectBase {
public:
    static void Describe(Engine::Type<WeaponCriticalEffect>& type) {
        type.Name("Kelvo::WeaponCriticalEffect").Base<WeaponTemporaryEffectBase>();
    }
    /// Applies at once; `muzzleFlashScale` must be above 0.
    WeaponCriticalEffect(Engine::Ref<WeaponController> controller, float critical, float muzzleFlashScale);
    void Remove() override;

private:
    void Disable() override;

    const float m_Critical;
    const float m_MuzzleFlashScale;
};

/// A frenzy: fire while pressed even without a target, never empty the magazine, fire (and charge a sniper shot)
/// the multiplier's times as fast, and no camera kick, with a larger red muzzle flash.
class WeaponFrenzyEffect : public WeaponTemporaryEffectBase {
public:
    static void Describe(Engine::Type<WeaponFrenzyEffect>& type) {
        type.Name("Kelvo::WeaponFrenzyEffect").Base<WeaponTemporaryEffectBase>();
    }
    /// Applies at once; both factors must be above 0.
    WeaponFrenzyEffect(Engine::Ref<WeaponController> controller, float rateOfFireMultiplier, float muzzleFlashScale);
    void Remove() override;

private:
    void Disable() override;

    float m_RateOfFireIncrease;
    float m_MuzzleFlashScale;
};

}  // namespace Kelvo

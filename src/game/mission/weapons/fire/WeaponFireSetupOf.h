#pragma once
#include "engine/core/Ref.h"
#include "game/mission/weapons/fire/WeaponFireSetup.h"

namespace Kelvo {

/// A fire setup whose shots carry an ammunition setup of class T: the weapon asks it for one per shot.
template <class T>
class WeaponFireSetupOf : public WeaponFireSetup {
public:
    /// The setup of one shot with the bonus fraction of its damage.
    virtual Engine::Ref<T> Setup(float bonus) const = 0;
    /// The hero's weapon values, and the hero's shot damage as this setup's damage of one shot.
    void LoadWeaponSetup(const Engine::Ref<IMission>& mission, const Engine::Ref<Hero>& hero) override {
        WeaponFireSetup::LoadWeaponSetup(mission, hero);
        shotDamage() = HeroShotDamage(mission, hero, shotDamage());
    }
    void Scale(float scale) override { shotDamage() *= scale; }
    /// One shot's damage with the bonus fraction, whole-numbered with halves to even.
    float GetBulletDamage(float bonusMultiply) const { return WithBonus(shotDamage(), bonusMultiply); }

protected:
    /// The field that holds the damage of one shot.
    virtual float& shotDamage() = 0;
    virtual float shotDamage() const = 0;
};

}  // namespace Kelvo

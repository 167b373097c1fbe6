#pragma once
#include "game/mission/weapons/WeaponBase.h"
#include "game/mission/weapons/fire/WeaponFireSetupMissile.h"

namespace Kelvo {

class DestroyableObject;
class Missile;
class MissileSetup;

/// A weapon that fires missiles from the scene's missile pool, straight at the aim point or after its aimed target.
class SimpleMissileWeapon : public WeaponBase {
public:
    static void Describe(Engine::Type<SimpleMissileWeapon>& type) {
        type.Name("Kelvo::SimpleMissileWeapon")
            .Base<WeaponBase>()
            .Field("weaponSetup", &SimpleMissileWeapon::weaponSetup)
            .Field("isAimedMissile", &SimpleMissileWeapon::isAimedMissile)
            .Field("missileCollisionMask", &SimpleMissileWeapon::m_MissileCollisionMask);
    }
    Engine::Ref<WeaponFireSetup> fireSetup() const override { return weaponSetup; }
    void fireSetup(Engine::Ref<WeaponFireSetup> setup) override {
        if (!setup) {
            weaponSetup = nullptr;
            return;
        }
        auto typed = setup.As<WeaponFireSetupMissile>();
        if (!typed) throw std::bad_cast();
        weaponSetup = std::move(typed);
    }
    const Engine::Ref<WeaponFireSetupMissile>& missileSetup() const { return weaponSetup; }
    using WeaponBase::PrepareFire;

    /// What the next missiles fly after; none flies them to the aim point.
    Engine::Ref<DestroyableObject> aimedTarget;
    bool isAimedMissile = false;
    Engine::Ref<WeaponFireSetupMissile> weaponSetup = Engine::New<WeaponFireSetupMissile>();

protected:
    /// One missile, after the aimed target while there is one, else spread about the aim point; a missile kills
    /// later, so a shot reports none.
    int32_t FireBullet(Engine::Vector3 shotPosition, Engine::Ref<Engine::Component>& bullet) override;
    using WeaponBase::FireBullet;
    /// Rents the shot's missile and fills its setup; no missile when the pool gives none.
    void PrepareFire(Engine::Ref<Missile>& ammo, Engine::Ref<MissileSetup>& setup);

private:
    /// What a missile of this weapon touches: the ground, obstacles and destroyable objects.
    uint32_t m_MissileCollisionMask = 0x40000101u;
};

}  // namespace Kelvo

#pragma once
#include "game/mission/weapons/WeaponBase.h"
#include "game/mission/weapons/fire/WeaponFireSetupMissile.h"

namespace Kelvo {

class DestroyableObject;

/// A weapon that fires missiles, straight at the aim point or after its aimed target.
// TODO(abilities): the missiles themselves, from the scene's missile pool; until then a shot takes its
// cartridge and nothing leaves the launcher.
class SimpleMissileWeapon : public WeaponBase {
public:
    static void Describe(Engine::Type<SimpleMissileWeapon>& type) {
        type.Name("Kelvo::SimpleMissileWeapon")
            .Base<WeaponBase>()
            .Field("weaponSetup", &SimpleMissileWeapon::weaponSetup)
            .Field("isAimedMissile", &SimpleMissileWeapon::isAimedMissile);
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

    /// What the next missiles fly after; none flies them to the aim point.
    Engine::Ref<DestroyableObject> aimedTarget;
    bool isAimedMissile = true;
    Engine::Ref<WeaponFireSetupMissile> weaponSetup = Engine::New<WeaponFireSetupMissile>();

protected:
    int32_t FireBullet(Engine::Vector3 /*shotPosition*/, Engine::Ref<Engine::Component>& /*bullet*/) override {
        return 0;
    }
    using WeaponBase::FireBullet;
};

}  // namespace Kelvo

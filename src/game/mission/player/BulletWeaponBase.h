#pragma once
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "framework/core/sound/SoundEntry.h"

namespace Kelvo {

/// The values a weapon fires with for one mission and hero.
// TODO(mission): the fire setups of the weapon kinds load their values from the weapon tables.
class WeaponFireSetup : public Engine::Object {
public:
    static void Describe(Engine::Type<WeaponFireSetup>& type) {
        type.Name("Kelvo::WeaponFireSetup").Field("damage", &WeaponFireSetup::m_Damage);
    }
    /// Multiplies the damage of the setup's bullets or missiles.
    void Scale(float factor) { m_Damage *= factor; }
    float damage() const { return m_Damage; }
    void damage(float value) { m_Damage = value; }
    /// The weapon never reloads.
    bool unlimitedAmmo = false;

private:
    float m_Damage = 10;
};

/// A weapon that fires bullets: its fire setup, its sounds and the shots it fires.
// TODO(mission): aiming, firing, reloading and the weapon kinds.
class BulletWeaponBase : public Engine::Component {
public:
    static void Describe(Engine::Type<BulletWeaponBase>& type) {
        type.Name("Kelvo::BulletWeaponBase")
            .Base<Engine::Component>()
            .Field("fireSetup", &BulletWeaponBase::m_FireSetup)
            .Field("fireSound", &BulletWeaponBase::fireSound)
            .Field("slowMotionFireSound", &BulletWeaponBase::slowMotionFireSound);
    }
    const Engine::Ref<WeaponFireSetup>& fireSetup() const { return m_FireSetup; }
    /// Fires one shot at the target: the weapon's damage reaches it.
    void FireAt(const Engine::Ref<class DestroyableObject>& target);

    Engine::Event<BulletWeaponBase*, Engine::Vector3> Fired;
    Engine::Ref<Tarnwick::Core::SoundEntry> fireSound;
    Engine::Ref<Tarnwick::Core::SoundEntry> slowMotionFireSound;

private:
    Engine::Ref<WeaponFireSetup> m_FireSetup = Engine::New<WeaponFireSetup>();
};

}  // namespace Kelvo

#pragma once
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace Kelvo {

class PlayerWeapon;
class WeaponController;

/// A change to the player's weapon that a hero ability makes while it runs: made when the ability starts, listed
/// in the weapon controller's `weaponTemporaryEffects`, and taken back by `Remove` when it ends. Effects of one
/// kind stack; their shared switches reset only with the last of them.
class WeaponTemporaryEffectBase : public Engine::Object {
public:
    static void Describe(Engine::Type<WeaponTemporaryEffectBase>& type) {
        type.Name("Kelvo::WeaponTemporaryEffectBase");
    }
    explicit WeaponTemporaryEffectBase(Engine::Ref<WeaponController> controller);

    virtual void Remove();

protected:
    /// Resets the kind's shared switches once no effect of the kind remains.
    virtual void Disable() = 0;

    Engine::Ref<WeaponController> m_WeaponController;
    Engine::Ref<PlayerWeapon> m_PlayerWeapon;
};

}  // namespace Kelvo

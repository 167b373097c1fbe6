#pragma once
#include "engine/scene/Component.h"
#include "game/mission/weapons/SimpleBulletWeapon.h"

namespace Kelvo {

/// Shows the player's muzzle flash on every shot the weapon on its object fires.
// TODO(effects): the flash in the colour of the hero's element.
class ElementMuzzleFlash : public Engine::Component {
public:
    static void Describe(Engine::Type<ElementMuzzleFlash>& type) {
        type.Name("Kelvo::ElementMuzzleFlash").Base<Engine::Component>();
    }

private:
    void Start() override;
    void OnDestroy() override;

    Engine::Ref<SimpleBulletWeapon> m_Weapon;
};

}  // namespace Kelvo

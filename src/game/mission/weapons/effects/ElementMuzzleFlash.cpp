#include "game/mission/weapons/effects/ElementMuzzleFlash.h"

namespace Kelvo {

KELVO_REGISTER(ElementMuzzleFlash);

void ElementMuzzleFlash::Start() {
    m_Weapon = GetComponent<SimpleBulletWeapon>();
    if (!m_Weapon) return;
    m_Weapon->Fired.Add(this, [this](WeaponBase*, Engine::Vector3) {
        if (m_Weapon) m_Weapon->ShowMuzzleFlash();
    });
}

void ElementMuzzleFlash::OnDestroy() {
    if (m_Weapon) m_Weapon->Fired.RemoveAll(this);
}

}  // namespace Kelvo

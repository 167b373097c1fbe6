#pragma once
#include "game/mission/weapons/controllers/WeaponController.h"

namespace Kelvo {

/// One shot per tap: the weapon fires when the finger is lifted in the shoot pose.
class WeaponControllerManual : public WeaponController {
public:
    static void Describe(Engine::Type<WeaponControllerManual>& type) {
        type.Name("Kelvo::WeaponControllerManual")
            .Base<WeaponController>()
            .Owned("afterShootState", &WeaponControllerManual::afterShootState)
            .Owned("afterAimState", &WeaponControllerManual::afterAimState);
    }
    bool isAutofireWeapon() const override { return false; }
    bool isAimCrossVisibleState() const override;
    void Init() override;

    Engine::Ref<WeaponState> afterShootState;
    Engine::Ref<WeaponState> afterAimState;

protected:
    void Step() override;
};

}  // namespace Kelvo

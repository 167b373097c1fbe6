#pragma once
#include "game/mission/weapons/controllers/WeaponController.h"

namespace Kelvo {

/// A machine gun: while the finger is down it fires after a spin-up, with or without a target.
class WeaponControllerMinigun : public WeaponController {
public:
    static constexpr float DRAW_TIME = 0.5f;

    static void Describe(Engine::Type<WeaponControllerMinigun>& type) {
        type.Name("Kelvo::WeaponControllerMinigun")
            .Base<WeaponController>()
            .Owned("beforeAimState", &WeaponControllerMinigun::beforeAimState);
    }
    bool isAimCrossVisibleState() const override;
    void Init() override;
    float shootPrepareTimer() const { return m_ShootPrepareTimer; }

    Engine::Ref<WeaponState> beforeAimState;

protected:
    void Step() override;
    Engine::Ref<WeaponAutoPlayBehaviorBase> MakeAutoPlayBehaviour() const override;

private:
    float m_ShootPrepareTimer = 0;
};

}  // namespace Kelvo

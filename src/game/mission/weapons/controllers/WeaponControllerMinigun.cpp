/*
 * Drives a gun that fires continuously once a spin-up countdown reaches zero, whether or not the
 * raycast finds an opponent. Holding the finger runs the countdown down, letting go winds it back
 * up, and a reload resets it to the full draw time. The state machine and the crosshair report run
 * last, after the frame's request.
 */
#include "game/mission/weapons/controllers/WeaponControllerMinigun.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "game/mission/weapons/controllers/WeaponAutoPlayBehaviorMinigun.h"

namespace Kelvo {

KELVO_REGISTER(WeaponControllerMinigun);
KELVO_REGISTER(WeaponAutoPlayBehaviorMinigun);

Engine::Ref<WeaponAutoPlayBehaviorBase> WeaponControllerMinigun::MakeAutoPlayBehaviour() const {
    return Engine::New<WeaponAutoPlayBehaviorMinigun>();
}

void WeaponControllerMinigun::Init() {
    if (!beforeAimState) beforeAimState = Engine::New<WeaponState>();
    WeaponController::Init();
    if (m_WeaponRenderer)
        m_WeaponRenderer->WeaponIsNearFinalPosition.Add(this, [this] {
            if (IsActual(aimState)) Request(shootState);
        });
}

bool WeaponControllerMinigun::isAimCrossVisibleState() const {
    return WeaponController::isAimCrossVisibleState() ||
           (m_StateMachine && m_StateMachine->actualState() == beforeAimState);
}

void WeaponControllerMinigun::Step() {
    if (!m_PlayerWeapon) return;
    const float dt = Engine::Time::deltaTime();
    if (m_PlayerWeapon->isReloading()) {
        ReloadingStaging();
        m_ShootPrepareTimer = DRAW_TIME;
    } else if (IsActual(holdDownState)) {
        Request(walkState);
    } else if (m_Input && m_Input->pressed) {
        // The frame that leaves the walk or reloading state does not count towards the spin-up.
        if (IsActual(walkState) || IsActual(reloadingState))
            Request(aimState);
        else
            m_ShootPrepareTimer = std::max(0.0f, m_ShootPrepareTimer - dt);
        if (m_ShootPrepareTimer <= 0) {
            Engine::Vector3 point;
            Engine::Ref<Engine::GameObject> aimed;
            RaycastOpponents(point, aimed);
            m_PlayerWeapon->TryFire(point, 0);
        }
    } else {
        // Spin is lost gradually: from a fully spun gun, letting go for 0.2 s leaves 0.2 s to
        // wait, and after 0.5 s the whole draw time is due again.
        m_ShootPrepareTimer = std::min(DRAW_TIME, m_ShootPrepareTimer + dt);
        Request(walkState);
    }
    m_StateMachine->DoUpdate();
    ReportAimCross(false);
}

}  // namespace Kelvo

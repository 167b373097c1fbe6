/*
 * Drives a weapon that fires one shot when the finger is lifted. Each frame takes one branch, in
 * the order reload, hold-down pose, touch, no touch, and the state requests made there come before
 * the state machine's update and the crosshair report. A lift fires only if the machine is already
 * in the shoot or after-shoot state; otherwise it leads to the after-aim state without a shot.
 */
#include "game/mission/weapons/controllers/WeaponControllerManual.h"

namespace Kelvo {

KELVO_REGISTER(WeaponControllerManual);

void WeaponControllerManual::Init() {
    if (!afterShootState) afterShootState = Engine::New<WeaponState>();
    if (!afterAimState) afterAimState = Engine::New<WeaponState>();
    if (!walkState) walkState = Engine::New<WeaponState>();
    if (!reloadingState) reloadingState = Engine::New<WeaponState>();
    // The tables are keyed by state address, so the walk and reloading states must exist by now,
    // ahead of the base setup.
    afterAimState->timeToSwitchTable[walkState.get()] = 0.5f;
    afterShootState->timeToSwitchTable[walkState.get()] = 0.9f;
    afterShootState->timeToSwitchTable[reloadingState.get()] = 0.1f;
    WeaponController::Init();
}

bool WeaponControllerManual::isAimCrossVisibleState() const {
    if (WeaponController::isAimCrossVisibleState()) return true;
    if (!m_StateMachine) return false;
    const auto& actual = m_StateMachine->actualState();
    return actual == afterAimState || (m_ShowAimInShoot && actual == afterShootState);
}

void WeaponControllerManual::Step() {
    if (!m_PlayerWeapon) return;
    const bool pressed = m_Input && m_Input->pressed;
    const bool lifted = m_Input && m_Input->stoppedTap;
    if (m_PlayerWeapon->isReloading()) {
        ReloadingStaging();
    } else if (IsActual(holdDownState)) {
        Request(walkState);
    } else if (pressed || lifted) {
        if (IsActual(walkState)) {
            m_PlayerWeapon->PrepareFire();
            Request(aimState);
        }
        Engine::Vector3 point;
        Engine::Ref<Engine::GameObject> aimed;
        // A miss still aims somewhere: unless shooting without a target is allowed, the point from
        // GetPointBefore replaces the raycast's.
        if (RaycastOpponents(point, aimed) || m_ShootWithoutTarget) {
            Request(shootState);
        } else {
            Request(aimState);
            point = GetPointBefore();
        }
        if (lifted) {
            if (IsActual(shootState) || IsActual(afterShootState)) {
                m_PlayerWeapon->TryFire(point, 0);
                Request(afterShootState);
            } else {
                Request(afterAimState);
            }
        }
    } else if (IsActual(shootState)) {
        Request(afterShootState);
    } else {
        Request(walkState);
    }
    m_StateMachine->DoUpdate();
    ReportAimCross(false);
}

}  // namespace Kelvo

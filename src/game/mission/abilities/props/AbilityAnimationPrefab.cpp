/*
 * Runs a hand-held prop from placement at its parent's origin to its return to the pool.
 * HideAnimationPrefab starts a routine that waits until HideSignalled is true and then calls
 * Release. The signal is a flag on the hands animator, which is looked up again for each check
 * through the player given to Construct. HoldDuring adds a time limit for a flag that does not
 * come.
 */
#include "game/mission/abilities/props/AbilityAnimationPrefab.h"

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Wait.h"
#include "game/mission/player/PlayerController.h"
#include "game/mission/player/hands/HandsAnimator.h"
#include "game/mission/weapons/PlayerWeapon.h"
#include "game/mission/weapons/controllers/WeaponController.h"
#include "game/mission/weapons/view/WeaponModel.h"
#include "game/mission/weapons/view/WeaponRenderer.h"

namespace Kelvo::Scripts::GamePlay::SpecialAbilities {

KELVO_REGISTER(AbilityAnimationPrefab);

void AbilityAnimationPrefab::Construct(Engine::Ref<Kelvo::PlayerController> playerController) {
    m_PlayerController = std::move(playerController);
}

// Follows the links from player to weapon model; a gap anywhere gives an empty reference, which
// HideSignalled takes as a reason to hide.
Engine::Ref<Kelvo::HandsAnimator> AbilityAnimationPrefab::handsAnimator() const {
    if (!m_PlayerController) return {};
    auto controller = m_PlayerController->weaponController();
    if (!controller || !controller->playerWeapon()) return {};
    auto renderer = controller->playerWeapon()->weaponRenderer();
    auto model = renderer ? renderer->weaponModelComponent() : Engine::Ref<Kelvo::WeaponModel>();
    return model ? model->handsAnimator : Engine::Ref<Kelvo::HandsAnimator>();
}

void AbilityAnimationPrefab::InitializePrefab() {
    transform().SetLocalPosition(Engine::Vector3(0));
    transform().SetLocalEulerAngles(Engine::Vector3(0));
}

void AbilityAnimationPrefab::InitializePrefab(const std::string& /*param*/) {
    AbilityAnimationPrefab::InitializePrefab();
}

void AbilityAnimationPrefab::HideAnimationPrefab() { StartRoutine(HideAfterAnimFinished()); }

void AbilityAnimationPrefab::HoldDuring(Engine::Routine handsRoutine) {
    m_HandsRoutine = std::move(handsRoutine);
    m_HandsDoneAt = -1;
}

Engine::Task<> AbilityAnimationPrefab::HideAfterAnimFinished() {
    co_await Engine::Wait::Until([this] { return HideSignalled(); });
    Release();
}

bool AbilityAnimationPrefab::HideSignalled() {
    // Hands that are gone never raise the signal; the prop then goes at once rather than staying in the air.
    auto hands = handsAnimator();
    if (!hands || hands->hideAbilityAnimationPrefab) return true;
    // With no routine given, or one still running, only the flag can end the wait.
    if (m_HandsRoutine == Engine::Routine() || m_HandsRoutine.IsRunning()) return false;
    const double now = Engine::Time::time();
    // The first check after the routine's end stamps the time: stamped at 10.0, the prop goes from
    // 10.5 on.
    if (m_HandsDoneAt < 0) m_HandsDoneAt = now;
    return now - m_HandsDoneAt >= kHideGraceSeconds;
}

void AbilityAnimationPrefab::Release() {
    if (auto hands = handsAnimator()) {
        // Left raised, the flag would hide the next prop on its first check.
        hands->hideAbilityAnimationPrefab = false;
        hands->abilityIsReadyToStart = false;
        if (auto arm = hands->leftArm(); arm && !arm->activeSelf()) arm->SetActive(true);
    }
    // Clears the routine and its stamp so that a reused prop does not inherit an old time limit.
    HoldDuring({});
    ReturnToPool();
}

void AbilityAnimationPrefab::ReturnToPool() {
    if (auto owner = pool()) {
        owner->Return(Engine::Ref<Engine::Component>(this));
        return;
    }
    // Without a live pool the prop is switched off but not destroyed.
    gameObject().SetActive(false);
}

}  // namespace Kelvo::Scripts::GamePlay::SpecialAbilities

namespace Kelvo {

KELVO_REGISTER(StimPack);

}  // namespace Kelvo

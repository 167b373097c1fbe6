#include "game/mission/abilities/props/AbilityAnimationPrefab.h"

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

Engine::Task<> AbilityAnimationPrefab::HideAfterAnimFinished() {
    // Hands that are gone never raise the signal; the prop then goes at once rather than staying in the air.
    co_await Engine::Wait::Until([this] {
        auto hands = handsAnimator();
        return !hands || hands->hideAbilityAnimationPrefab;
    });
    if (auto hands = handsAnimator()) {
        hands->hideAbilityAnimationPrefab = false;
        hands->abilityIsReadyToStart = false;
        if (auto arm = hands->leftArm(); arm && !arm->activeSelf()) arm->SetActive(true);
    }
    ReturnToPool();
}

void AbilityAnimationPrefab::ReturnToPool() {
    if (auto owner = pool()) {
        owner->Return(Engine::Ref<Engine::Component>(this));
        return;
    }
    gameObject().SetActive(false);
}

}  // namespace Kelvo::Scripts::GamePlay::SpecialAbilities

namespace Kelvo {

KELVO_REGISTER(StimPack);

}  // namespace Kelvo

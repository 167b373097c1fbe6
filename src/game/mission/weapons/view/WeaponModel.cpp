/*
 * Creates the hands for a weapon model and keeps the left arm in place while they animate.
 * CreateHandsInstance finds the arm and records its rest position, and LateUpdate then reapplies
 * the offset through OffsetChanged each running frame. The injected camera, player and mini-game
 * must be in place before the hands are created, as they are used or handed on there.
 */
#include "game/mission/weapons/view/WeaponModel.h"

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/world/Descendants.h"
#include "engine/world/rendering/ModelRenderer.h"
#include "game/mission/camera/GameCamera.h"
#include "game/mission/player/hands/HandsAnimator.h"
#include "game/mission/runtime/KelvoLayers.h"
#include "game/mission/weapons/PlayerWeapon.h"
#include "game/mission/weapons/fire/WeaponFireSetup.h"

namespace Kelvo {

KELVO_REGISTER(WeaponModel);

void WeaponModel::Construct(Engine::Ref<GameCamera> camera, Engine::Ref<PlayerController> player,
                            Engine::Ref<ReloadingMiniGame> miniGame) {
    m_GameCamera = std::move(camera);
    m_PlayerController = std::move(player);
    m_MiniGame = std::move(miniGame);
}

void WeaponModel::CreateHandsInstance(Engine::Transform& parent, const Engine::Ref<PlayerWeapon>& weapon) {
    if (!m_Hands) return;
    // The hands take their first pose under the configured mount, if there is one, and move under
    // `parent` only after the arm's offset is applied.
    Engine::Transform& mount = m_HandsParent ? *m_HandsParent : parent;
    handsInstance = Engine::Instantiate(*m_Hands, &mount);
    KelvoLayers::Set(*handsInstance, KelvoLayers::weapon, true);
    handsInstance->transform().SetLocalPose({0, 0, 0}, Engine::Quaternions::identity, {1, 1, 1});
    // The weapon is still asleep while it loads: the hands' bones are grown now, so they can be found and animated.
    for (const auto& art : handsInstance->GetComponentsInChildren<Engine::ModelRenderer>(true))
        if (!art->model()) art->Build();
    if (Engine::Transform* left = Engine::FindDescendant(handsInstance->transform(), "Arm_L")) {
        m_Left = Engine::Weak<Engine::Transform>(left);
        // The rest position is taken before any offset is added, so it can serve as the base for
        // every later placement.
        m_LeftHandPos = left->localPosition();
    }
    handsAnimator = handsInstance->GetComponent<HandsAnimator>();
    OffsetChanged();
    if (&mount != &parent) handsInstance->transform().SetParent(&parent, true);
    if (handsAnimator) handsAnimator->Init(weapon, m_PlayerController, m_MiniGame, Engine::Ref<WeaponModel>(this));
    // The lowest bit of the weapon kind marks the assault rifle; every other kind keeps its left hand free.
    const auto setup = weapon ? weapon->fireSetup() : Engine::Ref<WeaponFireSetup>();
    // The flag covers more than its name says: a kind with value 2 has a clear lowest bit and
    // gives true, 1 gives false, and a missing setup gives true.
    isSniperRifle = !setup || (static_cast<int>(setup->weaponType) & 1) == 0;
}

void WeaponModel::OffsetChanged() {
    auto left = m_Left.Lock();
    if (!left || !handsAnimator || !handsAnimator->enabled()) return;
    // Computed from the stored rest position, not the current one, so repeated calls do not add
    // the offset up.
    left->SetLocalPosition(m_LeftHandPos + m_LeftHandOffset);
    if (!fixLeftHandPos || isSniperRifle || !m_GameCamera) return;
    Engine::Transform& camera = m_GameCamera->transform();
    if (!m_LeftHandPosCached) {
        // The hand's place is captured in the camera's space on the first pinned call. Later calls
        // turn that point back into world space, so the hand follows the camera whatever the arm's
        // animation does.
        m_LeftHandAnimationOffset = camera.InverseTransformPoint(left->position());
        m_LeftHandPosCached = true;
    }
    left->SetPosition(camera.TransformPoint(m_LeftHandAnimationOffset));
}

void WeaponModel::LateUpdate() {
    if (Engine::Time::timeScale() <= 0) return;
    // Lets an animation that moves the arm itself play without being overridden.
    if (handsAnimator && handsAnimator->animationNotRequiresHandsOffset) return;
    OffsetChanged();
}

void WeaponModel::OnDestroy() {
    if (handsAnimator) handsAnimator->Dispose();
}

}  // namespace Kelvo

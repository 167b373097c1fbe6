/*
 * Puts the main camera under m_CameraParent and turns this object's own yaw towards a target,
 * frame by frame. StartEffect enables the component, which lets Update call Rotate. Rotate and
 * StopPlaying both report through AnimationFinished, and the effect ends once m_ToFinish has been
 * counted down.
 */
#include "game/mission/camera/effects/CameraRotationEndEffect.h"

#include "engine/core/Time.h"
#include "engine/world/rendering/SceneCamera.h"
#include "game/mission/camera/GameCamera.h"
#include "game/mission/player/PlayerController.h"
#include "game/mission/weapons/controllers/WeaponController.h"
#include "game/mission/weapons/view/WeaponRenderer.h"

namespace Kelvo {

KELVO_REGISTER(CameraRotationEndEffect);

void CameraRotationEndEffect::Describe(Engine::Type<CameraRotationEndEffect>& type) {
    type.Name("Kelvo::CameraRotationEndEffect")
        .Base<EndGameEffectBase>()
        .Interface<IInGameEffect>()
        .Field("m_CameraParent", &CameraRotationEndEffect::m_CameraParent)
        .Field("m_TargetRotation", &CameraRotationEndEffect::m_TargetRotation)
        .Field("m_RotateSpeed", &CameraRotationEndEffect::m_RotateSpeed);
}

void CameraRotationEndEffect::StartEffect() {
    m_CanRotate = true;
    // Counts the rotation as one part; an override that adds a part has to raise the count for it
    // too.
    ++m_ToFinish;
    const auto& controller = m_Player ? m_Player->weaponController() : Engine::Ref<WeaponController>();
    if (auto renderer = controller ? controller->GetWeaponRenderer() : Engine::Ref<WeaponRenderer>())
        renderer->DenyZoomChange();
    auto camera = m_Player && m_Player->gameCamera() ? m_Player->gameCamera()->GetMainCameraAndDedicate()
                                                     : Engine::Ref<Engine::SceneCamera>();
    if (camera) {
        camera->SetFieldOfView(60);
        if (m_CameraParent) {
            camera->transform().SetParent(m_CameraParent.get(), false);
            camera->transform().SetLocalPose(Engine::Vector3(0), Engine::Quaternions::identity, Engine::Vector3(1));
        }
    }
    // The yaw is summed in this field from here on and not read back, so the range in which the
    // transform reports angles cannot upset the comparison with the target.
    m_ActualRotation = transform().localEulerAngles().y;
    SetEnabled(true);
    EffectStarted.Raise();
}

void CameraRotationEndEffect::Rotate() {
    if (!m_CanRotate) return;
    const Engine::Vector3 euler = transform().localEulerAngles();
    m_ActualRotation += m_RotateSpeed * Engine::Time::deltaTime();
    // The sign of the speed picks the side to test. At speed 30 and target 90, a yaw of 89.8 grows
    // by 0.6 in a 0.02 s frame to 90.4, which has passed and is set to exactly 90.
    const bool passed = (m_RotateSpeed < 0 && m_ActualRotation <= m_TargetRotation) ||
                        (m_RotateSpeed > 0 && m_ActualRotation >= m_TargetRotation);
    if (passed) {
        transform().SetLocalEulerAngles({euler.x, m_TargetRotation, euler.z});
        m_CanRotate = false;
        AnimationFinished();
        return;
    }
    transform().SetLocalEulerAngles({euler.x, m_ActualRotation, euler.z});
}

void CameraRotationEndEffect::AnimationFinished() {
    // With two parts pending the first call leaves 1 and returns; the second reaches 0 and ends
    // the effect.
    if (--m_ToFinish > 0) return;
    m_ToFinish = 0;
    SetEnabled(false);
    EffectStopped.Raise();
}

void CameraRotationEndEffect::StopPlaying() {
    // Once the rotation has reported itself finished, a stop must not count it down a second time.
    if (!m_CanRotate) return;
    m_CanRotate = false;
    AnimationFinished();
}

}  // namespace Kelvo

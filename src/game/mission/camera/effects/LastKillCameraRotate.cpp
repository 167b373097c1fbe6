/*
 * Swings the camera around the last kill in slow motion, then holds it still before giving control
 * back. StartPlaying fixes the distance, the arc's centre and the first position, and Update then
 * advances the arc, smooths the camera towards it and starts the closing hold. Two clocks are in
 * use: the arc runs on frame time, the hold on unscaled time. EffectStop is raised partway, while
 * StopPlaying comes only after the hold or from a caller.
 */
#include "game/mission/camera/effects/LastKillCameraRotate.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/tween/Ease.h"
#include "engine/world/rendering/SceneCamera.h"
#include "game/mission/enemies/Zombie.h"
#include "game/mission/player/PlayerController.h"
#include "game/mission/player/TimeScaler.h"
#include "game/mission/weapons/controllers/WeaponController.h"

namespace Kelvo {

KELVO_REGISTER(LastKillCameraRotate);

void LastKillCameraRotate::Describe(Engine::Type<LastKillCameraRotate>& type) {
    type.Name("Kelvo::LastKillCameraRotate")
        .Base<KillCameraBase>()
        .Field("m_DelayAfterRotation", &LastKillCameraRotate::m_DelayAfterRotation)
        .Field("m_StartingRotation", &LastKillCameraRotate::m_StartingRotation)
        .Field("m_FinalRotation", &LastKillCameraRotate::m_FinalRotation)
        .Field("m_RotationDuration", &LastKillCameraRotate::m_RotationDuration)
        .Field("m_StopAfter", &LastKillCameraRotate::m_StopAfter)
        .Field("m_DistanceScale", &LastKillCameraRotate::m_DistanceScale);
}

// The rotations are copied once, so moving the two transforms later does not change the arc. An
// unset transform leaves the base class's rotation in place.
void LastKillCameraRotate::Awake() {
    if (m_StartingRotation) m_RotationStart = m_StartingRotation->localRotation();
    if (m_FinalRotation) m_RotationFinish = m_FinalRotation->localRotation();
}

void LastKillCameraRotate::StartPlaying() {
    if (isPlaying()) return;
    KillCameraBase::StartPlaying();
    m_AnimationComplete = false;
    if (m_Target && m_CameraParent) {
        m_CameraParent->SetPosition(VisualBounds(*m_Target).center);
        // This must precede GetPositionOnPath below, which reads the distance. For a point target
        // the distance given to SetTarget stays.
        m_CameraDistance = m_DistanceScale * FramingDistance();
    }
    if (m_Cam) m_Cam->transform().SetLocalPose(Engine::Vector3(0), Engine::Quaternions::identity, Engine::Vector3(1));
    m_RotationTimePassed = 0;
    m_StopEffectInvoked = false;
    ShowPlayerWeapon(false);
    if (m_TimeScaler) {
        m_TimeScaler->ForceChangeTo(0.2f, 0.2f, m_RotationDuration);
        m_TimeScaler->ForceChangeToAfter(1, m_DelayAfterRotation, m_RotationDuration);
    }
    // Taken before the first path position, so the centre's offset starts at zero and later
    // measures how far the body has moved.
    m_StartLookPoint = lookAtPoint();
    const Engine::Vector3 start = GetPositionOnPath(0);
    // Both smoothing positions start on the arc; values left from an earlier play would make the
    // camera sweep in from there.
    m_NextVisiblePos = m_LerpedVisiblePos = start;
    if (m_CameraParent) m_CameraParent->SetPosition(GetCameraPosition(start));
}

void LastKillCameraRotate::StopPlaying() {
    // Read before the base class stops, since afterwards it could not tell whether this play had
    // hidden the weapon.
    const bool wasPlaying = isPlaying();
    KillCameraBase::StopPlaying();
    if (wasPlaying) ShowPlayerWeapon(true);
}

void LastKillCameraRotate::Update() {
    if (!isPlaying()) return;
    // The body must not dissolve while it is shown.
    if (m_Target) m_Target->dieParams.time = 1;
    if (m_AnimationComplete) {
        // Unscaled time keeps the hold at its set length whatever the time scale is.
        if (Engine::Time::unscaledTime() >= m_TimeToFinish) {
            m_Target = {};
            StopPlaying();
        }
        return;
    }
    m_RotationTimePassed += Engine::Time::deltaTime();
    // A duration of zero counts as complete, which avoids dividing by zero and ends the arc on the
    // first update.
    const float linear = m_RotationDuration > 0 ? std::clamp(m_RotationTimePassed / m_RotationDuration, 0.0f, 1.0f) : 1;
    const float progress = Engine::Eases::Evaluate(Engine::Ease::OutSine, linear);
    FollowArc(progress);
    if (!m_StopEffectInvoked && m_RotationTimePassed > m_StopAfter) {
        // The queue and the mission's end go on; the camera keeps moving.
        m_StopEffectInvoked = true;
        EffectStop();
    }
    if (linear >= 1) {
        m_AnimationComplete = true;
        m_TimeToFinish = Engine::Time::unscaledTime() + m_DelayAfterRotation;
    }
}

void LastKillCameraRotate::FollowArc(float progress) {
    const Engine::Vector3 wanted = GetPositionOnPath(progress);
    // The last arc point from which the target showed is kept, so the camera never passes behind cover.
    if (IsTargetVisible(wanted)) m_NextVisiblePos = wanted;
    // The share of the remaining way covered this frame: 0.02 seconds gives 0.2. Clamping at 1
    // stops a frame longer than 0.1 seconds from overshooting.
    const float f = std::clamp(Engine::Time::deltaTime() * 10, 0.0f, 1.0f);
    m_LerpedVisiblePos += (m_NextVisiblePos - m_LerpedVisiblePos) * f;
    if (!m_CameraParent) return;
    const Engine::Vector3 c = GetCameraPosition(m_LerpedVisiblePos);
    const Engine::Vector3 at = m_CameraParent->position();
    // This second smoothing softens the jumps that GetCameraPosition makes when a wall comes into
    // or leaves the way.
    m_CameraParent->SetPosition(at + (c - at) * f);
    m_CameraParent->LookAt(lookAtPoint());
}

void LastKillCameraRotate::ShowPlayerWeapon(bool visible) {
    if (m_Player && m_Player->weaponController()) m_Player->weaponController()->isVisible(visible);
}

}  // namespace Kelvo

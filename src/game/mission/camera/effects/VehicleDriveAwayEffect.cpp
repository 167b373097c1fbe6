/*
 * Plays two in-game effects, a camera-and-vehicle ending and a plain wait. StartPlaying puts the
 * camera and its look-at point at the start of their paths and sets the vehicle's follower going;
 * Update then works out how far each track should have come and walks it there, while the vehicle
 * is steered through its follower's speed alone. Both tracks and the fade run off one clock of
 * unscaled time. The ending stops once both camera durations have passed and the vehicle stands
 * still, and the wait stops through a delayed call.
 */
#include "game/mission/camera/effects/VehicleDriveAwayEffect.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/world/rendering/SceneCamera.h"
#include "game/mission/camera/GameCamera.h"
#include "game/mission/paths/BezierPath.h"
#include "game/mission/paths/BezierPathFollow.h"
#include "game/mission/player/PlayerController.h"

namespace Kelvo {

KELVO_REGISTER(VehicleDriveAwayEffect);
KELVO_REGISTER(WaitForSecondsEffect);

void VehicleDriveAwayEffect::Describe(Engine::Type<VehicleDriveAwayEffect>& type) {
    type.Name("Kelvo::VehicleDriveAwayEffect")
        .Base<Engine::Component>()
        .Interface<IInGameEffect>()
        .Interface<IFadableInGameEffect>()
        .Field("cameraPathProvider", &VehicleDriveAwayEffect::cameraPathProvider)
        .Field("cameraAnimationDuration", &VehicleDriveAwayEffect::cameraAnimationDuration)
        .Field("cameraSpeedCurve", &VehicleDriveAwayEffect::cameraSpeedCurve)
        .Field("m_FadeStartTime", &VehicleDriveAwayEffect::m_FadeStartTime)
        .Field("m_CameraLookTarget", &VehicleDriveAwayEffect::m_CameraLookTarget)
        .Field("lookTargetPathProvider", &VehicleDriveAwayEffect::lookTargetPathProvider)
        .Field("lookTargetAnimationDuration", &VehicleDriveAwayEffect::lookTargetAnimationDuration)
        .Field("lookTargetSpeedCurve", &VehicleDriveAwayEffect::lookTargetSpeedCurve)
        .Field("vehiclePathProvider", &VehicleDriveAwayEffect::vehiclePathProvider)
        .Field("vehiclePathFollower", &VehicleDriveAwayEffect::vehiclePathFollower)
        .Field("vehicleTransform", &VehicleDriveAwayEffect::vehicleTransform)
        .Field("vehicleBaseSpeed", &VehicleDriveAwayEffect::vehicleBaseSpeed)
        .Field("vehicleSpeedCurve", &VehicleDriveAwayEffect::vehicleSpeedCurve)
        .Field("m_HidePassengersBeforeDrive", &VehicleDriveAwayEffect::m_HidePassengersBeforeDrive)
        .Field("m_Passengers", &VehicleDriveAwayEffect::m_Passengers);
}

// Without a player controller or its game camera the transform stays empty. Update then moves
// neither the camera nor the look target, but the vehicle still drives and the clock still runs.
void VehicleDriveAwayEffect::Construct(Engine::Ref<PlayerController> playerController) {
    const auto& camera = playerController && playerController->gameCamera()
                             ? playerController->gameCamera()->mainCamera()
                             : Engine::Ref<Engine::SceneCamera>();
    if (camera) m_CameraTransform = Engine::Ref<Engine::Transform>(&camera->transform());
}

// A missing supplier or path gives length 0 and an empty path, which Advance takes as nothing to
// move. The position is made anew on each start, so a replay begins at the first point.
void VehicleDriveAwayEffect::Begin(Track& track, const Engine::Ref<IBezierPathSupplier>& supplier) {
    track.path = supplier ? supplier->GetBezierPath() : Engine::Ref<BezierPath>();
    track.totalLength = track.path ? track.path->EstimatePathLength(10) : 0;
    track.position = Engine::New<BezierPathPosition>(0, 0.0f);
    track.covered = 0;
}

// The curve gives the share of the path that should be covered by now, and the walk makes up the
// difference from last time in steps of at most 0.2. With 1.0 covered and 1.5 wanted it takes 0.2,
// 0.2 and 0.1. The step carries the sign of the difference, so a falling curve walks the object
// back.
void VehicleDriveAwayEffect::Advance(Track& track, const Engine::AnimationCurve& curve, float normalised,
                                     Engine::Transform& moved) {
    if (!track.path) return;
    const float wanted = curve.Evaluate(normalised) * track.totalLength;
    float left = wanted - track.covered;
    while (std::abs(left) > 1e-6f) {
        const float step = std::copysign(std::min(std::abs(left), 0.2f), left);
        left -= step;
        // The end of the path stops the walk there.
        if (track.path->Step(*track.position, step) != 0) break;
    }
    moved.SetPosition(track.path->GetPointPositionOnPath(*track.position));
    // Stored even when the walk broke off at the end of the path, so the next frame walks just the
    // curve's further change and does not try the lost stretch again.
    track.covered = wanted;
}

void VehicleDriveAwayEffect::StartPlaying() {
    if (m_IsPlaying) return;
    m_IsPlaying = true;
    m_IsReadyToFade = false;
    m_PlayTime = 0;
    Begin(m_Camera, cameraPathProvider);
    Begin(m_Look, lookTargetPathProvider);
    // The follower gets its path, object and first speed before it is set moving, so that it does
    // not start out with values left from an earlier run.
    if (vehiclePathFollower) {
        vehiclePathFollower->pathSupplier(vehiclePathProvider);
        vehiclePathFollower->objectToMove = vehicleTransform;
        vehiclePathFollower->speed = vehicleBaseSpeed * vehicleSpeedCurve.Evaluate(0);
        vehiclePathFollower->StartMoving();
    }
    if (m_HidePassengersBeforeDrive)
        for (const auto& passenger : m_Passengers)
            if (passenger) passenger->SetActive(false);
    EffectStarted.Raise();
}

bool VehicleDriveAwayEffect::vehicleMoving() const { return vehiclePathFollower && vehiclePathFollower->isMoving(); }

void VehicleDriveAwayEffect::Update() {
    // Nothing advances before StartPlaying or after StopPlaying, so playTime() keeps the moment of
    // the stop until the next start.
    if (!m_IsPlaying) return;
    m_PlayTime += Engine::Time::unscaledDeltaTime();
    if (m_CameraTransform) {
        // The lower bound on the duration keeps a duration of 0 from dividing by zero; the curve
        // is then read far past 1 from the first frame on.
        Advance(m_Camera, cameraSpeedCurve, m_PlayTime / std::max(cameraAnimationDuration, 1e-4f), *m_CameraTransform);
        if (m_CameraLookTarget) {
            // The look target moves before the camera turns, so the camera faces this frame's
            // point and not the last one.
            Advance(m_Look, lookTargetSpeedCurve, m_PlayTime / std::max(lookTargetAnimationDuration, 1e-4f),
                    *m_CameraLookTarget);
            m_CameraTransform->LookAt(m_CameraLookTarget->position());
        }
    }
    // The vehicle's curve is read in seconds.
    if (vehiclePathFollower) vehiclePathFollower->speed = vehicleBaseSpeed * vehicleSpeedCurve.Evaluate(m_PlayTime);
    // With no follower vehicleMoving() is false, and the two durations alone decide the end.
    const bool done =
        m_PlayTime >= cameraAnimationDuration && m_PlayTime >= lookTargetAnimationDuration && !vehicleMoving();
    // A negative start time, the default, means no early fade: readiness then comes with the end.
    // With 2 it comes in the first frame at or past two seconds, or at the end if that is sooner.
    // The flag lets the event out once per run, and it is raised before StopPlaying, while
    // isPlaying() still holds.
    if (!m_IsReadyToFade && ((m_FadeStartTime >= 0 && m_PlayTime >= m_FadeStartTime) || done)) {
        m_IsReadyToFade = true;
        BecameFadable.Raise();
    }
    if (done) StopPlaying();
}

void VehicleDriveAwayEffect::StopPlaying() {
    if (!m_IsPlaying) return;
    m_IsPlaying = false;
    if (vehiclePathFollower) vehiclePathFollower->StopMoving();
}

void WaitForSecondsEffect::Describe(Engine::Type<WaitForSecondsEffect>& type) {
    type.Name("Kelvo::WaitForSecondsEffect")
        .Interface<IInGameEffect>()
        .Field("waitDuration", &WaitForSecondsEffect::waitDuration);
}

void WaitForSecondsEffect::StartPlaying() {
    if (m_Waiting) {
        Engine::Log::Error(
            "This task is already busy playing. To replay, wait until it finishes or call StopPlaying method.");
        return;
    }
    m_Waiting = true;
    EffectStarted.Raise();
    // Rounded up to whole milliseconds, so the wait is not cut short by the rounding: 1.2345
    // becomes 1.235.
    const float seconds = std::ceil(waitDuration * 1000) / 1000;
    m_Wait = Engine::Tween::DelayedCall(seconds, [this] { StopPlaying(); }, this, true);
}

// Both the delayed call and an early stop end here. The flag lets EffectStopped out once per run,
// and killing the call keeps an old wait from ending a later one.
void WaitForSecondsEffect::StopPlaying() {
    if (!m_Waiting) return;
    m_Waiting = false;
    m_Wait.Kill();
    EffectStopped.Raise();
}

}  // namespace Kelvo

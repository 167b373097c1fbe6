/*
 * Plays a list of clips as one in-game effect, and supplies a clip that carries a transform along
 * a Bezier path. The effect is a component that stays disabled until it is started; its update
 * then steps the clips with a scaled or unscaled frame time and watches for the moment when it may
 * fade. Starting and stopping pass through to the clips, and a path clip picks its target and path
 * afresh at a start. Listeners follow along through the started, fadable and stopped events, with
 * fadable raised before the first stopped.
 */
#include "game/mission/camera/effects/AnimClipsEffect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/inject/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/world/rendering/SceneCamera.h"
#include "game/mission/camera/GameCamera.h"
#include "game/mission/enemies/DestroyableObject.h"
#include "game/mission/paths/BezierPath.h"
#include "game/mission/player/PlayerController.h"
#include "game/mission/runtime/Map.h"
#include "game/mission/runtime/MissionSetting.h"

namespace Kelvo {

KELVO_REGISTER(MoveOnPathClip);
KELVO_REGISTER(AnimClipsEffect);

void MoveOnPathClip::Describe(Engine::Type<MoveOnPathClip>& type) {
    type.Name("Kelvo::MoveOnPathClip")
        .Base<AnimClip>()
        .Field("m_PathSupplier", &MoveOnPathClip::m_PathSupplier)
        .Field("m_TargetTransformOption", &MoveOnPathClip::m_TargetTransformOption)
        .Field("m_CustomTransform", &MoveOnPathClip::m_CustomTransform)
        .Field("m_TimingMode", &MoveOnPathClip::m_TimingMode)
        .Field("m_SpeedCurve", &MoveOnPathClip::m_SpeedCurve)
        .Field("m_SpeedMultiplier", &MoveOnPathClip::m_SpeedMultiplier)
        .Field("m_PositionCurve", &MoveOnPathClip::m_PositionCurve)
        .Field("m_TotalDuration", &MoveOnPathClip::m_TotalDuration)
        .Field("m_RotationMode", &MoveOnPathClip::m_RotationMode)
        .Field("m_RotationOffset", &MoveOnPathClip::m_RotationOffset)
        .Field("m_ObjectToLookAt", &MoveOnPathClip::m_ObjectToLookAt);
}

// Both dependencies are optional: without a map there is no attack target, and without a player
// the camera option falls back to the scene's main camera.
void MoveOnPathClip::Construct(Engine::Optional<Engine::Ref<PlayerController>> playerController,
                               Engine::Optional<Engine::Ref<Map>> map) {
    m_PlayerController = std::move(playerController.value);
    m_Map = std::move(map.value);
}

// The result is null when the chosen thing is missing, and Step then does nothing.
Engine::Ref<Engine::Transform> MoveOnPathClip::ChooseTransform() const {
    switch (m_TargetTransformOption) {
        case TransformOption::AttackTarget: {
            const auto& setting = m_Map ? m_Map->missionSetting() : Engine::Ref<MissionSetting>();
            const auto& target = setting ? setting->attackTarget() : Engine::Ref<DestroyableObject>();
            return target ? Engine::Ref<Engine::Transform>(&target->transform()) : Engine::Ref<Engine::Transform>();
        }
        case TransformOption::Camera: {
            // The scene's main camera stands in only when the player or its game camera is
            // missing, not when the game camera has no main camera to give.
            auto camera = m_PlayerController && m_PlayerController->gameCamera()
                              ? m_PlayerController->gameCamera()->mainCamera()
                              : Engine::SceneCamera::main();
            return camera ? Engine::Ref<Engine::Transform>(&camera->transform()) : Engine::Ref<Engine::Transform>();
        }
        case TransformOption::CustomTransform:
            break;
    }
    return m_CustomTransform;
}

// Ignored while the clip plays. Otherwise time, distance and path position start again from zero,
// so a stopped clip can be replayed.
void MoveOnPathClip::StartPlaying() {
    if (isPlaying) return;
    m_TargetTransform = ChooseTransform();
    m_PlayTime = 0;
    m_Path = m_PathSupplier ? m_PathSupplier->GetBezierPath() : Engine::Ref<BezierPath>();
    m_TotalPathLength = m_Path ? m_Path->EstimatePathLength(10) : std::numeric_limits<float>::min();
    m_DistanceFromStart = 0;
    m_PositionOnPath = Engine::New<BezierPathPosition>(0, 0.0f);
    // A step of zero time puts the target on the path at once instead of a frame later. In
    // duration mode it also applies the position curve's value at 0, so with a positive duration a
    // curve that starts at 0.5 begins halfway along.
    Step(0);
    isPlaying = true;
}

void MoveOnPathClip::Step(float deltaTime) {
    // Without a path there is nothing to move along.
    if (!m_TargetTransform || !m_Path) return;
    m_PlayTime += deltaTime;
    if (m_TimingMode == Timing::SpeedBased) {
        // The speed is read at the time already advanced by this step: a multiplier of 2, a curve
        // value of 1.5 and 0.1 seconds give a move of 0.3.
        Move(m_SpeedMultiplier * m_SpeedCurve.Evaluate(m_PlayTime) * deltaTime);
    } else {
        // A duration of zero or less counts as already over, so the target goes straight to the
        // curve's value at 1.
        const float fraction = m_TotalDuration > 0 ? m_PlayTime / m_TotalDuration : 1;
        // The curve names a place, not a speed, so the distance already walked is taken off. On a
        // path of length 10, with a curve value of 0.5 and 4.8 walked, the move is 0.2; where the
        // curve falls, the move is negative and goes back.
        Move(m_PositionCurve.Evaluate(fraction) * m_TotalPathLength - m_DistanceFromStart);
    }
    m_TargetTransform->SetPosition(m_Path->GetPointPositionOnPath(*m_PositionOnPath));
    Turn(*m_TargetTransform);
}

void MoveOnPathClip::Move(float distance) {
    float left = distance;
    // A distance of 0.5 is walked as 0.2, 0.2 and 0.1, and -0.5 as the same steps backwards. The
    // tolerance ends the loop even when float subtraction leaves a tiny remainder.
    while (std::abs(left) > 1e-6f) {
        const float step = std::copysign(std::min(std::abs(left), kSubStep), left);
        const float over = m_Path->Step(*m_PositionOnPath, step);
        // A non-zero result is the part of the step that did not fit on the path, with the step's
        // sign: of a step of 0.2 with 0.05 over, 0.15 is counted and the rest of the distance is
        // dropped. The count must match the real position, because duration mode subtracts it in
        // the next step.
        if (over != 0) {
            m_DistanceFromStart += step - over;
            return;
        }
        m_DistanceFromStart += step;
        left -= step;
    }
}

// Called after the position is set, since the direction to a looked-at object depends on where the
// target now stands. LookAtObject without an object leaves the rotation alone.
void MoveOnPathClip::Turn(Engine::Transform& moved) const {
    if (m_RotationMode == Rotation::LookAtObject && m_ObjectToLookAt) {
        moved.LookAt(m_ObjectToLookAt->position());
    } else if (m_RotationMode == Rotation::FromCurve) {
        const Engine::Vector3 tangent = m_Path->GetPointTangent(*m_PositionOnPath);
        // A tangent of almost no length gives no direction, so the last rotation is kept. The
        // offset is multiplied on the right, so it turns the target about its own axes once it
        // faces along the path.
        if (glm::length(tangent) > 1e-6f)
            moved.SetRotation(Engine::Quaternions::LookRotation(tangent) *
                              Engine::Quaternions::Euler(m_RotationOffset));
    }
}

void AnimClipsEffect::Describe(Engine::Type<AnimClipsEffect>& type) {
    type.Name("Kelvo::AnimClipsEffect")
        .Base<Engine::Component>()
        .Interface<IInGameEffect>()
        .Interface<IFadableInGameEffect>()
        .Owned("m_Clips", &AnimClipsEffect::m_Clips)
        .Field("m_TimeScale", &AnimClipsEffect::m_TimeScale)
        .Field("m_FadingMode", &AnimClipsEffect::m_FadingMode)
        .Field("m_DelayBeforeFade", &AnimClipsEffect::m_DelayBeforeFade)
        .Field("m_FadingTimeScale", &AnimClipsEffect::m_FadingTimeScale)
        .Field("m_EffectPosition", &AnimClipsEffect::m_EffectPosition)
        .Field("m_TargetToSnapTo", &AnimClipsEffect::m_TargetToSnapTo)
        .Field("m_SnapRotation", &AnimClipsEffect::m_SnapRotation);
}

// Clips are plain objects rather than components, so the effect itself passes them to the
// container. Null entries are allowed in the list and skipped.
void AnimClipsEffect::Construct(Engine::Ref<Engine::Container> container) {
    m_DiContainer = std::move(container);
    if (!m_DiContainer) return;
    for (const auto& clip : m_Clips)
        if (clip) m_DiContainer->Inject(*clip);
}

void AnimClipsEffect::Awake() { SetEnabled(false); }

void AnimClipsEffect::Start() {
    // An effect that was started before this call must keep its updates.
    if (!m_IsPlaying) SetEnabled(false);
}

// Fading chooses its clock apart from the one that steps the clips, so a fade delay can run in
// real time while the clips follow slowed game time.
double AnimClipsEffect::Now(TimeScale clock) {
    return clock == TimeScale::Unscaled ? Engine::Time::unscaledTime() : Engine::Time::time();
}

void AnimClipsEffect::StartPlaying() {
    if (m_IsPlaying) return;
    m_IsPlaying = true;
    SetEnabled(true);
    m_StartTime = Now(m_FadingTimeScale);
    // The snap comes before the clips start, because a path clip places its target within its own
    // start and must have the last word if both move the same transform.
    if (m_EffectPosition != EffectPosition::DontChange) Snap();
    for (const auto& clip : m_Clips)
        if (clip) clip->StartPlaying();
    EffectStarted.Raise();
}

void AnimClipsEffect::Snap() {
    if (!m_TargetToSnapTo) {
        Engine::Log::Error("m_TargetToSnapTo is not assigned on game object {}.", gameObject().name());
        return;
    }
    transform().SetPosition(m_TargetToSnapTo->position());
    if (m_SnapRotation) transform().SetRotation(m_TargetToSnapTo->rotation());
}

void AnimClipsEffect::Update() {
    if (!m_IsPlaying) return;
    // Without clips the effect ends at its first update. A list of nothing but null entries is not
    // empty, so it plays on until it is stopped.
    if (m_Clips.empty()) {
        StopPlaying();
        return;
    }
    if (m_EffectPosition == EffectPosition::SnapAlways) Snap();
    const float dt = m_TimeScale == TimeScale::Unscaled ? Engine::Time::unscaledDeltaTime() : Engine::Time::deltaTime();
    for (const auto& clip : m_Clips)
        if (clip) clip->Step(dt);
    if (!m_IsReadyToFade && ClipsSayFadable()) BecomeFadable();
}

bool AnimClipsEffect::ClipsSayFadable() const {
    auto ready = [](const Engine::Ref<AnimClip>& clip) { return clip && clip->isReadyToFade; };
    switch (m_FadingMode) {
        case Fading::FadeWhenAllFadable:
            // A null entry counts as ready here, so it can't hold the others back, but as not
            // ready in the rule below. One clip that never sets its flag, such as a path clip,
            // keeps this rule false until the effect is stopped.
            return std::all_of(m_Clips.begin(), m_Clips.end(), [&](const auto& clip) { return !clip || ready(clip); });
        case Fading::FadeWhenAnyFadable:
            return std::any_of(m_Clips.begin(), m_Clips.end(), ready);
        case Fading::TimeBased:
            break;
    }
    // A delay of zero or less means that time alone never makes the effect fadable. With a delay
    // of 2 and a start at 10, it becomes fadable at the first update at or after 12.
    return m_DelayBeforeFade > 0 && Now(m_FadingTimeScale) - m_StartTime >= m_DelayBeforeFade;
}

void AnimClipsEffect::BecomeFadable() {
    // Set before the event, so that a listener that stops the effect from inside it doesn't raise
    // it a second time.
    m_IsReadyToFade = true;
    BecameFadable.Raise();
}

void AnimClipsEffect::StopPlaying() {
    if (!m_IsPlaying) return;
    // Cleared first, so a stop called again by a clip or a listener returns at once.
    m_IsPlaying = false;
    SetEnabled(false);
    for (const auto& clip : m_Clips)
        if (clip) clip->StopPlaying();
    // An effect stopped early still reports that it may fade, and does so before the stopped
    // event, so a listener waiting for the fade isn't left hanging.
    if (!m_IsReadyToFade) BecomeFadable();
    EffectStopped.Raise();
}

}  // namespace Kelvo

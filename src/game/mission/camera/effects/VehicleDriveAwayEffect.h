#pragma once
#include <vector>

#include "engine/core/Curve.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "game/mission/hud/InGameEffect.h"

namespace Kelvo {

class BezierPath;
class BezierPathFollow;
class BezierPathPosition;
class IBezierPathSupplier;
class PlayerController;

/// A vehicle drives away along its path while the main camera and its look-at point travel along theirs. The
/// loading screen may fade in over it; it never reports an end of its own, so it is listed last.
class VehicleDriveAwayEffect : public Engine::Component, public IFadableInGameEffect {
public:
    static void Describe(Engine::Type<VehicleDriveAwayEffect>& type);
    void Construct(Engine::Ref<PlayerController> playerController);

    bool isPlaying() const override { return m_IsPlaying; }
    bool isReadyToFade() const override { return m_IsReadyToFade; }
    void StartPlaying() override;
    void StopPlaying() override;
    KELVO_IN_GAME_EFFECT_EVENTS
    Engine::Event<> BecameFadable;

    float playTime() const { return m_PlayTime; }

private:
    /// One thing moved along a path by a speed curve over its duration.
    struct Track {
        Engine::Ref<BezierPath> path;
        float totalLength = 0;
        Engine::Ref<BezierPathPosition> position;
        float covered = 0;
    };

    void Update() override;
    static void Begin(Track& track, const Engine::Ref<IBezierPathSupplier>& supplier);
    static void Advance(Track& track, const Engine::AnimationCurve& curve, float normalised, Engine::Transform& moved);
    bool vehicleMoving() const;

    Engine::Ref<Engine::Transform> m_CameraTransform;
    Engine::Ref<IBezierPathSupplier> cameraPathProvider;
    float cameraAnimationDuration = 3;
    Engine::AnimationCurve cameraSpeedCurve = Engine::AnimationCurve::Constant(0, 1, 1);
    float m_FadeStartTime = -1;
    Engine::Ref<Engine::Transform> m_CameraLookTarget;
    Engine::Ref<IBezierPathSupplier> lookTargetPathProvider;
    float lookTargetAnimationDuration = 3;
    Engine::AnimationCurve lookTargetSpeedCurve = Engine::AnimationCurve::Constant(0, 1, 1);
    Engine::Ref<IBezierPathSupplier> vehiclePathProvider;
    Engine::Ref<BezierPathFollow> vehiclePathFollower;
    Engine::Ref<Engine::Transform> vehicleTransform;
    float vehicleBaseSpeed = 3;
    Engine::AnimationCurve vehicleSpeedCurve = Engine::AnimationCurve::Constant(0, 1, 1);
    bool m_HidePassengersBeforeDrive = false;
    std::vector<Engine::Ref<Engine::GameObject>> m_Passengers;

    Track m_Camera;
    Track m_Look;
    bool m_IsPlaying = false;
    bool m_IsReadyToFade = false;
    float m_PlayTime = 0;
};

/// Waits a number of real seconds.
class WaitForSecondsEffect : public Engine::Object, public IInGameEffect {
public:
    static void Describe(Engine::Type<WaitForSecondsEffect>& type);
    WaitForSecondsEffect() = default;
    explicit WaitForSecondsEffect(float duration) : waitDuration(duration) {}

    bool isPlaying() const override { return m_Waiting; }
    void StartPlaying() override;
    void StopPlaying() override;
    KELVO_IN_GAME_EFFECT_EVENTS

    float waitDuration = 1;

private:
    bool m_Waiting = false;
    Engine::Tween m_Wait;
};

}  // namespace Kelvo

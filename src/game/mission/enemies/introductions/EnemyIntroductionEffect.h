#pragma once
#include <cstdint>
#include <functional>

#include "engine/core/Event.h"
#include "engine/core/Geometry.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "game/mission/hud/InGameEffect.h"

namespace Engine {
class SceneCamera;
}
namespace Tarnwick::Core {
class SoundEntryBase;
class SoundsManager;
}  // namespace Tarnwick::Core

namespace Kelvo {

class BezierPath;
class BezierPathPosition;
class HudCamera;
class PerformanceManager;
class PlayerController;
class TimeScaler;

/// The camera flight of an introduction: time slows to a stop, the sounds pause and the HUD hides while the
/// player's camera flies on a curve to the introduced body, swings slowly to and fro before it, and flies back
/// when the card is dismissed. Everything runs on unscaled time.
class EnemyIntroductionEffect : public Engine::Component, public IInGameEffect {
public:
    enum class AnimState : int32_t { Flying = 0, Swinging = 1, Returning = 2 };
    using BoundsProvider = std::function<Engine::Bounds()>;
    using Sound = Engine::Ref<Tarnwick::Core::SoundEntryBase>;
    using SoundProvider = std::function<Sound()>;

    static constexpr float kReturnTime = 1;

    static void Describe(Engine::Type<EnemyIntroductionEffect>& type);
    void Construct(Engine::Optional<Engine::Ref<PlayerController>> player,
                   Engine::Optional<Engine::Ref<TimeScaler>> timeScaler,
                   Engine::Optional<Engine::Ref<HudCamera>> hudCamera,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::SoundsManager>> soundsManager,
                   Engine::Optional<Engine::Ref<PerformanceManager>> performanceManager);

    bool isPlaying() const override { return m_IsPlaying; }
    AnimState state() const { return m_State; }
    void SetParameters(BoundsProvider boundsProvider, SoundProvider soundProvider, float cameraDistanceScale);
    void PrepareToPlay() { m_SoundsReady = true; }
    void StartPlaying() override;
    void StopPlaying() override;
    /// Puts the camera at the fly target at once and swings.
    void Forward();
    /// Flies the camera back and stops.
    void FinishIntroduction();

    Engine::Vector3 flyTarget() const { return m_FlyTarget; }
    Engine::Vector3 targetBodyCenter() const { return m_TargetBodyCenter; }
    float currentSwingAngle() const { return m_CurrentSwingAngle; }
    const Engine::Ref<Engine::SceneCamera>& camera() const { return m_Camera; }

    /// What the camera sees through: the tangent of half its vertical field of view, and its width over height.
    struct Lens {
        float halfHeight = 0.57735f;
        float aspect = 0.5625f;
    };
    /// Where the camera stops and the point it looks at.
    struct Framing {
        Engine::Vector3 position{0};
        Engine::Vector3 lookAt{0};
    };

    /// The body box, with a tiny one taken as a standing figure.
    static Engine::Bounds FramedBounds(Engine::Bounds box);
    /// Where the camera stops: level with the body's upper half, far enough back for the whole figure to stand in
    /// the view above the card low on the screen, and farther for a wider body; it looks down onto the figure.
    /// With `room`, it comes no farther back than that from the body's upright axis.
    static Framing FramingFor(const Engine::Bounds& box, Engine::Vector3 direction, float distanceScale, Lens lens,
                              float room = 1e9f);
    /// How far back from the body, against the direction, the camera can stand clear of the scenery.
    static float RoomBehind(const Engine::Bounds& box, Engine::Vector3 direction);

    KELVO_IN_GAME_EFFECT_EVENTS
    Engine::Event<AnimState, AnimState> StateChanged;

    BoundsProvider m_BodyBounds;
    SoundProvider m_IntroducingSound;
    float m_CameraDistanceScale = 1;

private:
    void Update() override;
    void SetState(AnimState state);
    void UpdateFlyingParameters();
    Lens CameraLens() const;
    void Fly(float dt);
    void Swing(float dt);
    void Return(float dt);
    void PlayInterfaceSound(const Sound& sound) const;
    Engine::Task<> PauseSoundsSoon();
    Engine::Transform* CameraTransform() const;

    float m_MaximumVelocity = 24;
    float m_MaximumAngularVelocity = 175;
    float m_SwingAngleLimit = 25;
    float m_MaximumSwingVelocity = 2;
    float m_SwingDirection = 1;
    float m_CurrentAngularVelocity = 0;
    float m_CurrentSwingAngle = 0;
    float m_CurrentSwingVelocity = 0;
    float m_CameraVelocityOnPath = 0;
    float m_CurrentCameraVelocity = 0;
    bool m_IsPlaying = false;
    bool m_SoundsReady = false;
    bool m_BodySoundPlayed = false;
    bool m_HandsShownBefore = false;
    AnimState m_State = AnimState::Flying;
    Engine::Vector3 m_FlyTarget{0};
    Engine::Vector3 m_TargetBodyCenter{0};
    Engine::Quaternion m_FlyTargetRotation{1, 0, 0, 0};
    Engine::Vector3 m_ReturnPosition{0};
    Engine::Quaternion m_ReturnRotation{1, 0, 0, 0};
    Engine::Vector3 m_ReturnFromPosition{0};
    Engine::Quaternion m_ReturnFromRotation{1, 0, 0, 0};
    float m_ReturnProgress = 0;
    float m_ShadowDistanceBeforeEffect = 0;
    Engine::Ref<BezierPath> m_FlyPath;
    Engine::Ref<BezierPathPosition> m_PositionOnPath;
    float m_EstimatedPathLength = 0;
    float m_DistanceTraveledOnPath = 0;
    Sound m_FlyingSound;
    Sound m_ReturningSound;
    Engine::Ref<PlayerController> m_PlayerController;
    Engine::Ref<TimeScaler> m_TimeScaler;
    Engine::Ref<HudCamera> m_HudCamera;
    Engine::Ref<Tarnwick::Core::SoundsManager> m_SoundsManager;
    Engine::Ref<PerformanceManager> m_PerformanceManager;
    Engine::Ref<Engine::SceneCamera> m_Camera;
    Engine::Ref<Engine::SceneCamera> m_HandsCamera;
};

void Describe(Engine::EnumType<EnemyIntroductionEffect::AnimState>& type);

}  // namespace Kelvo

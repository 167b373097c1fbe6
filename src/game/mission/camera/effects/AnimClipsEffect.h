#pragma once
#include <vector>

#include "engine/core/Curve.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "game/mission/hud/InGameEffect.h"

namespace Engine {
class Container;
}

namespace Kelvo {

class BezierPath;
class BezierPathPosition;
class IBezierPathSupplier;
class Map;
class PlayerController;

/// One animated thing of an animation-clip effect, stepped by the effect while it plays.
class AnimClip : public Engine::Object {
public:
    static void Describe(Engine::Type<AnimClip>& type) { type.Name("Kelvo::AnimClip"); }
    virtual void StartPlaying() = 0;
    virtual void StopPlaying() = 0;
    virtual void Step(float deltaTime) = 0;

    bool isReadyToFade = false;
    bool isPlaying = false;
};

/// Moves a transform along a path: at a speed given by a curve over time, or to a fraction of the path's length
/// given by a curve over the normalised time. It never marks itself ready to fade.
class MoveOnPathClip : public AnimClip {
public:
    enum class TransformOption : int32_t { CustomTransform = 0, Camera = 1, AttackTarget = 2 };
    enum class Timing : int32_t { SpeedBased = 0, DurationBased = 1 };
    enum class Rotation : int32_t { DontRotate = 0, FromCurve = 1, LookAtObject = 2 };
    /// The longest single advance along the path.
    static constexpr float kSubStep = 0.2f;

    static void Describe(Engine::Type<MoveOnPathClip>& type);
    void Construct(Engine::Optional<Engine::Ref<PlayerController>> playerController,
                   Engine::Optional<Engine::Ref<Map>> map);

    void StartPlaying() override;
    void StopPlaying() override { isPlaying = false; }
    void Step(float deltaTime) override;

    float distanceFromStart() const { return m_DistanceFromStart; }
    float totalPathLength() const { return m_TotalPathLength; }

    Engine::Ref<IBezierPathSupplier> m_PathSupplier;
    TransformOption m_TargetTransformOption = TransformOption::CustomTransform;
    Engine::Ref<Engine::Transform> m_CustomTransform;
    Timing m_TimingMode = Timing::SpeedBased;
    Engine::AnimationCurve m_SpeedCurve = Engine::AnimationCurve::Constant(0, 1, 1);
    float m_SpeedMultiplier = 1;
    Engine::AnimationCurve m_PositionCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    float m_TotalDuration = 3;
    Rotation m_RotationMode = Rotation::DontRotate;
    Engine::Vector3 m_RotationOffset{0};
    Engine::Ref<Engine::Transform> m_ObjectToLookAt;

private:
    Engine::Ref<Engine::Transform> ChooseTransform() const;
    /// Walks the distance along the path in short steps, stopping at either end.
    void Move(float distance);
    void Turn(Engine::Transform& moved) const;

    Engine::Ref<PlayerController> m_PlayerController;
    Engine::Ref<Map> m_Map;
    Engine::Ref<BezierPath> m_Path;
    Engine::Ref<BezierPathPosition> m_PositionOnPath;
    Engine::Ref<Engine::Transform> m_TargetTransform;
    float m_PlayTime = 0;
    float m_TotalPathLength = 0;
    float m_DistanceFromStart = 0;
};

/// A designer-built effect: a list of clips that play together. It never ends by itself while it has clips; it
/// becomes fadable once by its rule, or when it is stopped.
class AnimClipsEffect : public Engine::Component, public IFadableInGameEffect {
public:
    enum class TimeScale : int32_t { Scaled = 0, Unscaled = 1 };
    enum class Fading : int32_t { TimeBased = 0, FadeWhenAnyFadable = 1, FadeWhenAllFadable = 2 };
    enum class EffectPosition : int32_t { DontChange = 0, SnapOnStart = 1, SnapAlways = 2 };

    static void Describe(Engine::Type<AnimClipsEffect>& type);
    void Construct(Engine::Ref<Engine::Container> container);

    bool isPlaying() const override { return m_IsPlaying; }
    bool isReadyToFade() const override { return m_IsReadyToFade; }
    void StartPlaying() override;
    void StopPlaying() override;
    KELVO_IN_GAME_EFFECT_EVENTS
    Engine::Event<> BecameFadable;

    const std::vector<Engine::Ref<AnimClip>>& clips() const { return m_Clips; }

    std::vector<Engine::Ref<AnimClip>> m_Clips;
    TimeScale m_TimeScale = TimeScale::Scaled;
    Fading m_FadingMode = Fading::TimeBased;
    float m_DelayBeforeFade = 0;
    TimeScale m_FadingTimeScale = TimeScale::Scaled;
    EffectPosition m_EffectPosition = EffectPosition::DontChange;
    Engine::Ref<Engine::Transform> m_TargetToSnapTo;
    bool m_SnapRotation = false;

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void Snap();
    bool ClipsSayFadable() const;
    void BecomeFadable();
    static double Now(TimeScale clock);

    Engine::Ref<Engine::Container> m_DiContainer;
    bool m_IsPlaying = false;
    bool m_IsReadyToFade = false;
    double m_StartTime = 0;
};

inline void Describe(Engine::EnumType<MoveOnPathClip::TransformOption>& type) {
    KELVO_ENUM_VALUES(type, MoveOnPathClip::TransformOption, CustomTransform, Camera, AttackTarget);
}
inline void Describe(Engine::EnumType<MoveOnPathClip::Timing>& type) {
    KELVO_ENUM_VALUES(type, MoveOnPathClip::Timing, SpeedBased, DurationBased);
}
inline void Describe(Engine::EnumType<MoveOnPathClip::Rotation>& type) {
    KELVO_ENUM_VALUES(type, MoveOnPathClip::Rotation, DontRotate, FromCurve, LookAtObject);
}
inline void Describe(Engine::EnumType<AnimClipsEffect::TimeScale>& type) {
    KELVO_ENUM_VALUES(type, AnimClipsEffect::TimeScale, Scaled, Unscaled);
}
inline void Describe(Engine::EnumType<AnimClipsEffect::Fading>& type) {
    KELVO_ENUM_VALUES(type, AnimClipsEffect::Fading, TimeBased, FadeWhenAnyFadable, FadeWhenAllFadable);
}
inline void Describe(Engine::EnumType<AnimClipsEffect::EffectPosition>& type) {
    KELVO_ENUM_VALUES(type, AnimClipsEffect::EffectPosition, DontChange, SnapOnStart, SnapAlways);
}

}  // namespace Kelvo

/*
 * Holds the settings of the three optional motions, the rest state and the running tweens.
 * OnEnable fills the rest state and OnDisable writes it back, so the two belong together as a
 * pair. Update looks only at the wander, since the other two motions loop by themselves.
 */
#pragma once
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Engine {
class RectTransform;
}

namespace Kelvo {

/// An icon's idle life: a slow swell, a sway along a line, or a wander about its place, each optional, on real
/// time, starting after a random delay so that icons side by side do not move as one.
class RandomAnimationsForIconSlow : public Engine::Component {
public:
    static void Describe(Engine::Type<RandomAnimationsForIconSlow>& type) {
        type.Name("Kelvo::RandomAnimationsForIconSlow")
            .Base<Engine::Component>()
            .Field("m_MaxRandomDelay", &RandomAnimationsForIconSlow::m_MaxRandomDelay)
            .Field("m_UseScale", &RandomAnimationsForIconSlow::m_UseScale)
            .Field("m_ScaleTo", &RandomAnimationsForIconSlow::m_ScaleTo)
            .Field("m_ScaleDuration", &RandomAnimationsForIconSlow::m_ScaleDuration)
            .Field("m_UseLineMovement", &RandomAnimationsForIconSlow::m_UseLineMovement)
            .Field("m_LineMovementHorizontal", &RandomAnimationsForIconSlow::m_LineMovementHorizontal)
            .Field("m_LineMovementInvert", &RandomAnimationsForIconSlow::m_LineMovementInvert)
            .Field("m_LineMovementRadius", &RandomAnimationsForIconSlow::m_LineMovementRadius)
            .Field("m_LineMovementDuration", &RandomAnimationsForIconSlow::m_LineMovementDuration)
            .Field("m_UseRandomCircle", &RandomAnimationsForIconSlow::m_UseRandomCircle)
            .Field("m_RandomCircleRadius", &RandomAnimationsForIconSlow::m_RandomCircleRadius)
            .Field("m_RandomCircleDuration", &RandomAnimationsForIconSlow::m_RandomCircleDuration);
    }

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    Engine::Tween MoveTo(Engine::Vector2 end, float duration);
    void Wander(float delay);

    // The upper bound of the random start delay in seconds; at 0 the motions start at once.
    float m_MaxRandomDelay = 0;
    bool m_UseScale = false;
    // A factor on the scale the icon has when enabled, not a scale in itself.
    float m_ScaleTo = 1.2f;
    // Seconds for one way, so a swell and its return take 1.6 s by default.
    float m_ScaleDuration = 0.8f;
    bool m_UseLineMovement = false;
    // False sways along y.
    bool m_LineMovementHorizontal = false;
    bool m_LineMovementInvert = false;
    float m_LineMovementRadius = 40;
    float m_LineMovementDuration = 0.8f;
    bool m_UseRandomCircle = false;
    // The furthest a target may lie from the rest position.
    float m_RandomCircleRadius = 40;
    // Seconds per move whatever its length, so a short move goes more slowly than a long one.
    float m_RandomCircleDuration = 0.8f;

    Engine::Ref<Engine::RectTransform> m_RectTransform;
    // This and the position below hold the icon's own values only once OnEnable has found a rect.
    Engine::Vector3 m_StartScale{1};
    Engine::Vector2 m_DefaultAnchorPosition{0};
    Engine::Tween m_ScaleTween;
    Engine::Tween m_LineTween;
    // Holds one move at a time; when it is no longer active, Update starts the next.
    Engine::Tween m_RandomCircleTween;
};

}  // namespace Kelvo

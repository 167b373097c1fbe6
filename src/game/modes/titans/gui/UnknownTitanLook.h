/*
 * Declares a component that animates itself for as long as it is enabled, with no calls needed
 * from outside. The layout supplies the images, arrows and curves, while the timing is fixed by
 * the constants here. Arrow lists and home lists run in parallel by index.
 */
#pragma once
#include <vector>

#include "engine/core/Curve.h"
#include "engine/core/Vectors.h"
#include "engine/scene/Component.h"
#include "engine/tween/RealTimeTweens.h"

namespace Engine {
class Image;
class RectTransform;
}  // namespace Engine

namespace Kelvo {

/// The search for a titan not out yet: its silhouette swells, two outlines ripple away from it and the arrows on
/// either side sweep outward, over and over, for as long as the look is shown.
class UnknownTitanLook : public Engine::Component {
public:
    static void Describe(Engine::Type<UnknownTitanLook>& type);

    // Times are written as frame counts at 60 a second and turned into seconds: 200 frames make
    // about 3.33 s. The real frame rate does not matter.
    static constexpr float kFrame = 1.f / 60.f;
    static constexpr float kCenterImageTime = 200 * kFrame;
    static constexpr float kSlowOutlineTime = 300 * kFrame;
    static constexpr float kFastOutlineTime = 125 * kFrame;
    static constexpr float kArrowDelay = 40 * kFrame;
    // Extra delay for each further arrow in a list.
    static constexpr float kArrowOffsetTime = 20 * kFrame;
    // A distance in anchored units, not a time.
    static constexpr float kArrowOffset = 30;

    // True from the start of the loops until StopAnimation, provided at least one image or arrow
    // was there to animate.
    bool animating() const { return !m_Tweens.empty(); }

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void StartAnimation();
    void StopAnimation();
    void PlayOutline(Engine::Image* outline, float delay, float time, const Engine::AnimationCurve& scaleCurve,
                     const Engine::AnimationCurve& alphaCurve);
    void PlayArrows(const std::vector<Engine::Ref<Engine::RectTransform>>& arrows,
                    const std::vector<Engine::Vector2>& homes, float offset);
    void RestoreArrows();

    Engine::Ref<Engine::Image> m_CenterImage;
    Engine::Ref<Engine::Image> m_SlowOutline;
    Engine::Ref<Engine::Image> m_FastOutline;
    std::vector<Engine::Ref<Engine::RectTransform>> m_LeftArrows;
    std::vector<Engine::Ref<Engine::RectTransform>> m_RightArrows;
    // The curves default to an ease in and out, so the look also works when the layout sets none.
    Engine::AnimationCurve m_CenterImageCurve = Engine::AnimationCurve::UnitEaseInOut();
    Engine::AnimationCurve m_SlowOutlineScaleCurve = Engine::AnimationCurve::UnitEaseInOut();
    Engine::AnimationCurve m_SlowOutlineAlphaCurve = Engine::AnimationCurve::UnitEaseInOut();
    Engine::AnimationCurve m_FastOutlineScaleCurve = Engine::AnimationCurve::UnitEaseInOut();
    Engine::AnimationCurve m_FastOutlineAlphaCurve = Engine::AnimationCurve::UnitEaseInOut();
    Engine::AnimationCurve m_ArrowCurve = Engine::AnimationCurve::UnitEaseInOut();

    // Filled once in Awake and never changed after, one entry for each arrow, null ones included.
    std::vector<Engine::Vector2> m_LeftHomes;
    std::vector<Engine::Vector2> m_RightHomes;
    Engine::RealTimeTweens m_Tweens;
};

}  // namespace Kelvo

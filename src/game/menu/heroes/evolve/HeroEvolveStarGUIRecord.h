#pragma once
#include <string>
#include <vector>

#include "engine/core/Curve.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/tween/RealTimeTweens.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Image;
}  // namespace Engine

namespace Kelvo {

/// One tier star of the celebrations: it pops in grey, green or lit, and a gained star flares and turns lit.
/// An ascended star is larger and glows.
class HeroEvolveStarGUIRecord : public Engine::Component {
public:
    static void Describe(Engine::Type<HeroEvolveStarGUIRecord>& type);

    static constexpr const char* kStar = "kelvo-menu-survivor-star";
    static constexpr const char* kStarGreen = "kelvo-menu-survivor-star-green";
    static constexpr const char* kStarGray = "kelvo-menu-survivor-star-gray";
    static constexpr const char* kStarAscend = "kelvo-menu-survivor-star-ascend";
    static constexpr const char* kStarAscendNext = "kelvo-menu-survivor-star-ascension-yellow-blue";

    /// State is the star's index minus the hero's tier: 0 is the star an evolve gains, below 0 a star held.
    void Initialize(bool isAscension, int state, float frameDuration);
    void HideEverything();
    void AnimateShow(float delay);
    void AnimateGain(float delay);
    void SetAnimationEndValues();
    void StopAnimations();

    const Engine::Ref<Engine::Image>& starIcon() const { return m_StarIcon; }
    const Engine::Ref<Engine::Image>& effectStarIcon() const { return m_EffectStarIcon; }

protected:
    void OnDestroy() override { StopAnimations(); }
    /// What the star shows once a gain's flare has shrunk.
    virtual void OnGained();
    void SetStar(const std::string& sprite, Engine::Vector2 size);
    void ShowEffect(bool shown);
    Engine::Tween Keep(Engine::Tween tween);
    float F(float frames) const { return frames * m_Dur; }

    Engine::Ref<Engine::Image> m_StarIcon;
    Engine::Ref<Engine::Image> m_AnimationIcon;
    Engine::Ref<Engine::Image> m_AnimationIcon2;
    Engine::Ref<Engine::Image> m_EffectStarIcon;
    float m_EffectStarIconAlpha = 0.5f;
    Engine::AnimationCurve m_StarPopPositionCurve = Engine::AnimationCurve::UnitEaseInOut();
    /// A flash: up and back to nothing.
    Engine::AnimationCurve m_StarAnimationFadeCurve{{{0, 0}, {0.3f, 1}, {1, 0}}};
    Engine::Vector2 m_TierSize{32, 29};
    Engine::Vector2 m_AscendSize{42, 37};

    Engine::RealTimeTweens m_Tweens;
    float m_Dur = 1.f / 60.f;
    /// Whether the effect icon glows with the star: an ascended star's.
    bool m_ShowAscension = false;
};

}  // namespace Kelvo

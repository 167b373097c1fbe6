#pragma once
#include <vector>

#include "engine/core/Curve.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Image;
class RectTransform;
class Text;
}  // namespace Engine

namespace Kelvo {

class Challenge;

/// One line of a mission's challenge list: a star, earned or not, and the challenge's text, with a height that
/// follows the text; the end screens also play a star being earned on it.
class ChallengeGuiRecord : public Engine::Component {
public:
    static constexpr float kMinHeight = 58;
    static constexpr float kMaxHeight = 110;
    static constexpr const char* kStar = "kelvo-menu-challenge-star";
    static constexpr const char* kEmptyStar = "kelvo-menu-challenge-star-empty";

    static void Describe(Engine::Type<ChallengeGuiRecord>& type);

    void Initialize(Engine::Ref<Challenge> challenge);
    Engine::Vector2 size() const;
    void AnimateReceiveStar(float delay, float dur);
    void FinishAnimations();
    /// The record's height for a text of that preferred height.
    static float HeightFor(float textHeight);

protected:
    void OnDestroy() override { FinishAnimations(); }

private:
    Engine::Ref<Engine::RectTransform> m_RectTransform;
    Engine::Ref<Engine::Image> m_Star;
    Engine::Ref<Engine::Text> m_Text;
    Engine::Ref<Engine::Image> m_AnimateStar1;
    Engine::Ref<Engine::Image> m_AnimateStar2;
    Engine::AnimationCurve m_StarAnimationCurve;
    std::vector<Engine::Tween> m_TweenList;
};

}  // namespace Kelvo

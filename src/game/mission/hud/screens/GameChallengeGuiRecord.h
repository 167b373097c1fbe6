#pragma once
#include <vector>

#include "engine/core/Curve.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Image;
class RectTransform;
class Text;
}  // namespace Engine

namespace Kelvo {

class Challenge;

/// One mission challenge in a list: its text beside an empty or a full star, as tall as its text needs.
class GameChallengeGuiRecord : public Engine::Component {
public:
    static constexpr float kMinHeight = 58;
    static constexpr float kMaxHeight = 110;
    static constexpr float kTextMargin = 6;

    static void Describe(Engine::Type<GameChallengeGuiRecord>& type);

    void Initialize(const Engine::Ref<Challenge>& challenge);
    /// Fills (gain) or empties the star over the duration, on the unscaled clock.
    void Animate(bool gain, float duration);
    void StopTween();
    void BeforeDestroy() { StopTween(); }
    Engine::Vector2 size() const;
    /// The row's height for a text of this preferred height.
    static float RowHeight(float preferredTextHeight);

private:
    void OnDestroy() override { StopTween(); }

    Engine::Ref<Engine::RectTransform> m_RectTransform;
    Engine::Ref<Engine::Image> m_EmptyStar;
    Engine::Ref<Engine::Image> m_FullStar;
    Engine::Ref<Engine::Text> m_Text;
    Engine::AnimationCurve m_ScaleCurve = Engine::AnimationCurve::UnitEaseInOut();
    std::vector<Engine::Tween> m_TweenList;
};

}  // namespace Kelvo

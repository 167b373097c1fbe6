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

/// One line of a mission's challenge list in the menus: a star, earned or not, and the challenge's text, as tall
/// as the text needs; and the earned star's animation that end screens play.
class ChallengeGuiRecord : public Engine::Component {
public:
    static constexpr float kMinHeight = 58;
    static constexpr float kMaxHeight = 110;
    static constexpr float kTextMargin = 6;

    static void Describe(Engine::Type<ChallengeGuiRecord>& type) {
        type.Name("Kelvo::ChallengeGuiRecord")
            .Base<Engine::Component>()
            .Field("m_RectTransform", &ChallengeGuiRecord::m_RectTransform)
            .Field("m_Star", &ChallengeGuiRecord::m_Star)
            .Field("m_Text", &ChallengeGuiRecord::m_Text)
            .Field("m_AnimateStar1", &ChallengeGuiRecord::m_AnimateStar1)
            .Field("m_AnimateStar2", &ChallengeGuiRecord::m_AnimateStar2)
            .Field("m_StarAnimationCurve", &ChallengeGuiRecord::m_StarAnimationCurve);
    }
    /// The record's height for a text of this preferred height.
    static float RecordHeight(float preferredTextHeight);

    void Initialize(const Engine::Ref<Challenge>& challenge);
    Engine::Vector2 size() const;
    void AnimateReceiveStar(float delay, float dur);
    void FinishAnimations();

private:
    void OnDestroy() override { FinishAnimations(); }

    Engine::Ref<Engine::RectTransform> m_RectTransform;
    Engine::Ref<Engine::Image> m_Star;
    Engine::Ref<Engine::Text> m_Text;
    Engine::Ref<Engine::Image> m_AnimateStar1;
    Engine::Ref<Engine::Image> m_AnimateStar2;
    /// Eases the outer star's fade: quick at first, settling at the end.
    Engine::AnimationCurve m_StarAnimationCurve{{{0, 0, 0, 2}, {1, 1, 0, 0}}};
    std::vector<Engine::Tween> m_TweenList;
};

}  // namespace Kelvo

#pragma once
#include <string>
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

/// A small label naming one trait of a hero (element, class, faction): an icon, maybe framed, and a short text on a
/// translucent band, with two entrance animations.
class HeroTagRecord : public Engine::Component {
public:
    static void Describe(Engine::Type<HeroTagRecord>& type) {
        type.Name("Kelvo::HeroTagRecord")
            .Base<Engine::Component>()
            .Field("m_Border", &HeroTagRecord::m_Border)
            .Field("m_Icon", &HeroTagRecord::m_Icon)
            .Field("m_TagText", &HeroTagRecord::m_TagText)
            .Field("m_RectTransform", &HeroTagRecord::m_RectTransform)
            .Field("m_TextBackground", &HeroTagRecord::m_TextBackground)
            .Field("m_Flash", &HeroTagRecord::m_Flash)
            .Field("m_HopAnimationCurve", &HeroTagRecord::m_HopAnimationCurve);
    }
    static constexpr float kBandAlpha = 0.25f;

    void Initialize(Engine::Color color, const std::string& sprite, const std::string& text, bool showBorder);
    void HideEverything();
    /// The tag's horizontal anchors become `startOffset` and `startOffset` + 1.
    void Offset(float startOffset);
    /// Times in units of `dur` seconds after `delay`: the text slides in, then the flash and the icon's pop.
    void Animate(float dur, float delay);
    /// Fades in and slides the whole tag through three offsets; the slide is not stopped by `StopAnimations`.
    void AnimateSimple(float frame, float alphaDur, float offsetDur1, float offsetDur2, float offsetStart,
                       float offsetMiddle, float offsetEnd);
    void StopAnimations();
    void ShowEnd();

private:
    void SetInnerAnchors(float left, float right);
    void PopIn(const Engine::Ref<Engine::Image>& image, float dur, float delay);
    Engine::Tween FadeTo(const Engine::Ref<Engine::Image>& image, float alpha, float duration, float delay);
    Engine::Tween FadeTo(const Engine::Ref<Engine::Text>& text, float alpha, float duration, float delay);
    Engine::Tween SlideOffset(float from, float to, float duration);

    Engine::Ref<Engine::Image> m_Border;
    Engine::Ref<Engine::Image> m_Icon;
    Engine::Ref<Engine::Text> m_TagText;
    Engine::Ref<Engine::RectTransform> m_RectTransform;
    Engine::Ref<Engine::Image> m_TextBackground;
    Engine::Ref<Engine::Image> m_Flash;
    Engine::AnimationCurve m_HopAnimationCurve = Engine::AnimationCurve::UnitEaseInOut();
    std::vector<Engine::Tween> m_TweenList;
};

}  // namespace Kelvo

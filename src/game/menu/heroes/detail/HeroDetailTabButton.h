#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"
#include "framework/gui/tabs/GUITabButton.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Kelvo {

/// A tab button of the hero detail dialog: the open tab's label lights up over a full ground with a glow.
class HeroDetailTabButton : public Tarnwick::Core::GUITabButton {
public:
    static void Describe(Engine::Type<HeroDetailTabButton>& type) {
        type.Name("Kelvo::HeroDetailTabButton")
            .Base<Tarnwick::Core::GUITabButton>()
            .Field("m_Background", &HeroDetailTabButton::m_Background)
            .Field("m_Glow", &HeroDetailTabButton::m_Glow)
            .Field("m_Text", &HeroDetailTabButton::m_Text)
            .Field("m_ActiveTextColor", &HeroDetailTabButton::m_ActiveTextColor);
    }
    void Initialize(bool animate, bool isHighlighted, float duration) override;

private:
    void OnDestroy() override;
    void Stop();

    Engine::Ref<Engine::Image> m_Background;
    Engine::Ref<Engine::Image> m_Glow;
    Engine::Ref<Engine::Text> m_Text;
    Engine::Color m_ActiveTextColor{0.99f, 0.91f, 0.01f, 1};
    std::vector<Engine::Tween> m_Tweens;
};

}  // namespace Kelvo

#pragma once
#include <string>

#include "engine/scene/Component.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Kelvo {

/// A title on a three-piece background that stretches with the text.
class TitleWithBackgroundGUI : public Engine::Component {
public:
    static void Describe(Engine::Type<TitleWithBackgroundGUI>& type) {
        type.Name("Kelvo::TitleWithBackgroundGUI")
            .Base<Engine::Component>()
            .Field("m_LeftTitleBackground", &TitleWithBackgroundGUI::m_LeftTitleBackground)
            .Field("m_MiddleTitleBackground", &TitleWithBackgroundGUI::m_MiddleTitleBackground)
            .Field("m_RightTitleBackground", &TitleWithBackgroundGUI::m_RightTitleBackground)
            .Field("m_TitleText", &TitleWithBackgroundGUI::m_TitleText);
    }
    /// The room left on each side of the text, together.
    static constexpr float kPadding = 60;

    void SetTitle(std::string title);

private:
    Engine::Ref<Engine::Image> m_LeftTitleBackground;
    Engine::Ref<Engine::Image> m_MiddleTitleBackground;
    Engine::Ref<Engine::Image> m_RightTitleBackground;
    Engine::Ref<Engine::Text> m_TitleText;
};

}  // namespace Kelvo

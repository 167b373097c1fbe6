/*
 * Declares a component that is handed a text through SetText and answers with a size, working from
 * a rectangle, a text and three whole-number limits that Describe registers by name.
 */
#pragma once
#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {
class RectTransform;
class Text;
}  // namespace Engine

namespace Kelvo {

/// A frame that fits its text, between a least and a greatest width.
class ScaledTextRectTransform : public Engine::Component {
public:
    static void Describe(Engine::Type<ScaledTextRectTransform>& type) {
        type.Name("Kelvo::ScaledTextRectTransform")
            .Base<Engine::Component>()
            .Field("m_RectTransform", &ScaledTextRectTransform::m_RectTransform)
            .Field("m_Text", &ScaledTextRectTransform::m_Text)
            .Field("m_MinimalWidth", &ScaledTextRectTransform::m_MinimalWidth)
            .Field("m_MaximalWidth", &ScaledTextRectTransform::m_MaximalWidth)
            .Field("m_MinimalSidesOffset", &ScaledTextRectTransform::m_MinimalSidesOffset);
    }
    void SetText(std::string text);
    Engine::Vector2 size() const;

private:
    Engine::Ref<Engine::RectTransform> m_RectTransform;
    Engine::Ref<Engine::Text> m_Text;
    // The limits stay at zero unless they are set through the fields listed in Describe. They are
    // listed there by string, so renaming a member leaves its registered name as it was.
    int m_MinimalWidth = 0;
    int m_MaximalWidth = 0;
    int m_MinimalSidesOffset = 0;
};

}  // namespace Kelvo

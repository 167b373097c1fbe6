#pragma once
#include <string>

#include "engine/scene/Component.h"

namespace Engine {
class Image;
class RectTransform;
class Text;
}  // namespace Engine

namespace Kelvo {

/// A text on a header image that widens with it, between a least width and the room its base leaves.
class ScaledTextImageBackground : public Engine::Component {
public:
    static void Describe(Engine::Type<ScaledTextImageBackground>& type) {
        type.Name("Kelvo::ScaledTextImageBackground")
            .Base<Engine::Component>()
            .Field("m_BaseRectTransform", &ScaledTextImageBackground::m_BaseRectTransform)
            .Field("m_HeaderImage", &ScaledTextImageBackground::m_HeaderImage)
            .Field("m_Text", &ScaledTextImageBackground::m_Text)
            .Field("m_MinimalSidesWidth", &ScaledTextImageBackground::m_MinimalSidesWidth)
            .Field("m_MinimalSidesOffset", &ScaledTextImageBackground::m_MinimalSidesOffset)
            .Field("m_MinimalHeaderWidth", &ScaledTextImageBackground::m_MinimalHeaderWidth);
    }
    void SetText(std::string text);

private:
    Engine::Ref<Engine::RectTransform> m_BaseRectTransform;
    Engine::Ref<Engine::Image> m_HeaderImage;
    Engine::Ref<Engine::Text> m_Text;
    int m_MinimalSidesWidth = 0;
    int m_MinimalSidesOffset = 0;
    int m_MinimalHeaderWidth = 0;
};

}  // namespace Kelvo

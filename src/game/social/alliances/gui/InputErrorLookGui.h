#pragma once
#include <string>

#include "engine/scene/Component.h"

namespace Engine {
class Image;
class RectTransform;
class Text;
}  // namespace Engine

namespace Kelvo {

/// The error look of a text input: a border around the input and a box under it with the error, as wide as the
/// text needs up to a limit. Both show only while there is an error.
class InputErrorLookGui : public Engine::Component {
public:
    static void Describe(Engine::Type<InputErrorLookGui>& type);
    void Initialize(const std::string& errorText);

private:
    Engine::Ref<Engine::Image> m_InputBorder;
    Engine::Ref<Engine::RectTransform> m_InputErrorRectTransform;
    Engine::Ref<Engine::Text> m_InputErrorText;
    float m_MaxWidth = 600;
};

}  // namespace Kelvo

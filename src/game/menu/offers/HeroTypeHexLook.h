#pragma once
#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {
class Image;
class RectTransform;
}  // namespace Engine

namespace Kelvo {

/// The hexagonal type badge of the hero offers: an icon of the hero's element, weapon type or faction in a border
/// of the offer's colour, set to the side of the hero it belongs to.
class HeroTypeHexLook : public Engine::Component {
public:
    static void Describe(Engine::Type<HeroTypeHexLook>& type);
    static constexpr float kSideX = 194;

    void Initialize(Engine::Color color, const std::string& spriteName);
    void SetPosition(bool isRight);

private:
    Engine::Ref<Engine::RectTransform> m_RectTransform;
    Engine::Ref<Engine::Image> m_Border;
    Engine::Ref<Engine::Image> m_Icon;
};

}  // namespace Kelvo

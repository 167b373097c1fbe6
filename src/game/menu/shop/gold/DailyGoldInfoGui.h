#pragma once
#include <string>

#include "engine/scene/Component.h"

namespace Engine {
class Image;
class RectTransform;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class LocalizationModule;
}

namespace Kelvo {

/// One line of a daily-gold plan's offer, its text centred with a gold icon: the gold tab's daily-gold card and
/// the menu's daily-gold widget show it.
class DailyGoldInfoGui : public Engine::Component {
public:
    static void Describe(Engine::Type<DailyGoldInfoGui>& type);

    void Initialize(const std::string& text, Tarnwick::Core::LocalizationModule& localization);
    const Engine::Ref<Engine::RectTransform>& rectTransform() const { return m_RectTransform; }

private:
    Engine::Ref<Engine::RectTransform> m_RectTransform;
    Engine::Ref<Engine::Image> m_GoldIcon;
    Engine::Ref<Engine::Text> m_OfferText;
};

}  // namespace Kelvo

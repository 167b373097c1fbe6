#pragma once
#include "engine/scene/Component.h"

namespace Engine {
class CanvasGroup;
class Image;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class LocalizationModule;
}

namespace Kelvo {

/// The extra value of an offer, "+150%", on a sticker coloured along the value gradient: from 100 % at its start to
/// 300 % at its end.
class ValueStickerInOfferGui : public Engine::Component {
public:
    static void Describe(Engine::Type<ValueStickerInOfferGui>& type) {
        type.Name("Kelvo::ValueStickerInOfferGui")
            .Base<Engine::Component>()
            .Field("canvasGroup", &ValueStickerInOfferGui::canvasGroup)
            .Field("m_Background", &ValueStickerInOfferGui::m_Background)
            .Field("m_Text", &ValueStickerInOfferGui::m_Text);
    }
    static constexpr float MIN = 100;
    static constexpr float MAX = 300;

    void Initialize(int valuePercent, const Tarnwick::Core::LocalizationModule& localization);
    static float GetProgress(float value);

    Engine::Ref<Engine::CanvasGroup> canvasGroup;

private:
    Engine::Ref<Engine::Image> m_Background;
    Engine::Ref<Engine::Text> m_Text;
};

}  // namespace Kelvo

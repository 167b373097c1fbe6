#pragma once
#include <cstdint>
#include <string>

#include "engine/scene/Component.h"
#include "game/menu/offers/OfferCountdown.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace Kelvo {

class OffersGuiManager;
class Sunburst;
class ValueStickerInOfferGui;
namespace Offers {
class Offer;
}

/// One running offer in the shop's offers tab: its name, the time it has left, its value and its price; a touch
/// opens its dialog with the close control at once.
class OfferRecord : public Engine::Component {
public:
    static void Describe(Engine::Type<OfferRecord>& type);
    void Construct(Engine::Ref<OffersGuiManager> offersGuiManager);

    void Initialize(Engine::Ref<Offers::Offer> offer, bool showOfferNotification);
    void BeforeHide();
    const Engine::Ref<Offers::Offer>& offer() const { return m_Offer; }

private:
    void Update() override;
    void UpdateTime(int32_t remainingSeconds, bool forced);
    void InitializeLook();
    void InitializePrice();
    void OnButtonClicked();

    Engine::Ref<Engine::Button> m_Button;
    Engine::Ref<Engine::Image> m_PackBackground;
    Engine::Ref<Engine::Image> m_GradientBackground;
    Engine::Ref<Engine::Image> m_Stripe;
    Engine::Ref<Sunburst> m_Sunburst;
    Engine::Ref<Engine::Text> m_OfferName;
    Engine::Ref<Engine::Text> m_OfferEndTime;
    Engine::Ref<Engine::GameObject> m_Badge;
    Engine::Ref<ValueStickerInOfferGui> m_ValueSticker;
    Engine::Ref<Engine::Text> m_Price;
    Engine::Ref<Engine::GameObject> m_GoldIcon;
    Engine::Ref<Engine::GameObject> m_PriceLoading;

    Engine::Ref<OffersGuiManager> m_OffersGuiManager;
    Engine::Ref<Offers::Offer> m_Offer;
    bool m_IsActive = false;
    bool m_Connected = false;
    std::string m_LayoutBackground;
    OfferCountdown m_Countdown{"ID_OfferRecordEndsIn"};
};

}  // namespace Kelvo

#pragma once
#include <cstdint>
#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/WidgetNames.h"
#include "game/menu/offers/OfferCountdown.h"

namespace Kelvo {

class GuiNotification;
class GuiNotificationManager;
class OffersGuiManager;
class Sunburst;
class ValueStickerInOfferGui;
namespace Offers {
class Offer;
}

/// One running offer in the shop's offers tab: its name, the time it has left, its value, the marks of a one-time
/// offer, of an event's heroes and of an offer that ends the ads, and its price, free or cut from an earlier one; a
/// touch opens its dialog with the close control at once.
class OfferRecord : public Engine::Component {
public:
    static void Describe(Engine::Type<OfferRecord>& type);
    void Construct(Engine::Ref<OffersGuiManager> offersGuiManager,
                   Engine::Optional<Engine::Ref<GuiNotificationManager>> notifications);

    void Initialize(Engine::Ref<Offers::Offer> offer, bool showOfferNotification);
    void BeforeHide();
    const Engine::Ref<Offers::Offer>& offer() const { return m_Offer; }

private:
    void Update() override;
    void UpdateTime(int32_t remainingSeconds, bool forced);
    void InitializeLook();
    void InitializeMarks();
    void InitializePrice();
    void InitializeDiscount();
    void ShowBadge();
    void OnUpdateNotification(Engine::Ref<GuiNotification> notification);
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
    Engine::Ref<Engine::GameObject> m_OneTimeOfferLabel;
    Engine::Ref<Engine::GameObject> m_EventHeroesPart;
    Engine::Ref<Engine::Image> m_EventHeroesIcon;
    Engine::Ref<Engine::Text> m_EventHeroesText;
    Engine::Ref<Engine::GameObject> m_NoAdsBanner;
    Engine::Ref<Engine::GameObject> m_DiscountPart;
    Engine::Ref<Engine::Text> m_PreviousPrice;
    Engine::Ref<Engine::GameObject> m_PreviousPriceIcon;
    Engine::Ref<Engine::Image> m_Slash;

    Engine::Ref<OffersGuiManager> m_OffersGuiManager;
    Engine::Ref<GuiNotificationManager> m_Notifications;
    Engine::Ref<Offers::Offer> m_Offer;
    bool m_ShowOfferNotification = false;
    bool m_IsActive = false;
    bool m_Connected = false;
    std::string m_LayoutBackground;
    OfferCountdown m_Countdown{"ID_OfferRecordEndsIn"};
};

}  // namespace Kelvo

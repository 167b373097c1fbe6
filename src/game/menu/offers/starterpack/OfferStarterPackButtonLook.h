#pragma once
#include <vector>

#include "engine/scene/Component.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class LocalizationModule;
}

namespace Kelvo {

namespace Offers {
class StoreOffer;
}

/// The buy button of one side of a hero offer with two products: gold for the exclusive side, azure for the basic
/// one, the store's price once known, the discount against the earlier price and the VIP points it brings.
class OfferStarterPackButtonLook : public Engine::Component {
public:
    static void Describe(Engine::Type<OfferStarterPackButtonLook>& type);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization);

    /// The look of the product the store offer sells as `store` (0 or 1); a product no longer for sale shows no
    /// price.
    void Initialize(const Offers::StoreOffer& storeOffer, bool isValueLook, bool isExclusive, int store = 0);
    const Engine::Ref<Engine::Button>& button() const { return m_Button; }

private:
    void InitializeColors(bool isExclusive);
    void InitializePrice(const Offers::StoreOffer& storeOffer, int store);
    void InitializeDiscount(const Offers::StoreOffer& storeOffer, bool isValueLook, int store);
    void InitializeVip(int32_t vipPoints);

    Engine::Ref<Engine::Button> m_Button;
    Engine::Ref<Engine::Text> m_VipGetText;
    Engine::Ref<Engine::Image> m_VipPointsIcon;
    Engine::Ref<Engine::Text> m_VipPointsText;
    Engine::Ref<Engine::Text> m_PackPrice;
    Engine::Ref<Engine::GameObject> m_LoadingPrice;
    Engine::Ref<Engine::GameObject> m_BottomPart;
    Engine::Ref<Engine::Image> m_ButtonBackground;
    Engine::Ref<Engine::Image> m_BottomBackground;
    std::vector<Engine::Ref<Engine::Image>> m_Glows;
    Engine::Ref<Engine::GameObject> m_OffPart;
    Engine::Ref<Engine::Text> m_OfferOff;
    Engine::Ref<Engine::Text> m_OfferPreviousPrice;
    Engine::Ref<Engine::Image> m_OfferPreviousPriceSlash;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
};

}  // namespace Kelvo

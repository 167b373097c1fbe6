/*
 * Fills a buy button from a store offer: colours, price, discount and VIP points. A caller runs
 * Initialize, which takes the offer through four steps that do not depend on each other, so it can
 * run again whenever the prices or the sale state change. Nothing of the offer is kept between
 * calls; the component holds just its widgets and the localization module. The colour, price and
 * VIP steps skip widgets that are not set.
 */
#include "game/menu/offers/starterpack/OfferStarterPackButtonLook.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/tools/GuiTools.h"
#include "game/liveops/offers/StoreOffer.h"
#include "game/menu/offers/OfferBuying.h"
#include "game/menu/presets/KelvoColors.h"

namespace Kelvo {

KELVO_REGISTER(OfferStarterPackButtonLook);

using Tarnwick::Core::NumberFormatting;

void OfferStarterPackButtonLook::Describe(Engine::Type<OfferStarterPackButtonLook>& type) {
    using L = OfferStarterPackButtonLook;
    // m_Localization has no entry here, as Construct supplies it.
    type.Name("Kelvo::OfferStarterPackButtonLook")
        .Base<Engine::Component>()
        .Field("m_Button", &L::m_Button)
        .Field("m_VipGetText", &L::m_VipGetText)
        .Field("m_VipPointsIcon", &L::m_VipPointsIcon)
        .Field("m_VipPointsText", &L::m_VipPointsText)
        .Field("m_PackPrice", &L::m_PackPrice)
        .Field("m_LoadingPrice", &L::m_LoadingPrice)
        .Field("m_BottomPart", &L::m_BottomPart)
        .Field("m_ButtonBackground", &L::m_ButtonBackground)
        .Field("m_BottomBackground", &L::m_BottomBackground)
        .Field("m_Glows", &L::m_Glows)
        .Field("m_OffPart", &L::m_OffPart)
        .Field("m_OfferOff", &L::m_OfferOff)
        .Field("m_OfferPreviousPrice", &L::m_OfferPreviousPrice)
        .Field("m_OfferPreviousPriceSlash", &L::m_OfferPreviousPriceSlash);
}

void OfferStarterPackButtonLook::Construct(
    Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization) {
    // The module is optional: without it the price is still written, but the VIP line stays as it
    // was.
    m_Localization = std::move(localization.value);
}

void OfferStarterPackButtonLook::Initialize(const Offers::StoreOffer& storeOffer, bool isValueLook, bool isExclusive,
                                            int store) {
    InitializeColors(isExclusive);
    InitializePrice(storeOffer, store);
    InitializeDiscount(storeOffer, isValueLook, store);
    // Store 0 reads the first product's numbers and any other value the second's, here as in the
    // price and discount steps.
    InitializeVip(store == 0 ? storeOffer.vipAmount() : storeOffer.vipAmount2());
}

void OfferStarterPackButtonLook::InitializeColors(bool isExclusive) {
    const Engine::Color color = isExclusive ? KelvoColors::yellowStarter() : KelvoColors::azure();
    if (m_ButtonBackground)
        m_ButtonBackground->SetSprite(isExclusive ? "kelvo-menu-offers-starter-button-yellow"
                                                  : "kelvo-menu-survivor-detail-ability-button");
    if (m_BottomBackground)
        m_BottomBackground->SetSprite(isExclusive ? "kelvo-menu-offers-price-background-starter"
                                                  : "kelvo-menu-offers-price-background");
    if (m_OfferPreviousPriceSlash) m_OfferPreviousPriceSlash->SetColor(color);
    // A glow takes the side's colour but keeps its own alpha: one set to 0.3 stays at 0.3.
    for (const auto& glow : m_Glows)
        if (glow) glow->SetColor(color.WithAlpha(glow->alpha()));
}

void OfferStarterPackButtonLook::InitializePrice(const Offers::StoreOffer& storeOffer, int store) {
    const bool canBuy = storeOffer.canBuyOffer();
    const bool loaded = storeOffer.isProductInfoLoaded();
    // Three states come out of the two flags: not for sale gives no price and no loading sign, for
    // sale without product info gives the loading sign alone, and for sale with it gives the
    // price.
    std::string price =
        canBuy && loaded ? (store == 0 ? storeOffer.formattedPrice() : storeOffer.formattedPrice2()) : std::string();
    if (!price.empty() && m_Localization) m_Localization->RequestSystemText(price);
    if (m_PackPrice) m_PackPrice->SetText(price);
    if (m_LoadingPrice) m_LoadingPrice->SetActive(canBuy && !loaded);
}

void OfferStarterPackButtonLook::InitializeDiscount(const Offers::StoreOffer& storeOffer, bool isValueLook, int store) {
    const bool canBuy = storeOffer.canBuyOffer();
    const float discount = store == 0 ? storeOffer.discount() : storeOffer.discount2();
    // The value look suppresses even a positive discount.
    const bool discounted = discount > 0 && !isValueLook;
    // The bottom part also shows for a product that can't be bought, while the discount inside
    // needs canBuy too. With a discount of 30 and no value look, a product for sale shows both;
    // once it can't be bought, the part stays and the discount goes.
    if (m_BottomPart) m_BottomPart->SetActive(discounted || !canBuy);
    OfferBuying::ShowDiscount(
        {m_OffPart, m_OfferOff, m_OfferPreviousPrice, m_OfferPreviousPriceSlash}, canBuy && discounted, discount,
        store == 0 ? storeOffer.previousFormattedPrice() : storeOffer.previousFormattedPrice2(), m_Localization.get());
}

void OfferStarterPackButtonLook::InitializeVip(int32_t vipPoints) {
    // The helper takes the three widgets by reference, so one missing piece skips the whole line.
    if (!m_VipGetText || !m_VipPointsIcon || !m_VipPointsText || !m_Localization) return;
    Tarnwick::Core::GuiTools::CenterTextWithIconInside(*m_VipGetText, *m_VipPointsIcon, *m_VipPointsText,
                                                       m_Localization->Localize("ID_GetVipPointsX"),
                                                       NumberFormatting::Format(vipPoints), 8, 0);
}

}  // namespace Kelvo

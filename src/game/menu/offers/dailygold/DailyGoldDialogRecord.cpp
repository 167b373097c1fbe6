/*
 * Fills a plan card from one offer: the look is picked first, then the texts and icons are set,
 * and last the VIP row and the price. Initialize can be called again on the same card, for
 * instance when prices arrive, and it sets each part anew. Parts that are not set are skipped one
 * by one, except in the VIP row, which needs all three of its parts.
 */
#include "game/menu/offers/dailygold/DailyGoldDialogRecord.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiParticles.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/tools/GuiTools.h"
#include "game/liveops/dailygold/DailyGoldOffer.h"
#include "game/menu/heroes/cards/BigCards.h"
#include "game/menu/presets/KelvoColors.h"

namespace Kelvo {

KELVO_REGISTER(DailyGoldDialogRecord);

namespace {
using Format = Tarnwick::Core::NumberFormatting;
constexpr float kGoldGap = 8;

// Moves the element sideways only; its height in the layout stays as it was.
void SetX(Engine::RectTransform& rect, float x) { rect.SetAnchoredPosition({x, rect.anchoredPosition().y}); }
}  // namespace

void DailyGoldDialogRecord::Describe(Engine::Type<DailyGoldDialogRecord>& type) {
    using R = DailyGoldDialogRecord;
    type.Name("Kelvo::DailyGoldDialogRecord")
        .Base<Engine::Component>()
        .Field("m_TypeIcon", &R::m_TypeIcon)
        .Field("m_Title", &R::m_Title)
        .Field("m_TopGoldIcon", &R::m_TopGoldIcon)
        .Field("m_TopGoldValue", &R::m_TopGoldValue)
        .Field("m_SavePercent", &R::m_SavePercent)
        .Field("m_MiddleBorder", &R::m_MiddleBorder)
        .Field("m_DotParticle", &R::m_DotParticle)
        .Field("m_MiddleGoldIcon", &R::m_MiddleGoldIcon)
        .Field("m_MiddleGoldValue", &R::m_MiddleGoldValue)
        .Field("m_VipText", &R::m_VipText)
        .Field("m_VipIcon", &R::m_VipIcon)
        .Field("m_VipValue", &R::m_VipValue)
        .Field("m_Button", &R::m_Button)
        .Field("m_PriceText", &R::m_PriceText)
        .Field("m_LoadingPrice", &R::m_LoadingPrice);
}

void DailyGoldDialogRecord::Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization) {
    m_Localization = std::move(localization.value);
}

// Without localization the card is left untouched. SetVipLine and SetPrice use m_Localization
// unchecked and rely on this test, so they should be called only from here.
void DailyGoldDialogRecord::Initialize(const DailyGoldOffer& offer, bool goldLook) {
    if (!m_Localization) return;
    const Engine::Color color = goldLook ? KelvoColors::goldDailyGold() : KelvoColors::greenDailyGold();
    // The same colour in text form, passed as an argument into the localised gold lines, so that
    // part of a line can take the card's colour.
    const std::string& colorText = goldLook ? KelvoColors::goldDailyGoldString() : KelvoColors::greenDailyGoldString();
    if (m_TypeIcon)
        m_TypeIcon->SetSprite(goldLook ? "kelvo-menu-daily-gold-calendar-gold"
                                       : "kelvo-menu-daily-gold-calendar-green");
    if (m_Title) {
        m_Title->SetColor(color);
        m_Title->SetText(m_Localization->LocalizeFormat("ID_XDayPlan", {offer.days()}));
    }
    if (m_MiddleBorder) m_MiddleBorder->SetColor(color);
    TintWithOwnMaterial(m_DotParticle, color);
    if (m_TopGoldIcon && m_TopGoldValue)
        Tarnwick::Core::GuiTools::CenterIconAndAmount(
            *m_TopGoldIcon, *m_TopGoldValue,
            m_Localization->LocalizeFormat("ID_XPerDayForYDays",
                                           {Format::Format(offer.gold()), colorText, offer.days()}),
            kGoldGap);
    if (m_SavePercent) m_SavePercent->SetText(Format::FormatPercent(offer.save()));
    if (m_MiddleGoldIcon && m_MiddleGoldValue)
        Tarnwick::Core::GuiTools::CenterIconAndAmount(
            *m_MiddleGoldIcon, *m_MiddleGoldValue,
            m_Localization->LocalizeFormat("ID_XInTotal", {Format::Format(offer.totalGold()), colorText}), kGoldGap);
    SetVipLine(offer);
    SetPrice(offer);
}

// Centres text, icon and value as one row around x = 0, given that the text is placed by its right
// edge and the value by its left.
void DailyGoldDialogRecord::SetVipLine(const DailyGoldOffer& offer) {
    if (!m_VipText || !m_VipValue || !m_VipIcon) return;
    // Both texts are set before they are measured, as the preferred widths depend on their
    // content.
    m_VipText->SetText(m_Localization->Localize("ID_GetVipPoints"));
    m_VipValue->SetText(Format::FormatSigned(offer.vipPoints()));
    const float textWidth = m_VipText->preferredWidth(), valueWidth = m_VipValue->preferredWidth();
    // With a text 200 wide and a value 100 wide the row is 200 + 63 + 100 = 363. The text's x is
    // 200 - 181.5 = 18.5, the icon's 60.5 and the value's 81.5, so the row runs from -181.5 to
    // 181.5. kRowExtra must stay the sum of kIconGap and kValueGap, or the row is no longer
    // centred.
    const float x = textWidth - (textWidth + kRowExtra + valueWidth) / 2 + kIconGap;
    SetX(*m_VipText->GetComponent<Engine::RectTransform>(), x - kIconGap);
    SetX(*m_VipIcon, x);
    SetX(*m_VipValue->GetComponent<Engine::RectTransform>(), x + kValueGap);
}

// Shows either the loading sign or the price. Until the product info is there the price text is
// cleared, so a reused card keeps no old price.
void DailyGoldDialogRecord::SetPrice(const DailyGoldOffer& offer) {
    const bool loaded = offer.isProductInfoLoaded();
    if (m_LoadingPrice) m_LoadingPrice->SetActive(!loaded);
    const std::string price = loaded ? offer.formattedPrice() : std::string();
    if (!price.empty()) m_Localization->RequestSystemText(price);
    if (m_PriceText) m_PriceText->SetText(price);
}

}  // namespace Kelvo

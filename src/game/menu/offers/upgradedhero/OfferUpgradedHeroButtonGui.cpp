/*
 * Writes the unlock header of one buy button and leaves the rest to a shared look, whose button it
 * hands on to callers. Offer index 1 alone selects the upgraded wording and the look's upgraded
 * flag.
 */
#include "game/menu/offers/upgradedhero/OfferUpgradedHeroButtonGui.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "game/liveops/offers/StoreOffer.h"
#include "game/menu/offers/starterpack/OfferStarterPackButtonLook.h"
#include "game/model/heroes/Hero.h"

namespace Kelvo {

KELVO_REGISTER(OfferUpgradedHeroButtonGui);

void OfferUpgradedHeroButtonGui::Describe(Engine::Type<OfferUpgradedHeroButtonGui>& type) {
    type.Name("Kelvo::OfferUpgradedHeroButtonGui")
        .Base<Engine::Component>()
        .Field("m_HeaderText", &OfferUpgradedHeroButtonGui::m_HeaderText)
        .Field("m_Look", &OfferUpgradedHeroButtonGui::m_Look);
}

void OfferUpgradedHeroButtonGui::Construct(
    Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization) {
    m_Localization = std::move(localization.value);
}

void OfferUpgradedHeroButtonGui::Initialize(const Offers::StoreOffer& storeOffer, int offerIndex, const Hero& hero,
                                            int32_t upgradeLevel, bool isValueLook) {
    const bool upgraded = offerIndex == 1;
    if (m_Look) m_Look->Initialize(storeOffer, isValueLook, upgraded, offerIndex);
    // The look is set up before this test, so a missing header or localization costs only the
    // text.
    if (!m_HeaderText || !m_Localization) return;
    // Index 1 with upgradeLevel 5 fills the format with the hero's name and "5"; index 0 passes
    // the name alone and does not use the level.
    m_HeaderText->SetText(
        upgraded ? m_Localization->LocalizeFormat("ID_UnlockHeroXUpgradedToY",
                                                  {hero.name(), Tarnwick::Core::NumberFormatting::Format(upgradeLevel)})
                 : m_Localization->LocalizeFormat("ID_UnlockHeroX", {hero.name()}));
}

// Null when no look is set, so a caller must test the result before adding a click handler.
Engine::Ref<Engine::Button> OfferUpgradedHeroButtonGui::button() const {
    return m_Look ? m_Look->button() : Engine::Ref<Engine::Button>();
}

}  // namespace Kelvo

/*
 * Dresses an offer dialog's backdrop in the colours and switches that the offer supplies. Apply
 * does it in one pass, skips whatever part the dialog's layout leaves unset, and keeps nothing of
 * the offer afterwards. The dots' colour is made fully opaque, whatever alpha the offer gives it.
 */
#include "game/menu/offers/OfferDialogLook.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiParticles.h"
#include "game/liveops/offers/kinds/Offer.h"
#include "game/menu/heroes/cards/BigCards.h"
#include "game/menu/widgets/Sunburst.h"

namespace Kelvo {

KELVO_REGISTER(OfferDialogLook);

void OfferDialogLook::Describe(Engine::Type<OfferDialogLook>& type) {
    type.Name("Kelvo::OfferDialogLook")
        .Base<Engine::Component>()
        .Field("m_OfferBackground", &OfferDialogLook::m_OfferBackground)
        .Field("m_OfferArrows", &OfferDialogLook::m_OfferArrows)
        .Field("m_Sunburst", &OfferDialogLook::m_Sunburst)
        .Field("m_DotParticle", &OfferDialogLook::m_DotParticle)
        .Field("m_NoAdsBanner", &OfferDialogLook::m_NoAdsBanner);
}

void OfferDialogLook::Apply(const Offers::Offer& offer) {
    const Engine::Color background = offer.backgroundColor();
    if (m_OfferBackground) m_OfferBackground->SetColor(background);
    // Arrows take the backdrop's own colour. Each is switched on or off outright, so one hidden
    // for an earlier offer comes back for the next.
    for (const auto& arrow : m_OfferArrows) {
        if (!arrow) continue;
        arrow->SetColor(background);
        arrow->gameObject().SetActive(offer.backgroundArrows());
    }
    if (m_Sunburst) m_Sunburst->SetColor(offer.sunburstDialogColor());
    // A material of the dots' own, so that the other dialogs' dots keep their colour.
    TintWithOwnMaterial(m_DotParticle, offer.particleDialogColor().WithAlpha(1));
    // Set both ways, so a banner shown for one offer does not linger on another.
    if (m_NoAdsBanner) m_NoAdsBanner->SetActive(offer.showNoAdsBanner());
}

}  // namespace Kelvo

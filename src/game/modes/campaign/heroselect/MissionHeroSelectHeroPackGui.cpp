/*
 * Fills one tile with the hero of an offer and opens that offer's pack when the button is tapped.
 * `Initialize` does the whole fill: it checks its input, stores the offer, colours the tile, and
 * sets picture, name, stars and tags. The stored offer links the fill to the tap, since
 * `OnGetItClicked` passes it to the offers manager. The click is connected by a fill and dropped
 * by `OnDisable`, so a tile that was disabled needs another `Initialize` before its button
 * answers.
 */
#include "game/modes/campaign/heroselect/MissionHeroSelectHeroPackGui.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/liveops/offers/StoreOffer.h"
#include "game/liveops/offers/kinds/HeroOffer.h"
#include "game/menu/heroes/cards/SmallCards.h"
#include "game/menu/heroes/records/HeroStarRecord.h"
#include "game/menu/heroes/records/HeroTagRecord.h"
#include "game/menu/heroes/upgrade/HeroInformationGui.h"
#include "game/menu/offers/OffersGuiManager.h"
#include "game/model/heroes/Hero.h"

namespace Kelvo {

KELVO_REGISTER(MissionHeroSelectHeroPackGui);

void MissionHeroSelectHeroPackGui::Describe(Engine::Type<MissionHeroSelectHeroPackGui>& type) {
    using T = MissionHeroSelectHeroPackGui;
    type.Name("Kelvo::MissionHeroSelectHeroPackGui")
        .Base<Engine::Component>()
        .Field("m_ColorBorder", &T::m_ColorBorder)
        .Field("m_HeroGlow", &T::m_HeroGlow)
        .Field("m_MiddleGlow", &T::m_MiddleGlow)
        .Field("m_HeroLook", &T::m_HeroLook)
        .Field("m_HeroName", &T::m_HeroName)
        .Field("m_Stars", &T::m_Stars)
        .Field("m_Tags", &T::m_Tags)
        .Field("m_GetItButton", &T::m_GetItButton);
}

// An empty optional leaves the manager null, and `OnGetItClicked` then does nothing.
void MissionHeroSelectHeroPackGui::Construct(Engine::Optional<Engine::Ref<OffersGuiManager>> offersGuiManager) {
    m_OffersGuiManager = offersGuiManager.value;
}

void MissionHeroSelectHeroPackGui::Initialize(Engine::Ref<Offers::HeroOffer> offer,
                                              const Engine::Ref<Hero>& correctHero) {
    // Cleared before the checks, so that a button still connected from an earlier fill can't open
    // the former pack after a failed one.
    m_Offer = nullptr;
    if (!offer) {
        Engine::Log::Error("No hero pack inserted to initialize hero pack in hero selector");
        return;
    }
    if (!correctHero) {
        Engine::Log::Error("No hero in hero pack: {}", offer->offer() ? offer->offer()->id() : std::string());
        return;
    }
    m_Offer = std::move(offer);
    const Engine::Color color = correctHero->damageTypeColor();
    if (m_ColorBorder) m_ColorBorder->SetColor(color.WithAlpha(1));
    // The border is made opaque, but each glow keeps its own alpha: one set to 0.4 takes the new
    // hue and stays at 0.4.
    for (const auto& glow : {m_HeroGlow, m_MiddleGlow})
        if (glow) glow->SetColor(color.WithAlpha(glow->alpha()));
    if (m_HeroLook) {
        m_HeroLook->SetSprite(correctHero->cardSpriteName());
        m_HeroLook->SetPreserveAspect(true);
    }
    if (m_HeroName) m_HeroName->SetText(correctHero->name());
    SetStars(*correctHero);
    const auto tags = HeroInformationGui::TagsOf(*correctHero);
    // Stops at the shorter list: with three records and five tags, the first three tags are shown.
    for (size_t i = 0; i < m_Tags.size() && i < tags.size(); ++i)
        if (m_Tags[i]) {
            m_Tags[i]->Initialize(tags[i].color, tags[i].icon, tags[i].text, tags[i].border);
            m_Tags[i]->ShowEnd();
        }
    // The exchange sets the flag and returns its old value, so repeated fills add the handler
    // once. It is reached only when there is a button, so the flag never claims a connection that
    // was not made.
    if (m_GetItButton && !std::exchange(m_ClickConnected, true))
        m_GetItButton->onClick.Add(this, &MissionHeroSelectHeroPackGui::OnGetItClicked);
}

// Images up to `maxTier` are visible and those up to `tier` are lit. With `maxTier` 5 and `tier`
// 3, images 0 to 2 get the lit star, 3 and 4 the grey one, and the rest are hidden.
void MissionHeroSelectHeroPackGui::SetStars(const Hero& hero) {
    for (size_t i = 0; i < m_Stars.size(); ++i) {
        const auto& star = m_Stars[i];
        if (!star) continue;
        const int32_t index = static_cast<int32_t>(i);
        star->gameObject().SetActive(index < hero.maxTier());
        star->SetSprite(index < hero.tier() ? "kelvo-menu-survivor-star" : "kelvo-menu-survivor-star-gray");
    }
}

void MissionHeroSelectHeroPackGui::OnGetItClicked() {
    if (m_Offer && m_OffersGuiManager) m_OffersGuiManager->ShowHeroPack(m_Offer);
}

void MissionHeroSelectHeroPackGui::OnDisable() {
    // Resetting the flag here is what lets the next `Initialize` connect the click again.
    if (m_GetItButton && std::exchange(m_ClickConnected, false)) m_GetItButton->onClick.RemoveAll(this);
}

}  // namespace Kelvo

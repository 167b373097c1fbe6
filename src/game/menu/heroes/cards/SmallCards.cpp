/*
 * Fills the small cards for items, catalysts and heroes from their model objects, with one helper
 * that sets each sprite and its size. A null model leaves the card as it was, and image slots that
 * the layout leaves empty are skipped.
 */
#include "game/menu/heroes/cards/SmallCards.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "game/model/cards/Card.h"
#include "game/model/cards/CardDefinition.h"
#include "game/model/cards/CardsGui.h"
#include "game/model/heroes/Hero.h"

namespace Kelvo {

KELVO_REGISTER(ItemSmallCardSimplified);
KELVO_REGISTER(CatalystSmallCardSimplified);
KELVO_REGISTER(HeroSmallCardSimplified);

namespace {
/// At the sprite's own size, unless the layout gives the image a box that it keeps its aspect in.
void SetNativeSprite(const Engine::Ref<Engine::Image>& image, std::string sprite) {
    if (!image) return;
    image->SetSprite(std::move(sprite));
    // Has to follow SetSprite, because the native size is that of the sprite just set.
    if (!image->preserveAspect()) image->SetNativeSize();
}
}  // namespace

void ItemSmallCardSimplified::Initialize(const ItemCard* itemCard) {
    if (!itemCard) return;
    SetNativeSprite(m_CardBackground, CardsGui::GetSmallBackgroundSpriteName(itemCard->grade()));
    // Without a definition the grade's background still changes, while the item's picture stays as
    // it was.
    if (itemCard->cardDefinition()) SetNativeSprite(m_CardItemLook, itemCard->cardDefinition()->cardLookSpriteName);
}

void CatalystSmallCardSimplified::Initialize(const CatalystCard* catalystCard) {
    if (!catalystCard) return;
    if (catalystCard->cardDefinition())
        SetNativeSprite(m_CardItemLook, catalystCard->cardDefinition()->cardLookSpriteName);
    // The tier is written in Roman numerals, so tier 4 reads IV.
    if (m_CatalystTier) m_CatalystTier->SetText(Tarnwick::Core::NumberFormatting::FormatRoman(catalystCard->tier()));
}

void HeroSmallCardSimplified::Initialize(const Hero* hero) {
    if (!hero) return;
    SetNativeSprite(m_HeroBackground, hero->smallCardBackgroundSpriteName());
    SetNativeSprite(m_HeroFactionBackground, hero->factionBackgroundSpriteName());
    SetNativeSprite(m_HeroLook, hero->cardSpriteName());
    // Shifts the picture by the hero's own offset, the same one HeroPortraitView uses.
    if (m_HeroLook)
        if (auto rect = m_HeroLook->GetComponent<Engine::RectTransform>())
            rect->SetAnchoredPosition(hero->faceOffsetForSmallCard());
}

}  // namespace Kelvo

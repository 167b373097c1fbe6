/*
 * Fills a hero's big card from the hero's sprites, name and damage type colour, and shows it as
 * locked or open. Initialize and SetLocked change different properties, so they can be called in
 * either order.
 */
#include "game/menu/heroes/cards/HeroCardSimplified.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiMaterial.h"
#include "game/menu/heroes/cards/BigCards.h"
#include "game/menu/presets/KelvoColors.h"
#include "game/model/heroes/Hero.h"
#include "game/modes/campaign/records/GuiParts.h"

namespace Kelvo {

KELVO_REGISTER(HeroCardSimplified);

void HeroCardSimplified::Initialize(const Hero* hero) {
    if (!hero) return;
    if (m_Background) m_Background->SetSprite(hero->bigCardBackgroundSpriteName());
    if (m_FactionBackground) m_FactionBackground->SetSprite(hero->factionBackgroundSpriteName());
    if (m_Portrait) m_Portrait->SetSprite(hero->cardSpriteName());
    GuiParts::SetText(m_Name, hero->name());
    TintWithOwnMaterial(m_DotParticle, hero->damageTypeColor());
    TintWithOwnMaterial(m_ElementParticle, hero->damageTypeColor());
}

void HeroCardSimplified::SetLocked(bool locked) {
    if (m_Background) m_Background->SetColor(locked ? KelvoColors::whiteHalf() : KelvoColors::white());
    // Unlocking passes an empty reference, which takes the greyscale material off again; the white
    // set above likewise undoes the dimming.
    if (m_Portrait)
        m_Portrait->SetMaterial(locked ? Engine::UiMaterial::Greyscale() : Engine::Ref<Engine::UiMaterial>());
}

}  // namespace Kelvo

/*
 * Draws one place of a star row by comparing its number with the hero's tier and ascension level.
 * The overload for a hero only extracts these two values; the other does all the drawing.
 */
#include "game/menu/heroes/records/HeroStarRecord.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/model/heroes/Hero.h"
#include "game/model/items/ascension/AscensionItem.h"

namespace Kelvo {

KELVO_REGISTER(HeroStarRecord);

namespace {
void SetSize(const Engine::Ref<Engine::Image>& image, Engine::Vector2 size) {
    if (!image) return;
    if (auto rect = image->GetComponent<Engine::RectTransform>()) rect->SetSizeDelta(size);
}
}  // namespace

void HeroStarRecord::InitializeStar(const Hero& hero, bool showEmptyStars) {
    // Without an ascension item the level counts as 0, which no place numbered from 1 reaches.
    InitializeStar(hero.tier(), hero.items().ascension ? hero.ascension().level() : 0, showEmptyStars);
}

void HeroStarRecord::InitializeStar(int32_t tier, int32_t ascensionLevel, bool showEmptyStars) {
    const bool ascended = ascensionLevel >= m_Number;
    const bool reached = tier >= m_Number;
    const bool shown = showEmptyStars || reached;
    if (m_StarImage) m_StarImage->gameObject().SetActive(shown);
    if (m_EffectImage) m_EffectImage->gameObject().SetActive(shown && ascended);
    if (!shown) return;
    // Ascension is tested first: at tier 3 and ascension 1, place 1 is ascended, 2 and 3 are lit
    // and 4 is gray.
    if (m_StarImage) m_StarImage->SetSprite(ascended ? kStarAscend : reached ? kStar : kStarGray);
    SetSize(m_StarImage, ascended ? m_AscendSize : m_TierSize);
    if (ascended) SetSize(m_EffectImage, m_TierSize);
}

}  // namespace Kelvo

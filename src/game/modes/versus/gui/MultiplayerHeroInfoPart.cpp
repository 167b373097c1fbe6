/*
 * Fills a hero's class icon, name and stars on the versus search. The info part hands the same
 * tier and ascension to each star, and the star chooses its look by comparing them with its own
 * number.
 */
#include "game/modes/versus/gui/MultiplayerHeroInfoPart.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/model/heroes/Hero.h"
#include "game/model/presets/TypeGui.h"
#include "game/model/presets/TypePresets.h"

namespace Kelvo {

KELVO_REGISTER(MultiplayerHeroStarRecord);
KELVO_REGISTER(MultiplayerHeroInfoPart);

void MultiplayerHeroStarRecord::Describe(Engine::Type<MultiplayerHeroStarRecord>& type) {
    using S = MultiplayerHeroStarRecord;
    type.Name("Kelvo::MultiplayerHeroStarRecord")
        .Base<Engine::Component>()
        .Field("m_StarImage", &S::m_StarImage)
        .Field("m_EffectImage", &S::m_EffectImage)
        .Field("m_Number", &S::m_Number)
        .Field("m_TierSize", &S::m_TierSize)
        .Field("m_AscendSize", &S::m_AscendSize);
}

// With tier 4 and ascension 2, stars 1 and 2 are ascended, 3 and 4 are gold and a star numbered 5
// is gray.
void MultiplayerHeroStarRecord::InitializeStar(int32_t tier, int32_t ascension) {
    gameObject().SetActive(true);
    const bool ascended = m_Number <= ascension;
    if (m_StarImage) {
        // Ascension is tested before tier, so it decides the sprite where both reach the star.
        m_StarImage->SetSprite(ascended ? kAscendSprite : m_Number <= tier ? kStarSprite : kGraySprite);
        m_StarImage->rectTransform().SetSizeDelta(ascended ? m_AscendSize : m_TierSize);
    }
    if (!m_EffectImage) return;
    m_EffectImage->gameObject().SetActive(ascended);
    m_EffectImage->rectTransform().SetSizeDelta(m_TierSize);
}

void MultiplayerHeroInfoPart::Describe(Engine::Type<MultiplayerHeroInfoPart>& type) {
    using S = MultiplayerHeroInfoPart;
    type.Name("Kelvo::MultiplayerHeroInfoPart")
        .Base<Engine::Component>()
        .Field("m_HeroClassImage", &S::m_HeroClassImage)
        .Field("m_HeroName", &S::m_HeroName)
        .Field("m_Stars", &S::m_Stars);
}

void MultiplayerHeroInfoPart::InitializeHero(const Engine::Ref<Hero>& hero, int32_t tier, int32_t ascensionLevel) {
    if (m_HeroClassImage) {
        const Engine::Ref<DataPresets::WeaponTypePreset> classPreset =
            hero ? WeaponTypeGui::FindDefinition(hero->classType()) : nullptr;
        // The icon is hidden both without a hero and when no preset is found for its class.
        m_HeroClassImage->gameObject().SetActive(static_cast<bool>(classPreset));
        if (classPreset) {
            m_HeroClassImage->SetSprite(classPreset->systemIconSpriteName);
            // Called after the sprite is set, since the native size is that of the current sprite.
            m_HeroClassImage->SetNativeSize();
        }
    }
    if (m_HeroName) m_HeroName->SetText(hero ? hero->name() : std::string());
    // Without a hero the stars get zeros, which turns those numbered from 1 gray instead of hiding
    // them.
    for (const auto& star : m_Stars)
        if (star) star->InitializeStar(hero ? tier : 0, hero ? ascensionLevel : 0);
}

}  // namespace Kelvo

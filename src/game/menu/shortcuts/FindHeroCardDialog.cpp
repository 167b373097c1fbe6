/*
 * Fills the find dialog for the shown hero's own cards. Initialize chooses between two views:
 * progress towards the unlock or next tier, with an upgrade arrow, or, at the top tier, progress
 * towards converting cards into a catalyst. Both end in the shared ShowProgress and then start or
 * stop the arrow's tween, which OnDisable also stops. The hero's id serves as the card id for the
 * shortcuts and the search.
 */
#include "game/menu/shortcuts/FindHeroCardDialog.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "game/menu/heroes/cards/HeroCardSimplified.h"
#include "game/menu/shortcuts/ShortcutLocationManager.h"
#include "game/menu/widgets/UpgradeArrowBounce.h"
#include "game/model/cards/Card.h"
#include "game/model/cards/CardDefinition.h"
#include "game/model/heroes/Hero.h"
#include "game/model/heroes/HeroManager.h"
#include "game/model/items/ascension/AscensionItem.h"

namespace Kelvo {

KELVO_REGISTER(FindHeroCardDialog);

void FindHeroCardDialog::Describe(Engine::Type<FindHeroCardDialog>& type) {
    type.Name("Kelvo::FindHeroCardDialog")
        .Base<FindCardDialog>()
        .Field("m_FindHeroText", &FindHeroCardDialog::m_FindHeroText)
        .Field("m_HeroCardSimplified", &FindHeroCardDialog::m_HeroCardSimplified)
        .Field("m_CardProgressText", &FindHeroCardDialog::m_CardProgressText)
        .Field("m_CardProgressBar", &FindHeroCardDialog::m_CardProgressBar)
        .Field("m_CardProgressSlider", &FindHeroCardDialog::m_CardProgressSlider)
        .Field("m_UpgradeArrow", &FindHeroCardDialog::m_UpgradeArrow)
        .Field("m_CatalystPart", &FindHeroCardDialog::m_CatalystPart)
        .Field("m_CatalystImage", &FindHeroCardDialog::m_CatalystImage)
        .Field("m_CatalystNumber", &FindHeroCardDialog::m_CatalystNumber);
}

void FindHeroCardDialog::Initialize() {
    FindCardDialog::Initialize();
    m_Hero = m_HeroManager->heroToShow();
    m_CardId = m_Hero ? m_Hero->heroId() : std::string();
    if (m_Hero) {
        if (m_FindHeroText && localization)
            m_FindHeroText->SetText(localization->LocalizeFormat("ID_FindHeroX", {m_Hero->name()}));
        if (m_HeroCardSimplified) m_HeroCardSimplified->Initialize(m_Hero.get());
        // A locked hero is never treated as top tier, whatever isMaxTier says, because its cards
        // still go towards the unlock.
        const bool topTier = !m_Hero->isLockedHero() && m_Hero->isMaxTier();
        // The arrow and the catalyst part exclude each other, and both are set each time because a
        // rebuild can find the hero at a new tier.
        if (m_UpgradeArrow) m_UpgradeArrow->gameObject().SetActive(!topTier);
        if (m_CatalystPart) m_CatalystPart->SetActive(topTier);
        if (topTier) {
            InitializeTopTier(*m_Hero);
        } else {
            const int32_t target = m_Hero->isLockedHero() ? m_Hero->cardsForUnlock() : m_Hero->cardsForNextTier();
            const float progress = m_Hero->cardsProgress();
            ShowProgress(m_CardProgressText, m_CardProgressSlider, m_CardProgressBar, m_UpgradeArrow,
                         m_Hero->currentCards(), target, progress);
            // The arrow bounces only once the cards suffice: 20 of 20 gives 1 and starts it, 19 of
            // 20 does not.
            AnimateArrow(progress >= 1);
        }
    }
    InitializeLocationShortcuts(m_CardId);
}

// Here the target is the number of cards that the ascension's conversion ratio asks for, not a
// tier price.
void FindHeroCardDialog::InitializeTopTier(const Hero& hero) {
    const AscensionItem& ascension = hero.ascension();
    const int32_t ratio = ascension.conversionRatio();
    // The casts avoid whole-number division, which would turn 5 of 20 into 0 instead of 0.25. With
    // 30 of 20 the result is held at 1, and a ratio of 0 gives 0 instead of a division by zero.
    const float progress =
        ratio > 0 ? std::clamp(static_cast<float>(hero.currentCards()) / static_cast<float>(ratio), 0.f, 1.f) : 0.f;
    // No arrow is passed, since Initialize has just hidden it.
    ShowProgress(m_CardProgressText, m_CardProgressSlider, m_CardProgressBar, nullptr, hero.currentCards(), ratio,
                 progress);
    if (const auto catalyst = ascension.convertedCatalyst()) {
        if (m_CatalystImage && catalyst->cardDefinition())
            m_CatalystImage->SetSprite(catalyst->cardDefinition()->menuSpriteName);
        if (m_CatalystNumber)
            m_CatalystNumber->SetText(Tarnwick::Core::NumberFormatting::FormatRoman(catalyst->tier()));
    }
    // The tween may still run from before the hero reached the top tier, so it is stopped here.
    AnimateArrow(false);
}

// m_ArrowTween is shared by all calls, so a later call with false can stop what an earlier one
// started.
void FindHeroCardDialog::AnimateArrow(bool animate) {
    UpgradeArrowBounce::Animate(this, m_UpgradeArrow, m_ArrowTween, animate);
}

void FindHeroCardDialog::SetSearching() { m_ShortcutLocationManager->SetSearchingForHeroCard(m_CardId, m_Hero); }

void FindHeroCardDialog::OnDisable() {
    FindCardDialog::OnDisable();
    // Keeps the bounce from running on while the dialog is hidden; the next Initialize starts it
    // again if the cards suffice.
    AnimateArrow(false);
}

}  // namespace Kelvo

/*
 * Fills the find dialog for the catalyst card that the shown hero's ascension needs. Initialize
 * takes the hero and card afresh, then sets the title, progress, card picture, shortcut list and
 * the row of other heroes. It also stores the card id and hero that SetSearching later hands to
 * the location manager.
 */
#include "game/menu/shortcuts/FindCatalystCardDialog.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "game/menu/heroes/cards/SmallCards.h"
#include "game/menu/shortcuts/FindCardNeededBy.h"
#include "game/menu/shortcuts/ShortcutLocationManager.h"
#include "game/model/cards/Card.h"
#include "game/model/heroes/Hero.h"
#include "game/model/heroes/HeroManager.h"
#include "game/model/items/ascension/AscensionItem.h"

namespace Kelvo {

KELVO_REGISTER(FindCatalystCardDialog);

void FindCatalystCardDialog::Describe(Engine::Type<FindCatalystCardDialog>& type) {
    type.Name("Kelvo::FindCatalystCardDialog")
        .Base<FindCardDialog>()
        .Field("m_FindItemText", &FindCatalystCardDialog::m_FindItemText)
        .Field("m_CatalystLabShortcutRectTransform", &FindCatalystCardDialog::m_CatalystLabShortcutRectTransform)
        .Field("m_ScrollRect", &FindCatalystCardDialog::m_ScrollRect)
        .Field("m_CatalystCardSimplified", &FindCatalystCardDialog::m_CatalystCardSimplified)
        .Field("m_NeededBy", &FindCatalystCardDialog::m_NeededBy)
        .Field("m_CardProgressText", &FindCatalystCardDialog::m_CardProgressText)
        .Field("m_CardProgressBar", &FindCatalystCardDialog::m_CardProgressBar)
        .Field("m_CardProgressSlider", &FindCatalystCardDialog::m_CardProgressSlider)
        .Field("m_CardProgressUpgradeArrow", &FindCatalystCardDialog::m_CardProgressUpgradeArrow);
}

// Runs again on every inventory change, so it must be repeatable and may meet a different hero or
// card than before.
void FindCatalystCardDialog::Initialize() {
    FindCardDialog::Initialize();
    m_Hero = m_HeroManager->heroToShow();
    if (m_ScrollRect) m_ScrollRect->SetAxes(false, true);
    // Points into the hero and is valid only while the hero lives; m_Hero holds it for that time.
    AscensionItem* ascension = m_Hero ? &m_Hero->ascension() : nullptr;
    const auto card = ascension ? ascension->cardForUpgrade() : Engine::Ref<Card>();
    const auto catalyst = card.As<CatalystCard>();
    m_CardId = card ? card->id() : std::string();
    if (ascension) {
        // With a price of 10 and 9 cards, one is missing and the singular text is used. Any other
        // number takes the plural, including 0 or less when there are enough cards.
        const int32_t missing = ascension->cardPrice() - ascension->currentCards();
        if (m_FindItemText && localization)
            m_FindItemText->SetText(
                localization->Localize(missing == 1 ? "ID_FindCatalystCard" : "ID_FindCatalystCards"));
        ShowProgress(m_CardProgressText, m_CardProgressSlider, m_CardProgressBar, m_CardProgressUpgradeArrow,
                     ascension->currentCards(), ascension->cardPrice(), ascension->cardProgress());
    }
    if (m_CatalystCardSimplified) {
        // The picture is hidden when there is no card or the card is not a catalyst.
        m_CatalystCardSimplified->gameObject().SetActive(static_cast<bool>(catalyst));
        if (catalyst) m_CatalystCardSimplified->Initialize(catalyst.get());
    }
    InitializeLocationShortcuts(m_CardId);
    // Called even without a catalyst: the empty list clears heroes left from an earlier card and
    // centres the panel.
    if (m_NeededBy)
        m_NeededBy->Initialize(
            catalyst ? m_HeroManager->CatalystRequiredByHeroes(card) : std::vector<Engine::Ref<Hero>>{}, m_Hero,
            ascension);
}

void FindCatalystCardDialog::SetSearching() {
    m_ShortcutLocationManager->SetSearchingForCatalystCard(m_CardId, m_Hero);
}

void FindCatalystCardDialog::DisableScrolling() {
    // Holds until the next Initialize, which turns the second axis on again.
    if (m_ScrollRect) m_ScrollRect->SetAxes(false, false);
}

}  // namespace Kelvo

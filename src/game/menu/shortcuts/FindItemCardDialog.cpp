/*
 * Fills the dialog that lists where the upgrade card of the selected item can be found, and starts
 * the search for that card. Initialize takes the hero and the item from HeroManager and keeps them
 * with the card id; SetSearching hands those same three values to ShortcutLocationManager, so it
 * relies on Initialize having run. MissionShortcutRect and DisableScrolling let a caller point at
 * one mission's button and hold the list still.
 */
#include "game/menu/shortcuts/FindItemCardDialog.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/scroll/GUIPooledGrid.h"
#include "game/menu/heroes/cards/SmallCards.h"
#include "game/menu/heroes/items/ItemDetailDialog.h"
#include "game/menu/shortcuts/FindCardNeededBy.h"
#include "game/menu/shortcuts/ShortcutLocationButtonGUI.h"
#include "game/menu/shortcuts/ShortcutLocationManager.h"
#include "game/menu/shortcuts/locations/CampaignShortcutLocation.h"
#include "game/model/cards/Card.h"
#include "game/model/heroes/HeroManager.h"
#include "game/model/items/IItem.h"
#include "game/modes/campaign/CampaignMission.h"

namespace Kelvo {

KELVO_REGISTER(FindItemCardDialog);

void FindItemCardDialog::Describe(Engine::Type<FindItemCardDialog>& type) {
    type.Name("Kelvo::FindItemCardDialog")
        .Base<FindCardDialog>()
        .Field("m_FindItemText", &FindItemCardDialog::m_FindItemText)
        .Field("m_ItemCardSimplified", &FindItemCardDialog::m_ItemCardSimplified)
        .Field("m_NeededBy", &FindItemCardDialog::m_NeededBy)
        .Field("m_CardProgressText", &FindItemCardDialog::m_CardProgressText)
        .Field("m_CardProgressBar", &FindItemCardDialog::m_CardProgressBar)
        .Field("m_CardProgressSlider", &FindItemCardDialog::m_CardProgressSlider)
        .Field("m_CardProgressUpgradeArrow", &FindItemCardDialog::m_CardProgressUpgradeArrow)
        .Field("m_ScrollRectTransform", &FindItemCardDialog::m_ScrollRectTransform)
        .Field("m_ScrollRect", &FindItemCardDialog::m_ScrollRect);
}

void FindItemCardDialog::Initialize() {
    FindCardDialog::Initialize();
    m_Hero = m_HeroManager->heroToShow();
    m_Item = ItemDetailDialog::SelectedItemOf(*m_HeroManager);
    // Without a selected item the card is null and the id empty. The title and progress are then
    // left untouched, while the location list and the needed-by part are still set up.
    const auto card = m_Item ? m_Item->cardForUpgrade() : Engine::Ref<Card>();
    m_CardId = card ? card->id() : std::string();
    if (m_Item) {
        if (m_ItemCardSimplified) m_ItemCardSimplified->Initialize(card.As<ItemCard>().get());
        // Cards still to collect, which picks the wording: a price of 10 with 9 owned leaves 1 and
        // gives ID_FindCard, 10 with 4 owned leaves 6 and gives ID_FindCards. Zero or a surplus
        // takes the plural too.
        const int32_t missing = m_Item->cardPrice() - m_Item->currentCards();
        if (m_FindItemText && localization)
            m_FindItemText->SetText(localization->Localize(missing == 1 ? "ID_FindCard" : "ID_FindCards"));
        ShowProgress(m_CardProgressText, m_CardProgressSlider, m_CardProgressBar, m_CardProgressUpgradeArrow,
                     m_Item->currentCards(), m_Item->cardPrice(), m_Item->cardProgress());
    }
    InitializeLocationShortcuts(m_CardId);
    if (m_NeededBy) m_NeededBy->Initialize(m_HeroManager->CardRequiredByHeroes(card), m_Hero, m_Item.get());
    if (m_ScrollRect) m_ScrollRect->SetAxes(false, true);
}

void FindItemCardDialog::SetSearching() {
    m_ShortcutLocationManager->SetSearchingForItemCard(m_CardId, m_Hero, m_Item);
}

Engine::Ref<Engine::RectTransform> FindItemCardDialog::MissionShortcutRect(
    const Engine::Ref<CampaignMission>& mission) const {
    // The mission's Normal shortcut, where the lesson's quick win is played; its Hard one only when it has no other.
    int index = -1;
    // The first match is kept as a fallback and gives way only to a Normal one, which ends the
    // loop: with Hard at 0 and Normal at 3 the index goes from 0 to 3, with Hard at 0 and 2 it
    // stays 0. No match leaves -1.
    for (size_t i = 0; i < locations().size(); ++i)
        if (const auto campaign = locations()[i].As<CampaignShortcutLocation>();
            campaign && campaign->campaign() == mission &&
            (index < 0 || campaign->missionDifficulty() == CampaignShortcutLocation::Difficulty::Normal)) {
            index = static_cast<int>(i);
            if (campaign->missionDifficulty() == CampaignShortcutLocation::Difficulty::Normal) break;
        }
    const auto& grid = pooledGrid();
    // A record below the view has no cell until the list is scrolled to it.
    if (index >= 0 && grid) grid->ScrollToIndex(index);
    const auto button = index >= 0 && grid ? grid->GetItemOnIndex<ShortcutLocationButtonGUI>(index)
                                           : Engine::Ref<ShortcutLocationButtonGUI>();
    // With no match, no grid or no button rect, the whole list becomes the target.
    return button && button->buttonRectTransform() ? button->buttonRectTransform() : m_ScrollRectTransform;
}

void FindItemCardDialog::DisableScrolling() {
    if (m_ScrollRect) m_ScrollRect->SetAxes(false, false);
}

}  // namespace Kelvo

/*
 * Shows the other heroes who need a card and moves the card panel to suit: Initialize filters and
 * sorts the heroes, fills the fixed row of slots and sets the panel's x, which depends on the
 * position that Start stored.
 */
#include "game/menu/shortcuts/FindCardNeededBy.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/menu/shortcuts/FindItemCardHeroUserGUI.h"
#include "game/model/heroes/Hero.h"
#include "game/model/presets/HeroGui.h"

namespace Kelvo {

KELVO_REGISTER(FindCardNeededBy);

void FindCardNeededBy::Describe(Engine::Type<FindCardNeededBy>& type) {
    type.Name("Kelvo::FindCardNeededBy")
        .Base<Engine::Component>()
        .Field("m_NeededByPanel", &FindCardNeededBy::m_NeededByPanel)
        .Field("m_CardPanelRectTransform", &FindCardNeededBy::m_CardPanelRectTransform)
        .Field("m_HeroUsers", &FindCardNeededBy::m_HeroUsers)
        .Field("m_EmptyUsersText", &FindCardNeededBy::m_EmptyUsersText);
}

void FindCardNeededBy::Start() {
    // Stores the panel's x only once. Initialize calls this too, as it may run first and move the
    // panel to 0; a later Start would otherwise store that 0 as the panel's normal place.
    if (m_Stored || !m_CardPanelRectTransform) return;
    m_StoredCardPanelXPos = m_CardPanelRectTransform->anchoredPosition().x;
    m_Stored = true;
}

void FindCardNeededBy::Initialize(std::vector<Engine::Ref<Hero>> heroes, const Engine::Ref<Hero>& ownHero,
                                  const IItem* item) {
    Start();
    // Empty Refs go as well, so the sort and the slots get real heroes only. Without an own hero
    // nobody else is removed.
    std::erase_if(heroes, [&ownHero](const Engine::Ref<Hero>& hero) {
        return !hero || (ownHero && hero->heroId() == ownHero->heroId());
    });
    if (!heroes.empty()) HeroGui::SortListByCardNeed(heroes, item);
    if (m_NeededByPanel) m_NeededByPanel->SetActive(!heroes.empty());
    if (m_CardPanelRectTransform)
        m_CardPanelRectTransform->SetAnchoredPosition(
            {heroes.empty() ? 0.f : m_StoredCardPanelXPos, m_CardPanelRectTransform->anchoredPosition().y});
    m_Shown = std::min(heroes.size(), MAX_ITEM_USERS);
    // Every slot is set on each call. With two heroes the third slot gets an empty Ref, which
    // replaces a hero from the call before.
    for (size_t i = 0; i < m_HeroUsers.size(); ++i)
        if (m_HeroUsers[i]) m_HeroUsers[i]->Initialize(i < m_Shown ? heroes[i] : Engine::Ref<Hero>());
    if (m_EmptyUsersText) m_EmptyUsersText->SetActive(heroes.empty());
}

}  // namespace Kelvo

/*
 * Fills a help dialog with an example item card and example heroes, looked up by the names and ids
 * held in its fields. All of it happens in FirstInitialize, so the examples are not looked up
 * again by any other method here. An example that cannot be found has its card hidden instead of
 * being shown blank.
 */
#include "game/menu/tasks/operations/OperationsInfoDialog.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "framework/gui/module/GUIModule.h"
#include "game/menu/heroes/cards/HeroCardSimplified.h"
#include "game/menu/heroes/cards/SmallCards.h"
#include "game/model/cards/Card.h"
#include "game/model/cards/CardInventory.h"
#include "game/model/data/core/CardsData.h"
#include "game/model/heroes/Hero.h"
#include "game/model/heroes/HeroManager.h"

namespace Kelvo {

KELVO_REGISTER(OperationsInfoDialog);

void OperationsInfoDialog::Describe(Engine::Type<OperationsInfoDialog>& type) {
    using D = OperationsInfoDialog;
    type.Name("Kelvo::OperationsInfoDialog")
        .Base<Tarnwick::Core::GUIDialog>()
        .Field("m_ItemCardName", &D::m_ItemCardName)
        .Field("m_ItemSmallCard", &D::m_ItemSmallCard)
        .Field("m_HeroIds", &D::m_HeroIds)
        .Field("m_HeroCards", &D::m_HeroCards)
        .Field("m_CloseButton", &D::m_CloseButton);
}

void OperationsInfoDialog::Construct(Engine::Optional<Engine::Ref<HeroManager>> heroManager,
                                     Engine::Optional<Engine::Ref<CardInventory>> cardInventory) {
    m_HeroManager = std::move(heroManager.value);
    m_CardInventory = std::move(cardInventory.value);
}

void OperationsInfoDialog::FirstInitialize() {
    // The base class is set up before this dialog adds its own handler and contents; OnDestroy
    // goes the opposite way and ends with the base.
    GUIDialog::FirstInitialize();
    if (m_CloseButton) m_CloseButton->onClick.Add(this, &OperationsInfoDialog::OnCloseClicked);
    ShowExampleItem();
    ShowExampleHeroes();
}

void OperationsInfoDialog::ShowExampleItem() {
    if (!m_ItemSmallCard) return;
    const auto& cards = m_CardInventory ? m_CardInventory->data() : nullptr;
    // An unknown name and a card that is not an item card both end as null here, and so does a
    // missing inventory.
    const auto card = cards ? cards->GetCard(m_ItemCardName).As<ItemCard>() : nullptr;
    m_ItemSmallCard->gameObject().SetActive(static_cast<bool>(card));
    if (card) m_ItemSmallCard->Initialize(card.get());
}

void OperationsInfoDialog::ShowExampleHeroes() {
    for (size_t i = 0; i < m_HeroCards.size(); ++i) {
        // Ids and cards are paired by position. With two ids and three cards the third card gets
        // no hero and is hidden; ids beyond the last card are ignored.
        const auto hero = i < m_HeroIds.size() && m_HeroManager ? m_HeroManager->GetHero(m_HeroIds[i]) : nullptr;
        m_HeroCards[i]->gameObject().SetActive(static_cast<bool>(hero));
        if (hero) m_HeroCards[i]->Initialize(hero.get());
    }
}

void OperationsInfoDialog::OnCloseClicked() {
    if (m_GuiModule) m_GuiModule->HideDialog(Engine::Ref<Tarnwick::Core::GUIDialog>(this));
}

void OperationsInfoDialog::OnDestroy() {
    if (m_CloseButton) m_CloseButton->onClick.RemoveAll(this);
    GUIDialog::OnDestroy();
}

}  // namespace Kelvo

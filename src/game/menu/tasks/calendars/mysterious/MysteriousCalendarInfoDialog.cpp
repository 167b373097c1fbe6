/*
 * Lists the rewards the calendar can give, one rented group for each non-empty list from the
 * manager's data. FirstInitialize measures the width for the groups and sets the two sample cards,
 * so that Initialize only has to rebuild the table. The rented groups are held in m_Groups, and
 * EmptyTable gives them back to the pool before each rebuild and when the dialog is disabled. Each
 * group receives the shared scroll view, which its grid needs to follow.
 */
#include "game/menu/tasks/calendars/mysterious/MysteriousCalendarInfoDialog.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/gui/module/GUIModule.h"
#include "game/menu/heroes/cards/HeroCardSimplified.h"
#include "game/menu/heroes/cards/SmallCards.h"
#include "game/menu/tasks/calendars/mysterious/CalendarInfoRarityGui.h"
#include "game/model/calendars/mysterious/MysteriousCalendarManager.h"
#include "game/model/cards/Card.h"
#include "game/model/cards/CardInventory.h"
#include "game/model/data/core/CardsData.h"
#include "game/model/data/store/MysteriousCalendarData.h"
#include "game/model/heroes/Hero.h"
#include "game/model/heroes/HeroManager.h"

namespace Kelvo {

KELVO_REGISTER(MysteriousCalendarInfoDialog);

namespace {
/// The dialog's frame around a group.
constexpr float kFrame = 145;
}  // namespace

void MysteriousCalendarInfoDialog::Describe(Engine::Type<MysteriousCalendarInfoDialog>& type) {
    using D = MysteriousCalendarInfoDialog;
    type.Name("Kelvo::MysteriousCalendarInfoDialog")
        .Base<Tarnwick::Core::GUIDialog>()
        .Field("m_RectTransform", &D::m_RectTransform)
        .Field("m_Table", &D::m_Table)
        .Field("m_ScrollRect", &D::m_ScrollRect)
        .Field("m_CloseButton", &D::m_CloseButton)
        .Field("m_ItemCardName", &D::m_ItemCardName)
        .Field("m_ItemSmallCard", &D::m_ItemSmallCard)
        .Field("m_HeroId", &D::m_HeroId)
        .Field("m_HeroSmallCard", &D::m_HeroSmallCard);
}

void MysteriousCalendarInfoDialog::Construct(Engine::Ref<MysteriousCalendar::MysteriousCalendarManager> manager,
                                             Engine::Ref<Tarnwick::Core::GuiPool> pool,
                                             Engine::Optional<Engine::Ref<HeroManager>> heroManager,
                                             Engine::Optional<Engine::Ref<CardInventory>> cardInventory) {
    m_Manager = std::move(manager);
    m_Pool = std::move(pool);
    // The hero manager and the card inventory are optional; without one of them, its sample card
    // is hidden.
    m_HeroManager = std::move(heroManager.value);
    m_CardInventory = std::move(cardInventory.value);
}

void MysteriousCalendarInfoDialog::FirstInitialize() {
    GUIDialog::FirstInitialize();
    if (m_CloseButton) m_CloseButton->onClick.Add(this, &MysteriousCalendarInfoDialog::OnCloseClicked);
    // Must be set before Initialize hands it to the groups. A dialog 945 wide leaves 800 for a
    // group; without a rect the width is 0, and each group falls back to one tile a row.
    m_WidthForRecord = m_RectTransform ? m_RectTransform->rect().width - kFrame : 0;
    ShowHintLook();
}

// Looks up the two samples by the name and id set in the layout. A lookup that finds nothing, or a
// card that is not an item card, switches that sample off instead of showing it blank.
void MysteriousCalendarInfoDialog::ShowHintLook() {
    if (m_ItemSmallCard) {
        const auto& cards = m_CardInventory ? m_CardInventory->data() : nullptr;
        const auto card = cards ? cards->GetCard(m_ItemCardName).As<ItemCard>() : nullptr;
        m_ItemSmallCard->gameObject().SetActive(static_cast<bool>(card));
        if (card) m_ItemSmallCard->Initialize(card.get());
    }
    if (m_HeroSmallCard) {
        const auto hero = m_HeroManager ? m_HeroManager->GetHero(m_HeroId) : nullptr;
        m_HeroSmallCard->gameObject().SetActive(static_cast<bool>(hero));
        if (hero) m_HeroSmallCard->Initialize(hero.get());
    }
}

void MysteriousCalendarInfoDialog::Initialize() {
    GUIDialog::Initialize();
    // Returns the former groups first, so that showing the dialog again doesn't stack a second set
    // under the first.
    EmptyTable();
    if (!m_Table) return;
    for (const auto& rewards : m_Manager->data()->infoRewards()) {
        // A group returns early from an empty list, before it writes its title and height, so a
        // rented one would show stale values.
        if (rewards.empty()) continue;
        auto group = m_Pool->Rent<CalendarInfoRarityGui>(&m_Table->transform());
        if (!group) continue;
        // The group is already under the table at this point, and fills its grid a frame later,
        // when the table has had time to place it.
        group->Initialize(rewards, m_WidthForRecord, m_ScrollRect);
        // Remembered so that EmptyTable can return it; a group left out of this list would stay in
        // the table.
        m_Groups.push_back(group);
    }
}

void MysteriousCalendarInfoDialog::EmptyTable() { m_Pool->ReturnItems(m_Groups); }

void MysteriousCalendarInfoDialog::OnDisable() {
    GUIDialog::OnDisable();
    // A hidden dialog holds no groups, which leaves them in the pool for other use until
    // Initialize rents again.
    EmptyTable();
}

void MysteriousCalendarInfoDialog::OnDestroy() {
    // Pairs with the listener added in FirstInitialize, which stays in place while the dialog is
    // merely hidden.
    if (m_CloseButton) m_CloseButton->onClick.RemoveAll(this);
    GUIDialog::OnDestroy();
}

void MysteriousCalendarInfoDialog::OnCloseClicked() {
    m_GuiModule->HideDialog(Engine::Ref<Tarnwick::Core::GUIDialog>(this));
}

}  // namespace Kelvo

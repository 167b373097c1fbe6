/*
 * Splits the heroes into an unlocked and a locked list, lays each out in a pooled grid and shows
 * details for the chosen one. Rebuild is the way in: it refills the lists, picks the portrait in
 * use, then builds the grids, whose records call back into Select when tapped. m_SelectedHero is
 * the state they share: texts, button and record frames are drawn from it, so it is set before any
 * of them. Changing the portrait goes through PortraitsData, and its PortraitChanged event brings
 * the marks and the button up to date. Disabling the dialog gives the records back and drops the
 * choice.
 */
#include "game/menu/profile/portrait/ChangePortraitDialog.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"
#include "framework/gui/scroll/GUIPooledGrid.h"
#include "game/menu/heroes/unlock/HeroUnlockManager.h"
#include "game/menu/profile/portrait/PortraitRecordGui.h"
#include "game/menu/shortcuts/FindHeroCardDialog.h"
#include "game/model/data/core/PortraitsData.h"
#include "game/model/data/core/ServerTime.h"
#include "game/model/heroes/Hero.h"
#include "game/model/heroes/HeroManager.h"
#include "game/start/login/PlayerManager.h"

namespace Kelvo {

KELVO_REGISTER(ChangePortraitDialog);

// Ties each widget member to a string name. The services set in Construct and the hero lists are
// not described here, since they are filled at run time. Renaming a member does not rename its
// string.
void ChangePortraitDialog::Describe(Engine::Type<ChangePortraitDialog>& type) {
    using T = ChangePortraitDialog;
    type.Name("Kelvo::ChangePortraitDialog")
        .Base<Tarnwick::Core::GUIDialog>()
        .Field("m_HeroImage", &T::m_HeroImage)
        .Field("m_HeroPortraitText", &T::m_HeroPortraitText)
        .Field("m_FindLocationText", &T::m_FindLocationText)
        .Field("m_UnlockedText", &T::m_UnlockedText)
        .Field("m_ScrollRect", &T::m_ScrollRect)
        .Field("m_ScrollRectTransform", &T::m_ScrollRectTransform)
        .Field("m_UnlockedPart", &T::m_UnlockedPart)
        .Field("m_UnlockedGridParent", &T::m_UnlockedGridParent)
        .Field("m_UnlockedPooledGrid", &T::m_UnlockedPooledGrid)
        .Field("m_LockedPart", &T::m_LockedPart)
        .Field("m_LockedGridParent", &T::m_LockedGridParent)
        .Field("m_LockedPooledGrid", &T::m_LockedPooledGrid)
        .Field("m_ActionButton", &T::m_ActionButton)
        .Field("m_ButtonTitle", &T::m_ButtonTitle)
        .Field("m_CloseButton", &T::m_CloseButton);
}

void ChangePortraitDialog::Construct(Engine::Ref<HeroManager> heroManager,
                                     Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool,
                                     Engine::Ref<PlayerManager> playerManager,
                                     Engine::Optional<Engine::Ref<HeroUnlockManager>> heroUnlockManager,
                                     Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu) {
    // The hero and player managers are used without a check later on, so both must be given. Pool,
    // unlock manager and menu may be missing: without a pool the grids get no records, without a
    // menu a locked hero's button opens nothing.
    m_HeroManager = std::move(heroManager);
    m_Pool = std::move(pool.value);
    m_PlayerManager = std::move(playerManager);
    m_HeroUnlockManager = std::move(heroUnlockManager.value);
    if (menu.value) m_FindHeroCardDialog = menu.value->Reference<FindHeroCardDialog>();
}

// Counts whole portraits only: a width of 700 gives 700 / 169 = 4.14, so 4, and a width of 100
// gives 0, raised to 1.
int ChangePortraitDialog::PortraitsPerLine(float width) {
    // A list narrower than one portrait still shows them, one a line.
    return std::max(1, static_cast<int>(std::floor(width / kPortraitWidth)));
}

void ChangePortraitDialog::FirstInitialize() {
    GUIDialog::FirstInitialize();
    // Connected once here and removed in OnDestroy, so hiding and showing the dialog does not add
    // a second handler.
    if (m_CloseButton) m_CloseButton->onClick.Add(this, &ChangePortraitDialog::OnClose);
    if (m_ActionButton) m_ActionButton->onClick.Add(this, &ChangePortraitDialog::OnAction);
}

void ChangePortraitDialog::Initialize() {
    GUIDialog::Initialize();
    Rebuild();
}

// Runs on Initialize and again whenever HeroUnlocked fires, since an unlock can move a hero from
// one list to the other. Each run puts the choice back on the portrait in use, whatever the player
// had tapped before.
void ChangePortraitDialog::Rebuild() {
    m_UnlockedHeroes.clear();
    m_LockedHeroes.clear();
    // The filter lets every hero through, so the manager alone decides which of the two lists a
    // hero goes to.
    m_HeroManager->GetHeroes([](const Hero&) { return true; }, m_UnlockedHeroes, m_LockedHeroes,
                             &HeroManager::SortPortraits);
    const auto& portraits = m_PlayerManager->portraitsData();
    // Cleared first because Select ignores the hero that is already chosen; without this a rebuild
    // would keep the old texts and button for a hero whose state has changed.
    m_SelectedHero = {};
    Select(portraits ? portraits->selectedPortraitHero() : Engine::Ref<Hero>());
    // Comes after Select, as RentRecord reads m_SelectedHero to frame the right portrait.
    BuildGrids();
}

// Stacks the two lists by hand from their heights. With grids 400 and 200 high the lists take 465
// and 265, the locked one starts at -465, and the content becomes 465 + 265 + 20 = 750.
void ChangePortraitDialog::BuildGrids() {
    // Before its first layout the list has no width yet: the grids keep the count they were made with.
    const float width = m_ScrollRectTransform ? m_ScrollRectTransform->rect().width : 0.f;
    // Zero tells FillList to leave the grid's own count alone.
    const int perLine = width >= kPortraitWidth ? PortraitsPerLine(width) : 0;
    const float unlocked = FillList(m_UnlockedPart.get(), m_UnlockedPooledGrid.get(), m_UnlockedHeroes, perLine);
    const float locked = FillList(m_LockedPart.get(), m_LockedPooledGrid.get(), m_LockedHeroes, perLine);
    // The part and the grid's parent both get the full height, title included.
    for (const auto& first : {m_UnlockedPart, m_UnlockedGridParent})
        if (first) first->SetSizeDelta({first->sizeDelta().x, unlocked});
    if (m_LockedPart) {
        // The offset is negative because the list lies below the first one. With no unlocked hero
        // the height is 0 and the locked list moves up to the top.
        m_LockedPart->SetAnchoredPosition({m_LockedPart->anchoredPosition().x, -unlocked});
        m_LockedPart->SetSizeDelta({m_LockedPart->sizeDelta().x, locked});
    }
    if (const auto content = m_ScrollRect ? m_ScrollRect->content() : Engine::Ref<Engine::RectTransform>())
        content->SetSizeDelta({content->sizeDelta().x, unlocked + locked + kListsEnd});
}

// Returns 0 for a list without heroes or without a grid, so that it takes no room, not even for
// its title.
float ChangePortraitDialog::FillList(Engine::RectTransform* part, Tarnwick::Core::GUIPooledGrid* grid,
                                     const Heroes& heroes, int perLine) {
    // Emptied before the early return, so a list that has lost its last hero gives its records
    // back too.
    if (grid) grid->MakeEmpty();
    if (part) part->gameObject().SetActive(!heroes.empty());
    if (!grid || heroes.empty()) return 0;
    if (perLine > 0) grid->SetMaxGroupedItems(perLine);
    // The callbacks hold the hero list by reference and run by index after this call as well. The
    // list must therefore live as long as the grid uses it, which holds for the two members passed
    // in but would not for a local vector.
    grid->Initialize(
        static_cast<int>(heroes.size()), [this, grid, &heroes](int index) { return RentRecord(grid, heroes, index); },
        [this](const Engine::Ref<Engine::GameObject>& item) { ReleaseRecord(item); });
    // Read only after Initialize, because the height depends on the records just laid out.
    return grid->rectTransform().rect().height + kListTitle;
}

Engine::Ref<Engine::GameObject> ChangePortraitDialog::RentRecord(Tarnwick::Core::GUIPooledGrid* grid,
                                                                 const Heroes& heroes, int index) {
    // An empty reference tells the grid that there is no record for this index.
    if (index < 0 || index >= static_cast<int>(heroes.size()) || !m_Pool) return {};
    auto record = m_Pool->Rent<PortraitRecordGui>(&grid->transform());
    if (!record) return {};
    // The record comes from a pool and moves under a new parent, so its scale is set anew.
    record->transform().SetLocalScale({1, 1, 1});
    record->Initialize(heroes[static_cast<size_t>(index)], [this](const Engine::Ref<Hero>& hero) { Select(hero); });
    // RefreshRecords reaches only the active records; one rented later has to get its frame and
    // mark here.
    record->SetHighlight(m_SelectedHero ? m_SelectedHero->heroId() : std::string());
    return Engine::Ref<Engine::GameObject>(&record->gameObject());
}

void ChangePortraitDialog::ReleaseRecord(const Engine::Ref<Engine::GameObject>& item) {
    if (m_Pool) m_Pool->ReturnItem<PortraitRecordGui>(item);
}

void ChangePortraitDialog::Select(const Engine::Ref<Hero>& hero) {
    // A second tap on the chosen portrait does no work.
    if (!hero || hero == m_SelectedHero) return;
    // Set before the three calls below, which all read it.
    m_SelectedHero = hero;
    ShowInfo();
    ShowAction();
    RefreshRecords();
}

// Needs a chosen hero, as it dereferences m_SelectedHero unchecked; Select, its one caller, has
// just set it.
void ChangePortraitDialog::ShowInfo() {
    const Hero& hero = *m_SelectedHero;
    const bool locked = hero.isPortraitLocked();
    int64_t unlocked = hero.unlockedTimeStamp();
    if (!locked && unlocked == 0) {
        // The server stamps every unlocked hero, the starting ones with the registration; the install date is the
        // nearest stand-in for a record that lacks it.
        Engine::Log::Error("Hero {} is unlocked but his unlock timestamp is 0", hero.name());
        const auto& time = m_PlayerManager->serverTime();
        unlocked = time ? time->installTimeStamp() : 0;
    }
    if (m_HeroImage) m_HeroImage->SetSprite(hero.cardSpriteName());
    if (m_HeroPortraitText) m_HeroPortraitText->SetText(hero.name());
    if (m_FindLocationText)
        m_FindLocationText->SetText(localization->LocalizeFormat(
            locked ? "ID_UnlockXToCollectPortrait" : "ID_CollectedForUnlockingX", {hero.name()}));
    // A locked hero has no unlock date, so the text is cleared rather than left with the date of
    // the hero shown before.
    if (m_UnlockedText)
        m_UnlockedText->SetText(locked ? std::string()
                                       : localization->LocalizeFormat(
                                             "ID_UnlockedX", {Tarnwick::Core::NumberFormatting::FormatDate(unlocked)}));
}

void ChangePortraitDialog::ShowAction() {
    // OnPortraitChanged can get here while nothing is chosen.
    if (!m_SelectedHero) return;
    const auto& portraits = m_PlayerManager->portraitsData();
    const auto current = portraits ? portraits->selectedPortraitHero() : Engine::Ref<Hero>();
    // Off only when the chosen portrait is the one in use. For a locked hero it stays on, since it
    // then leads to the hero's cards.
    if (m_ActionButton) m_ActionButton->SetInteractable(!(current && current == m_SelectedHero));
    if (m_ButtonTitle)
        m_ButtonTitle->SetText(
            localization->Localize(m_SelectedHero->isPortraitLocked() ? "ID_FindHeroCards" : "ID_ChangePortrait"));
}

void ChangePortraitDialog::RefreshRecords() {
    const std::string selected = m_SelectedHero ? m_SelectedHero->heroId() : std::string();
    for (const auto& grid : {m_UnlockedPooledGrid, m_LockedPooledGrid})
        if (grid)
            for (const auto& [index, record] : grid->GetActiveRecords<PortraitRecordGui>())
                record->SetHighlight(selected);
}

void ChangePortraitDialog::ConnectEvents() {
    if (const auto& portraits = m_PlayerManager->portraitsData())
        portraits->PortraitChanged.Add(this, &ChangePortraitDialog::OnPortraitChanged);
    if (m_HeroUnlockManager) m_HeroUnlockManager->HeroUnlocked.Add(this, &ChangePortraitDialog::Rebuild);
}

void ChangePortraitDialog::DisconnectEvents() {
    if (const auto& portraits = m_PlayerManager->portraitsData()) portraits->PortraitChanged.RemoveAll(this);
    if (m_HeroUnlockManager) m_HeroUnlockManager->HeroUnlocked.RemoveAll(this);
}

// A new portrait changes neither the lists nor the hero's texts, so the grids are not built again.
void ChangePortraitDialog::OnPortraitChanged() {
    RefreshRecords();
    ShowAction();
}

void ChangePortraitDialog::OnAction() {
    if (!m_SelectedHero) return;
    const auto& portraits = m_PlayerManager->portraitsData();
    const auto current = portraits ? portraits->selectedPortraitHero() : Engine::Ref<Hero>();
    if (current && current == m_SelectedHero) {
        Engine::Log::Info("ChangePortraitDialog Should not happen as button should be disabled");
        return;
    }
    if (!m_SelectedHero->isPortraitLocked()) {
        // Nothing on screen is changed here; the marks and the button follow when PortraitChanged
        // fires.
        if (portraits) portraits->ChangePortrait(m_SelectedHero->heroId());
        return;
    }
    // The dialog opened below is not handed a hero, so the manager is told which one first.
    m_HeroManager->SetIndexForGui(m_SelectedHero);
    const auto dialog = m_FindHeroCardDialog ? m_FindHeroCardDialog->Value() : Engine::Ref<FindHeroCardDialog>();
    if (dialog && m_GuiModule) m_GuiModule->ShowDialog(dialog.As<Tarnwick::Core::GUIDialog>());
}

void ChangePortraitDialog::OnClose() {
    if (m_GuiModule) m_GuiModule->HideDialog(Engine::Ref<Tarnwick::Core::GUIDialog>(this));
}

void ChangePortraitDialog::OnDisable() {
    GUIDialog::OnDisable();
    // Both the choice and the records go, so the pool can lend the records elsewhere; Rebuild
    // restores them.
    m_SelectedHero = {};
    for (const auto& grid : {m_UnlockedPooledGrid, m_LockedPooledGrid})
        if (grid) grid->MakeEmpty();
}

void ChangePortraitDialog::OnDestroy() {
    if (m_CloseButton) m_CloseButton->onClick.RemoveAll(this);
    if (m_ActionButton) m_ActionButton->onClick.RemoveAll(this);
    GUIDialog::OnDestroy();
}

}  // namespace Kelvo

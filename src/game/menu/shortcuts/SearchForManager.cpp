/*
 * Brings the player back to what a card search was started for. OpenSearchingScreen reads the
 * running search from ShortcutLocationManager, looks its hero up again and picks the opener for
 * its kind. The opener shows the hero's screen, or the profile, gathers the dialogs to reopen and
 * works out whether enough cards have been collected. Finish then either ends the search or adds
 * the matching find dialog, and swaps the dialogs in one call.
 */
#include "game/menu/shortcuts/SearchForManager.h"

#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIReference.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/heroes/detail/HeroDetailDialog.h"
#include "game/menu/heroes/items/ItemDetailDialog.h"
#include "game/menu/hub/Menu.h"
#include "game/menu/profile/ProfileDialog.h"
#include "game/menu/profile/portrait/ChangePortraitDialog.h"
#include "game/menu/shortcuts/FindCatalystCardDialog.h"
#include "game/menu/shortcuts/FindHeroCardDialog.h"
#include "game/menu/shortcuts/FindItemCardDialog.h"
#include "game/menu/shortcuts/SearchForItem.h"
#include "game/menu/shortcuts/ShortcutLocationManager.h"
#include "game/model/heroes/Hero.h"
#include "game/model/heroes/HeroManager.h"
#include "game/model/items/IItem.h"
#include "game/model/items/ItemsGui.h"
#include "game/model/items/ascension/AscensionGui.h"
#include "game/model/items/ascension/AscensionItem.h"
#include "game/model/presets/HeroGui.h"

namespace Kelvo {

KELVO_REGISTER(SearchForManager);

void SearchForManager::Construct(Engine::Ref<DialogCache> dialogCache, Engine::Ref<Tarnwick::Core::GUIModule> guiModule,
                                 Engine::Ref<HeroManager> heroManager,
                                 Engine::Ref<ShortcutLocationManager> shortcutLocationManager,
                                 Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu) {
    m_DialogCache = std::move(dialogCache);
    m_GuiModule = std::move(guiModule);
    m_HeroManager = std::move(heroManager);
    m_ShortcutLocationManager = std::move(shortcutLocationManager);
    if (!menu.value) return;
    m_Menu = menu.value.As<Menu>();
    m_FindCatalystCardDialog = menu.value->Reference<FindCatalystCardDialog>();
    m_FindHeroCardDialog = menu.value->Reference<FindHeroCardDialog>();
    m_FindItemCardDialog = menu.value->Reference<FindItemCardDialog>();
    m_HeroDetailDialog = menu.value->Reference<HeroDetailDialog>();
    m_ItemDetailDialog = menu.value->Reference<ItemDetailDialog>();
    m_ProfileDialog = menu.value->Reference<ProfileDialog>();
    m_ChangePortraitDialog = menu.value->Reference<ChangePortraitDialog>();
}

// The hero is looked up again by id, so the openers work with the one HeroManager holds now and
// not with the reference kept since the search began.
Engine::Ref<Hero> SearchForManager::CurrentHero(const Engine::Ref<Hero>& searched) const {
    return searched ? m_HeroManager->GetHero(searched->heroId()) : Engine::Ref<Hero>();
}

void SearchForManager::OpenSearchingScreen() {
    const auto& search = m_ShortcutLocationManager->searchForItem();
    if (!search) return;
    // The three search kinds are siblings, so at most one cast succeeds and their order does not
    // matter. A plain SearchForItem matches none and opens nothing.
    if (const auto item = search.As<SearchForItemCard>()) {
        if (const auto hero = CurrentHero(item->hero()))
            OpenForItemCard(hero, item->heroItem() ? item->heroItem()->slotId() : std::string());
    } else if (const auto catalyst = search.As<SearchForCatalystCard>()) {
        if (const auto hero = CurrentHero(catalyst->hero())) OpenForCatalystCard(hero);
    } else if (const auto heroCard = search.As<SearchForHeroCard>()) {
        if (const auto hero = CurrentHero(heroCard->hero())) OpenForHeroCard(hero);
    }
}

void SearchForManager::ShowHeroScreen(const Engine::Ref<Hero>& hero) {
    // Set before the screen is shown, so that it comes up on this hero.
    m_HeroManager->SetIndexForGui(hero);
    if (m_Menu) m_Menu->ShowScreenNamed("Kelvo::HeroUpgradeScreen");
}

// Takes the list by value because it may add to it. The find dialog goes in last, behind the
// dialogs it belongs to: an unfinished item search gives the item detail, then the find dialog.
// Once the goal is reached, the search is cleared and the list is shown as it came.
template <class FindDialog>
void SearchForManager::Finish(bool reached, Dialogs toShow,
                              const Engine::Ref<Tarnwick::Core::GUIReference<FindDialog>>& dialog) {
    if (reached)
        m_ShortcutLocationManager->SetSearchingForNothing();
    else if (auto find = dialog->Value())
        toShow.push_back(find);
    m_GuiModule->HideAndShowDialogs(m_DialogCache->GetUnimportantShownDialogues(), toShow);
}

SearchForManager::Dialogs SearchForManager::HeroDetailOnTab(int tabIndex) const {
    const auto detail = m_HeroDetailDialog ? m_HeroDetailDialog->Value() : Engine::Ref<HeroDetailDialog>();
    if (!detail) return {};
    // The tab is chosen before the dialog is handed to Finish, so it is set by the time the dialog
    // shows.
    detail->SetTabIndex(tabIndex);
    return {detail};
}

// Rebuilds the way the search was begun: the remembered screen, then the profile, then the
// portrait dialog. A dialog that does not load is left out and the rest still open.
SearchForManager::Dialogs SearchForManager::ReturnToProfile(const Engine::Ref<Hero>& hero) {
    m_HeroManager->SetIndexForGui(hero);
    // A screen that is not there gives way to the game modes.
    if (m_Menu) m_Menu->ShowScreenNamed(m_ShortcutLocationManager->screenType());
    Dialogs toShow;
    if (auto profile = m_ProfileDialog ? m_ProfileDialog->Value() : nullptr) toShow.push_back(profile);
    if (auto portraits = m_ChangePortraitDialog ? m_ChangePortraitDialog->Value() : nullptr)
        toShow.push_back(portraits);
    return toShow;
}

void SearchForManager::OpenForHeroCard(const Engine::Ref<Hero>& hero) {
    Dialogs toShow;
    // A search begun in the profile returns there and skips the hero screen and its detail dialog.
    if (m_ShortcutLocationManager->isSearchingThroughProfile()) {
        toShow = ReturnToProfile(hero);
    } else {
        ShowHeroScreen(hero);
        // A locked hero has no detail to open: the list stays empty.
        if (!hero->isLockedHero()) toShow = HeroDetailOnTab(HeroDetailDialog::kEvolveTab);
    }
    // Without a wallet: enough cards end the search, though the soft currency may still be short.
    const bool reached = HeroGui::GetHeroState(*hero, nullptr) == HeroGui::HeroState::Evolve;
    // Any state other than Evolve keeps the search running and brings the find dialog back.
    Finish(reached, std::move(toShow), m_FindHeroCardDialog);
}

void SearchForManager::OpenForItemCard(const Engine::Ref<Hero>& hero, const std::string& slotId) {
    // The item is found by slot on the current hero, so it reflects what that slot holds now. An
    // empty slot returns before any screen changes, and the search stays as it is.
    const Engine::Ref<IItem> item = ItemDetailDialog::ItemInSlot(*hero, slotId);
    if (!item) return;
    ShowHeroScreen(hero);
    // Must come before Finish: the find dialog reads the shown hero and the selected item from
    // HeroManager when it initializes, and takes its card from them.
    m_HeroManager->SetSelectedItem(item);
    Dialogs toShow;
    if (auto detail = m_ItemDetailDialog->Value()) toShow.push_back(detail);
    // Only the Upgrade state ends the search; in any other state the find dialog returns above the
    // item detail.
    const bool reached =
        static_cast<ItemsGui::ItemState>(ItemDetailDialog::StateOf(*item, {})) == ItemsGui::ItemState::Upgrade;
    Finish(reached, std::move(toShow), m_FindItemCardDialog);
}

void SearchForManager::OpenForCatalystCard(const Engine::Ref<Hero>& hero) {
    ShowHeroScreen(hero);
    // The search ends only when the hero can ascend. The detail dialog opens on the ascend tab
    // either way, with the find dialog added while the catalyst is still being sought.
    const bool reached =
        AscensionGui::GetAscensionState(hero->ascension().owner(), {}) == AscensionGui::AscensionState::Ascend;
    Finish(reached, HeroDetailOnTab(HeroDetailDialog::kAscendTab), m_FindCatalystCardDialog);
}

}  // namespace Kelvo

/*
 * Turns a press on the shortcut of a store, calendar, crate, deal, operation pack or the daily
 * tasks into the place it leads to. For most dialogs, the chosen object is first put in
 * DialogCache, then Open resolves the dialog, starts the search and shows it, in that order. Deals
 * and daily tasks lead to screens instead and clear the unimportant dialogs themselves. Locked
 * stores are explained through ModeShortcutOpener, or by the not-in-alliance dialog, and start no
 * search.
 */
#include "game/menu/shortcuts/PlaceShortcutOpener.h"

#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"
#include "game/menu/chrome/unlocks/GameModesUnlockManager.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/shop/ShopScreen.h"
#include "game/menu/shop/crates/CrateInfoDialog.h"
#include "game/menu/shop/stores/StoreDialog.h"
#include "game/menu/shortcuts/ModeShortcutOpener.h"
#include "game/menu/shortcuts/locations/CalendarShortcutLocation.h"
#include "game/menu/shortcuts/locations/CrateShortcutLocation.h"
#include "game/menu/shortcuts/locations/StoreShortcutLocation.h"
#include "game/menu/shortcuts/locations/TaskShortcutLocations.h"
#include "game/menu/tasks/TasksScreen.h"
#include "game/menu/tasks/calendars/CalendarDialog.h"
#include "game/menu/tasks/calendars/mysterious/MysteriousCalendarDialog.h"
#include "game/menu/tasks/operations/OperationPackInfoDialog.h"
#include "game/social/alliances/dialogs/NotInAllianceDialog.h"
#include "game/social/alliances/manager/AllianceManager.h"

namespace Kelvo {

KELVO_REGISTER(PlaceShortcutOpener);

using GameModesGui::GameMode;

PlaceShortcutOpener::PlaceShortcutOpener(Managers managers, Engine::Ref<Tarnwick::Core::GUIModule> guiModule,
                                         const Engine::Ref<Tarnwick::Core::GUIMenu>& menu)
    : m_Managers(std::move(managers)), m_GuiModule(std::move(guiModule)) {
    // Without a menu the references stay null, and opening a place then ends early without
    // starting a search.
    if (!menu) return;
    m_StoreDialog = menu->Reference<StoreDialog>();
    m_NotInAllianceDialog = menu->Reference<NotInAllianceDialog>();
    m_CalendarDialog = menu->Reference<CalendarDialog>();
    m_MysteriousCalendarDialog = menu->Reference<MysteriousCalendarDialog>();
    m_CrateInfoDialog = menu->Reference<CrateInfoDialog>();
    m_OperationPackInfoDialog = menu->Reference<OperationPackInfoDialog>();
    m_ShopScreen = menu->Reference<ShopScreen>();
    m_TasksScreen = menu->Reference<TasksScreen>();
}

template <class TDialog>
void PlaceShortcutOpener::Open(const Engine::Ref<Tarnwick::Core::GUIReference<TDialog>>& dialog,
                               const StartSearch& startSearch) {
    // Resolved before startSearch, so a dialog that fails to load does not leave a search running
    // for a place that never opened.
    const auto shown = dialog ? dialog->Value() : nullptr;
    if (!shown) return;
    startSearch();
    m_GuiModule->ShowDialog(shown.template As<Tarnwick::Core::GUIDialog>());
}

void PlaceShortcutOpener::HideUnimportantDialogs() {
    if (m_Managers.dialogCache)
        m_GuiModule->HideAndShowDialogs(m_Managers.dialogCache->GetUnimportantShownDialogues(), {});
}

void PlaceShortcutOpener::Press(const StoreShortcutLocation& location, const StartSearch& startSearch) {
    // Alliance stores branch off first because their LockedStore state has two possible causes,
    // and each has its own notice.
    if (location.storeType() == StoreType::Alliance) return PressAllianceStore(location, startSearch);
    if (location.state() == StoreShortcutState::LockedStore) return ShowStoreLocked(location);
    // The store dialog gets its store through the cache, so without a cache nothing opens and no
    // search starts.
    if (!m_Managers.dialogCache) return;
    m_Managers.dialogCache->SetStoreData(location.store());
    m_Managers.dialogCache->SetCanChangeStore(false);
    Open(m_StoreDialog, startSearch);
}

void PlaceShortcutOpener::PressAllianceStore(const StoreShortcutLocation& location, const StartSearch& startSearch) {
    // The order tells the two causes apart: a locked alliance mode gets the mode's notice here, so
    // a LockedStore state further down means that the player is in no alliance.
    if (m_Managers.unlocks && m_Managers.unlocks->isAllianceLocked()) return ShowStoreLocked(location);
    if (location.state() != StoreShortcutState::LockedStore) {
        if (!m_Managers.dialogCache) return;
        m_Managers.dialogCache->SetStoreData(location.store());
        m_Managers.dialogCache->SetCanChangeStore(false);
        return Open(m_StoreDialog, startSearch);
    }
    // This notice is shown through its own ShowDialog, which takes the text key, and not through
    // the GUI module.
    if (const auto dialog = m_NotInAllianceDialog ? m_NotInAllianceDialog->Value() : nullptr)
        dialog->ShowDialog("ID_NotInAllianceStoreText");
}

void PlaceShortcutOpener::ShowStoreLocked(const StoreShortcutLocation& location) {
    // A store opens with its game mode, and the mode's notice says what opens it.
    GameMode mode = GameMode::Event;
    // There is no default: a type without a case of its own keeps the initial Event, as the last
    // three cases do. For example, Arena gives GameMode::Arena, while BlackMarket stays at Event.
    switch (location.storeType()) {
        case StoreType::Alliance:
            mode = GameMode::Alliance;
            break;
        case StoreType::Arena:
            mode = GameMode::Arena;
            break;
        case StoreType::DarkZone:
            mode = GameMode::DarkZone;
            break;
        case StoreType::VersusStore:
            mode = GameMode::Multiplayer;
            break;
        case StoreType::BlackMarket:
        case StoreType::EventStore:
        case StoreType::SecondaryEventStore:
            break;
    }
    // The store goes into the cache before the notice opens, so that it is already there when the
    // dialog shows.
    if (m_Managers.dialogCache) m_Managers.dialogCache->SetStoreData(location.store());
    if (m_Managers.modes) m_Managers.modes->ShowModeLocked(mode);
}

void PlaceShortcutOpener::Press(const CalendarShortcutLocation& location, const StartSearch& startSearch) {
    if (!m_Managers.dialogCache) return;
    m_Managers.dialogCache->SetCalendar(location.calendar());
    Open(m_CalendarDialog, startSearch);
}

// This calendar takes nothing from the location, so it needs no cache entry and opens even without
// a DialogCache.
void PlaceShortcutOpener::Press(const MysteriousCalendarShortcutLocation&, const StartSearch& startSearch) {
    Open(m_MysteriousCalendarDialog, startSearch);
}

void PlaceShortcutOpener::Press(const CrateShortcutLocation& location, const StartSearch& startSearch) {
    if (!m_Managers.dialogCache) return;
    m_Managers.dialogCache->SetCrate(location.crate());
    Open(m_CrateInfoDialog, startSearch);
}

void PlaceShortcutOpener::Press(const OperationPackShortcutLocation& location, const StartSearch& startSearch) {
    OpenOperationPack(location.pack(), startSearch);
}

void PlaceShortcutOpener::OpenOperationPack(const Engine::Ref<OperationPack>& pack, const StartSearch& startSearch) {
    if (!m_Managers.dialogCache) return;
    m_Managers.dialogCache->SetOperationPack(pack);
    Open(m_OperationPackInfoDialog, startSearch);
}

void PlaceShortcutOpener::Press(const DealShortcutLocation& location, const StartSearch& startSearch) {
    // The shop is resolved first; if it is missing, neither the search nor the open dialogs are
    // touched. The dialogs are hidden before the shop shows its deals.
    const auto shop = m_ShopScreen ? m_ShopScreen->Value() : nullptr;
    if (!shop) return;
    startSearch();
    HideUnimportantDialogs();
    shop->ShowDealsShop(location.shopIndex(), ShopAccessFrom::Rest);
}

void PlaceShortcutOpener::Press(const DailyTaskShortcutLocation&, const StartSearch& startSearch) {
    // The press returns at once and the task runs on by itself, so the caller does not learn
    // whether the tasks screen opened.
    OpenDailyTasks(startSearch).Forget();
}

// The callback is taken by value because the coroutine can outlive the press: a reference to the
// caller's function could dangle once the download suspends it. The members are used after the
// wait too, so this object must live until the task ends.
Engine::Task<> PlaceShortcutOpener::OpenDailyTasks(StartSearch startSearch) {
    const auto tasks = m_TasksScreen ? m_TasksScreen->Value() : nullptr;
    // A failed download leaves the player in the list, with no search.
    if (!tasks || !co_await tasks->PreDownloadGuiAssets()) co_return;
    // Waits for the download, so the search starts only when the screen can really be shown. The
    // list's dialogs stay up until the tasks are there.
    startSearch();
    tasks->ShowDailyTasks();
    HideUnimportantDialogs();
}

}  // namespace Kelvo

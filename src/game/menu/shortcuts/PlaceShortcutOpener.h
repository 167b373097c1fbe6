#pragma once
#include <functional>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "engine/tasks/Task.h"
#include "framework/gui/GuiServiceNames.h"

namespace Kelvo {

namespace Alliances {
class AllianceManager;
}
class CalendarDialog;
class CalendarShortcutLocation;
class CrateInfoDialog;
class CrateShortcutLocation;
class DailyTaskShortcutLocation;
class DealShortcutLocation;
class DialogCache;
class GameModesUnlockManager;
class ModeShortcutOpener;
class MysteriousCalendarDialog;
class MysteriousCalendarShortcutLocation;
class NotInAllianceDialog;
class OperationPackInfoDialog;
class OperationPack;
class OperationPackShortcutLocation;
class ShopScreen;
class StoreDialog;
class StoreShortcutLocation;
class TasksScreen;

/// What a press on the shortcut of a store, a calendar, a crate, a deal, an operation pack or the daily tasks does: a
/// store the player cannot enter says why, any other place starts the card search (`startSearch`) and opens there.
class PlaceShortcutOpener : public Engine::Object {
public:
    using StartSearch = std::function<void()>;
    static void Describe(Engine::Type<PlaceShortcutOpener>& type) { type.Name("Kelvo::PlaceShortcutOpener"); }

    struct Managers {
        Engine::Ref<DialogCache> dialogCache;
        Engine::Ref<GameModesUnlockManager> unlocks;
        Engine::Ref<Alliances::AllianceManager> alliance;
        /// Says why a mode or its store is locked.
        Engine::Ref<ModeShortcutOpener> modes;
    };
    PlaceShortcutOpener(Managers managers, Engine::Ref<Tarnwick::Core::GUIModule> guiModule,
                        const Engine::Ref<Tarnwick::Core::GUIMenu>& menu);

    void Press(const StoreShortcutLocation& location, const StartSearch& startSearch);
    void Press(const CalendarShortcutLocation& location, const StartSearch& startSearch);
    void Press(const MysteriousCalendarShortcutLocation& location, const StartSearch& startSearch);
    void Press(const CrateShortcutLocation& location, const StartSearch& startSearch);
    void Press(const DealShortcutLocation& location, const StartSearch& startSearch);
    void Press(const OperationPackShortcutLocation& location, const StartSearch& startSearch);
    /// The pack's dialog opens above the list once the search has started.
    void OpenOperationPack(const Engine::Ref<OperationPack>& pack, const StartSearch& startSearch);
    void Press(const DailyTaskShortcutLocation& location, const StartSearch& startSearch);

private:
    void PressAllianceStore(const StoreShortcutLocation& location, const StartSearch& startSearch);
    void ShowStoreLocked(const StoreShortcutLocation& location);
    /// Opens a dialog above the list once the search has started; a dialog that cannot be loaded opens nothing.
    template <class TDialog>
    void Open(const Engine::Ref<Tarnwick::Core::GUIReference<TDialog>>& dialog, const StartSearch& startSearch);
    void HideUnimportantDialogs();
    Engine::Task<> OpenDailyTasks(StartSearch startSearch);

    Managers m_Managers;
    Engine::Ref<Tarnwick::Core::GUIModule> m_GuiModule;
    Engine::Ref<Tarnwick::Core::GUIReference<StoreDialog>> m_StoreDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<NotInAllianceDialog>> m_NotInAllianceDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<CalendarDialog>> m_CalendarDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<MysteriousCalendarDialog>> m_MysteriousCalendarDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<CrateInfoDialog>> m_CrateInfoDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<OperationPackInfoDialog>> m_OperationPackInfoDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<ShopScreen>> m_ShopScreen;
    Engine::Ref<Tarnwick::Core::GUIReference<TasksScreen>> m_TasksScreen;
};

}  // namespace Kelvo

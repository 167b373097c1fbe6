#pragma once
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "framework/core/scenes/GameManager.h"
#include "framework/gui/references/GUIReference.h"
#include "game/menu/tutorial/menu/MenuTutorialQuickWin.h"
#include "game/menu/tutorial/menu/MenuTutorialQuickWinHard.h"

namespace Tarnwick::Core {
class GUIMenu;
class GUIModule;
class PersistenceModule;
}  // namespace Tarnwick::Core

namespace Kelvo::Offers {
class OfferStartUpShowManager;
}

namespace Kelvo {

class CalendarsGuiManager;
class CalendarsManager;
class EventCycleManager;
class GameLauncher;
class GameModesUnlockManager;
class InboxGuiManager;
class OffersGuiManager;
class PrimaryEventCycleDialog;
class SecondaryEventCycleDialog;
class TutorialManager;

/// The dialogs waiting for the player when the menu opens, shown together in one transition, in this order: the
/// event cycles not presented yet (once the player has seen the events' unlock), the offer chosen for the start-up,
/// the login calendar with a day to claim and the important inbox message. Nothing shows before the tutorials are
/// done; a menu that opens before the player data waits for it. A calendar held back by the tutorials' special
/// mission shows as that mission's flow ends.
class StartUpGuiManager : public Tarnwick::Core::GameManager {
public:
    static void Describe(Engine::Type<StartUpGuiManager>& type) {
        type.Name("Kelvo::StartUpGuiManager").Base<Tarnwick::Core::GameManager>();
    }
    void Construct(Engine::Ref<Tarnwick::Core::GUIModule> guiModule,
                   Engine::Optional<Engine::Ref<TutorialManager>> tutorialManager,
                   Engine::Optional<Engine::Ref<EventCycleManager>> eventCycleManager,
                   Engine::Optional<Engine::Ref<GameModesUnlockManager>> gameModesUnlockManager,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
                   Engine::Optional<Engine::Ref<GameLauncher>> gameLauncher,
                   Engine::Optional<Engine::Ref<MenuTutorialQuickWin>> quickWinTutorial = {},
                   Engine::Optional<Engine::Ref<MenuTutorialQuickWinHard>> quickWinHardTutorial = {},
                   Engine::Optional<Engine::Ref<Offers::OfferStartUpShowManager>> offerStartUpShowManager = {},
                   Engine::Optional<Engine::Ref<OffersGuiManager>> offersGuiManager = {},
                   Engine::Optional<Engine::Ref<InboxGuiManager>> inboxGuiManager = {},
                   Engine::Optional<Engine::Ref<CalendarsManager>> calendarsManager = {},
                   Engine::Optional<Engine::Ref<CalendarsGuiManager>> calendarsGuiManager = {},
                   Engine::Optional<Engine::Ref<Tarnwick::Core::PersistenceModule>> persistence = {});
    Engine::Task<> InitAsync() override;
    void Dispose() override;

    /// The cycle dialogs due now, primary first; none until the events' unlock has been seen.
    std::vector<Engine::Ref<Tarnwick::Core::GUIDialog>> DueCycleDialogs() const;
    /// Whether the device's settings leave the login calendar to the tasks screen.
    bool calendarHeld() const;
    static void HoldCalendar(Tarnwick::Core::PersistenceModule& persistence, bool held);

    /// Every start-up dialog due now, in the order they show; each is marked shown as it is taken.
    std::vector<Engine::Ref<Tarnwick::Core::GUIDialog>> TakeDueDialogs();

private:
    Engine::Task<> ShowStartUpDialogs();
    bool TutorialHoldsDialogs() const;
    void TakeStartUpOffer(std::vector<Engine::Ref<Tarnwick::Core::GUIDialog>>& dialogs);
    void TakeStartUpCalendar(std::vector<Engine::Ref<Tarnwick::Core::GUIDialog>>& dialogs);
    void TakeImportantMessage(std::vector<Engine::Ref<Tarnwick::Core::GUIDialog>>& dialogs);
    void OnSpecialMissionFlowEnded();

    Engine::Ref<Tarnwick::Core::GUIModule> m_GuiModule;
    Engine::Ref<TutorialManager> m_TutorialManager;
    Engine::Ref<MenuTutorialQuickWin> m_QuickWinTutorial;
    Engine::Ref<MenuTutorialQuickWinHard> m_QuickWinHardTutorial;
    Engine::Ref<GameLauncher> m_GameLauncher;
    Engine::Ref<EventCycleManager> m_EventCycleManager;
    Engine::Ref<GameModesUnlockManager> m_GameModesUnlockManager;
    Engine::Ref<Offers::OfferStartUpShowManager> m_OfferStartUpShowManager;
    Engine::Ref<OffersGuiManager> m_OffersGuiManager;
    Engine::Ref<InboxGuiManager> m_InboxGuiManager;
    Engine::Ref<CalendarsManager> m_CalendarsManager;
    Engine::Ref<CalendarsGuiManager> m_CalendarsGuiManager;
    Engine::Ref<Tarnwick::Core::PersistenceModule> m_Persistence;
    Engine::Ref<Tarnwick::Core::GUIReference<PrimaryEventCycleDialog>> m_PrimaryEventCycleDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<SecondaryEventCycleDialog>> m_SecondaryEventCycleDialog;
    bool m_Disposed = false;
};

}  // namespace Kelvo

#include "game/menu/shortcuts/ModeShortcutOpener.h"

#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"
#include "game/liveops/events/EventsManager.h"
#include "game/liveops/events/RegularEvent.h"
#include "game/menu/chrome/unlocks/GameModesUnlockManager.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/events/dialog/EventDialog.h"
#include "game/menu/hub/GameModeLockedDialog.h"
#include "game/menu/offers/OffersGuiManager.h"
#include "game/menu/shortcuts/locations/DailyOpShortcutLocation.h"
#include "game/menu/shortcuts/locations/OfferShortcutLocation.h"
#include "game/menu/shortcuts/locations/RaidShortcutLocation.h"
#include "game/menu/shortcuts/locations/RegularEventShortcutLocation.h"
#include "game/modes/campaign/notices/LocationLockedDialog.h"
#include "game/modes/raids/gui/RaidScreen.h"
#include "game/modes/zones/daily-ops/DailyOpMission.h"
#include "game/modes/zones/daily-ops/SelectDailyOpsManager.h"
#include "game/modes/zones/gui/DailyOpDialog.h"

namespace Kelvo {

KELVO_REGISTER(ModeShortcutOpener);

using GameModesGui::GameMode;

ModeShortcutOpener::ModeShortcutOpener(Managers managers, Engine::Ref<Tarnwick::Core::GUIModule> guiModule,
                                       const Engine::Ref<Tarnwick::Core::GUIMenu>& menu)
    : m_Managers(std::move(managers)), m_GuiModule(std::move(guiModule)) {
    if (!menu) return;
    m_GameModeLockedDialog = menu->Reference<GameModeLockedDialog>();
    m_LocationLockedDialog = menu->Reference<LocationLockedDialog>();
    m_DailyOpDialog = menu->Reference<DailyOpDialog>();
    m_EventDialog = menu->Reference<EventDialog>();
    m_RaidScreen = menu->Reference<RaidScreen>();
}

void ModeShortcutOpener::Press(const RaidShortcutLocation& location, const StartSearch& startSearch) {
    if (location.isRaidsLocked()) return ShowModeLocked(GameMode::Raid);
    startSearch();
    HideDialogsAndShowScreen(m_RaidScreen);
}

void ModeShortcutOpener::Press(const RegularEventShortcutLocation& location, const StartSearch& startSearch) {
    if (location.isAllianceEvent() && m_Managers.unlocks && m_Managers.unlocks->isAllianceLocked())
        return ShowModeLocked(GameMode::Alliance);
    startSearch();
    if (m_Managers.events) m_Managers.events->SetCurrentEvent(location.regularEvent());
    if (m_Managers.dialogCache && m_EventDialog)
        EventDialog::ShowFor(location.regularEvent()->eventId(), *m_Managers.dialogCache, *m_GuiModule, *m_EventDialog);
}

void ModeShortcutOpener::Press(const DailyOpShortcutLocation& location, const StartSearch& startSearch) {
    if (location.state() == DailyOpShortcutState::ModeLocked) return ShowModeLocked(GameMode::DailyOp);
    startSearch();
    if (m_Managers.selectDailyOps) m_Managers.selectDailyOps->SetDailyOpLonely(location.dailyOp());
    if (location.state() == DailyOpShortcutState::Available) {
        if (const auto dialog = m_DailyOpDialog ? m_DailyOpDialog->Value() : nullptr) m_GuiModule->ShowDialog(dialog);
        return;
    }
    if (m_Managers.dialogCache) m_Managers.dialogCache->SetDailyOp(location.dailyOp());
    if (const auto dialog = m_LocationLockedDialog ? m_LocationLockedDialog->Value() : nullptr)
        m_GuiModule->ShowDialog(dialog);
}

void ModeShortcutOpener::Press(const OfferShortcutLocation& location) {
    if (!m_Managers.offersGui) return;
    if (const auto dialog = m_Managers.offersGui->PrepareDialog(location.offer(), true))
        m_GuiModule->ShowDialog(dialog);
}

void ModeShortcutOpener::ShowModeLocked(GameMode mode) {
    const auto dialog = m_GameModeLockedDialog ? m_GameModeLockedDialog->Value() : nullptr;
    if (!m_Managers.unlocks || !dialog) return;
    m_Managers.unlocks->requestedGameMode = mode;
    m_Managers.unlocks->overrideLocalizations = false;
    m_GuiModule->ShowDialog(dialog);
}

void ModeShortcutOpener::HideDialogsAndShowScreen(const Engine::Ref<Tarnwick::Core::GUIReference<RaidScreen>>& screen) {
    const auto shown = screen ? screen->Value() : nullptr;
    if (!shown) return;
    if (m_Managers.dialogCache)
        m_GuiModule->HideAndShowDialogs(m_Managers.dialogCache->GetUnimportantShownDialogues(), {});
    m_GuiModule->ShowScreen(shown);
}

}  // namespace Kelvo

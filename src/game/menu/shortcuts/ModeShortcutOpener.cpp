/*
 * Turns a press on a mode's or an offer's shortcut into the dialog or screen it leads to. The
 * Press overloads check locks first and send a locked mode to ShowModeLocked; otherwise those that
 * take startSearch call it, store the chosen place in its manager or cache, and then open the
 * target. Screens go through HideDialogsAndShowScreen, which clears the unimportant dialogs on the
 * way. The managers are optional and checked before use, but the GUI module is used unchecked, so
 * it must be there before anything is opened.
 */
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
#include "game/menu/shell/ScreenCache.h"
#include "game/menu/shortcuts/locations/DailyOpShortcutLocation.h"
#include "game/menu/shortcuts/locations/DarkZoneShortcutLocation.h"
#include "game/menu/shortcuts/locations/OfferShortcutLocation.h"
#include "game/menu/shortcuts/locations/RaidShortcutLocation.h"
#include "game/menu/shortcuts/locations/RegularEventShortcutLocation.h"
#include "game/menu/shortcuts/locations/TitanShortcutLocation.h"
#include "game/modes/campaign/notices/LocationLockedDialog.h"
#include "game/modes/raids/gui/RaidScreen.h"
#include "game/modes/titans/TitanData.h"
#include "game/modes/titans/gui/TitanScreen.h"
#include "game/modes/titans/gui/TitansScreen.h"
#include "game/modes/zones/daily-ops/DailyOpMission.h"
#include "game/modes/zones/daily-ops/SelectDailyOpsManager.h"
#include "game/modes/zones/dark-zone/SelectAbyssalZoneManager.h"
#include "game/modes/zones/dark-zone/SelectDarkZoneManager.h"
#include "game/modes/zones/gui/AbyssalZoneScreen.h"
#include "game/modes/zones/gui/DailyOpDialog.h"
#include "game/modes/zones/gui/DarkZoneScreen.h"
#include "game/social/alliances/gui/AllianceSearchScreen.h"
#include "game/social/alliances/manager/AllianceManager.h"

namespace Kelvo {

KELVO_REGISTER(ModeShortcutOpener);

using GameModesGui::GameMode;

ModeShortcutOpener::ModeShortcutOpener(Managers managers, Engine::Ref<Tarnwick::Core::GUIModule> guiModule,
                                       const Engine::Ref<Tarnwick::Core::GUIMenu>& menu)
    : m_Managers(std::move(managers)), m_GuiModule(std::move(guiModule)) {
    // Without a menu the references stay null, and the checks before each use then open nothing.
    if (!menu) return;
    m_GameModeLockedDialog = menu->Reference<GameModeLockedDialog>();
    m_LocationLockedDialog = menu->Reference<LocationLockedDialog>();
    m_DailyOpDialog = menu->Reference<DailyOpDialog>();
    m_EventDialog = menu->Reference<EventDialog>();
    m_RaidScreen = menu->Reference<RaidScreen>();
    m_DarkZoneScreen = menu->Reference<DarkZoneScreen>();
    m_AbyssalZoneScreen = menu->Reference<AbyssalZoneScreen>();
    m_TitanScreen = menu->Reference<TitanScreen>();
    m_TitansScreen = menu->Reference<TitansScreen>();
    m_AllianceSearchScreen = menu->Reference<AllianceSearchScreen>();
}

void ModeShortcutOpener::Press(const RaidShortcutLocation& location, const StartSearch& startSearch) {
    OpenRaids(location.isRaidsLocked(), startSearch);
}

void ModeShortcutOpener::OpenRaids(bool isRaidsLocked, const StartSearch& startSearch) {
    if (isRaidsLocked) return ShowModeLocked(GameMode::Raid);
    // Comes after the lock check, so a press on locked raids leaves the current search as it was.
    startSearch();
    HideDialogsAndShowScreen(m_RaidScreen);
}

void ModeShortcutOpener::Press(const RegularEventShortcutLocation& location, const StartSearch& startSearch) {
    // Only alliance events are held back by the alliance lock; other events go straight on. With
    // no unlock manager the event counts as open.
    if (location.isAllianceEvent() && m_Managers.unlocks && m_Managers.unlocks->isAllianceLocked())
        return ShowModeLocked(GameMode::Alliance);
    startSearch();
    // The event becomes the current one before its dialog opens. The location must hold an event,
    // as its id is read below.
    if (m_Managers.events) m_Managers.events->SetCurrentEvent(location.regularEvent());
    if (m_Managers.dialogCache && m_EventDialog)
        EventDialog::ShowFor(location.regularEvent()->eventId(), *m_Managers.dialogCache, *m_GuiModule, *m_EventDialog);
}

void ModeShortcutOpener::Press(const DailyOpShortcutLocation& location, const StartSearch& startSearch) {
    // Three outcomes: a locked mode shows its notice and starts no search, an available op opens
    // its own dialog, and any other state opens the location-locked dialog. The last two both
    // start the search and select the op.
    if (location.state() == DailyOpShortcutState::ModeLocked) return ShowModeLocked(GameMode::DailyOp);
    startSearch();
    if (m_Managers.selectDailyOps) m_Managers.selectDailyOps->SetDailyOpLonely(location.dailyOp());
    if (location.state() == DailyOpShortcutState::Available) {
        if (const auto dialog = m_DailyOpDialog ? m_DailyOpDialog->Value() : nullptr) m_GuiModule->ShowDialog(dialog);
        return;
    }
    // The locked dialog gets its op through the cache, so this is set before it is shown.
    if (m_Managers.dialogCache) m_Managers.dialogCache->SetDailyOp(location.dailyOp());
    if (const auto dialog = m_LocationLockedDialog ? m_LocationLockedDialog->Value() : nullptr)
        m_GuiModule->ShowDialog(dialog);
}

void ModeShortcutOpener::Press(const OfferShortcutLocation& location) {
    // The offers manager builds the dialog for the offer; when it returns none, the press does
    // nothing.
    if (!m_Managers.offersGui) return;
    if (const auto dialog = m_Managers.offersGui->PrepareDialog(location.offer(), true))
        m_GuiModule->ShowDialog(dialog);
}

void ModeShortcutOpener::Press(const DarkZoneShortcutLocation& location, const StartSearch& startSearch) {
    if (location.isDarkZoneLocked()) return ShowModeLocked(GameMode::DarkZone);
    startSearch();
    // Both zones share the one lock check above and differ only in the manager that receives the
    // stage and the screen that opens. The stage is set before the screen is shown.
    if (location.isAbyssal()) {
        if (m_Managers.selectAbyssalZone) m_Managers.selectAbyssalZone->SetZoneStage(location.stage());
        HideDialogsAndShowScreen(m_AbyssalZoneScreen);
        return;
    }
    if (m_Managers.selectDarkZone) m_Managers.selectDarkZone->SetZoneStage(location.stage());
    HideDialogsAndShowScreen(m_DarkZoneScreen);
}

void ModeShortcutOpener::Press(const TitanShortcutLocation& location) {
    // The checks run from the widest obstacle to the narrowest: alliances locked, player in no
    // alliance, no titan data, then the titan itself. A missing alliance manager counts as being
    // in no alliance and leads to the alliance search.
    if (m_Managers.unlocks && m_Managers.unlocks->isAllianceLocked()) return ShowModeLocked(GameMode::Alliance);
    if (!m_Managers.alliance || !m_Managers.alliance->isInAlliance()) {
        HideDialogsAndShowScreen(m_AllianceSearchScreen);
        return;
    }
    if (!location.titanData()) {
        HideDialogsAndShowScreen(m_TitansScreen);
        return;
    }
    // The rarity is passed to the titan screen through the shared cache, so it is written before
    // the screen shows. The cast keeps the numeric value, so both sides must number the rarities
    // alike.
    if (m_Managers.screenCache)
        m_Managers.screenCache->titanRarity = static_cast<Alliances::TitanRarity>(location.titanData()->rarity());
    HideDialogsAndShowScreen(m_TitanScreen);
}

void ModeShortcutOpener::ShowModeLocked(GameMode mode) {
    const auto dialog = m_GameModeLockedDialog ? m_GameModeLockedDialog->Value() : nullptr;
    // Checked before the request is written, so a notice that cannot be shown leaves the unlock
    // manager's state unchanged.
    if (!m_Managers.unlocks || !dialog) return;
    m_Managers.unlocks->requestedGameMode = mode;
    m_Managers.unlocks->overrideLocalizations = false;
    m_GuiModule->ShowDialog(dialog);
}

template <class TScreen>
bool ModeShortcutOpener::HideDialogsAndShowScreen(const Engine::Ref<Tarnwick::Core::GUIReference<TScreen>>& screen) {
    // The screen is resolved before any dialog is hidden, so a failed load leaves the player where
    // they were, with the dialogs still open.
    const auto shown = screen ? screen->Value() : nullptr;
    if (!shown) return false;
    if (m_Managers.dialogCache)
        m_GuiModule->HideAndShowDialogs(m_Managers.dialogCache->GetUnimportantShownDialogues(), {});
    m_GuiModule->ShowScreen(shown.template As<Tarnwick::Core::GUIScreen>());
    return true;
}

}  // namespace Kelvo

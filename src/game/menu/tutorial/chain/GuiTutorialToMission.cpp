/*
 * Holds the moves that menu tutorial scripts chain together to lead the player from an end screen
 * or the game modes to a mission or a footer button. The longer ones share a pattern: block
 * touches while something animates, give a level-up dialog its turn, point at one control, and
 * wait for the screen or dialog to react before the pointer goes. The blocker has to come down
 * before a press is asked for. Progress is read by polling the GUI module and the windows whose
 * references Construct stores.
 */
#include "game/menu/tutorial/chain/GuiTutorialToMission.h"

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Wait.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "game/menu/dialogs/ConfirmDialog.h"
#include "game/menu/footer/FooterWidget.h"
#include "game/menu/hub/CampaignGameModeButton.h"
#include "game/menu/hub/GameModeLockedDialog.h"
#include "game/menu/hub/GameModesScreen.h"
#include "game/menu/hub/Menu.h"
#include "game/menu/hub/ModeButtons.h"
#include "game/menu/hub/SocialLinksGui.h"
#include "game/menu/rewards/PlayerLevelUpDialog.h"
#include "game/model/data/core/PlayerDetailData.h"
#include "game/modes/campaign/CampaignManager.h"
#include "game/modes/campaign/dialog/CampaignDialog.h"
#include "game/modes/campaign/endscreen/CampaignEndScreen.h"
#include "game/modes/campaign/map/CampaignScreen.h"
#include "game/modes/campaign/map/records/CampaignGuiRecord.h"
#include "game/start/profile/PlayerDetailManager.h"

namespace Kelvo {

KELVO_REGISTER(GuiTutorialToMission);

namespace {

/// Seconds within which the header celebrates a level the last rewards raised.
constexpr double kLevelUpComesWithin = 3;

}  // namespace

// The GUI module is required, as the helpers use it unchecked. The menu, the localization and the
// player details are optional, and without them the matching windows, translations and level-up
// checks drop out.
void GuiTutorialToMission::Construct(Engine::Ref<Tarnwick::Core::GUIModule> guiModule,
                                     Engine::Ref<CampaignManager> campaignManager,
                                     Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
                                     Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                                     Engine::Optional<Engine::Ref<PlayerDetailManager>> playerDetailManager) {
    m_GuiModule = std::move(guiModule);
    m_CampaignManager = std::move(campaignManager);
    m_PlayerDetailManager = std::move(playerDetailManager.value);
    m_Menu = menu.value;
    // Made even when there is no menu, so that the helpers can call it without a check.
    m_Overlays = Engine::New<GuiTutorialOverlays>(m_GuiModule, menu.value, localization.value);
    if (!menu.value) return;
    m_GameModesScreen = menu.value->Reference<GameModesScreen>();
    m_MissionScreen = menu.value->Reference<CampaignScreen>();
    m_CampaignDialog = menu.value->Reference<CampaignDialog>();
    m_PlayerLevelUpDialog = menu.value->Reference<PlayerLevelUpDialog>();
    m_FooterWidget = menu.value->Reference<FooterWidget>();
}

// No screen at all counts as not busy, so a caller that needs a settled screen has to test
// currentScreen as well.
bool GuiTutorialToMission::CurrentScreenBusy() const {
    const auto screen = m_GuiModule->currentScreen();
    return screen && screen->isBusy();
}

Engine::Task<> GuiTutorialToMission::UntilScreenSet() {
    co_await Until([this] { return static_cast<bool>(m_GuiModule->currentScreen()); });
}

bool GuiTutorialToMission::LevelUpDialogActive() const { return IsActive(WindowOf(m_PlayerLevelUpDialog)); }

// Without player details nothing is pending, which lets LevelUpIfPendingAsync pass without using
// up its time limit.
bool GuiTutorialToMission::LevelUpPending() const {
    const auto details = m_PlayerDetailManager ? m_PlayerDetailManager->data() : Engine::Ref<PlayerDetailData>();
    return details && details->hasUncelebratedLevelUp();
}

Engine::Task<> GuiTutorialToMission::LevelUpIfPendingAsync() {
    // The header shows the dialog once its bar has filled; a screen without a header never does.
    const double until = Engine::Time::unscaledTime() + kLevelUpComesWithin;
    // Three things end the wait: nothing left to celebrate, the dialog being up, or the time
    // limit. Started at 10 s, it gives up once the clock is past 13 s. The call after it looks for
    // the dialog itself, so a timeout simply moves on.
    co_await Until(
        [this, until] { return !LevelUpPending() || LevelUpDialogActive() || Engine::Time::unscaledTime() > until; });
    co_await LevelUpIfShownAsync();
}

// Handles only a dialog that is active already; where one may still be on its way,
// LevelUpIfPendingAsync is the call to use.
Engine::Task<> GuiTutorialToMission::LevelUpIfShownAsync() {
    const auto levelUp = WindowOf(m_PlayerLevelUpDialog);
    if (isRunning() && levelUp && levelUp->gameObject().activeInHierarchy())
        co_await IsLevelUpAsync(levelUp, m_Overlays);
}

// With a null end screen the animation wait and the pointer are passed over, but the step still
// waits for the current screen to turn busy, the sign that the player is leaving.
Engine::Task<> GuiTutorialToMission::LeaveEndScreenAsync(Engine::Ref<CampaignEndScreen> end) {
    m_Overlays->ShowBlocker();
    co_await While([end] { return end && end->animating(); });
    m_Overlays->HideBlocker();
    co_await LevelUpIfShownAsync();
    if (end) m_Overlays->PointAt(end->continueButtonRectTransform());
    co_await Until([this] { return CurrentScreenBusy(); });
    m_Overlays->HidePointer();
}

// Returns with the pointer still up; the caller has to wait for the press and hide it.
Engine::Task<> GuiTutorialToMission::PointAtCampaignButtonAsync() {
    co_await Until([this] { return m_GuiModule->currentScreen() && !CurrentScreenBusy(); });
    co_await LevelUpIfPendingAsync();
    // The waits above may have ended because the step stopped, and a pointer shown now would be
    // left on the screen.
    if (!isRunning()) co_return;
    if (m_Overlays->blockerShown()) m_Overlays->HideBlocker();
    if (const auto modes = WindowOf(m_GameModesScreen)) m_Overlays->PointAt(modes->campaignButtonRectTransform);
}

// The map window is looked up afresh at each poll, so one that appears during the wait is found.
Engine::Task<> GuiTutorialToMission::UntilMapActive() {
    co_await Until([this] {
        const auto map = WindowOf(m_MissionScreen);
        return map && map->gameObject().activeInHierarchy();
    });
}

Engine::Task<> GuiTutorialToMission::PointAtRecordAsync(Engine::Ref<CampaignGuiRecord> record) {
    // The deadline is fixed before the wait, so a record that never starts its pulse cannot hold
    // the step; the pointer is then placed with whatever tween the record has.
    const double giveUp = Engine::Time::realtimeSinceStartup() + kPulseWait;
    const auto onMap = [this] {
        const auto map = WindowOf(m_MissionScreen);
        return isRunning() && map && map->gameObject().activeInHierarchy();
    };
    if (record)
        co_await Until([record, onMap, giveUp] {
            return record->synchronizationTween() || !onMap() || Engine::Time::realtimeSinceStartup() >= giveUp;
        });
    // Comes before the early return, so that a blocker raised by the caller is taken down even
    // when the map has closed or there is no record.
    m_Overlays->HideBlocker();
    if (!record || !onMap()) co_return;
    m_Overlays->PointAtRecord(record->rectTransform, record->synchronizationTween());
    // Only a campaign dialog at the front of the list counts as the record having been pressed;
    // another dialog there keeps the pointer up. Leaving the map or stopping the step ends the
    // wait too.
    co_await Until([this, onMap] {
        const auto& dialogs = m_GuiModule->visibleDialogs;
        return !onMap() || (!dialogs.empty() && dialogs.front().Lock().As<CampaignDialog>());
    });
    m_Overlays->HidePointer();
}

// The two halves can also be called separately by a script that has something to do between them.
Engine::Task<> GuiTutorialToMission::PlayButtonTutorialAsync(bool instantHide) {
    co_await UntilMissionDialogIdleAsync();
    co_await PointAtPlayAsync(instantHide);
}

Engine::Task<> GuiTutorialToMission::UntilMissionDialogIdleAsync() {
    m_Overlays->ShowBlocker();
    co_await Until([this] { return m_GuiModule->isDialogInIdleState(); });
    m_Overlays->HideBlocker();
}

Engine::Task<> GuiTutorialToMission::PointAtPlayAsync(bool instantHide) {
    if (const auto dialog = WindowOf(m_CampaignDialog)) m_Overlays->PointAt(dialog->playButtonRectTransform());
    // Ends only when both conditions are false. A dialog that is moving but still listed gives
    // false and true, so the wait goes on; once the list is empty and no dialog is idle, it ends.
    co_await While([this] { return m_GuiModule->isDialogInIdleState() || !m_GuiModule->visibleDialogs.empty(); });
    if (instantHide)
        m_Overlays->InstantHidePointer();
    else
        m_Overlays->HidePointer();
}

Engine::Task<> GuiTutorialToMission::UntilGameModesActive() {
    co_await Until([this] { return IsActive(WindowOf(m_GameModesScreen)); });
}

// blockerFirst decides whether touches are already held off while the button is locked and the
// footer settles, or only from the frame after that.
Engine::Task<> GuiTutorialToMission::UnlockFooterButtonAsync(int index, bool blockerFirst) {
    const auto footer = WindowOf(m_FooterWidget);
    if (!footer) co_return;
    co_await Until([footer] { return footer->gameObject().activeInHierarchy(); });
    // A level reached with the mission just played is celebrated over the screen first.
    co_await Until([this] { return m_GuiModule->currentScreen() && !CurrentScreenBusy(); });
    // Has to come before the blocker, since the player must be able to press the level-up dialog's
    // continue button.
    co_await LevelUpIfPendingAsync();
    if (blockerFirst) m_Overlays->ShowBlocker();
    // The button is put in its locked state first, so that the unlock animation below has a lock
    // to open.
    footer->TutorialLockButton(index);
    co_await While([footer] { return footer->isBusy(); });
    co_await Engine::Wait::NextFrame();
    if (!blockerFirst) m_Overlays->ShowBlocker();
    co_await While([footer] { return footer->animatingShow(); });
    co_await footer->AnimateButtonUnlockAsync(index);
    m_Overlays->HideBlocker();
    m_Overlays->PointAt(footer->ButtonRectTransform(index));
    // The current screen turning busy is taken as the sign that the footer button was pressed and
    // the change of screen has begun.
    co_await Until([this] { return CurrentScreenBusy(); });
    m_Overlays->HidePointer();
}

}  // namespace Kelvo

/*
 * Presents a newly opened mode and leads on to its screen. Initialize copies the mode from the
 * unlock manager into m_Mode, and that copy then decides which part is visible, which screen
 * GoToMode opens and how Close behaves. The main button and the parts' own buttons all end in
 * GoToMode, which changes the screen and then closes the dialog. Close may replace the dialog with
 * the event cycles' dialogs instead of just hiding it.
 */
#include "game/menu/hub/GameModeUnlockedDialog.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Wait.h"
#include "engine/ui/Button.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "game/liveops/events/cycles/EventCycleManager.h"
#include "game/liveops/events/cycles/EventCyclesData.h"
#include "game/menu/chrome/unlocks/GameModePresets.h"
#include "game/menu/chrome/unlocks/GameModesUnlockManager.h"
#include "game/menu/events/cycles/PrimaryEventCycleDialog.h"
#include "game/menu/events/cycles/SecondaryEventCycleDialog.h"
#include "game/menu/hub/Menu.h"
#include "game/menu/tutorial/menu/MenuTutorialHardMode.h"

namespace Kelvo {

KELVO_REGISTER(GameModeUnlockedDialog);

GameModeUnlockedDialog::ModeScreen GameModeUnlockedDialog::ScreenOf(GameModesGui::GameMode mode) {
    using GameMode = GameModesGui::GameMode;
    switch (mode) {
        case GameMode::DailyOp:
            return {"Kelvo::DailyOpsScreen", "GameModeUnlockDialog Daily Ops Screen is already shown"};
        case GameMode::Raid:
            return {"Kelvo::RaidScreen", "GameModeUnlockDialog Raid Screen is already shown"};
        case GameMode::DarkZone:
            return {"Kelvo::DarkZoneScreen", "GameModeUnlockDialog Dark Zone Screen is already shown"};
        // The warning stays empty because GoToMode re-initialises an already shown campaign screen
        // instead of logging.
        case GameMode::HardMode:
            return {"Kelvo::CampaignScreen", {}};
        case GameMode::Event:
            return {"Kelvo::EventsScreen", "GameModeUnlockDialog# Events Screen is already shown"};
        case GameMode::Arena:
            return {"Kelvo::ArenaScreen", "GameModeUnlockDialog Arena Screen is already shown"};
        case GameMode::Alliance:
            return {"Kelvo::AllianceSearchScreen", "GameModeUnlockDialog Alliance Create Screen is already shown"};
        case GameMode::Multiplayer:
            return {"Kelvo::MultiplayerScreen", "GameModeUnlockDialog Versus Screen is already shown"};
        // An empty screen name tells GoToMode to change no screen and only close.
        default:
            return {};
    }
}

void GameModeUnlockedDialog::Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::SoundsManager>> soundsManager,
                                       Engine::Optional<Engine::Ref<EventCycleManager>> eventCycleManager,
                                       Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
                                       Engine::Optional<Engine::Ref<MenuTutorialHardMode>> hardModeTutorial) {
    m_SoundsManager = std::move(soundsManager.value);
    m_EventCycleManager = std::move(eventCycleManager.value);
    m_HardModeTutorial = std::move(hardModeTutorial.value);
    // Without a menu both references stay null; Close then finds no primary dialog and takes the
    // plain way out.
    if (!menu.value) return;
    m_PrimaryEventCycleDialog = menu.value->Reference<PrimaryEventCycleDialog>();
    m_SecondaryEventCycleDialog = menu.value->Reference<SecondaryEventCycleDialog>();
}

void GameModeUnlockedDialog::Close() {
    const auto& cycles = m_EventCycleManager ? m_EventCycleManager->data() : nullptr;
    const auto primary = m_PrimaryEventCycleDialog ? m_PrimaryEventCycleDialog->Value() : nullptr;
    // The cycle dialogs take over only for the Event mode, with cycle data present, a primary
    // cycle not yet showed and a primary dialog to show. If one of these fails, the dialog closes
    // normally, even when a secondary cycle is still waiting.
    if (m_Mode != GameModesGui::GameMode::Event || !cycles || cycles->primaryCycleShowed() || !primary)
        return GameModeDialog::Close();
    std::vector<Engine::Ref<Tarnwick::Core::GUIDialog>> shown{primary};
    const auto secondary = m_SecondaryEventCycleDialog ? m_SecondaryEventCycleDialog->Value() : nullptr;
    // The secondary dialog only ever joins the primary one. With the secondary cycle active but
    // already showed, the list holds the primary dialog alone.
    if (secondary && cycles->isSecondaryCycleActive() && !cycles->secondaryCycleShowed()) shown.push_back(secondary);
    m_GuiModule->HideAndShowDialogs({Engine::Ref<Tarnwick::Core::GUIDialog>(this)}, shown);
}

void GameModeUnlockedDialog::Show() {
    GameModeDialog::Show();
    if (m_SoundsManager && m_DialogShowSound) m_SoundsManager->PlayMenuSound(m_DialogShowSound);
    // An earlier show may have hidden the button for the tutorial, so it is switched on again
    // before the routine can hide it.
    if (m_CloseButton) m_CloseButton->gameObject().SetActive(true);
    if (m_HardModeTutorial && m_Mode == GameModesGui::GameMode::HardMode) StartRoutine(HideCloseWhileTutorialRuns());
}

Engine::Task<> GameModeUnlockedDialog::HideCloseWhileTutorialRuns() {
    co_await Engine::Wait::NextFrame();
    co_await Engine::Wait::NextFrame();
    // Show starts this routine only when a tutorial is set, so only the button is checked for null
    // here.
    if (m_CloseButton && m_HardModeTutorial->isRunning()) m_CloseButton->gameObject().SetActive(false);
}

// Entries can be null when a part is not assigned, so each loop over the list checks them.
std::vector<Engine::Ref<GameModeUnlockedPartGui>> GameModeUnlockedDialog::parts() const {
    return {m_DarkZonePart, m_ArenaPart,    m_VersusPart, m_AlliancesPart,
            m_RaidsPart,    m_DailyOpsPart, m_EventsPart, m_CampaignHardPart};
}

void GameModeUnlockedDialog::FirstInitialize() {
    GameModeDialog::FirstInitialize();
    // The hero rows are read here, at the first show: a later change of a mode's list shows in a new dialog.
    for (const auto& part : parts())
        if (part) part->FirstInitialize([this] { GoToMode(); });
}

void GameModeUnlockedDialog::OnDestroy() {
    // The parts hold a callback that captures this dialog, and they get their call before the base
    // class tears down.
    for (const auto& part : parts())
        if (part) part->BeforeDestroy();
    GameModeDialog::OnDestroy();
}

void GameModeUnlockedDialog::Initialize() {
    GameModeDialog::Initialize();
    if (!m_GameModesUnlockManager) return;
    m_Mode = m_GameModesUnlockManager->unlockedMode;
    // Comes before the preset check below, so a mode without a row is marked too.
    if (m_GameModesUnlockManager->data()) m_GameModesUnlockManager->data()->SetUnlockAsSeen(m_Mode, false);
    if (m_BackgroundImage)
        m_BackgroundImage->SetSprite(m_Mode == GameModesGui::GameMode::HardMode ? kHardBackground : kBackground);
    // Records whether some part claims the mode. For Raid, a part whose mode is Raid is switched
    // on, the other parts and the classic part go off, and only the title is written below. If no
    // part matches, the classic part shows.
    bool ownPart = false;
    for (const auto& part : parts()) {
        if (!part) continue;
        const bool shown = part->mode() == m_Mode;
        part->gameObject().SetActive(shown);
        ownPart = ownPart || shown;
    }
    if (m_ClassicPart) m_ClassicPart->SetActive(!ownPart);
    // The title bar names the mode for every part; a mode without a preset of its own has nothing to announce.
    if (!GameModesUnlockManager::RowOf(m_Mode)) return;
    if (m_TitleText && localization)
        m_TitleText->SetText(localization->Localize(GameModesGui::GetUnlockedTitle(m_Mode)));
    // The remaining widgets are filled only when the classic part is the one on show.
    if (ownPart) return;
    if (m_DescriptionText && localization)
        m_DescriptionText->SetText(localization->Localize(GameModesGui::GetUnlockedDescription(m_Mode)));
    if (m_ButtonTitle && localization)
        m_ButtonTitle->SetText(localization->Localize(GameModesGui::GetUnlockedButtonTitle(m_Mode)));
    if (m_IconImage) m_IconImage->SetSprite(GameModesGui::GetSpriteName(m_Mode));
}

void GameModeUnlockedDialog::GoToMode() {
    const ModeScreen target = ScreenOf(m_Mode);
    const auto current = m_GuiModule->currentScreen();
    if (!target.screen.empty() && m_Menu) {
        // The check on current matters when FindScreen gives null: two null references would
        // compare equal and count as a screen already shown.
        if (current && current == m_Menu->FindScreen(target.screen)) {
            // Hard mode leads to the campaign screen, which may already be open, so the screen is
            // initialised again for the player to see a change.
            if (m_Mode == GameModesGui::GameMode::HardMode)
                current->ReInitialize();
            else
                Engine::Log::Warning("{}", target.shownWarning);
        } else {
            m_Menu->ShowScreenNamed(target.screen);
        }
    }
    // Runs on every path, also when no screen was opened. For Event it can still bring up the
    // cycle dialogs after the events screen was requested.
    Close();
}

}  // namespace Kelvo

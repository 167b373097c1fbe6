#include "game/menu/hub/GameModeUnlockedDialog.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/menu/chrome/unlocks/GameModePresets.h"
#include "game/menu/chrome/unlocks/GameModesUnlockManager.h"
#include "game/menu/hub/Menu.h"

namespace Kelvo {

KELVO_REGISTER(GameModeUnlockedDialog);

std::string_view GameModeUnlockedDialog::ScreenOf(GameModesGui::GameMode mode) {
    using GameMode = GameModesGui::GameMode;
    switch (mode) {
        case GameMode::DailyOp:
            return "Kelvo::DailyOpsScreen";
        case GameMode::Raid:
            return "Kelvo::RaidScreen";
        case GameMode::DarkZone:
            return "Kelvo::DarkZoneScreen";
        case GameMode::HardMode:
            return "Kelvo::CampaignScreen";
        case GameMode::Event:
            return "Kelvo::EventsScreen";
        case GameMode::Arena:
            return "Kelvo::ArenaScreen";
        case GameMode::Alliance:
            return "Kelvo::AllianceSearchScreen";
        case GameMode::Multiplayer:
            return "Kelvo::MultiplayerScreen";
        default:
            return {};
    }
}

void GameModeUnlockedDialog::Show() {
    GameModeDialog::Show();
    if (m_SoundsManager && m_DialogShowSound) m_SoundsManager->PlayMenuSound(m_DialogShowSound);
}

void GameModeUnlockedDialog::Initialize() {
    GameModeDialog::Initialize();
    if (!m_GameModesUnlockManager) return;
    m_Mode = m_GameModesUnlockManager->unlockedMode;
    if (m_GameModesUnlockManager->data()) m_GameModesUnlockManager->data()->SetUnlockAsSeen(m_Mode, false);
    // Modes without a preset of their own have nothing to announce.
    if (!GameModesUnlockManager::RowOf(m_Mode)) return;
    if (m_TitleText && localization)
        m_TitleText->SetText(localization->Localize(GameModesGui::GetUnlockedTitle(m_Mode)));
    if (m_DescriptionText && localization)
        m_DescriptionText->SetText(localization->Localize(GameModesGui::GetUnlockedDescription(m_Mode)));
    if (m_ButtonTitle && localization)
        m_ButtonTitle->SetText(localization->Localize(GameModesGui::GetUnlockedButtonTitle(m_Mode)));
    if (m_IconImage) m_IconImage->SetSprite(GameModesGui::GetSpriteName(m_Mode));
}

void GameModeUnlockedDialog::GoToMode() {
    const std::string_view screen = ScreenOf(m_Mode);
    const auto current = m_GuiModule->currentScreen();
    if (!screen.empty() && m_Menu) {
        if (current && current == m_Menu->FindScreen(screen)) {
            if (m_Mode == GameModesGui::GameMode::HardMode)
                current->ReInitialize();
            else
                Engine::Log::Warning("GameModeUnlockDialog {} is already shown", screen);
        } else {
            m_Menu->ShowScreenNamed(screen);
        }
    }
    Close();
}

}  // namespace Kelvo

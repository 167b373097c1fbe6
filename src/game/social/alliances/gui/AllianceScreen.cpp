#include "game/social/alliances/gui/AllianceScreen.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"
#include "game/menu/dialogs/ConfirmDialog.h"
#include "game/menu/hub/CampaignGameModeButton.h"
#include "game/menu/hub/GameModeLockedDialog.h"
#include "game/menu/hub/GameModesScreen.h"
#include "game/menu/hub/Menu.h"
#include "game/menu/hub/ModeButtons.h"
#include "game/menu/hub/SocialLinksGui.h"
#include "game/model/data/alliances/AlliancePlayerData.h"
#include "game/model/energy/EnergyManager.h"
#include "game/social/alliances/gui/AllianceSearchScreen.h"
#include "game/social/alliances/manager/AllianceManager.h"
#include "game/social/alliances/model/Alliance.h"
#include "game/social/alliances/model/AllianceLevel.h"

namespace Kelvo {

using Alliances::Alliance;
using Alliances::AllianceManager;

KELVO_REGISTER(AllianceScreen);

void AllianceScreen::Describe(Engine::Type<AllianceScreen>& type) {
    type.Name("Kelvo::AllianceScreen")
        .Base<Tarnwick::Core::GUIScreen>()
        .Field("m_CloseButton", &AllianceScreen::m_CloseButton)
        .Field("m_LeaveButton", &AllianceScreen::m_LeaveButton)
        .Field("m_Name", &AllianceScreen::m_Name)
        .Field("m_Level", &AllianceScreen::m_Level)
        .Field("m_Members", &AllianceScreen::m_Members)
        .Field("m_Power", &AllianceScreen::m_Power);
}

void AllianceScreen::Construct(Engine::Optional<Engine::Ref<AllianceManager>> alliances,
                               Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu) {
    const auto guiMenu = menu.value;
    GUIScreen::Construct(std::move(menu));
    m_Alliances = std::move(alliances.value);
    if (guiMenu) {
        m_SearchScreen = guiMenu->Reference<AllianceSearchScreen>();
        m_GameModesScreen = guiMenu->Reference<GameModesScreen>();
    }
}

void AllianceScreen::FirstInitialize() {
    GUIScreen::FirstInitialize();
    if (m_Connected) return;
    m_CloseButton->onClick.Add(this, &AllianceScreen::OnClose);
    m_LeaveButton->onClick.Add(this, &AllianceScreen::OnLeave);
    if (m_Alliances) m_Alliances->AllianceUpdated.Add(this, &AllianceScreen::Refresh);
    m_Connected = true;
}

void AllianceScreen::Initialize() {
    GUIScreen::Initialize();
    // TODO(alliances): the members list and the alliance chat with its keyboard button.
    Refresh();
}

void AllianceScreen::Update() {
    // A player without an alliance (never in one, left, or removed) goes on to the search once the show is over.
    if (m_Alliances && m_Alliances->isInAlliance()) return;
    if (m_GuiModule && m_GuiModule->isScreenStateMachineInIdleState()) ShowSearch();
}

void AllianceScreen::Refresh() {
    if (!gameObject().activeInHierarchy() || !m_Alliances || !m_Alliances->isInAlliance()) return;
    const Alliance& alliance = *m_Alliances->data()->alliance();
    m_Name->SetText(alliance.nameWithTag());
    const auto level = alliance.currentLevel();
    m_Level->SetText(std::to_string(level ? level->number : 1));
    m_Members->SetText(std::to_string(alliance.memberCount()) + "/" + std::to_string(alliance.maxMembers()));
    m_Power->SetText(std::to_string(alliance.alliancePower()));
}

void AllianceScreen::OnLeave() {
    if (!m_Alliances || !m_Alliances->isInAlliance()) return;
    // TODO(alliances): the leave confirmation, and the hand-over or dissolve question of a leader.
    m_Alliances->LeaveAlliance();
}

void AllianceScreen::ShowSearch() {
    if (const auto search = m_SearchScreen ? m_SearchScreen->Value() : nullptr) m_GuiModule->ShowScreen(search);
}

void AllianceScreen::OnClose() {
    if (const auto hub = m_GameModesScreen ? m_GameModesScreen->Value() : nullptr) m_GuiModule->ShowScreen(hub);
}

void AllianceScreen::OnDestroy() {
    if (m_Connected) {
        m_CloseButton->onClick.RemoveAll(this);
        m_LeaveButton->onClick.RemoveAll(this);
        if (m_Alliances) m_Alliances->AllianceUpdated.RemoveAll(this);
    }
    GUIScreen::OnDestroy();
}

}  // namespace Kelvo

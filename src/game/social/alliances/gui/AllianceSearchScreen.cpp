#include "game/social/alliances/gui/AllianceSearchScreen.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"
#include "game/menu/dialogs/ConfirmDialog.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/hub/CampaignGameModeButton.h"
#include "game/menu/hub/GameModeLockedDialog.h"
#include "game/menu/hub/GameModesScreen.h"
#include "game/menu/hub/Menu.h"
#include "game/menu/hub/ModeButtons.h"
#include "game/menu/hub/SocialLinksGui.h"
#include "game/model/energy/EnergyManager.h"
#include "game/social/alliances/dialogs/AllianceDialog.h"
#include "game/social/alliances/dialogs/AllianceNoticeDialogs.h"
#include "game/social/alliances/gui/AllianceCreateScreen.h"
#include "game/social/alliances/gui/AllianceRecordGui.h"
#include "game/social/alliances/gui/AllianceScreen.h"
#include "game/social/alliances/manager/AllianceManager.h"
#include "game/social/alliances/model/Alliance.h"

namespace Kelvo {

using Alliances::Alliance;
using Alliances::AllianceManager;

KELVO_REGISTER(AllianceSearchScreen);

void AllianceSearchScreen::Describe(Engine::Type<AllianceSearchScreen>& type) {
    type.Name("Kelvo::AllianceSearchScreen")
        .Base<Tarnwick::Core::GUIScreen>()
        .Field("m_CloseButton", &AllianceSearchScreen::m_CloseButton)
        .Field("m_FoundButton", &AllianceSearchScreen::m_FoundButton)
        .Field("m_FoundPrice", &AllianceSearchScreen::m_FoundPrice)
        .Field("m_Status", &AllianceSearchScreen::m_Status)
        .Field("m_List", &AllianceSearchScreen::m_List)
        .Field("m_RecordTemplate", &AllianceSearchScreen::m_RecordTemplate);
}

void AllianceSearchScreen::Construct(Engine::Optional<Engine::Ref<AllianceManager>> alliances,
                                     Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
                                     Engine::Optional<Engine::Ref<DialogCache>> dialogCache) {
    const auto guiMenu = menu.value;
    GUIScreen::Construct(std::move(menu));
    m_Alliances = std::move(alliances.value);
    m_DialogCache = std::move(dialogCache.value);
    if (guiMenu) {
        m_AllianceScreen = guiMenu->Reference<AllianceScreen>();
        m_CreateScreen = guiMenu->Reference<AllianceCreateScreen>();
        m_JoinedDialog = guiMenu->Reference<AllianceJoinedDialog>();
        m_AllianceDialog = guiMenu->Reference<AllianceDialog>();
        m_RequestSendDialog = guiMenu->Reference<AllianceRequestSendDialog>();
        m_GameModesScreen = guiMenu->Reference<GameModesScreen>();
    }
}

void AllianceSearchScreen::FirstInitialize() {
    GUIScreen::FirstInitialize();
    if (m_Connected) return;
    m_CloseButton->onClick.Add(this, &AllianceSearchScreen::OnClose);
    m_FoundButton->onClick.Add(this, &AllianceSearchScreen::OnFound);
    m_Connected = true;
}

void AllianceSearchScreen::Initialize() {
    GUIScreen::Initialize();
    ClearRows();
    m_Busy = false;
    const int hard = m_Alliances ? m_Alliances->createHardCost() : 0;
    m_FoundPrice->SetText(std::to_string(hard));
    SetStatus("ID_AllianceSearching");
    Search(++m_Generation).Forget();
}

void AllianceSearchScreen::Hide() {
    // Results that come while hidden belong to no one.
    ++m_Generation;
    GUIScreen::Hide();
}

Engine::Task<> AllianceSearchScreen::Search(int generation) {
    if (!m_Alliances) co_return;
    auto found = co_await m_Alliances->SearchAlliances("", "", -1);
    if (generation != m_Generation) co_return;
    if (!found) co_return SetStatus("ID_AllianceSearchFailed");
    ShowAlliances(*found);
}

void AllianceSearchScreen::ShowAlliances(const std::vector<Engine::Ref<Alliance>>& alliances) {
    ClearRows();
    SetStatus(alliances.empty() ? "ID_AllianceNoneFound" : nullptr);
    for (const auto& alliance : alliances) {
        auto row = Engine::Instantiate(m_RecordTemplate->gameObject(), &m_List->transform());
        row->SetActive(true);
        row->GetComponent<AllianceRecordGui>()->Bind(
            alliance, [this](Engine::Ref<Alliance> chosen) { Join(std::move(chosen)).Forget(); },
            [this](Engine::Ref<Alliance> chosen) { OpenAlliance(std::move(chosen)); });
        m_Rows.push_back(row);
    }
}

void AllianceSearchScreen::ClearRows() {
    for (const auto& row : m_Rows) Engine::Destroy(*row);
    m_Rows.clear();
}

void AllianceSearchScreen::SetStatus(const char* id) {
    m_Status->gameObject().SetActive(id != nullptr);
    if (id && localization) m_Status->SetText(localization->Localize(id));
}

void AllianceSearchScreen::OpenAlliance(Engine::Ref<Alliance> alliance) {
    const auto dialog = m_AllianceDialog ? m_AllianceDialog->Value() : nullptr;
    if (m_Busy || !dialog) return;
    dialog->ShowAlliance(std::move(alliance), [this](Engine::Ref<Alliance> chosen) { return Join(std::move(chosen)); });
}

Engine::Task<bool> AllianceSearchScreen::Join(Engine::Ref<Alliance> alliance) {
    if (m_Busy || !m_Alliances) co_return false;
    m_Busy = true;
    const int generation = m_Generation;
    const std::string name = alliance->name();
    const bool joined = co_await m_Alliances->JoinAlliance(std::move(alliance));
    if (generation != m_Generation) co_return false;
    m_Busy = false;
    if (!joined) co_return false;
    if (m_Alliances->isInAlliance()) {
        ShowOnly(m_JoinedDialog ? m_JoinedDialog->Value() : nullptr);
        OpenAllianceScreen();
        co_return true;
    }
    if (m_DialogCache) m_DialogCache->SetAllianceName(name);
    ShowOnly(m_RequestSendDialog ? m_RequestSendDialog->Value() : nullptr);
    co_return true;
}

void AllianceSearchScreen::ShowOnly(const Engine::Ref<Tarnwick::Core::GUIDialog>& dialog) {
    if (!dialog) return;
    std::vector<Engine::Ref<Tarnwick::Core::GUIDialog>> shown;
    for (const auto& visible : m_GuiModule->visibleDialogs)
        if (auto held = visible.Lock()) shown.push_back(std::move(held));
    m_GuiModule->HideAndShowDialogs(shown, {dialog});
}

void AllianceSearchScreen::OnFound() {
    if (m_Busy) return;
    if (const auto screen = m_CreateScreen ? m_CreateScreen->Value() : nullptr) m_GuiModule->ShowScreen(screen);
}

void AllianceSearchScreen::OpenAllianceScreen() {
    if (const auto screen = m_AllianceScreen ? m_AllianceScreen->Value() : nullptr) m_GuiModule->ShowScreen(screen);
}

void AllianceSearchScreen::OnClose() {
    if (const auto hub = m_GameModesScreen ? m_GameModesScreen->Value() : nullptr) m_GuiModule->ShowScreen(hub);
}

void AllianceSearchScreen::OnDestroy() {
    if (m_Connected) {
        m_CloseButton->onClick.RemoveAll(this);
        m_FoundButton->onClick.RemoveAll(this);
    }
    GUIScreen::OnDestroy();
}

}  // namespace Kelvo

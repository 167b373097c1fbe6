#include "game/social/alliances/activities/tasks/gui/AllianceTasksContributionDialog.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/gui/module/GUIModule.h"
#include "game/social/alliances/activities/tasks/gui/AllianceTasksContributionPlayerRecordGUI.h"
#include "game/social/alliances/members/AlliancePlayersCache.h"
#include "game/social/alliances/model/IAlliancePlayer.h"

namespace Kelvo {

KELVO_REGISTER(AllianceTasksContributionDialog);

void AllianceTasksContributionDialog::Describe(Engine::Type<AllianceTasksContributionDialog>& type) {
    using D = AllianceTasksContributionDialog;
    type.Name("Kelvo::AllianceTasksContributionDialog")
        .Base<Tarnwick::Core::GUIDialog>()
        .Field("m_Loading", &D::m_Loading)
        .Field("m_Grid", &D::m_Grid)
        .Field("m_PlayerRecord", &D::m_PlayerRecord)
        .Field("m_CloseButton", &D::m_CloseButton);
}

void AllianceTasksContributionDialog::FirstInitialize() {
    GUIDialog::FirstInitialize();
    m_CloseButton->onClick.Add(this, &AllianceTasksContributionDialog::OnClose);
}

void AllianceTasksContributionDialog::Initialize() {
    GUIDialog::Initialize();
    ClearRows();
    const auto list = m_Members ? m_Members->GetAllianceTasksLeaderBoard(false) : std::nullopt;
    m_Loading->SetActive(!list);
    m_PlayerRecord->gameObject().SetActive(false);
    if (!list || !m_Pool) return;
    m_Shown = *list;
    for (size_t i = 0; i < m_Shown.size(); ++i) {
        auto row = m_Pool->Rent<AllianceTasksContributionPlayerRecordGUI>(&m_Grid->transform());
        if (!row) break;
        row->Initialize(static_cast<int32_t>(i) + 1, m_Shown[i]);
        m_Rows.push_back(std::move(row));
    }
    const auto own =
        std::find_if(m_Shown.begin(), m_Shown.end(),
                     [](const Engine::Ref<Alliances::IAlliancePlayer>& member) { return member->isCurrentPlayer(); });
    if (own == m_Shown.end()) return;
    m_PlayerRecord->gameObject().SetActive(true);
    m_PlayerRecord->Initialize(static_cast<int32_t>(own - m_Shown.begin()) + 1, *own);
}

void AllianceTasksContributionDialog::OnMembersUpdated() {
    const auto list = m_Members->GetAllianceTasksLeaderBoard(false);
    // The same number of members draws the rows again in place; another number lays the list out anew.
    if (!list || list->size() != m_Rows.size()) return Initialize();
    m_Shown = *list;
    for (size_t i = 0; i < m_Rows.size(); ++i) {
        m_Rows[i]->BeforeHide();
        m_Rows[i]->Initialize(static_cast<int32_t>(i) + 1, m_Shown[i]);
    }
}

void AllianceTasksContributionDialog::ClearRows() {
    for (const auto& row : std::exchange(m_Rows, {})) {
        row->BeforeHide();
        if (m_Pool) m_Pool->Return(row.As<Engine::Component>());
    }
    m_Shown.clear();
}

void AllianceTasksContributionDialog::ConnectEvents() {
    GUIDialog::ConnectEvents();
    if (m_Members) m_Members->MembersUpdated.Add(this, &AllianceTasksContributionDialog::OnMembersUpdated);
    m_Connected = true;
}

void AllianceTasksContributionDialog::DisconnectEvents() {
    if (std::exchange(m_Connected, false) && m_Members) m_Members->MembersUpdated.RemoveAll(this);
    GUIDialog::DisconnectEvents();
}

void AllianceTasksContributionDialog::OnClose() {
    if (m_GuiModule) m_GuiModule->HideDialog(Engine::Ref<Tarnwick::Core::GUIDialog>(this));
}

void AllianceTasksContributionDialog::OnDisable() {
    ClearRows();
    if (m_PlayerRecord) m_PlayerRecord->BeforeHide();
    GUIDialog::OnDisable();
}

void AllianceTasksContributionDialog::OnDestroy() {
    DisconnectEvents();
    if (m_CloseButton) m_CloseButton->onClick.RemoveAll(this);
    GUIDialog::OnDestroy();
}

}  // namespace Kelvo

/*
 * Lists the cycle's tiers in pooled rows and lets a tier be claimed from its row. Initialize fills
 * m_Tiers and rents a row for each, so the two lists match by index; a claim goes to the manager,
 * whose TierClaimed event brings UpdateRecords to redraw the rows in place. Closing returns the
 * rows and empties the tier list.
 */
#include "game/social/alliances/activities/tasks/gui/AllianceTasksTierRewardDialog.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "game/model/rewards/GameReward.h"
#include "game/social/alliances/activities/tasks/AllianceTasksData.h"
#include "game/social/alliances/activities/tasks/AllianceTasksManager.h"
#include "game/social/alliances/activities/tasks/AllianceTasksTier.h"
#include "game/social/alliances/activities/tasks/gui/AllianceTaskTierRewardRecordGui.h"

namespace Kelvo {

KELVO_REGISTER(AllianceTasksTierRewardDialog);

void AllianceTasksTierRewardDialog::Describe(Engine::Type<AllianceTasksTierRewardDialog>& type) {
    type.Name("Kelvo::AllianceTasksTierRewardDialog")
        .Base<AllianceActivityDialog>()
        .Field("m_Grid", &AllianceTasksTierRewardDialog::m_Grid);
}

void AllianceTasksTierRewardDialog::Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool,
                                              Engine::Optional<Engine::Ref<Alliances::AllianceTasksManager>> manager) {
    m_Pool = std::move(pool.value);
    m_Manager = std::move(manager.value);
}

void AllianceTasksTierRewardDialog::Initialize() {
    AllianceActivityDialog::Initialize();
    // Clears first, so a second Initialize does not add its rows below the old ones.
    ClearRows();
    if (!m_Manager || !m_Manager->data() || !m_Pool) return;
    // The top tier, number 1, comes first.
    m_Tiers.assign(m_Manager->data()->tiers().rbegin(), m_Manager->data()->tiers().rend());
    for (const auto& tier : m_Tiers) {
        auto row = m_Pool->Rent<AllianceTaskTierRewardRecordGui>(&m_Grid->transform());
        // If the pool yields no row the list ends early, leaving fewer rows than tiers.
        if (!row) break;
        row->Initialize(tier, [this](const auto& claimed) { Claim(claimed); });
        m_Rows.push_back(std::move(row));
    }
}

// Redraws every row, not just that of the claimed tier, so the argument goes unused. The loop
// stops at the shorter list, as rows may be fewer than tiers.
void AllianceTasksTierRewardDialog::UpdateRecords(const Engine::Ref<Alliances::AllianceTasksTier>&) {
    for (size_t i = 0; i < m_Rows.size() && i < m_Tiers.size(); ++i) {
        m_Rows[i]->BeforeHide();
        m_Rows[i]->Initialize(m_Tiers[i], [this](const auto& claimed) { Claim(claimed); });
    }
}

// Rows exist only once Initialize has found a manager, so it is not tested here. The rewards are
// taken before the claim, which sets off the redraw of the rows.
void AllianceTasksTierRewardDialog::Claim(const Engine::Ref<Alliances::AllianceTasksTier>& tier) {
    auto rewards = tier->rewards();
    m_Manager->ClaimTier(tier, true);
    ShowRewards(std::move(rewards), "ID_Rewards");
}

void AllianceTasksTierRewardDialog::ClearRows() {
    if (m_Pool) m_Pool->ReturnItems(m_Rows);
    m_Tiers.clear();
}

void AllianceTasksTierRewardDialog::ConnectEvents() {
    AllianceActivityDialog::ConnectEvents();
    if (m_Manager) m_Manager->TierClaimed.Add(this, &AllianceTasksTierRewardDialog::UpdateRecords);
    m_Connected = true;
}

void AllianceTasksTierRewardDialog::DisconnectEvents() {
    // The exchange reads and clears the flag in one step, so when OnDestroy follows a normal
    // close, the handler is not removed twice.
    if (std::exchange(m_Connected, false) && m_Manager) m_Manager->TierClaimed.RemoveAll(this);
    AllianceActivityDialog::DisconnectEvents();
}

void AllianceTasksTierRewardDialog::OnDisable() {
    ClearRows();
    AllianceActivityDialog::OnDisable();
}

void AllianceTasksTierRewardDialog::OnDestroy() {
    // Covers destruction without an earlier disconnect, which would leave the manager's event
    // pointing at a dead dialog.
    DisconnectEvents();
    AllianceActivityDialog::OnDestroy();
}

}  // namespace Kelvo

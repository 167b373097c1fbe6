/*
 * Fills a dialog with one pooled row per rank of the current group and a countdown in the
 * subtitle. Initialize does the full draw: it shows the waiting part while the manager loads, and
 * otherwise sets the time, copies the ranks and rents the rows. Afterwards the cache's update
 * event only redraws the rows with a newly read current rank, Update only refreshes the countdown,
 * and a change of the loading flag runs Initialize again. The rows go back to the pool in
 * OnDisable and before each redraw.
 */
#include "game/social/alliances/activities/powerfight/gui/AlliancePowerFightRewardsDialog.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/core/formatting/TimeTools.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "game/menu/shell/WaitingGui.h"
#include "game/social/alliances/activities/powerfight/AlliancePowerFightCache.h"
#include "game/social/alliances/activities/powerfight/AlliancePowerFightData.h"
#include "game/social/alliances/activities/powerfight/AlliancePowerFightGroup.h"
#include "game/social/alliances/activities/powerfight/AlliancePowerFightManager.h"
#include "game/social/alliances/activities/powerfight/gui/AlliancePowerFightRankRewardRecordGui.h"

namespace Kelvo {

KELVO_REGISTER(AlliancePowerFightRewardsDialog);

void AlliancePowerFightRewardsDialog::Describe(Engine::Type<AlliancePowerFightRewardsDialog>& type) {
    using D = AlliancePowerFightRewardsDialog;
    type.Name("Kelvo::AlliancePowerFightRewardsDialog")
        .Base<AllianceActivityDialog>()
        .Field("m_Subtitle", &D::m_Subtitle)
        .Field("m_Loading", &D::m_Loading)
        .Field("m_Waiting", &D::m_Waiting)
        .Field("m_Grid", &D::m_Grid);
}

void AlliancePowerFightRewardsDialog::Construct(
    Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool,
    Engine::Optional<Engine::Ref<Alliances::AlliancePowerFightManager>> manager,
    Engine::Optional<Engine::Ref<Alliances::AlliancePowerFightCache>> cache) {
    // Any of the three may arrive empty, so the entry points test them before use.
    m_Pool = std::move(pool.value);
    m_Manager = std::move(manager.value);
    m_Cache = std::move(cache.value);
}

void AlliancePowerFightRewardsDialog::Initialize() {
    AllianceActivityDialog::Initialize();
    if (!m_Manager) return;
    // Remembers which state was drawn, so that Update stays quiet while loading and the
    // subscription can tell a real change from a repeat.
    m_IsLoading = m_Manager->dataLoading();
    m_Loading->SetActive(m_IsLoading);
    if (m_Waiting) m_Waiting->Initialize(m_IsLoading);
    ClearRows();
    if (m_IsLoading) {
        m_Subtitle->SetText("");
        return;
    }
    // Forced, because the subtitle may have been blanked by a loading pass while m_Time still
    // holds the same step.
    UpdateTime(m_Manager->data()->secondsTillPowerFightEnd(), true);
    const auto group = m_Manager->data()->currentGroup();
    m_Data = group ? group->ranks() : std::vector<Engine::Ref<Alliances::PowerFightRank>>{};
    ReadCurrentRank();
    if (!m_Pool) return;
    for (const auto& rank : m_Data) {
        auto row = m_Pool->Rent<AlliancePowerFightRankRewardRecordGui>(&m_Grid->transform());
        // When the pool gives no row the list simply ends here, so m_Rows can be shorter than
        // m_Data.
        if (!row) return;
        row->Initialize(rank, m_Current);
        m_Rows.push_back(std::move(row));
    }
}

// Needs m_Manager to be set, which both callers check first. The rank is looked up from the
// position the cache holds for the group, or from -1 when there is no such entry; without a group
// there is no current rank.
void AlliancePowerFightRewardsDialog::ReadCurrentRank() {
    const auto& data = *m_Manager->data();
    const auto group = data.currentGroup();
    const auto bracket = m_Cache ? m_Cache->GetGroup(data.currentGroupNumber()) : nullptr;
    m_Current = group ? group->GetRankFromPosition(bracket ? bracket->position : -1) : nullptr;
}

void AlliancePowerFightRewardsDialog::OnDataUpdated(const std::string& groupId) {
    if (!m_Manager || groupId != Alliances::AlliancePowerFightCache::IdOf(m_Manager->data()->currentGroupNumber()))
        return;
    ReadCurrentRank();
    // Row i was built from m_Data[i], so the same index pairs them again; the double bound covers
    // a list that was cut short.
    for (size_t i = 0; i < m_Rows.size() && i < m_Data.size(); ++i) {
        m_Rows[i]->BeforeHide();
        m_Rows[i]->Initialize(m_Data[i], m_Current);
    }
}

void AlliancePowerFightRewardsDialog::Update() {
    if (m_Manager && !m_IsLoading) UpdateTime(m_Manager->data()->secondsTillPowerFightEnd(), false);
}

void AlliancePowerFightRewardsDialog::UpdateTime(int32_t remainingSeconds, bool forced) {
    const int32_t seconds = std::max(remainingSeconds, 0);
    // Counts whole display steps, with the divisor kept at 1 or more. With a step of 60, 7385
    // seconds give 123, and the text is left alone until 7379 seconds give 122.
    const int32_t shown = seconds / std::max(Tarnwick::Core::TimeTools::GetRelevantSeconds(seconds), 1);
    if (!forced && shown == m_Time) return;
    m_Time = shown;
    if (localization)
        m_Subtitle->SetText(localization->LocalizeFormat(
            "ID_PowerFightEndsIn", {Tarnwick::Core::NumberFormatting::FormatTime(seconds, *localization)}));
}

void AlliancePowerFightRewardsDialog::ConnectEvents() {
    AllianceActivityDialog::ConnectEvents();
    if (m_Cache) m_Cache->DataUpdated.Add(this, &AlliancePowerFightRewardsDialog::OnDataUpdated);
    if (m_Manager)
        m_LoadingSubscription = m_Manager->isDataLoading().Subscribe([this](const bool& loading) {
            // Only a flip of the flag rebuilds the dialog; a notification that repeats the drawn
            // state is ignored.
            if (loading != m_IsLoading) Initialize();
        });
    m_Connected = true;
}

void AlliancePowerFightRewardsDialog::DisconnectEvents() {
    // The exchange makes a second call, or one without a preceding ConnectEvents, skip the
    // removal.
    if (std::exchange(m_Connected, false) && m_Cache) m_Cache->DataUpdated.RemoveAll(this);
    m_LoadingSubscription.Dispose();
    AllianceActivityDialog::DisconnectEvents();
}

void AlliancePowerFightRewardsDialog::ClearRows() {
    if (m_Pool) m_Pool->ReturnItems(m_Rows);
}

void AlliancePowerFightRewardsDialog::OnDisable() {
    ClearRows();
    AllianceActivityDialog::OnDisable();
}

}  // namespace Kelvo

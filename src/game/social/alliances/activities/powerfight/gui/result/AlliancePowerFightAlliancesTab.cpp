/*
 * Lists the alliances of the finished fight in pooled rows, with a separate pinned row for the
 * player's own alliance. Show drives it: true takes the result from the manager and fills the
 * rows, false clears them and lets the result go. Between the two m_Result stays set, and Update
 * uses it to keep the pinned row in step with the list.
 */
#include "game/social/alliances/activities/powerfight/gui/result/AlliancePowerFightAlliancesTab.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/pools/GuiPool.h"
#include "game/modes/leaderboards/LeaderBoardItemAlliance.h"
#include "game/social/alliances/activities/powerfight/AlliancePowerFightData.h"
#include "game/social/alliances/activities/powerfight/AlliancePowerFightManager.h"
#include "game/social/alliances/activities/powerfight/PowerFightResultData.h"
#include "game/social/alliances/activities/powerfight/gui/result/PowerFightResultAllianceRecordGui.h"

namespace Kelvo {

KELVO_REGISTER(AlliancePowerFightAlliancesTab);

void AlliancePowerFightAlliancesTab::Describe(Engine::Type<AlliancePowerFightAlliancesTab>& type) {
    using T = AlliancePowerFightAlliancesTab;
    type.Name("Kelvo::AlliancePowerFightAlliancesTab")
        .Base<Engine::Component>()
        .Field("m_Grid", &T::m_Grid)
        .Field("m_EmptyText", &T::m_EmptyText)
        .Field("m_Pinned", &T::m_Pinned);
}

void AlliancePowerFightAlliancesTab::Construct(
    Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool,
    Engine::Optional<Engine::Ref<Alliances::AlliancePowerFightManager>> manager) {
    m_Pool = std::move(pool.value);
    m_Manager = std::move(manager.value);
}

void AlliancePowerFightAlliancesTab::Show(bool shown) {
    gameObject().SetActive(shown);
    if (shown)
        Initialize();
    else
        Hide();
}

void AlliancePowerFightAlliancesTab::Initialize() {
    m_Result = m_Manager ? m_Manager->data()->resultData() : nullptr;
    // m_Result is already set when a missing widget stops the filling here, which is why Update
    // tests m_Pinned and m_Grid again for itself.
    if (!m_Result || !m_Grid || !m_EmptyText || !m_Pinned) return;
    const auto& result = *m_Result;
    const int32_t count = result.alliancesCount();
    m_EmptyText->SetActive(count == 0);
    m_Rows.Show(result.alliances(), m_Pool.get(), *m_Grid,
                [&result, count](PowerFightResultAllianceRecordGui& row, int32_t position, const auto& alliance) {
                    row.Initialize(result, alliance, position, count);
                });
    // The pinned row is switched off when the result holds no alliance of the player's, so a row
    // left active by an earlier filling does not linger.
    m_Pinned->gameObject().SetActive(result.yourAlliance() != nullptr);
    if (result.yourAlliance())
        m_Pinned->Initialize(result, result.yourAlliance(), result.yourAlliancePosition(), count);
}

void AlliancePowerFightAlliancesTab::Update() {
    if (!m_Result || !m_Result->yourAlliance() || !m_Pinned || !m_Grid) return;
    const auto position = m_Result->yourAlliancePosition();
    // Places count from 1 and rows from 0, so place 3 follows row 2. A place of 0 or below has no
    // row in the list and is passed as nullopt.
    m_Rows.FollowPinned(*m_Pinned, position > 0 ? std::optional(static_cast<size_t>(position - 1)) : std::nullopt,
                        *m_Grid);
}

// This can run on a tab that was never filled, since the dialog hides both tabs when disabled and
// OnDestroy hides once more. Clearing m_Result makes Update return at once until the next filling.
void AlliancePowerFightAlliancesTab::Hide() {
    m_Rows.Clear(m_Pool.get());
    if (m_Pinned) m_Pinned->BeforeHide();
    m_Result = nullptr;
}

}  // namespace Kelvo

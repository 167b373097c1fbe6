/*
 * Turns one bracket's data into a header state, a progress fill and a column of pooled checkpoint
 * rows. Initialize does this in one pass and can run again on the same record, because it hands
 * the earlier rows back to the pool before renting new ones. From then on Update keeps the
 * countdown text current, gated by m_UpdateTime, which Initialize sets and BeforeHide clears.
 * BeforeHide also returns the rows, so the owner should call it when the record leaves the screen.
 */
#include "game/modes/arena/gui/ArenaBracketCheckpointsGuiRecord.h"

#include <algorithm>
#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/core/formatting/TimeTools.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "game/model/data/core/PlayerDetailData.h"
#include "game/modes/arena/ArenaManager.h"
#include "game/modes/arena/gui/ArenaCheckpointRewardGuiRecord.h"
#include "game/start/profile/PlayerDetailManager.h"

namespace Kelvo {

KELVO_REGISTER(ArenaBracketCheckpointsGuiRecord);

using Tarnwick::Core::NumberFormatting;

void ArenaBracketCheckpointsGuiRecord::Describe(Engine::Type<ArenaBracketCheckpointsGuiRecord>& type) {
    using R = ArenaBracketCheckpointsGuiRecord;
    type.Name("Kelvo::ArenaBracketCheckpointsGuiRecord")
        .Base<Engine::Component>()
        .Field("m_LockedHeader", &R::m_LockedHeader)
        .Field("m_LockedText", &R::m_LockedText)
        .Field("m_ComingHeader", &R::m_ComingHeader)
        .Field("m_ComingText", &R::m_ComingText)
        .Field("m_CountdownText", &R::m_CountdownText)
        .Field("m_CheckpointsCanvasGroup", &R::m_CheckpointsCanvasGroup)
        .Field("m_CheckpointsRect", &R::m_CheckpointsRect)
        .Field("m_ProgressImage", &R::m_ProgressImage);
}

void ArenaBracketCheckpointsGuiRecord::Construct(
    Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool,
    Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
    Engine::Optional<Engine::Ref<PlayerDetailManager>> playerDetails,
    Engine::Optional<Engine::Ref<ArenaManager>> arenaManager) {
    m_Pool = std::move(pool.value);
    // The dependencies are optional and may be null, which is why the other methods test each one
    // before using it.
    m_Localization = std::move(localization.value);
    m_PlayerDetails = std::move(playerDetails.value);
    m_ArenaManager = std::move(arenaManager.value);
}

void ArenaBracketCheckpointsGuiRecord::Initialize(const ArenaRewardsDialog::ArenaBracketCheckpoints& data) {
    // Without player data the team level counts as 1, so another bracket that needs a higher level
    // shows as locked.
    const int32_t teamLevel = m_PlayerDetails && m_PlayerDetails->data() ? m_PlayerDetails->data()->levelNumber() : 1;
    // The player's own bracket is neither locked nor coming and shows no header. For another one
    // that unlocks at level 20, team level 19 gives locked and level 20 gives coming, since 20 <
    // 20 is false.
    const bool locked = !data.isCurrentBracket && teamLevel < data.unlockTeamLevel;
    const bool coming = !data.isCurrentBracket && !locked;
    const auto level = NumberFormatting::Format(data.unlockTeamLevel);
    if (m_LockedHeader) m_LockedHeader->SetActive(locked);
    if (m_LockedText && locked && m_Localization)
        m_LockedText->SetText(m_Localization->LocalizeFormat("ID_ReachTeamLevelX", {level}));
    if (m_ComingHeader) m_ComingHeader->SetActive(coming);
    if (m_ComingText && coming && m_Localization)
        m_ComingText->SetText(m_Localization->LocalizeFormat("ID_TeamLevelX", {level}));
    // This has to be set before ShowCountdown, which returns at once without it. The call is
    // forced because m_ShownTime may still hold an equal value from an earlier use of the record.
    m_UpdateTime = coming;
    ShowCountdown(true);
    // A negative top offset pulls the upper edge of the column down by the header's height; 0 lets
    // the player's own bracket, which has no header, use the full height.
    if (m_CheckpointsRect)
        m_CheckpointsRect->SetOffsetMax({m_CheckpointsRect->offsetMax().x,
                                         data.isCurrentBracket ? 0.0f : -ArenaBracketCheckpointsGuiRecord::TOP_HEIGHT});
    if (m_CheckpointsCanvasGroup) m_CheckpointsCanvasGroup->SetAlpha(data.isCurrentBracket ? 1.0f : 0.5f);
    if (m_ProgressImage) m_ProgressImage->SetFillAmount(std::clamp(data.progress, 0.0f, 1.0f));
    // Runs ahead of the early return below, so rows of the previous bracket are handed back even
    // when no new ones can be placed.
    EmptyCheckpoints();
    if (!m_Pool || !m_CheckpointsRect) return;
    // The day's best wave marks the checkpoints passed in the player's own bracket only.
    const int32_t reached = m_ArenaManager ? m_ArenaManager->data()->reachedWaveNumber() : 0;
    for (size_t i = 0; i < data.checkpoints.size(); ++i) {
        auto record = m_Pool->Rent<ArenaCheckpointRewardGuiRecord>(&m_CheckpointsRect->transform());
        // Positions come from the index, not from the number of rows placed, so a failed rent
        // leaves a gap and the later rows keep their places. Row 2 sits at -516 either way.
        if (!record) continue;
        if (auto rect = record->gameObject().GetComponent<Engine::RectTransform>())
            rect->SetAnchoredPosition(
                {0, -ArenaBracketCheckpointsGuiRecord::CHECKPOINT_HEIGHT * static_cast<float>(i)});
        record->Initialize(data.checkpoints[i], data.isCurrentBracket, data.isCurrentBracket ? reached : 0);
        m_Checkpoints.push_back(std::move(record));
    }
}

void ArenaBracketCheckpointsGuiRecord::ShowCountdown(bool forced) {
    if (!m_UpdateTime || !m_CountdownText || !m_Localization || !m_ArenaManager) return;
    // The clamp comes before the narrowing cast, so a midnight already past counts as 0 and a huge
    // value cannot wrap.
    const auto remaining = static_cast<int>(std::clamp<int64_t>(m_ArenaManager->secondsTillMidnight(), 0, INT32_MAX));
    // The time is compared in whole steps, so the text is not rebuilt each frame. With a step of
    // 60, both 3599 and 3540 seconds give 59 and the label is left alone; 3539 gives 58 and
    // redraws it.
    const int64_t shown = remaining / Tarnwick::Core::TimeTools::GetRelevantSeconds(remaining);
    if (!forced && shown == m_ShownTime) return;
    m_ShownTime = shown;
    m_CountdownText->SetText(m_Localization->LocalizeFormat(
        "ID_NewCheckpointsUnlocksInX", {NumberFormatting::FormatTime(remaining, *m_Localization)}));
}

void ArenaBracketCheckpointsGuiRecord::Update() { ShowCountdown(false); }

void ArenaBracketCheckpointsGuiRecord::EmptyCheckpoints() {
    if (m_Pool) m_Pool->ReturnItems(m_Checkpoints);
}

void ArenaBracketCheckpointsGuiRecord::BeforeHide() {
    // With the flag down, further Update calls do nothing until Initialize shows a coming bracket
    // again.
    m_UpdateTime = false;
    EmptyCheckpoints();
}

}  // namespace Kelvo

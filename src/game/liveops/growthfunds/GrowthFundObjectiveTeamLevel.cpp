/*
 * Completes a tier when the player's level reaches the required one. Initialize subscribes to
 * LevelUp and checks the level once, OnLevel latches completion and raises CompletedChanged, and
 * Dispose removes the subscription, which has to happen while the same player data is still in
 * place.
 */
#include "game/liveops/growthfunds/GrowthFundObjectiveTeamLevel.h"

#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "game/menu/presets/KelvoColors.h"
#include "game/model/data/core/PlayerDetailData.h"
#include "game/start/profile/PlayerDetailManager.h"

namespace Kelvo {

GrowthFundObjectiveTeamLevel::GrowthFundObjectiveTeamLevel(Engine::Ref<PlayerDetailManager> playerDetail,
                                                           Engine::Ref<Tarnwick::Core::LocalizationModule> localization,
                                                           int32_t level)
    : m_PlayerDetail(std::move(playerDetail)), m_Localization(std::move(localization)), m_Level(level) {}

int32_t GrowthFundObjectiveTeamLevel::progress() const {
    return m_PlayerDetail && m_PlayerDetail->data() ? m_PlayerDetail->data()->levelNumber() : 0;
}

std::string GrowthFundObjectiveTeamLevel::description() const {
    const std::string level =
        "<color=" + KelvoColors::azureString() + ">" + Tarnwick::Core::NumberFormatting::Format(m_Level) + "</color>";
    return m_Localization ? m_Localization->LocalizeFormat("ID_ReachPlayerLevelX", {level}) : level;
}

void GrowthFundObjectiveTeamLevel::Initialize() {
    if (!m_PlayerDetail || !m_PlayerDetail->data()) return;
    m_PlayerDetail->data()->LevelUp.Add(this, &GrowthFundObjectiveTeamLevel::OnLevel);
    // Covers a level reached before the subscription; the argument is ignored, as OnLevel reads
    // the level through progress().
    OnLevel(0);
}

void GrowthFundObjectiveTeamLevel::Dispose() {
    if (m_PlayerDetail && m_PlayerDetail->data()) m_PlayerDetail->data()->LevelUp.RemoveAll(this);
}

void GrowthFundObjectiveTeamLevel::OnLevel(int32_t) {
    // The latch lets CompletedChanged fire once: for a required level of 10, level 9 does nothing,
    // 10 raises it and 11 is ignored.
    if (m_Completed || progress() < m_Level) return;
    m_Completed = true;
    CompletedChanged.Raise(true);
}

}  // namespace Kelvo

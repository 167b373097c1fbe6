/*
 * Fills one pooled rank row: the base class draws the rank and reports whether it is the player's,
 * and that answer switches the "you are here" marker.
 */
#include "game/modes/arena/gui/ArenaRankRewardRecordGui.h"

#include "engine/scene/GameObject.h"
#include "game/modes/arena/ArenaRank.h"
#include "game/modes/arena/ArenaRankVisualDefinition.h"

namespace Kelvo {

KELVO_REGISTER(ArenaRankRewardRecordGui);

void ArenaRankRewardRecordGui::Describe(Engine::Type<ArenaRankRewardRecordGui>& type) {
    type.Name("Kelvo::ArenaRankRewardRecordGui")
        .Base<RankRewardRecordGui>()
        .Field("m_YouAreHere", &ArenaRankRewardRecordGui::m_YouAreHere);
}

void ArenaRankRewardRecordGui::Initialize(const ArenaRank& rank, const ArenaRank* currentRank) {
    const bool current = ShowRank(rank.rankIndex(), currentRank ? currentRank->rankIndex() : -1,
                                  rank.definition().get(), rank.visualDefinition().get(), rank.rewards());
    // The marker is set both ways because a pooled row may still carry it from its last use.
    if (m_YouAreHere) m_YouAreHere->SetActive(current);
}

}  // namespace Kelvo

/*
 * Keeps one play's rewards behind a shared pointer: a play begins with a fresh list, a roll on the
 * device may fill it, and a flag lets the grant run once.
 */
#include "game/modes/missions/LastPlayRewards.h"

#include "game/model/rewards/GameReward.h"

namespace Kelvo {

const LastPlayRewards::List& LastPlayRewards::Begin() {
    m_List = std::make_shared<std::vector<Engine::Ref<GameReward>>>();
    m_ClaimedLocally = false;
    return m_List;
}

void LastPlayRewards::Rolled(const GameRewardParsing* parsing, const GameRewardParsing::Records& records) {
    Begin();
    if (parsing) *m_List = parsing->ConvertToGameRewards(&records, GameRewardParsing::SortFirstPlayerXp, false);
}

void LastPlayRewards::ClaimLocally() {
    if (m_ClaimedLocally) return;
    for (const auto& reward : *m_List)
        if (reward && !reward->claimed()) reward->ClaimRewardLocally();
    // Also set for an empty list; `Begin` clears it.
    m_ClaimedLocally = true;
}

}  // namespace Kelvo

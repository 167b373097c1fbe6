#include "game/model/data/core/WelcomeBackData.h"

#include "game/model/rewards/GameRewardParsing.h"

namespace Kelvo {

void WelcomeBackData::OnLoaded() {
    DataAccessObject::OnLoaded();
    // A record reads a missing list as an empty one, so each record's list is taken as it comes.
    m_Rewards = m_RewardParsing->ConvertToGameRewards(&raw().unclaimedRewards, nullptr, false);
}

}  // namespace Kelvo

#include "game/model/data/core/WelcomeBackData.h"

#include "game/model/rewards/GameRewardParsing.h"

namespace Kelvo {

void WelcomeBackData::OnLoaded() {
    DataAccessObject::OnLoaded();
    // A section without the list keeps the rewards of the last one; an empty list clears them.
    if (raw().unclaimedRewards)
        m_Rewards = m_RewardParsing->ConvertToGameRewards(&*raw().unclaimedRewards, nullptr, false);
}

}  // namespace Kelvo

#pragma once
#include <string>

#include "local/server/ServerEndpoints.h"
#include "local/server/missions/RewardSetCheck.h"

namespace Kelvo::Local {

/// How far the free quick win of a quick-win lesson may pass its mission's reward set. On Normal the lesson
/// promises what the player lacks for the next level of one of a hero's items: the cards, up to that item's
/// shortfall, and the bucks, up to its price's. On Hard it promises two of the mission's hero cards.
class TutorialQuickWinAllowance {
public:
    static constexpr int64_t kHardHeroCards = 2;
    static RewardSetCheck::Allowance For(EndpointCall& call, bool hard);
};

}  // namespace Kelvo::Local

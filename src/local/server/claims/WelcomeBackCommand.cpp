#include "game/model/records/core/WelcomeBackDataRaw.h"
#include "local/server/missions/PlayerRecords.h"
#include "local/server/missions/RewardCredits.h"

// "claimlapsedplayer": a returning player takes the rewards waiting for them. The list is emptied, so that the
// next player data tells the client there is nothing left to claim.
namespace Kelvo::Local {

namespace {

int ClaimLapsedPlayer(EndpointCall& call, const Engine::Json&) {
    auto waiting = PlayerRecords::Load<WelcomeBackDataRaw>(call, "welcomeBack");
    RewardCredits credits(call);
    const bool granted =
        credits.CreditAll(waiting->unclaimedRewards.value_or(std::vector<Engine::Ref<DatabaseReward>>{}));
    credits.Save();
    // Sent as an empty list, which the client reads as nothing left; an absent one would keep its old list.
    waiting->unclaimedRewards.emplace();
    PlayerRecords::Store(call, "welcomeBack", *waiting);
    return granted ? ResultCode::Success : ResultCode::BadRequest;
}

const bool registered = (ServerEndpoints::AddCommand("claimlapsedplayer", ClaimLapsedPlayer), true);

}  // namespace

}  // namespace Kelvo::Local

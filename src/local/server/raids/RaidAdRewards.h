#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/data/Json.h"
#include "game/model/records/core/DatabaseReward.h"

namespace Kelvo {
class RaidRaw;
}

namespace Kelvo::Local {

struct EndpointCall;

/// What a watched ad adds to a finished raid, as the server offered it with the raid's result: a hero card of one
/// of the raid's heroes, at most "MaximumWatchAdHeroCardsPerDay" of them a day, and once more the raid's bucks, at
/// most "AdsForBucksPerDay" times a day. Each offer is kept with the player until the ad's command takes it, and a
/// later raid's result replaces it.
class RaidAdRewards {
public:
    /// Keeps the offers of a won raid; gives the hero card offered, or null.
    static Engine::Json Offer(EndpointCall& call, const RaidRaw& raid,
                              const std::vector<Engine::Ref<DatabaseReward>>& won);
    /// A new day allows the day's hero cards again.
    static void StartDayOver(EndpointCall& call);
    /// "watchheroadreward": grants the offered hero card once.
    static int HeroCard(EndpointCall& call, const Engine::Json& fields);
    /// "watchcurrencyadreward" from a raid's result: grants the offered bucks once more.
    static int DoubleBucks(EndpointCall& call, const Engine::Json& fields);
};

}  // namespace Kelvo::Local

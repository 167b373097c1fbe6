#include "game/menu/events/EventStanding.h"

#include "engine/core/Log.h"
#include "framework/config/ConfigurationsModule.h"
#include "game/liveops/events/RegularEvent.h"
#include "game/liveops/events/SoloRegularEvent.h"
#include "game/liveops/events/rules/EventRulesFactory.h"
#include "game/model/rewards/GameRewardParsing.h"
#include "game/model/rewards/RewardManagerGui.h"
#include "game/modes/leaderboards/LeaderBoardClientCache.h"

namespace Kelvo {

EventStanding EventStanding::Of(const RegularEvents::RegularEvent& event, LeaderBoardClientCache* leaderboards) {
    if (event.currentState() == RegularEvents::State::Coming) return {};
    // TODO(events): an alliance event's standing is its alliance's place in the alliance-event cache.
    const auto* solo = dynamic_cast<const RegularEvents::SoloRegularEvent*>(&event);
    if (!solo || !leaderboards) return {};
    const auto bracket = leaderboards->GetData(*solo);
    if (!bracket || bracket->items.empty()) return {};
    Engine::Log::Info("SoloRegularEvent Size of leaderboard: {} your position: {}", bracket->count, bracket->position);
    return {solo->hasParticipated() ? bracket->position : 0, bracket->count};
}

}  // namespace Kelvo

#pragma once
#include "game/liveops/events/RegularEvent.h"

namespace Kelvo::RegularEvents {

/// A live event of the player's own points.
class SoloRegularEvent : public RegularEvent {
public:
    static void Describe(Engine::Type<SoloRegularEvent>& type) {
        type.Name("Kelvo::RegularEvents::SoloRegularEvent").Base<RegularEvent>();
    }

    bool hasParticipated() const { return eventPoints() > 0; }
    /// Only a player who scored takes an end reward.
    bool canClaimEndRewards() const override { return RegularEvent::canClaimEndRewards() && hasParticipated(); }

protected:
    // TODO(arena): the band of the player's place in the solo leaderboard cache's bracket of this event.
    Engine::Ref<RegularEventRank> currentRank() const override { return {}; }
};

}  // namespace Kelvo::RegularEvents

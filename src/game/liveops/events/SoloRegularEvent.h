#pragma once
#include "game/liveops/events/RegularEvent.h"

namespace Kelvo {
class LeaderBoardClientCache;
}

namespace Kelvo::RegularEvents {

/// A live event of the player's own points.
class SoloRegularEvent : public RegularEvent {
public:
    static void Describe(Engine::Type<SoloRegularEvent>& type) {
        type.Name("Kelvo::RegularEvents::SoloRegularEvent").Base<RegularEvent>();
    }
    void Construct(Engine::Optional<Engine::Ref<LeaderBoardClientCache>> leaderBoardCache);

    bool hasParticipated() const { return eventPoints() > 0; }
    /// Only a player who scored takes an end reward.
    bool canClaimEndRewards() const override { return RegularEvent::canClaimEndRewards() && hasParticipated(); }
    /// The band of the player's place in the leaderboard cache's bracket of this event; none without a bracket
    /// with rows.
    Engine::Ref<RegularEventRank> currentRank() const override;

private:
    Engine::Ref<LeaderBoardClientCache> m_LeaderBoardClientCache;
};

}  // namespace Kelvo::RegularEvents

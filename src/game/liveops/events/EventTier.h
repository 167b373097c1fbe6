#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace Kelvo {
class GameReward;
}

namespace Kelvo::RegularEvents {

class RegularEvent;

/// One reward tier of a live event: the points that reach it and what it pays.
class EventTier : public Engine::Object {
public:
    EventTier(Engine::Weak<RegularEvent> event, int32_t tierId, int32_t tierNumber, int32_t eventPoints,
              int32_t previousTierEventPoints, std::vector<Engine::Ref<GameReward>> rewards);

    /// The index of its record among the definition's tiers, 0 the lowest.
    int32_t tierId;
    /// 1 for the highest tier, N for the lowest of N.
    int32_t tierNumber;
    int32_t eventPoints;
    int32_t previousTierEventPoints;
    std::vector<Engine::Ref<GameReward>> rewards;

    bool isClaimed() const;
    bool isClaimable() const;
    int32_t currentEventPoints() const;
    /// The event's points as they count towards this tier: never past its target.
    int32_t pointsTowards() const;
    /// The event's points over the tier's, within 0 to 1.
    float progress() const;

private:
    Engine::Weak<RegularEvent> m_RegularEvent;
};

}  // namespace Kelvo::RegularEvents

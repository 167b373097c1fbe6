/*
 * Measures one tier against its event's live points; the event is held weakly, and once it is gone
 * the tier reads as unclaimed with 0 points.
 */
#include "game/liveops/events/EventTier.h"

#include <algorithm>

#include "game/liveops/events/RegularEvent.h"

namespace Kelvo::RegularEvents {

EventTier::EventTier(Engine::Weak<RegularEvent> event, int32_t tierId, int32_t tierNumber, int32_t eventPoints,
                     int32_t previousTierEventPoints, std::vector<Engine::Ref<GameReward>> rewards)
    : tierId(tierId),
      tierNumber(tierNumber),
      eventPoints(eventPoints),
      previousTierEventPoints(previousTierEventPoints),
      rewards(std::move(rewards)),
      m_RegularEvent(std::move(event)) {}

bool EventTier::isClaimed() const {
    const auto event = m_RegularEvent.Lock();
    return event && event->IsTierClaimed(tierId);
}

int32_t EventTier::currentEventPoints() const {
    const auto event = m_RegularEvent.Lock();
    return event ? event->eventPoints() : 0;
}

int32_t EventTier::pointsTowards() const { return std::min(currentEventPoints(), eventPoints); }

// Compares points only, so a tier already claimed still answers true.
bool EventTier::isClaimable() const { return currentEventPoints() >= eventPoints; }

float EventTier::progress() const {
    // Avoids a division by zero: a tier that asks for no points is full. Otherwise 150 points
    // towards 200 give 0.75, and 250 give 1.
    if (eventPoints <= 0) return 1.0f;
    return std::clamp(static_cast<float>(currentEventPoints()) / static_cast<float>(eventPoints), 0.0f, 1.0f);
}

}  // namespace Kelvo::RegularEvents

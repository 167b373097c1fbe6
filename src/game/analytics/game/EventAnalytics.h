#pragma once
#include <cstdint>
#include <string>

#include "game/analytics/game/AnalyticsSource.h"

namespace Kelvo {

class AddEventPointsCommand;
namespace RegularEvents {
class EventTier;
class EventsManager;
class RegularEvent;
}  // namespace RegularEvents

/// Live-event points as they are sent: the task that scored them, and the tier they just reached.
class EventAnalytics : public AnalyticsSource {
public:
    EventAnalytics(Tarnwick::Core::EventAggregator& events, Engine::Ref<PlayerManager> playerManager,
                   Engine::Ref<RegularEvents::EventsManager> eventsManager);

    /// The tier still to reach, the one of the highest number not yet reached; the top tier once all are.
    static Engine::Ref<RegularEvents::EventTier> NextTier(const RegularEvents::RegularEvent& event);

private:
    void OnPoints(const std::string& eventId, int32_t points, const std::string& ruleId,
                  const std::string& ruleParameters);

    Engine::Ref<RegularEvents::EventsManager> m_EventsManager;
};

}  // namespace Kelvo

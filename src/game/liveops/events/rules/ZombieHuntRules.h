#pragma once
#include "engine/core/Ref.h"
#include "game/liveops/events/rules/EventRule.h"

namespace Kelvo {
class MissionEndedEvent;
}

namespace Kelvo::RegularEvents {

/// Points for every enemy killed in any mission, won or lost, the wingmen's kills included.
class EventZombieHunt : public EventRule {
public:
    static void Describe(Engine::Type<EventZombieHunt>& type) {
        type.Name("Kelvo::RegularEvents::EventZombieHunt").Base<EventRule>();
    }
    void Initialize(Engine::Ref<EventRuleRaw> data, Engine::Ref<RegularEvent> regularEvent) override;
    std::string GetId() const override { return "zombieHunt"; }

private:
    void OnMissionEnded(const Engine::Ref<MissionEndedEvent>& ended);
};

}  // namespace Kelvo::RegularEvents

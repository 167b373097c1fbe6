#include "game/liveops/events/rules/ZombieHuntRules.h"

#include "framework/core/events/EventAggregator.h"
#include "game/start/events/MissionEndEvents.h"

namespace Kelvo::RegularEvents {

KELVO_REGISTER(EventZombieHunt);

void EventZombieHunt::Initialize(Engine::Ref<EventRuleRaw> data, Engine::Ref<RegularEvent> regularEvent) {
    EventRule::Initialize(std::move(data), std::move(regularEvent));
    m_LocalizationId = "ID_EventRuleZombieHunt";
    disposables().Add(eventAggregator().Subscribe<MissionEndedEvent>(this, &EventZombieHunt::OnMissionEnded));
}

void EventZombieHunt::OnMissionEnded(const Engine::Ref<MissionEndedEvent>& ended) {
    if (ended) AddPoints(Multiply(eventPoints(), ended->kills));
}

}  // namespace Kelvo::RegularEvents

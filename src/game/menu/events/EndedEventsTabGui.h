#pragma once
#include "game/liveops/events/EventsManager.h"
#include "game/menu/events/EventsTabGui.h"

namespace Kelvo {

/// The events that have ended and not yet expired, those with something to claim first.
class EndedEventsTabGui : public EventsTabGui {
public:
    static void Describe(Engine::Type<EndedEventsTabGui>& type) {
        type.Name("Kelvo::EndedEventsTabGui").Base<EventsTabGui>();
    }

protected:
    RegularEvents::State state() const override { return RegularEvents::State::Ended; }
    void Sort(Events& events) const override { RegularEvents::EventsManager::SortEndedEvents(events); }
};

}  // namespace Kelvo

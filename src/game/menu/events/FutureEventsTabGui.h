#pragma once
#include "game/liveops/events/EventsManager.h"
#include "game/menu/events/EventsTabGui.h"

namespace Kelvo {

/// The events still to come, the earliest start first.
class FutureEventsTabGui : public EventsTabGui {
public:
    static void Describe(Engine::Type<FutureEventsTabGui>& type) {
        type.Name("Kelvo::FutureEventsTabGui").Base<EventsTabGui>();
    }

protected:
    RegularEvents::State state() const override { return RegularEvents::State::Coming; }
    void Sort(Events& events) const override { RegularEvents::EventsManager::SortFutureEvents(events); }
};

}  // namespace Kelvo

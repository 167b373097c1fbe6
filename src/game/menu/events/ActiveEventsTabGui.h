#pragma once
#include "game/liveops/events/EventsManager.h"
#include "game/menu/events/EventsTabGui.h"

namespace Engine {
class Button;
}

namespace Kelvo {

class EventsScreen;

/// The running events, the soonest end first; with none, a button leads to the coming ones.
class ActiveEventsTabGui : public EventsTabGui {
public:
    static void Describe(Engine::Type<ActiveEventsTabGui>& type);

protected:
    RegularEvents::State state() const override { return RegularEvents::State::Active; }
    void Sort(Events& events) const override { RegularEvents::EventsManager::SortActiveEvents(events); }
    void ShowEmpty(bool empty) override;
    void FirstInitialize() override;
    void OnDestroy() override;

private:
    void OnCheckUpcoming();

    Engine::Ref<Engine::Button> m_CheckUpcomingButton;
    Engine::Ref<EventsScreen> m_EventsScreen;
};

}  // namespace Kelvo

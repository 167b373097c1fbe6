#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "framework/server/data/DataAccessObject.h"
#include "game/liveops/events/EventState.h"
#include "game/model/records/competition/EventDefinitionDataRaw.h"
#include "game/model/records/competition/EventsAllianceDataRaw.h"
#include "game/model/records/competition/EventsDataRaw.h"

namespace Engine {
class Container;
}

namespace Kelvo {
class GameModesUnlockManager;
}

namespace Kelvo::RegularEvents {

class RegularEvent;

/// The live events of both cycles: their definitions, the player's progress in each, and the event objects built
/// from them one frame after a load, once the other managers have taken their parts of the same reply.
class EventsData : public Tarnwick::Core::DataAccessObject<EventsData, EventsDataRaw> {
public:
    static void Describe(Engine::Type<EventsData>& type) { type.Name("Kelvo::RegularEvents::EventsData"); }
    /// `maker` builds one event of a definition with its cycle's end; the events manager gives it.
    using Maker = std::function<Engine::Ref<RegularEvent>(const EventDefinitionDataRaw&)>;
    EventsData(Maker maker, Engine::Ref<GameModesUnlockManager> unlocks);
    ~EventsData() override;

    /// Raised after every build of the events.
    Engine::Event<> EventsCreated;

    /// The definitions of both cycles, primary first: forgets the events now and builds anew a frame later.
    void LoadEventsDefinitions(std::vector<Engine::Ref<EventDefinitionDataRaw>> definitions);
    const std::map<std::string, Engine::Ref<RegularEvent>>& events() const { return m_Events; }
    Engine::Ref<RegularEvent> GetEvent(const std::string& eventId) const;
    std::vector<Engine::Ref<RegularEvent>> GetEvents(State state) const;
    /// The running events the hub features: none while events are locked, no alliance event while alliances are;
    /// those with every tier claimed first, then the soonest end, the primary cycle's before the secondary's.
    std::vector<Engine::Ref<RegularEvent>> featuredEvents() const;
    const EventDefinitionDataRaw* GetEventDefinitionData(const std::string& id) const;
    /// The player's entry of the event, made when missing; it lives in the player's record.
    EventPlayerDataRaw& GetEventPlayerData(const std::string& eventId);
    void RemoveEventPlayerData(const std::string& eventId);
    /// The alliance's points in its events: the alliance record's own object, so that the alliance commands and
    /// the events read one total. None before an alliance was loaded.
    void LoadEventsAllianceData(Engine::Ref<EventsAllianceDataRaw> data) { m_EventsAllianceDataRaw = std::move(data); }
    /// The alliance's entry of the event, made with a total of 0 when missing; none while no alliance data is loaded.
    EventAllianceDataRaw* GetEventAllianceData(const std::string& eventId) const {
        return GetEventAllianceData(m_EventsAllianceDataRaw.get(), eventId);
    }
    static EventAllianceDataRaw* GetEventAllianceData(EventsAllianceDataRaw* data, const std::string& eventId);
    /// Seconds to the next change of state of any event; -1 when no event will change.
    double NextEventStateChange() const;
    /// Builds the events now, forgetting the old ones.
    void CreateEvents();
    bool regularEventsCreated() const { return m_RegularEventsCreated; }
    void Dispose() override;

protected:
    void OnLoaded() override;

private:
    Engine::Task<> WaitTillOtherManagersInitialize();
    void CleanUp();

    Maker m_Maker;
    Engine::Ref<GameModesUnlockManager> m_GameModesUnlockManager;
    std::map<std::string, Engine::Ref<RegularEvent>> m_Events;
    std::vector<Engine::Ref<EventDefinitionDataRaw>> m_EventsDefinitions;
    Engine::Ref<EventsAllianceDataRaw> m_EventsAllianceDataRaw;
    bool m_WaitingForInitialization = false;
    bool m_RegularEventsCreated = false;
    /// Ends a waiting build when the data object is disposed.
    Engine::CancellationSource m_Lifetime;
};

}  // namespace Kelvo::RegularEvents

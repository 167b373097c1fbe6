/*
 * Holds the definitions and progress of the live events and builds the event objects from them. A
 * load of definitions or of player data asks for a build, which waits a frame and then replaces
 * the whole set through the maker, leaving out expired events, and raises EventsCreated. Lookups
 * read the set of the last build, while states are computed at each call.
 */
#include "game/liveops/events/EventsData.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/tasks/Wait.h"
#include "game/liveops/events/AllianceRegularEvent.h"
#include "game/liveops/events/EventTier.h"
#include "game/liveops/events/RegularEvent.h"
#include "game/menu/chrome/unlocks/GameModesUnlockManager.h"

namespace Kelvo::RegularEvents {

KELVO_REGISTER(EventsData);

EventsData::EventsData(Maker maker, Engine::Ref<GameModesUnlockManager> unlocks)
    : m_Maker(std::move(maker)), m_GameModesUnlockManager(std::move(unlocks)) {}

EventsData::~EventsData() { m_Lifetime.Cancel(); }

// The waiting build is cancelled before the events go, or it could fill the map again after the
// clean-up.
void EventsData::Dispose() {
    m_Lifetime.Cancel();
    CleanUp();
    DataAccessObject::Dispose();
}

// The old events go at once, so lookups find none until the build has run.
void EventsData::LoadEventsDefinitions(std::vector<Engine::Ref<EventDefinitionDataRaw>> definitions) {
    m_EventsDefinitions = std::move(definitions);
    CleanUp();
    WaitTillOtherManagersInitialize().Forget();
}

// Here the old events stay in place until the build replaces them.
void EventsData::OnLoaded() {
    DataAccessObject::OnLoaded();
    WaitTillOtherManagersInitialize().Forget();
}

Engine::Task<> EventsData::WaitTillOtherManagersInitialize() {
    // One waiting build serves every load made meanwhile.
    if (m_WaitingForInitialization) co_return;
    m_WaitingForInitialization = true;
    // Clears the flag on every way out, also after a cancelled wait or an exception; a flag left
    // set would block all later builds.
    struct Clear {
        bool& flag;
        ~Clear() { flag = false; }
    } clear{m_WaitingForInitialization};
    const Engine::CancellationToken lifetime = m_Lifetime.Token();
    // The other data managers that got the same reply take their parts first.
    co_await Engine::Wait::NextFrame(lifetime);
    if (lifetime.IsCancellationRequested()) co_return;
    try {
        // While events are locked nothing is built and EventsCreated is not raised; the events
        // manager calls CreateEvents() when the mode unlocks.
        if (!m_GameModesUnlockManager || !m_GameModesUnlockManager->isEventsLocked()) CreateEvents();
    } catch (const std::exception& error) {
        Engine::Log::Error("Events Building the live events failed: {}", error.what());
    }
}

void EventsData::CleanUp() {
    // Taken out first: an event's disposal must not find itself in a map being walked.
    auto events = std::move(m_Events);
    // A moved-from map is only promised to be valid, not empty, so it is cleared explicitly.
    m_Events.clear();
    for (const auto& [id, event] : events)
        if (event) event->Dispose();
}

void EventsData::CreateEvents() {
    CleanUp();
    std::map<std::string, Engine::Ref<RegularEvent>> built;
    for (const auto& definition : m_EventsDefinitions) {
        if (!definition) {
            Engine::Log::Error("Events Null regular event from server -> should not happen!");
            continue;
        }
        // Two definitions of one id: the first is kept.
        if (built.contains(definition->id)) continue;
        Engine::Ref<RegularEvent> event = m_Maker(*definition);
        if (!event) continue;
        // An expired event is not entered in `built`, so a later definition of the same id can
        // still take its place.
        if (event->currentState() == State::Expired) {
            event->Dispose();
            continue;
        }
        built.emplace(definition->id, std::move(event));
    }
    // The new set and the flag are in place before the event is raised, since its handlers read
    // both the events and their states.
    m_Events = std::move(built);
    m_RegularEventsCreated = true;
    EventsCreated.Raise();
}

Engine::Ref<RegularEvent> EventsData::GetEvent(const std::string& eventId) const {
    const auto event = m_Events.find(eventId);
    return event != m_Events.end() ? event->second : nullptr;
}

std::vector<Engine::Ref<RegularEvent>> EventsData::GetEvents(State state) const {
    std::vector<Engine::Ref<RegularEvent>> events;
    for (const auto& [id, event] : m_Events)
        if (event->currentState() == state) events.push_back(event);
    return events;
}

std::vector<Engine::Ref<RegularEvent>> EventsData::featuredEvents() const {
    std::vector<Engine::Ref<RegularEvent>> featured;
    if (m_GameModesUnlockManager && m_GameModesUnlockManager->isEventsLocked()) return featured;
    const bool alliancesLocked = m_GameModesUnlockManager && m_GameModesUnlockManager->isAllianceLocked();
    for (const auto& event : GetEvents(State::Active))
        if (event->isFeatured() && !(alliancesLocked && event.Is<AllianceRegularEvent>())) featured.push_back(event);
    // An event with no tier to show counts as not claimed.
    const auto allClaimed = [](const RegularEvent& event) {
        const auto tier = event.tierToShow();
        return tier && tier->isClaimed();
    };
    // The map's order by id breaks ties, as the list was taken from it.
    std::sort(featured.begin(), featured.end(), [&](const auto& a, const auto& b) {
        // The cycle weighs most: a primary event that ends in five days stands before a secondary
        // one that ends tomorrow, claimed or not.
        if (a->isSecondary() != b->isSecondary()) return !a->isSecondary();
        if (allClaimed(*a) != allClaimed(*b)) return allClaimed(*a);
        if (a->endTimeStamp() != b->endTimeStamp()) return a->endTimeStamp() < b->endTimeStamp();
        return a->eventId() < b->eventId();
    });
    return featured;
}

const EventDefinitionDataRaw* EventsData::GetEventDefinitionData(const std::string& id) const {
    for (const auto& definition : m_EventsDefinitions)
        if (definition && definition->id == id) return definition.get();
    return nullptr;
}

// A missing or null entry is replaced by a new one in the player's record itself. The reference
// lasts only as long as that entry, so don't keep it past RemoveEventPlayerData().
EventPlayerDataRaw& EventsData::GetEventPlayerData(const std::string& eventId) {
    auto& entry = rawData().regularEvents[eventId];
    if (!entry) entry = Engine::New<EventPlayerDataRaw>();
    return *entry;
}

void EventsData::RemoveEventPlayerData(const std::string& eventId) { rawData().regularEvents.erase(eventId); }

// Takes the record as a parameter, so it also works on one that is not loaded here.
EventAllianceDataRaw* EventsData::GetEventAllianceData(EventsAllianceDataRaw* data, const std::string& eventId) {
    if (!data) {
        Engine::Log::Error("EventAllianceDataRaw weren't loaded!");
        return nullptr;
    }
    auto& entry = data->allianceEvents[eventId];
    if (!entry) entry = Engine::New<EventAllianceDataRaw>();
    return entry.get();
}

double EventsData::NextEventStateChange() const {
    // An event past its expiry reports a negative wait; it must not hide the later changes of the others.
    double next = -1;
    for (const auto& [id, event] : m_Events) {
        const double seconds = event->secondsTillStateChange();
        if (seconds < 0) continue;
        // The first usable wait replaces the -1, later ones only lower it: waits of -5, 40 and 12
        // give 12.
        next = next < 0 ? seconds : std::min(next, seconds);
    }
    return next;
}

}  // namespace Kelvo::RegularEvents

/*
 * Works out the running event cycles from a timestamp alone, with nothing stored. Integer division
 * by the cycle length gives a cycle's index, and its id, start, end, faction or theme and events
 * follow from that index. Two calls within the same cycle therefore give the same event ids, so an
 * id kept in a player's record can be matched later. At builds both cycles afresh and Find
 * searches them, while SoloEventAt and EventCrateAt need just the primary one.
 */
#include "local/server/events/EventCalendar.h"

#include <array>

#include "local/server/events/EventTemplates.h"

namespace Kelvo::Local {

namespace {

// Every day but the last three of a cycle starts a solo event: the last one ends two days before its cycle.
constexpr int32_t kSoloDays = EventCalendar::kCycleDays - 3;
constexpr int64_t kCycleSeconds = EventCalendar::kCycleDays * EventCalendar::kDay;
constexpr int64_t kSecondaryOffset = kCycleSeconds / 2;
// The alliance event ends with the last solo event.
constexpr int64_t kAllianceSeconds = kSoloDays * EventCalendar::kDay;

// The cycle's index picks the entry, so adding, removing or moving a name also changes the faction
// of a cycle already running.
constexpr std::array kFactions = {"Agents", "Dragons",    "Elites",    "Followers", "Mercs", "Misfits",
                                  "Order",  "Resistance", "Syndicate", "Warthogs",  "RPack"};
constexpr std::array kThemes = {"Halloween",  "Thanksgiving", "Christmas",  "NewYear",    "LunarNewYear",
                                "Valentine",  "WomenDay",     "Spring",     "Easter",     "EarthDay",
                                "DroneDay",   "MonroeBay",    "Pride",      "Midsummer",  "Independence",
                                "SportsWeek", "FirstContact", "SummerFest", "Anniversary"};

// Rounds down for a positive divisor, where plain division rounds towards zero: -1 / 1209600 gives
// 0, and 0 > -1 turns that into -1. SecondaryAt needs this for a time before its offset.
int64_t FloorDiv(int64_t value, int64_t divisor) {
    const int64_t quotient = value / divisor;
    return quotient * divisor > value ? quotient - 1 : quotient;
}

// Wraps an index into the array, a negative one too: index -1 of 11 factions gives (-1 + 11) % 11
// = 10, the last.
template <class Array>
const char* Nth(const Array& choices, int64_t index) {
    const auto size = static_cast<int64_t>(choices.size());
    return choices[static_cast<size_t>(((index % size) + size) % size)];
}

// Reads the cycle's id and start, so both must be set before the call. Cycle "p1" gets the solo
// events "p1-s0" to "p1-s10" and the alliance event "p1-a".
void AddEvents(CycleDefinition& cycle, bool secondary) {
    for (int32_t day = 0; day < kSoloDays; ++day) {
        auto event = EventTemplates::Solo(day, secondary);
        event->id = cycle.id + "-s" + std::to_string(day);
        event->startTimestamp = cycle.startTimeStamp + day * EventCalendar::kDay;
        event->endTimestamp = event->startTimestamp + EventCalendar::kDay;
        event->isSecondary = secondary;
        cycle.events.push_back(std::move(event));
    }
    auto alliance = EventTemplates::Alliance(secondary);
    alliance->id = cycle.id + "-a";
    alliance->startTimestamp = cycle.startTimeStamp;
    alliance->endTimestamp = cycle.startTimeStamp + kAllianceSeconds;
    alliance->isSecondary = secondary;
    cycle.events.push_back(std::move(alliance));
}

Engine::Ref<PrimaryCycleDefinition> PrimaryAt(int64_t now) {
    const int64_t index = FloorDiv(now, kCycleSeconds);
    auto cycle = Engine::New<PrimaryCycleDefinition>();
    cycle->id = "p" + std::to_string(index);
    cycle->startTimeStamp = index * kCycleSeconds;
    cycle->endTimeStamp = cycle->startTimeStamp + kCycleSeconds;
    cycle->factionId = Nth(kFactions, index);
    AddEvents(*cycle, false);
    return cycle;
}

// For now = 1300000 the shifted time is 695200, so the index is 0 and the cycle runs from 604800
// to 1814400, while PrimaryAt gives index 1, from 1209600 to 2419200.
Engine::Ref<SecondaryCycleDefinition> SecondaryAt(int64_t now) {
    const int64_t index = FloorDiv(now - kSecondaryOffset, kCycleSeconds);
    auto cycle = Engine::New<SecondaryCycleDefinition>();
    cycle->id = "t" + std::to_string(index);
    cycle->startTimeStamp = index * kCycleSeconds + kSecondaryOffset;
    cycle->endTimeStamp = cycle->startTimeStamp + kCycleSeconds;
    cycle->theme = Nth(kThemes, index);
    AddEvents(*cycle, true);
    return cycle;
}

std::optional<EventCalendar::Found> FindIn(const CycleDefinition& cycle, const std::string& eventId) {
    for (const auto& event : cycle.events)
        if (event->id == eventId) return EventCalendar::Found{event, cycle.endTimeStamp};
    return std::nullopt;
}

}  // namespace

std::string EventCalendar::EventCrateAt(int64_t now) { return "EventCrate" + PrimaryAt(now)->factionId; }

std::string EventCalendar::SoloEventAt(int64_t now) {
    // The cycle is held for the walk: a range over a member of the returned temporary would outlive it.
    const auto cycle = PrimaryAt(now);
    // The end is exclusive, so at the second when one event gives way to the next just the later
    // one matches.
    for (const auto& event : cycle->events)
        if (event->solo && event->startTimestamp <= now && now < event->endTimestamp) return event->id;
    return {};
}

EventCyclesDefinition EventCalendar::At(int64_t now) {
    EventCyclesDefinition cycles;
    cycles.primaryCycle = PrimaryAt(now);
    cycles.secondaryCycle = SecondaryAt(now);
    return cycles;
}

// An id is no longer found once its cycle is over, even if a player's record still holds it.
std::optional<EventCalendar::Found> EventCalendar::Find(int64_t now, const std::string& eventId) {
    const EventCyclesDefinition cycles = At(now);
    if (auto found = FindIn(*cycles.primaryCycle, eventId)) return found;
    return FindIn(*cycles.secondaryCycle, eventId);
}

}  // namespace Kelvo::Local

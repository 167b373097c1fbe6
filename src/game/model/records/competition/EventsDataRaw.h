/*
 * Keeps what the player has scored and claimed in live events, as one small record per event
 * inside a map keyed by event id. The short keys "p", "cT" and "cR" are the ones used in the JSON,
 * so they must stay as they are even if the members are renamed.
 */
#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"

namespace Kelvo::RegularEvents {

/// The player's points and claims in one live event.
class EventPlayerDataRaw : public Engine::Object {
public:
    static void Describe(Engine::Type<EventPlayerDataRaw>& type) {
        type.Name("Kelvo::RegularEvents::EventPlayerDataRaw")
            .IgnoreCase()
            .Field("p", &EventPlayerDataRaw::eventPoints)
            .Field("cT", &EventPlayerDataRaw::claimedTiers)
            .Field("cR", &EventPlayerDataRaw::claimedRank);
    }

    int32_t eventPoints = 0;
    // Read the value and not just the presence of the key: an entry may hold false. Looking up
    // tier 3 with operator[] when it is absent inserts {3, false}, so use find for a plain query.
    std::map<int32_t, bool> claimedTiers;
    bool claimedRank = false;
};

/// The player's state in each live event, by event id.
class EventsDataRaw : public Engine::Object {
public:
    static void Describe(Engine::Type<EventsDataRaw>& type) {
        type.Name("Kelvo::RegularEvents::EventsDataRaw")
            .IgnoreCase()
            .Field("regularEvents", &EventsDataRaw::regularEvents);
    }

    // The map is ordered by id text, not by start time.
    std::map<std::string, Engine::Ref<RegularEvents::EventPlayerDataRaw>> regularEvents;
};

}  // namespace Kelvo::RegularEvents

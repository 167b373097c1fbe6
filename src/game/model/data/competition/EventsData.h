#pragma once
#include "engine/core/Type.h"
#include "framework/server/data/DataAccessObject.h"
#include "game/model/records/competition/EventsDataRaw.h"

namespace Kelvo::RegularEvents {

/// The data model of the player's state in each live event, by event id.
class EventsData : public Tarnwick::Core::DataAccessObject<EventsData, EventsDataRaw> {
public:
    static void Describe(Engine::Type<EventsData>& type) { type.Name("Kelvo::RegularEvents::EventsData"); }
};

}  // namespace Kelvo::RegularEvents

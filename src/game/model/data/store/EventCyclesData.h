#pragma once
#include "engine/core/Type.h"
#include "framework/server/data/DataAccessObject.h"
#include "game/model/records/store/EventCyclesDataRaw.h"

namespace Kelvo {

/// The data model of the player's record: the primary and secondary event cycles.
class EventCyclesData : public Tarnwick::Core::DataAccessObject<EventCyclesData, EventCyclesDataRaw> {
public:
    static void Describe(Engine::Type<EventCyclesData>& type) { type.Name("Kelvo::EventCyclesData"); }
};

}  // namespace Kelvo

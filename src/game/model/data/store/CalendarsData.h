#pragma once
#include "engine/core/Type.h"
#include "framework/server/data/DataAccessObject.h"
#include "game/model/records/store/CalendarsDataRaw.h"

namespace Kelvo {

/// The data model of the player's record: the calendars by calendar id.
class CalendarsData : public Tarnwick::Core::DataAccessObject<CalendarsData, CalendarsDataRaw> {
public:
    static void Describe(Engine::Type<CalendarsData>& type) { type.Name("Kelvo::CalendarsData"); }
};

}  // namespace Kelvo

#pragma once
#include "engine/core/Type.h"
#include "framework/server/data/DataAccessObject.h"
#include "game/model/records/store/MysteriousCalendarDataRaw.h"

namespace Kelvo::MysteriousCalendar {

/// The data model of the player's record: the mysterious calendar: today's rolls and the rewards claimed so far.
class MysteriousCalendarData
    : public Tarnwick::Core::DataAccessObject<MysteriousCalendarData, MysteriousCalendarDataRaw> {
public:
    static void Describe(Engine::Type<MysteriousCalendarData>& type) {
        type.Name("Kelvo::MysteriousCalendar::MysteriousCalendarData");
    }
};

}  // namespace Kelvo::MysteriousCalendar

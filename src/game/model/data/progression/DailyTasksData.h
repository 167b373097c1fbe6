#pragma once
#include "engine/core/Type.h"
#include "framework/server/data/DataAccessObject.h"
#include "game/model/records/progression/DailyTasksDataRaw.h"

namespace Kelvo {

/// The data model of the player's record: today's daily tasks: the main task and the others.
class DailyTasksData : public Tarnwick::Core::DataAccessObject<DailyTasksData, DailyTasksDataRaw> {
public:
    static void Describe(Engine::Type<DailyTasksData>& type) { type.Name("Kelvo::DailyTasksData"); }
};

}  // namespace Kelvo

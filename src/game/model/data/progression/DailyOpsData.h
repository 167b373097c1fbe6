#pragma once
#include "engine/core/Type.h"
#include "framework/server/data/DataAccessObject.h"
#include "game/model/records/progression/DailyOpsDataRaw.h"

namespace Kelvo {

/// The data model of the player's record: the daily operations: stars per operation, wins and unlocks per element.
class DailyOpsData : public Tarnwick::Core::DataAccessObject<DailyOpsData, DailyOpsDataRaw> {
public:
    static void Describe(Engine::Type<DailyOpsData>& type) { type.Name("Kelvo::DailyOpsData"); }
};

}  // namespace Kelvo

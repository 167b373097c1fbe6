#pragma once
#include "engine/core/Type.h"
#include "framework/server/data/DataAccessObject.h"
#include "game/model/records/store/DailyGoldDataRaw.h"

namespace Kelvo {

/// The data model of the player's record: a daily-gold purchase and the days already claimed.
class DailyGoldData : public Tarnwick::Core::DataAccessObject<DailyGoldData, DailyGoldDataRaw> {
public:
    static void Describe(Engine::Type<DailyGoldData>& type) { type.Name("Kelvo::DailyGoldData"); }
};

}  // namespace Kelvo

#pragma once
#include "engine/core/Type.h"
#include "framework/server/data/DataAccessObject.h"
#include "game/model/records/store/GrowthFundsDataRaw.h"

namespace Kelvo {

/// The data model of the player's record: the growth funds by fund id.
class GrowthFundsData : public Tarnwick::Core::DataAccessObject<GrowthFundsData, GrowthFundsDataRaw> {
public:
    static void Describe(Engine::Type<GrowthFundsData>& type) { type.Name("Kelvo::GrowthFundsData"); }
};

}  // namespace Kelvo

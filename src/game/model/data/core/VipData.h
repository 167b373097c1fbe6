#pragma once
#include "engine/core/Type.h"
#include "framework/server/data/DataAccessObject.h"
#include "game/model/records/core/VipDataRaw.h"

namespace Kelvo {

/// The data model of the player's VIP level and points.
class VipData : public Tarnwick::Core::DataAccessObject<VipData, VipDataRaw> {
public:
    static void Describe(Engine::Type<VipData>& type) { type.Name("Kelvo::VipData"); }
};

}  // namespace Kelvo

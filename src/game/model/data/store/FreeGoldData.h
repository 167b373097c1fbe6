#pragma once
#include "engine/core/Type.h"
#include "framework/server/data/DataAccessObject.h"
#include "game/model/records/store/FreeGoldDataRaw.h"

namespace Kelvo {

/// The data model of the player's record: the free gold claims.
class FreeGoldData : public Tarnwick::Core::DataAccessObject<FreeGoldData, FreeGoldDataRaw> {
public:
    static void Describe(Engine::Type<FreeGoldData>& type) { type.Name("Kelvo::FreeGoldData"); }
};

}  // namespace Kelvo

#pragma once
#include "engine/core/Type.h"
#include "framework/server/data/DataAccessObject.h"
#include "game/model/records/progression/RaidDataRaw.h"

namespace Kelvo {

/// The data model of the player's record: the raids on offer and the player's raid counters.
class RaidData : public Tarnwick::Core::DataAccessObject<RaidData, RaidDataRaw> {
public:
    static void Describe(Engine::Type<RaidData>& type) { type.Name("Kelvo::RaidData"); }
};

}  // namespace Kelvo

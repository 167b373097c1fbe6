#pragma once
#include "engine/core/Type.h"
#include "framework/server/data/DataAccessObject.h"
#include "game/model/records/progression/DarkZoneDataRaw.h"

namespace Kelvo {

/// The data model of the player's record: the dark zone: its stages, its store and its first-time flags.
class DarkZoneData : public Tarnwick::Core::DataAccessObject<DarkZoneData, DarkZoneDataRaw> {
public:
    static void Describe(Engine::Type<DarkZoneData>& type) { type.Name("Kelvo::DarkZoneData"); }
};

}  // namespace Kelvo

#pragma once
#include "engine/core/Type.h"
#include "framework/server/data/DataAccessObject.h"
#include "game/model/records/competition/HolidayArenaPlayerDataRaw.h"

namespace Kelvo::HolidayArena {

/// The data model of the player's holiday arena state.
class HolidayArenaData : public Tarnwick::Core::DataAccessObject<HolidayArenaData, HolidayArenaPlayerDataRaw> {
public:
    static void Describe(Engine::Type<HolidayArenaData>& type) { type.Name("Kelvo::HolidayArena::HolidayArenaData"); }
};

}  // namespace Kelvo::HolidayArena

#pragma once
#include "engine/core/Type.h"
#include "framework/server/data/DataAccessObject.h"
#include "game/model/data/competition/ArenaSnapshot.h"
#include "game/model/records/competition/HolidayArenaPlayerDataRaw.h"
#include "game/model/records/core/Enums.h"

namespace Kelvo::HolidayArena {

/// The data model of the player's holiday arena state.
class HolidayArenaData : public Tarnwick::Core::DataAccessObject<HolidayArenaData, HolidayArenaPlayerDataRaw> {
public:
    static void Describe(Engine::Type<HolidayArenaData>& type) { type.Name("Kelvo::HolidayArena::HolidayArenaData"); }

    // TODO(arena): the arena's definition gives the next arena time, the start wave and the wave limit.
    int32_t maxWave() const { return 0; }
    ArenaSnapshot GetSnapshot() const { return SnapshotOf(raw(), maxWave()); }
    // TODO(arena): the holiday arena's definition gives its theme.
    ArenaTheme theme() const { return ArenaTheme{}; }
};

}  // namespace Kelvo::HolidayArena

#pragma once
#include "engine/core/Type.h"
#include "framework/server/data/DataAccessObject.h"
#include "game/model/data/competition/ArenaSnapshot.h"
#include "game/model/records/competition/ArenaPlayerDataRaw.h"

namespace Kelvo {

/// The data model of the player's arena state with the arena store.
class ArenaData : public Tarnwick::Core::DataAccessObject<ArenaData, ArenaPlayerDataRaw> {
public:
    static void Describe(Engine::Type<ArenaData>& type) { type.Name("Kelvo::ArenaData"); }

    // TODO(arena): the arena's definition gives the next arena time, the start wave and the wave limit.
    int32_t maxWave() const { return 0; }
    ArenaSnapshot GetSnapshot() const { return SnapshotOf(raw(), maxWave()); }
};

}  // namespace Kelvo

#pragma once
#include "engine/core/Type.h"
#include "framework/server/data/DataAccessObject.h"
#include "game/model/records/competition/ArenaPlayerDataRaw.h"

namespace Kelvo {

/// The data model of the player's arena state with the arena store.
class ArenaData : public Tarnwick::Core::DataAccessObject<ArenaData, ArenaPlayerDataRaw> {
public:
    static void Describe(Engine::Type<ArenaData>& type) { type.Name("Kelvo::ArenaData"); }
};

}  // namespace Kelvo

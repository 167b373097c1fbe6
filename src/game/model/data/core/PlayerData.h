#pragma once
#include "engine/core/Type.h"
#include "framework/server/data/DataAccessObject.h"
#include "game/model/records/core/DatabasePlayerData.h"

namespace Kelvo {

/// The data model of the player's whole server state as the last player-data reply brought it.
class PlayerData : public Tarnwick::Core::DataAccessObject<PlayerData, DatabasePlayerData> {
public:
    static void Describe(Engine::Type<PlayerData>& type) { type.Name("Kelvo::PlayerData"); }
};

}  // namespace Kelvo

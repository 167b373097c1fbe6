#pragma once
#include "engine/core/Type.h"
#include "framework/server/data/DataAccessObject.h"
#include "game/model/records/competition/PlayerVsPlayerDataRaw.h"

namespace Kelvo::PVP {

/// The data model of the player's versus state with the versus store.
class PlayerVsPlayerData : public Tarnwick::Core::DataAccessObject<PlayerVsPlayerData, PlayerVsPlayerDataRaw> {
public:
    static void Describe(Engine::Type<PlayerVsPlayerData>& type) { type.Name("Kelvo::PVP::PlayerVsPlayerData"); }
};

}  // namespace Kelvo::PVP

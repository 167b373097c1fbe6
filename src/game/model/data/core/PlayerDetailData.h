#pragma once
#include "engine/core/Type.h"
#include "framework/server/data/DataAccessObject.h"
#include "game/model/records/core/PlayerDetailDataRaw.h"

namespace Kelvo {

/// The data model of the player's profile: level, experience and display name.
class PlayerDetailData : public Tarnwick::Core::DataAccessObject<PlayerDetailData, PlayerDetailDataRaw> {
public:
    static void Describe(Engine::Type<PlayerDetailData>& type) { type.Name("Kelvo::PlayerDetailData"); }
};

}  // namespace Kelvo

#pragma once
#include "engine/core/Type.h"
#include "framework/server/data/DataAccessObject.h"
#include "game/model/records/store/PlayerOffersDataRaw.h"

namespace Kelvo {

/// The data model of the player's offer purchases by offer id, and the tiers reached per offer group.
class PlayerOffersData : public Tarnwick::Core::DataAccessObject<PlayerOffersData, Offers::PlayerOffersDataRaw> {
public:
    static void Describe(Engine::Type<PlayerOffersData>& type) { type.Name("Kelvo::PlayerOffersData"); }
};

}  // namespace Kelvo

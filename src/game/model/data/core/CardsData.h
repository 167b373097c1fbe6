#pragma once
#include "engine/core/Type.h"
#include "framework/server/data/DataAccessObject.h"
#include "game/model/records/core/CardsDataRaw.h"

namespace Kelvo {

/// The data model of the player's record: the hero cards the player holds, by card id.
class CardsData : public Tarnwick::Core::DataAccessObject<CardsData, CardsDataRaw> {
public:
    static void Describe(Engine::Type<CardsData>& type) { type.Name("Kelvo::CardsData"); }
};

}  // namespace Kelvo

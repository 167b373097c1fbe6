#pragma once
#include "engine/core/Type.h"
#include "framework/server/data/DataAccessObject.h"
#include "game/model/records/store/DealsDataRaw.h"

namespace Kelvo {

/// The data model of the player's record: the daily, weekly and monthly deals.
class DealsData : public Tarnwick::Core::DataAccessObject<DealsData, DealsDataRaw> {
public:
    static void Describe(Engine::Type<DealsData>& type) { type.Name("Kelvo::DealsData"); }
};

}  // namespace Kelvo

#pragma once
#include "engine/core/Type.h"
#include "framework/server/data/DataAccessObject.h"
#include "game/model/records/core/EnergyDataRaw.h"

namespace Kelvo {

/// The data model of the player's energy, with its refills and the time of its next point.
class EnergyData : public Tarnwick::Core::DataAccessObject<EnergyData, EnergyDataRaw> {
public:
    static void Describe(Engine::Type<EnergyData>& type) { type.Name("Kelvo::EnergyData"); }
};

}  // namespace Kelvo

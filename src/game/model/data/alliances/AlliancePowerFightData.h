#pragma once
#include "engine/core/Type.h"
#include "framework/server/data/DataAccessObject.h"
#include "game/model/records/alliances/AlliancePowerFightDataRaw.h"

namespace Kelvo::Alliances {

/// The data model of the player's state in the power fight between alliances.
class AlliancePowerFightData
    : public Tarnwick::Core::DataAccessObject<AlliancePowerFightData, AlliancePowerFightDataRaw> {
public:
    static void Describe(Engine::Type<AlliancePowerFightData>& type) {
        type.Name("Kelvo::Alliances::AlliancePowerFightData");
    }
};

}  // namespace Kelvo::Alliances

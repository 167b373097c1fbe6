#pragma once
#include "engine/core/Type.h"
#include "framework/server/data/DataAccessObject.h"
#include "game/model/records/progression/HeroAssemblyOperationDataRaw.h"

namespace Kelvo {

/// The data model of the player's record: the hero assembly operation: one hero to gather per element, and a grand
/// reward.
class HeroAssemblyOperationData
    : public Tarnwick::Core::DataAccessObject<HeroAssemblyOperationData, HeroAssemblyOperationDataRaw> {
public:
    static void Describe(Engine::Type<HeroAssemblyOperationData>& type) {
        type.Name("Kelvo::HeroAssemblyOperationData");
    }
};

}  // namespace Kelvo

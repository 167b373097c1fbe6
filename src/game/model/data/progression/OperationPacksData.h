#pragma once
#include "engine/core/Type.h"
#include "framework/server/data/DataAccessObject.h"
#include "game/model/records/progression/OperationPacksDataRaw.h"

namespace Kelvo {

/// The data model of the player's record: the operation packs by pack id.
class OperationPacksData : public Tarnwick::Core::DataAccessObject<OperationPacksData, OperationPacksDataRaw> {
public:
    static void Describe(Engine::Type<OperationPacksData>& type) { type.Name("Kelvo::OperationPacksData"); }
};

}  // namespace Kelvo

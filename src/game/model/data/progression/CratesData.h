#pragma once
#include "engine/core/Type.h"
#include "framework/server/data/DataAccessObject.h"
#include "game/model/records/progression/PlayerCratesDataRaw.h"

namespace Kelvo {

/// The data model of the player's record: the state of every crate: free crates, bonus progress and crates opened by
/// advert.
class CratesData : public Tarnwick::Core::DataAccessObject<CratesData, PlayerCratesDataRaw> {
public:
    static void Describe(Engine::Type<CratesData>& type) { type.Name("Kelvo::CratesData"); }
};

}  // namespace Kelvo

#pragma once
#include "engine/core/Type.h"
#include "framework/server/data/DataAccessObject.h"
#include "game/model/records/core/NanoBotsDataRaw.h"

namespace Kelvo {

/// The data model of the player's record: the nanobots the player holds, by nanobot id.
class NanobotsData : public Tarnwick::Core::DataAccessObject<NanobotsData, NanoBotsDataRaw> {
public:
    static void Describe(Engine::Type<NanobotsData>& type) { type.Name("Kelvo::NanobotsData"); }
};

}  // namespace Kelvo

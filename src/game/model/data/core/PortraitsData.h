#pragma once
#include "engine/core/Type.h"
#include "framework/server/data/DataAccessObject.h"
#include "game/model/records/core/PortraitDataRaw.h"

namespace Kelvo {

/// The data model of the player's chosen portrait.
class PortraitsData : public Tarnwick::Core::DataAccessObject<PortraitsData, PortraitDataRaw> {
public:
    static void Describe(Engine::Type<PortraitsData>& type) { type.Name("Kelvo::PortraitsData"); }
};

}  // namespace Kelvo

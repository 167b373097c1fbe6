#pragma once
#include "engine/core/Type.h"
#include "framework/server/data/DataAccessObject.h"
#include "game/model/records/progression/MissionManagerDataRaw.h"

namespace Kelvo {

/// The data model of the player's record: the campaign's progress: stars per mission, hard-mission limits, district
/// crates and advert counts.
class MissionManagerData : public Tarnwick::Core::DataAccessObject<MissionManagerData, MissionManagerDataRaw> {
public:
    static void Describe(Engine::Type<MissionManagerData>& type) { type.Name("Kelvo::MissionManagerData"); }
};

}  // namespace Kelvo

#pragma once
#include "engine/core/Type.h"
#include "framework/server/data/DataAccessObject.h"
#include "game/model/records/core/HeroSkillPointsDataRaw.h"

namespace Kelvo {

/// The data model of the player's record: the heroes' shared skill points, with their refills and the time of the next
/// point.
class HeroSkillPointsData : public Tarnwick::Core::DataAccessObject<HeroSkillPointsData, HeroSkillPointsDataRaw> {
public:
    static void Describe(Engine::Type<HeroSkillPointsData>& type) { type.Name("Kelvo::HeroSkillPointsData"); }
};

}  // namespace Kelvo

#pragma once
#include <cstdint>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"

namespace Kelvo {

/// The heroes' shared skill points, with their refills and the time of the next point.
class HeroSkillPointsDataRaw : public Engine::Object {
public:
    static void Describe(Engine::Type<HeroSkillPointsDataRaw>& type) {
        type.Name("Kelvo::HeroSkillPointsDataRaw")
            .IgnoreCase()
            .Field("amount", &HeroSkillPointsDataRaw::amount)
            .Field("next", &HeroSkillPointsDataRaw::next)
            .Field("buysDoneCount", &HeroSkillPointsDataRaw::buysDoneCount)
            .Field("adWatchedCount", &HeroSkillPointsDataRaw::adWatchedCount);
    }

    int32_t amount = 0;
    int64_t next = 0;
    int32_t buysDoneCount = 0;
    int32_t adWatchedCount = 0;
};

}  // namespace Kelvo
